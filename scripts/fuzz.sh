#!/usr/bin/env bash
# Builds the libFuzzer programs with clang (tests/fuzz/CMakeLists.txt) and runs each for a bounded time
# over its saved corpus. New inputs go to build-fuzz/corpus/<target>; crashes to build-fuzz/findings/.
#   scripts/fuzz.sh [seconds per target] [targets...]
# Needs clang and libFuzzer (Debian: clang-14 libclang-rt-14-dev); CI only replays the saved corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"; shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(reminder recurrence schedule details icon markdown)
cc="${FUZZ_CXX:-$(command -v clang++-14 || command -v clang++)}"
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER="$cc" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" $(printf -- '--target fuzz_%s ' "${targets[@]}")
mkdir -p build-fuzz/findings
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  echo "== fuzz_$t for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
      "build-fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t-" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" 2>&1 |
      grep -E "^#[0-9]+[[:space:]]+DONE|ERROR|SUMMARY|finding|Test unit written|stat::number_of_executed_units" ; then :; fi
  if ls build-fuzz/findings/"$t"-* >/dev/null 2>&1; then status=1; fi
done
ls -l build-fuzz/findings/ 2>/dev/null || true
exit "$status"

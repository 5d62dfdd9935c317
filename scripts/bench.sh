#!/usr/bin/env bash
# Builds the benchmarks into their own build folder and runs them all over the power-user dataset
# (generated once into that folder), then the start-up and memory measurement, then the peer of the first
# home list (a command-line task manager's `next` over the same tasks):
#
#   scripts/bench.sh [repetitions] [build-dir]
#
# Prints medians (of `repetitions`, default 5), each with its raw-read floor and the ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
reps="${1:-5}"
dir="${2:-build-bench}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTI_BUILD_BENCH=ON >/dev/null
cmake --build "$dir" --target power_user_bench reminder_planning_bench goal_screen_bench goal_charts_bench search_bench interchange_bench sync_bench power_user_dataset orvanti_first_frame
echo "dataset: $("$dir/bench/power_user_dataset")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for b in power_user_bench reminder_planning_bench goal_screen_bench goal_charts_bench search_bench interchange_bench sync_bench; do
  "$dir/bench/$b" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$b.json" --benchmark_out_format=json
done
python3 bench/ratio_table.py "$out"/*.json
bash bench/first_frame.sh "$dir" "$reps"
bash bench/peer_next.sh "$dir" "$reps"

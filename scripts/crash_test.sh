#!/usr/bin/env bash
# Kills the crash writer (tools/crash_writer_main.cpp) with SIGKILL at random moments and checks the
# file after every kill: integrity_check ok, every write logged as completed present, the next start
# opens (and upgrades) the file.
#   scripts/crash_test.sh [build dir] [--kills N | --seconds S]
# Rounds rotate over three files: one that keeps growing, a fresh one each time, and a version-1 file
# made anew each time, whose upgrade the kill may interrupt.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
kills=0
seconds=25
while [ $# -gt 0 ]; do
  case "$1" in
    --kills) kills="$2"; seconds=0; shift 2 ;;
    --seconds) seconds="$2"; kills=0; shift 2 ;;
    *) build="$1"; shift ;;
  esac
done
writer="$build/orvanti_crash_writer"
[ -x "$writer" ] || { echo "missing $writer (build the target orvanti_crash_writer)"; exit 2; }
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
done_kills=0; failures=0; before_upgrade=0; mid_upgrade=0; hot_journal=0; writes_checked=0
declare -A per_kind=([growing]=0 [fresh]=0 [upgrading]=0)
start=$SECONDS

round() {
  local kind="$1" dir="$work/$1" log="$work/$1.log"
  case "$kind" in
    fresh) rm -rf "$dir" "$log"; mkdir -p "$dir" ;;
    upgrading) rm -rf "$dir" "$log"; "$writer" old "$dir" 60000 ;;
    growing) mkdir -p "$dir" ;;
  esac
  "$writer" write "$dir" "$log" 2>/dev/null &
  local pid=$!
  local delay_ms=$((RANDOM % 300)) waited=0
  if [ "$kind" = upgrading ] && [ $((RANDOM % 2)) = 0 ]; then
    # Into the upgrade: once its transaction has a journal, within the next 20 ms.
    delay_ms=$((RANDOM % 20))
    while [ ! -e "$dir/orvanti.sqlite-journal" ] && [ $waited -lt 5000 ] && kill -0 "$pid" 2>/dev/null; do
      sleep 0.001; waited=$((waited + 1))
    done
  elif [ "$kind" != upgrading ]; then
    # Into the writes: once the first one is logged, within the next 0.3 s.
    while [ ! -s "$log" ] && [ $waited -lt 5000 ] && kill -0 "$pid" 2>/dev/null; do
      sleep 0.001; waited=$((waited + 1))
    done
  fi
  sleep "$(printf '0.%03d' "$delay_ms")"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  done_kills=$((done_kills + 1))
  per_kind[$kind]=$((per_kind[$kind] + 1))
  if [ -s "$dir/orvanti.sqlite-journal" ]; then hot_journal=$((hot_journal + 1)); fi
  if [ "$kind" = upgrading ]; then
    # user_version as the file holds it (header bytes 60-63), read without opening the file.
    local stored
    stored=$(od -An -j60 -N4 -tu1 "$dir/orvanti.sqlite" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    if [ "$stored" = 1 ]; then
      before_upgrade=$((before_upgrade + 1))
      if [ -s "$dir/orvanti.sqlite-journal" ]; then mid_upgrade=$((mid_upgrade + 1)); fi
    fi
  fi
  local out
  if ! out=$("$writer" check "$dir" "$log" 2>&1); then
    failures=$((failures + 1))
    echo "FAILED after a kill at ${delay_ms} ms in the $kind file:"
    echo "$out" | head -20
    cp -r "$dir" "$work/../orvanti-crash-failure-$done_kills" 2>/dev/null || true
  fi
  writes_checked=$((writes_checked + $(echo "$out" | sed -n 's/^checked \([0-9]*\).*/\1/p' | tail -1 || echo 0)))
}

kinds=(growing fresh upgrading)
i=0
while :; do
  if [ "$kills" -gt 0 ] && [ "$done_kills" -ge "$kills" ]; then break; fi
  if [ "$seconds" -gt 0 ] && [ $((SECONDS - start)) -ge "$seconds" ]; then break; fi
  round "${kinds[$((i % 3))]}"
  i=$((i + 1))
done

echo "crash test: $done_kills kills in $((SECONDS - start)) s (growing ${per_kind[growing]}, fresh ${per_kind[fresh]}, upgrading ${per_kind[upgrading]});" \
  "$hot_journal left a hot journal; $before_upgrade upgrading files still at version 1 when killed," \
  "$mid_upgrade of them inside the upgrade's transaction;" \
  "$writes_checked logged writes checked; $failures failures"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Start-up to first frame and peak memory of the app on the power-user dataset, against an empty Qt Quick
# window measured the same way (same program, same X server, same clean HOME), under Xvfb:
#
#   bench/first_frame.sh [build-dir] [runs]
#
# Modes: `empty` is an empty window on Qt Quick's default renderer (the baseline the app is held to);
# `empty-software` the same window on Qt Quick's software renderer; `styled` (the app's style, one label
# on a rounded rectangle) shows what the style and the first drawing of text and shapes cost on their own;
# `app` is the app. `styled` and `app` draw with the renderer the app chooses at start (the software
# renderer on a machine without a GPU, such as under Xvfb here).
#
# `app` runs on the power-user dataset; `app-tasks-3000` and `app-tasks-30000` run the app on the files of
# 3,000 and 30,000 tasks written through the repositories (the growth with the number of tasks);
# `app-empty` starts it on no file at all (it creates an empty one): the shell's own cost.
#
# Each run starts the program with a fresh HOME (the app finds its documents folder there, holding a copy
# of the dataset), prints the time from launch to the first frame, for the app also until the All of Me list
# has data, and the peak resident memory that /usr/bin/time reports; then the medians.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-bench}"
runs="${2:-5}"
if [ -z "${ORVANTI_UNDER_XVFB:-}" ]; then
  cmake --build "$dir" --target orvanti_first_frame power_user_dataset >/dev/null
  exec env ORVANTI_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$dir" "$runs"
fi
dataset="$("$dir/bench/power_user_dataset")"
tasks_3000="$("$dir/bench/power_user_dataset" --tasks 3000)"
tasks_30000="$("$dir/bench/power_user_dataset" --tasks 30000)"

# One run: prints "first_frame_ms home_list_ms max_rss_kb".
measure() {
  local mode="$1" home out file=""
  home="$(mktemp -d)"
  mkdir -p "$home/Documents" "$home/run"
  chmod 700 "$home/run"
  case "$mode" in
    app) file="$dataset" ;;
    app-tasks-3000) file="$tasks_3000" ;;
    app-tasks-30000) file="$tasks_30000" ;;
  esac
  if [ -n "$file" ]; then cp "$file" "$home/Documents/orvanti.sqlite"; mode=app; fi
  if [ "$mode" = app-empty ]; then mode=app; fi
  out="$(HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb \
    /usr/bin/time -v -o "$home/time.txt" "$dir/bench/orvanti_first_frame" "$mode" --launch-ms "$(date +%s%3N)")"
  local frame home_list rss
  frame="$(sed -n 's/^first_frame_ms=//p' <<<"$out")"
  home_list="$(sed -n 's/^home_list_ms=//p' <<<"$out")"
  rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$home/time.txt")"
  rm -rf "$home"
  echo "${frame:-?} ${home_list:--} ${rss:-?}"
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

for mode in empty empty-software styled app app-empty app-tasks-3000 app-tasks-30000; do
  results=()
  for ((i = 1; i <= runs; i++)); do
    results+=("$(measure "$mode")")
  done
  printf '%s\n' "${results[@]}" | sed "s/^/$mode run: first_frame_ms home_list_ms max_rss_kb = /"
  frame="$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)"
  home_list="$(printf '%s\n' "${results[@]}" | awk '$2 != "-" {print $2}' | median)"
  rss="$(printf '%s\n' "${results[@]}" | awk '{print $3}' | median)"
  echo "$mode median: first_frame_ms=$frame home_list_ms=$home_list max_rss_kb=$rss"
done

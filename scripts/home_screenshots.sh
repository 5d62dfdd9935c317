#!/usr/bin/env bash
# Screenshots of the home screen and of a space screen with items of every kind, seeded through the
# repositories into a fresh temporary HOME; --task and --goal show a task's and a goal's detail
# screen with a rich description, --field the description field in Preview, --list the Groceries list's
# detail screen with its checked entries shown, --list-form that list's edit form, --chart KIND a goal of
# KIND (basic, accumulate, value, interval) with three years of entries at each chart range (OUT-1M.png …):
#   scripts/home_screenshots.sh WIDTH HEIGHT OUT.png [--space | --task | --goal | --field | --list | --list-form | --chart KIND]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 3 ]; then
  echo "usage: $0 WIDTH HEIGHT OUT.png [--space | --task | --goal | --field | --list | --list-form | --chart KIND]" >&2
  exit 2
fi
width="$1"; height="$2"; out="$3"; shift 3
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
mkdir -p "$(dirname "$out")"
if [ ! -f build/build.ninja ]; then
  bash scripts/build.sh build
fi
cmake --build build --target orvanti_home_screenshots >/dev/null
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
  QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
  bash -c 'mkdir -p -m 700 "$XDG_RUNTIME_DIR"; exec ./build/orvanti_home_screenshots "$@"' \
  screenshot "$width" "$height" "$out" "$@"

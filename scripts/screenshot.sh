#!/usr/bin/env bash
# Starts the app under Xvfb with a real window of WIDTH x HEIGHT and saves a screenshot:
#   scripts/screenshot.sh WIDTH HEIGHT OUT.png [--drawer] [--about] [--seed] [--add-space] [--edit-locked] [--contexts] [--space-menu]
#     [--confirm-delete] [--context-form] [--filter-popup] [--flag-picker] [--tab-to OBJECT_NAME] [--full-disk]
#     [--find TEXT [--find-down N]] [--sync synced|syncing|offline|failed|page|conflict]
# --sync (with --seed) starts a Radicale of its own on 127.0.0.1 in a temporary folder when the state needs a
# server, links the first seeded space and shows the sidebar's sync status, the Sync page or a conflict comment.
# --full-disk (as root) puts the documents folder on a small tmpfs of its own, which the program fills.
# This uses a real X server with a real window. Xvfb has no GPU, so the app picks Qt Quick's software
# renderer; QSG_RHI_BACKEND=opengl in the environment draws the same screen with OpenGL.
# HOME points at a fresh temporary folder, so neither the documents folder nor the preferences of
# the real user are touched. Builds the screenshot program in ./build when needed.
# ORVANTI_COLOR_SCHEME=dark in the environment shows the dark theme.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 3 ]; then
  echo "usage: $0 WIDTH HEIGHT OUT.png [--drawer] [--about] [--seed] [--add-space] [--edit-locked] [--contexts] [--space-menu] [--confirm-delete] [--context-form] [--filter-popup] [--flag-picker] [--tab-to OBJECT_NAME] [--full-disk] [--find TEXT [--find-down N]]" >&2
  exit 2
fi
width="$1"; height="$2"; out="$3"; shift 3
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
mkdir -p "$(dirname "$out")"
if [ ! -f build/build.ninja ]; then
  bash scripts/build.sh build
fi
cmake --build build --target orvanti_screenshot >/dev/null
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
case " $* " in *" --full-disk "*)
  mkdir -p "$home/Documents"
  mount -t tmpfs -o size=2m tmpfs "$home/Documents"
  trap 'umount "$home/Documents"; rm -rf "$home"' EXIT ;;
esac
HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
  QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
  bash -c 'mkdir -p -m 700 "$XDG_RUNTIME_DIR"; exec ./build/orvanti_screenshot "$@" --start-ms "$(date +%s%3N)"' \
  screenshot "$width" "$height" "$out" "$@"

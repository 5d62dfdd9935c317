#!/usr/bin/env bash
# The pseudo-translation check: opens every screen the screenshot tools know in the pseudo locale
# (each text translated as "⟦text⟧", generated from the sources at build time) under one Xvfb and
# fails on any text or accessible name that shows without the marks, i.e. a text that never went
# through qsTr()/tr(). The user's data (seeded by the tools, read back from their data file) is not
# a text of the app and is left out.
#   scripts/pseudo_locale_check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target orvanti_pseudo_translation orvanti_screenshot orvanti_home_screenshots >/dev/null
qm="$PWD/$build/i18n/orvanti_pseudo.qm"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
# One X server for every screen; -displayfd tells which display it took.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

failures=0
run() { # run TOOL ARGS...: one screen in a fresh HOME
  local tool="$1"; shift
  local home="$work/home"; rm -rf "$home"; mkdir -p -m 700 "$home/run"
  if ! HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
      QT_QPA_PLATFORM=xcb ORVANTI_TRANSLATION="$qm" ORVANTI_TEXT_AUDIT=1 LANGUAGE= \
      "./$build/$tool" 1280 800 "$work/shot.png" "$@" >"$work/out" 2>&1; then
    echo "FAIL $tool $*"; grep -E 'not translated|rror' "$work/out" | head -20
    failures=$((failures + 1))
  else
    echo "ok   $tool $* ($(grep -o 'checked [0-9]* texts' "$work/out"))"
  fi
}
for args in "" "--seed" "--about" "--seed --add-space" "--seed --edit-locked" "--seed --edit-locked --confirm-delete" \
    "--seed --contexts" "--seed --contexts --context-form" "--seed --contexts --confirm-delete" "--seed --space-menu" \
    "--seed --filter-popup" "--seed --flag-picker" "--seed --flag-first" "--seed --task-form Groceries" \
    "--seed --find boiler" "--seed --data" "--seed --data --data-dialog export" "--seed --data --data-dialog import" \
    "--seed --data --data-dialog backup" "--seed --sync page" "--seed --sync synced" "--seed --sync syncing" \
    "--seed --sync offline" "--seed --sync failed" "--seed --sync conflict"; do
  # shellcheck disable=SC2086
  run orvanti_screenshot $args
done
for args in "" --space --task --goal --field --list --list-form --space-sheet --kind-sheet \
    --goal-form=Basic --goal-form=Accumulate --goal-form=Position --goal-form=Compound --goal-form=Value \
    --goal-form=Interval --task-tree --subtask --leaf-task --task-form --reminder-dialog --recurrence-dialog --goals \
    --goal-screen=basic --goal-screen=accumulate --goal-screen=position --goal-screen=compound --goal-screen=value \
    --goal-screen=interval --goal-dialog=amount --goal-dialog=reading --goal-dialog=value-reading --goal-dialog=span \
    --goal-dialog=span-date --goal-dialog=running-menu --goal-dialog=subgoal --goal-dialog=subgoal-edit \
    --goal-dialog=delete --goal-dialog=menu "--chart basic" "--chart value" "--chart interval" \
    --activity=goal --activity=task --activity=add-comment --activity=edit-comment; do
  # shellcheck disable=SC2086
  run orvanti_home_screenshots $args
done
if [ "$failures" -ne 0 ]; then
  echo "$failures screen(s) show texts that are not translatable"
  exit 1
fi
echo "every screen's texts are translatable"

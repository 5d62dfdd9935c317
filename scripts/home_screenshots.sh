#!/usr/bin/env bash
# Screenshots of the home screen and of a space screen with items of every kind, seeded through the
# repositories into a fresh temporary HOME; --task and --goal show a task's and a goal's detail
# screen with a rich description, --field the description field in Preview, --list the Groceries list's
# detail screen with its checked entries shown, --list-form that list's edit form; --space-sheet and
# --kind-sheet the add-item flow's sheets, --goal-form=Basic (… Interval) a goal's create form;
# --task-tree, --subtask, --leaf-task, --task-form, --reminder-dialog and --recurrence-dialog show a
# space with tasks three levels deep, its tasks' screens, and the task form with and without its dialogs;
# --goals a space of all six goal kinds (one interval goal running), --goal-screen=KIND (basic,
# accumulate, position, compound, value, interval) that goal's detail screen, --goal-dialog=NAME
# (amount, reading, value-reading, span, span-date, running-menu, subgoal, subgoal-edit, delete, menu)
# a dialog over it; --chart KIND a goal of KIND (basic, accumulate, value, interval) with three years
# of entries at each chart range (OUT-1M.png …); --activity=goal a goal's activity section with
# entries and comments, --activity=task a task's comments, --activity=add-comment and
# --activity=edit-comment the comment dialogs:
#   scripts/home_screenshots.sh WIDTH HEIGHT OUT.png [--space | --task | --goal | --field | --list | --list-form
#                                                     | --space-sheet | --kind-sheet | --goal-form=KIND
#                                                     | --task-tree | --subtask | --leaf-task | --task-form
#                                                     | --reminder-dialog | --recurrence-dialog
#                                                     | --goals | --goal-screen=KIND | --goal-dialog=NAME
#                                                     | --chart KIND | --activity=NAME]
# ORVANTI_COLOR_SCHEME=dark in the environment shows the dark theme.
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

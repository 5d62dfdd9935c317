#!/usr/bin/env bash
# A screenshot of the running app with a reminder it delivered, shown by a real notification service
# (dunst, installed by hand: apt-get install --no-install-recommends dunst) on a private session bus
# under Xvfb. Seeds a task whose daily reminder falls on the next whole minute into a fresh temporary
# HOME, starts the app, and takes the screen once the notification is up, then again (OUT-clicked.png)
# after the notification was clicked:
#   scripts/reminder_screenshot.sh WIDTH HEIGHT OUT.png
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 3 ]; then
  echo "usage: $0 WIDTH HEIGHT OUT.png" >&2
  exit 2
fi
command -v dunst >/dev/null || { echo "dunst is not installed" >&2; exit 1; }
width="$1"; height="$2"; out="$3"
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
mkdir -p "$(dirname "$out")"
if [ ! -f build/build.ninja ]; then
  bash scripts/build.sh build
fi
cmake --build build --target orvanti >/dev/null
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
export QT_QPA_PLATFORM=xcb OUT="$out"
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/dunst"
# Notifications in the top right corner, big enough to read in the screenshot.
cat >"$XDG_CONFIG_HOME/dunst/dunstrc" <<'CONF'
[global]
    origin = top-right
    offset = 16x16
    width = 360
    font = DejaVu Sans 11
    frame_width = 2
    frame_color = "#3f51b5"
    markup = full
    format = "<b>%s</b>\n%b"
[urgency_normal]
    background = "#ffffff"
    foreground = "#1b1b1f"
    timeout = 0
CONF

xvfb-run -a -s "-screen 0 ${width}x${height}x24" dbus-run-session -- bash -c '
set -euo pipefail
db="$HOME/Documents/orvanti.sqlite"
# Our dunst owns the name before anything asks for it, so the bus does not start one of its own.
dunst -config "$XDG_CONFIG_HOME/dunst/dunstrc" & notifications=$!
sleep 1
# A first start creates the database file with its tables.
./build/orvanti & app=$!
for _ in $(seq 100); do [ -s "$db" ] && break; sleep 0.2; done
sleep 2; kill "$app"; wait "$app" || true

# The reminder falls on the next whole minute, at least 20 seconds ahead, so the app is up by then.
at=$(( ($(date +%s) + 20 + 59) / 60 * 60 ))
python3 - "$db" "$at" <<PY
import json, sqlite3, sys, time
db, at = sys.argv[1], int(sys.argv[2])
when = time.localtime(at)
now = int(time.time() * 1000)
reminder = json.dumps({"type": "daily", "hour": when.tm_hour, "minute": when.tm_min}, separators=(",", ":"))
details = json.dumps({"taskStatus": "todo", "recurrence": None, "recurrenceEnd": None, "reminder": reminder},
                     separators=(",", ":"))
space, source, task = ("5b0c6a4e-0000-4000-8000-00000000000%d" % i for i in (1, 2, 3))
c = sqlite3.connect(db)
c.execute("INSERT INTO spaces (id, name, code, item_sequence, created_at, updated_at) VALUES (?, ?, ?, 1, ?, ?)",
          (space, "House & <garden>", "HOME", now, now))
c.execute("INSERT INTO sources (id, space_id, name) VALUES (?, ?, ?)", (source, space, "Local"))
c.execute("INSERT INTO space_items (id, source_id, item_type, code_id, title, status, details, due_by, "
          "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          (task, source, "task", "HOME-001", "Water the plants & the <herbs>", "newItem", details, at * 1000 + 3600 * 1000, now, now))
c.commit()
PY

QT_LOGGING_RULES="orvanti.reminders=true" ./build/orvanti & app=$!
# Shown at the first tick after the minute: within 30 seconds of it.
sleep $(( at - $(date +%s) + 32 ))
import -window root "$OUT"
# A click on the notification (its default action) opens the task in the app.
dunstctl action 0 || true
sleep 3
import -window root "${OUT%.png}-clicked.png"
kill "$app" "$notifications" || true
wait || true
'
echo "saved $out"

#!/usr/bin/env bash
# The peer pair of the first home list: a command-line task manager's whole `next limit:10` (start,
# read, rank, print, exit) over the same tasks as the files of 300, 3,000 and 30,000 tasks that
# `power_user_dataset --tasks N` writes (title, project = space, due date, high priority for the
# flagged tenth), imported once into a data folder of its own beside the file:
#
#   bench/peer_next.sh [build-dir] [runs]
#
# Prints each run's wall time in milliseconds and the median per file.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-bench}"
runs="${2:-5}"
command -v task >/dev/null || { echo "peer: the task command is not installed (scripts/install-deps.sh)"; exit 0; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "-"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
for n in 300 3000 30000; do
  file="$("$dir/bench/power_user_dataset" --tasks "$n")"
  data="${file%.sqlite}.peer"
  rc="$data/taskrc"
  if [ ! -f "$data/imported" ]; then
    rm -rf "$data"
    mkdir -p "$data"
    printf 'data.location=%s\nconfirmation=off\nverbose=nothing\nnews.version=2.6.2\n' "$data" >"$rc"
    python3 - "$file" >"$data/tasks.json" <<'PY'
import datetime, json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = db.execute(
    "SELECT i.title, i.due_by, i.flagged, s.name FROM space_items i JOIN sources o ON o.id = i.source_id "
    "JOIN spaces s ON s.id = o.space_id WHERE i.item_type = 'task' ORDER BY i.rowid")
out = []
for title, due, flagged, space in rows:
    t = {"description": title, "status": "pending", "project": space.replace(" ", "_"),
         "entry": "20261201T000000Z"}
    if due is not None:
        t["due"] = datetime.datetime.fromtimestamp(due / 1000, datetime.timezone.utc).strftime("%Y%m%dT%H%M%SZ")
    if flagged and flagged != "none":
        t["priority"] = "H"
    out.append(t)
json.dump(out, sys.stdout)
PY
    TASKRC="$rc" task import "$data/tasks.json" >/dev/null 2>&1
    touch "$data/imported"
  fi
  times=()
  for ((i = 1; i <= runs; i++)); do
    start=$(date +%s%N)
    TASKRC="$rc" task next limit:10 >/dev/null 2>&1
    times+=("$(( ($(date +%s%N) - start) / 1000000 ))")
  done
  echo "peer next limit:10, $n tasks: runs ${times[*]} ms, median $(printf '%s\n' "${times[@]}" | median) ms"
done

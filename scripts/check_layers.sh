#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. The layers, lowest first:
#   foundation → data → state, domain → ui → app
# state is the generic container and navigation state: it sees only foundation. domain may use state.
#   scripts/check_layers.sh [source-root]
set -euo pipefail
root="${1:-$(dirname "$0")/../src}"
declare -A allowed=(
  [foundation]="foundation"
  [data]="foundation data"
  [state]="foundation state"
  [domain]="foundation data state domain"
  [ui]="foundation data state domain ui"
  [app]="foundation data state domain ui app"
)
status=0
for layer in "${!allowed[@]}"; do
  [ -d "$root/$layer" ] || continue
  while IFS=: read -r file line text; do
    target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")"
    [ -n "${allowed[$target]+x}" ] || continue
    case " ${allowed[$layer]} " in
      *" $target "*) ;;
      *) echo "$file:$line: $layer includes $target, a layer above it: $text" >&2; status=1 ;;
    esac
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$root/$layer" || true)
done
if [ "$status" -eq 0 ]; then echo "layers: every include points down"; fi
exit "$status"

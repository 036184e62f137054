#!/usr/bin/env bash
# The whole game from a fresh phone: the runner's autopilot plays sessions of SESSION game seconds
# on one data folder, the game closed and opened again between them, until every business of the
# catalogue that has a location is completed or BOUND game hours have passed; first offline, then
# online on a second fresh folder. Prints when each business was bought and completed (game hours
# since the start), then the game hours, wall time, game seconds per wall second and peak memory,
# and exits non-zero when a business is left incomplete.
#
#   ./scripts/playthrough.sh [--session SECONDS] [--bound HOURS] [--modes "offline online"]
#                            [--data-dir DIR] [--runner PATH]
set -euo pipefail
cd "$(dirname "$0")/.."

session=3600
bound=48
modes="offline online"
root="${TMPDIR:-/tmp}/playthrough"
runner=""
while [ $# -gt 0 ]; do
  case "$1" in
    --session) session=$2; shift 2 ;;
    --bound) bound=$2; shift 2 ;;
    --modes) modes=$2; shift 2 ;;
    --data-dir) root=$2; shift 2 ;;
    --runner) runner=$2; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    *) echo "playthrough: unknown argument $1" >&2; exit 2 ;;
  esac
done
case "$session" in ''|*[!0-9]*) echo "playthrough: --session takes whole game seconds" >&2; exit 2 ;; esac
case "$bound" in ''|*[!0-9]*) echo "playthrough: --bound takes whole game hours" >&2; exit 2 ;; esac

if [ -z "$runner" ]; then
  bash scripts/setup.sh
  cmake --preset play > /dev/null
  cmake --build --preset play -j "$(nproc)" --target runner
  runner=./build/play/app/runner/runner
fi

failed=0
for mode in $modes; do
  case "$mode" in
    offline) flags=() ;;
    online) flags=(--online) ;;
    *) echo "playthrough: unknown mode $mode" >&2; exit 2 ;;
  esac
  data="$root/$mode"
  rm -rf "$data"
  mkdir -p "$data"
  log="$root/$mode.log"
  : > "$log"
  played=0
  wall=0
  peak=0
  sessions=0
  states=""
  while [ "$played" -lt $((bound * 3600)) ]; do
    start=$(date +%s.%N)
    # A session's lines carry its own game time: they are shifted to the playthrough's.
    "$runner" --autopilot --seconds "$session" --status-every 600 --data-dir "$data" "${flags[@]}" 2>/dev/null |
      awk -v offset="$played" '
        match($0, /^\[ *[0-9.]+ s\]/) {
          t = substr($0, 2, RLENGTH - 4) + 0
          printf "[%10.2f s]%s\n", t + offset, substr($0, RLENGTH + 1)
          next
        }
        { print }' >> "$log"
    end=$(date +%s.%N)
    wall=$(awk -v w="$wall" -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", w + b - a }')
    played=$((played + session))
    sessions=$((sessions + 1))
    peak=$(grep -o '^peak memory [0-9]*' "$log" | awk '$3 > m { m = $3 } END { print m + 0 }')
    states=$(grep -o 'autopilot: businesses: .*' "$log" | tail -n 1 | sed 's/autopilot: businesses: //')
    if [ -n "$states" ] && ! echo "$states" | grep -qE '=(bought|open)( |$)'; then break; fi
  done

  echo "== $mode: $sessions sessions of $session game seconds, data in $data, log in $log"
  # The first time each business was said bought and completed, in game hours.
  for entry in $states; do
    key=${entry%%=*}
    bought=$(grep -m1 "autopilot: business bought: $key\$" "$log" | sed -E 's/^\[ *([0-9.]+) s\].*/\1/' || true)
    completed=$(grep -m1 "autopilot: business completed: $key\$" "$log" | sed -E 's/^\[ *([0-9.]+) s\].*/\1/' || true)
    awk -v k="$key" -v b="$bought" -v c="$completed" 'BEGIN {
      bs = b == "" ? "-" : sprintf("%.2f h", b / 3600)
      cs = c == "" ? "incomplete" : sprintf("%.2f h", c / 3600)
      printf "  %-22s bought at %-9s completed at %s\n", k, bs, cs }'
    [ -z "$completed" ] && failed=1
  done
  awk -v m="$mode" -v g="$played" -v w="$wall" -v p="$peak" 'BEGIN {
    printf "%s: %.2f game hours, %.1f s wall, %.0f game seconds per wall second, peak memory %d MB\n",
           m, g / 3600, w, (w > 0 ? g / w : 0), p }'
done
exit "$failed"

#!/usr/bin/env bash
# Kills the game runner at random moments and checks that nothing saved is lost or damaged.
#   scripts/killtest.sh [ROUNDS]       (default 100)
# Each round starts the runner on one data folder, kills it with SIGKILL after a random delay
# (during boot, loading, play or a save), then boots it again to the end of a short run and
# checks: that boot reaches the game loop and exits cleanly, the store passes SQLite's integrity
# check, no store was moved aside, no temporary file is left, and saved values never go back (the
# game start counter, the balance, the game clock). BUILD=play (default) or BUILD=test picks the
# optimised or the sanitised runner; JOBS bounds the build.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-100}"
build="${BUILD:-play}"
bash scripts/setup.sh
jobs="${JOBS:-$(nproc)}"
cmake --preset "$build" >/dev/null
cmake --build --preset "$build" -j "$jobs" --target runner
runner="build/$build/app/runner/runner"

data=$(mktemp -d /tmp/killtest.XXXXXX)
logs="$data.logs"
mkdir -p "$logs"
trap 'rm -rf "$data" "$logs"' EXIT
db="$data/prefs.sqlite"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed_boots=0 corrupt=0 lost=0 moved=0 leftovers=0
declare -A phases=([boot]=0 [loading]=0 [play]=0)
last_count=0 last_money=0 last_clock=""

# One full short run; fills count, money_at_load, clock_at_start, clock_at_end, away.
verify_boot() {
  local log="$1"
  if ! timeout 300 "$runner" --data-dir "$data" --seconds 12 --status-every 1000 >"$log" 2>&1 ||
     ! grep -q "state: GameLoopState" "$log" || ! grep -q "saved; bye" "$log"; then
    return 1
  fi
}

field() { grep -o -e "$2" "$1" | head -1 | grep -o -e "$3" | head -1 || true; }
field_last() { grep -o -e "$2" "$1" | tail -1 | grep -o -e "$3" | head -1 || true; }

# A first full run gives the length of a run, from which the kill delays are drawn.
start=$(date +%s%N)
verify_boot "$logs/first.log" || { echo "killtest: the first boot failed"; cat "$logs/first.log"; exit 1; }
span_ms=$(( ($(date +%s%N) - start) / 1000000 ))
last_count=$(field "$logs/first.log" '"session_nr": "[0-9]*' '[0-9]*$')
last_money=$(field_last "$logs/first.log" 'end: money [0-9]*' '[0-9]*$')
last_clock=$(field_last "$logs/first.log" 'end: money [0-9-]*, game clock [0-9: -]*UTC' '[0-9]\{4\}-[0-9-]* [0-9:]*')

for ((round = 1; round <= rounds; round++)); do
  # Every other round kills within the first third of a run, where boot, loading and the first
  # saves are.
  limit=$(( round % 2 == 0 ? span_ms / 3 : span_ms ))
  delay_ms=$(( (RANDOM * 32768 + RANDOM) % (limit + 1) ))
  kill_log="$logs/kill.log"
  "$runner" --data-dir "$data" --seconds 12 --status-every 1000 >"$kill_log" 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if grep -q "state: GameLoopState" "$kill_log"; then phases[play]=$((phases[play] + 1))
  elif grep -q "state: GameLoadingState" "$kill_log"; then phases[loading]=$((phases[loading] + 1))
  else phases[boot]=$((phases[boot] + 1)); fi

  if [ -f "$db" ] && [ "$(sqlite3 "$db" 'PRAGMA integrity_check;' 2>&1)" != "ok" ]; then
    corrupt=$((corrupt + 1)); echo "round $round: the store fails the integrity check"
    cp "$db" "$logs/corrupt-$round.sqlite" 2>/dev/null || true
  fi

  log="$logs/boot.log"
  if ! verify_boot "$log"; then
    failed_boots=$((failed_boots + 1)); echo "round $round: the boot after the kill failed"; tail -5 "$log"
    continue
  fi
  if compgen -G "$data/*.corrupt*" >/dev/null; then
    moved=$((moved + 1)); echo "round $round: a store was moved aside"
    rm -f "$data"/*.corrupt*
  fi
  if compgen -G "$data/*.tmp[0-9]*" >/dev/null; then
    leftovers=$((leftovers + 1)); echo "round $round: temporary files are left: $(compgen -G "$data/*.tmp[0-9]*" | head -3)"
  fi
  count=$(field "$log" '"session_nr": "[0-9]*' '[0-9]*$')
  money_at_load=$(field "$log" 'in location: money [0-9]*' '[0-9]*$')
  money=$(field_last "$log" 'end: money [0-9]*' '[0-9]*$')
  clock_start=$(field "$log" 'game clock started at [0-9: -]*UTC' '[0-9]\{4\}-[0-9-]* [0-9:]*')
  clock_end=$(field_last "$log" 'end: money [0-9-]*, game clock [0-9: -]*UTC' '[0-9]\{4\}-[0-9-]* [0-9:]*')
  away=$(field "$log" 'away since the last save: -\?[0-9]*' '-\?[0-9]*$')
  problem=""
  [ -z "$count" ] || [ "$count" -le "$last_count" ] && problem+=" start count $last_count -> ${count:-none};"
  [ -z "$money_at_load" ] || [ "$money_at_load" -lt "$last_money" ] && problem+=" balance $last_money -> ${money_at_load:-none};"
  [[ -z "$clock_start" || "$clock_start" < "$last_clock" ]] && problem+=" game clock $last_clock -> ${clock_start:-none};"
  [ -z "$away" ] || [ "$away" -lt 0 ] && problem+=" away ${away:-none} s;"
  if [ -n "$problem" ]; then
    lost=$((lost + 1)); echo "round $round: values went back:$problem"
  fi
  last_count=${count:-$last_count} last_money=${money:-$last_money} last_clock=${clock_end:-$last_clock}
  if (( round % 10 == 0 )); then echo "round $round: start count $last_count, balance $last_money, clock $last_clock"; fi
done

echo "killtest: $rounds rounds (killed in boot ${phases[boot]}, loading ${phases[loading]}, play ${phases[play]}), " \
     "$failed_boots failed boots, $corrupt corrupt stores, $moved stores moved aside, $leftovers with temporary files left, $lost with lost or regressed values"
[ "$failed_boots" -eq 0 ] && [ "$corrupt" -eq 0 ] && [ "$moved" -eq 0 ] && [ "$leftovers" -eq 0 ] && [ "$lost" -eq 0 ]

#!/usr/bin/env bash
# Kills the game runner at random moments and checks that nothing saved is lost or damaged.
#   scripts/killtest.sh [ROUNDS]       (default 100)
#   LANE=purchase scripts/killtest.sh [SWEEPS]   (default 100; see purchase_lane below)
#   LANE=intro scripts/killtest.sh [ROUNDS]      (default 100; see intro_lane below)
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

# One saved value of the store in folder $1 under key $2 (a literal of this script).
pref() { sqlite3 "$1/prefs.sqlite" "SELECT value FROM prefs WHERE key = '$2';" 2>/dev/null || true; }
# The first number after "$3": in the saved JSON of key $2.
pref_number() { pref "$1" "$2" | grep -o "\"$3\":[0-9]*" | head -1 | grep -o '[0-9]*$' || true; }
gems() {
  pref "$1" currency_data | grep -o '"resources":\[[^]]*\]' | grep -o '{"type":50,"value":[0-9]*}' | head -1 |
    grep -o '[0-9]*}$' | tr -d '}' || echo 0
}

# The purchase lane: a new player plays until the newbie offer has started (closing its window),
# and that folder is kept. Each sweep then buys the offer from a copy of it, in a run killed just
# before its N-th write between the store's answer and the store's confirmation (the store's
# account file and the preference store), for N = 1, 2, ... until a run gets through all its
# writes. After every kill a clean online run must start, and the pack must have arrived exactly
# once if the store took the payment and not at all if it did not: its gems, the owned mark, one
# purchase counted, no consumable left unused, nothing pending at the store, the offer bought.
purchase_lane() {
  local sweeps="$1" base="$data/base" run="$data/run"
  local kills=0 lost=0 twice=0 crashes=0 unsettled=0 incomplete=0
  mkdir -p "$base"
  timeout 900 "$runner" --data-dir "$base" --online --autopilot --seconds 150 --status-every 1000 \
    >"$logs/base.log" 2>&1 || { echo "killtest: the first run failed"; tail -20 "$logs/base.log"; exit 1; }
  [ "$(pref_number "$base" newbie_offer offerState)" = 1 ] || { echo "killtest: the newbie offer did not start"; exit 1; }
  local gems_before; gems_before=$(gems "$base")
  for ((sweep = 1; sweep <= sweeps; sweep++)); do
    for ((n = 1; ; n++)); do
      rm -rf "$run" && cp -a "$base" "$run"
      # The braces take the shell's own "Killed" line: the kill is the point of this run.
      { KILLTEST_PURCHASE_WRITE=$n timeout 900 "$runner" --data-dir "$run" --online --autopilot --buy-offers --seconds 40 \
          --status-every 1000 >"$logs/buy.log" 2>&1 || true; } 2>/dev/null
      if ! grep -q "kill test: killed before purchase write" "$logs/buy.log"; then
        # A run that made fewer writes: every point of this sweep was cut. It must have bought.
        local writes; writes=$(grep -o 'kill test: [0-9]* purchase writes' "$logs/buy.log" | grep -o '[0-9]\+' || echo 0)
        if ! grep -q "saved; bye" "$logs/buy.log" || [ "$writes" -lt 1 ]; then
          incomplete=$((incomplete + 1)); echo "sweep $sweep: the run to be killed at purchase write $n bought nothing"; tail -5 "$logs/buy.log"
        fi
        break
      fi
      kills=$((kills + 1))
      if ! timeout 900 "$runner" --data-dir "$run" --online --seconds 20 --status-every 1000 >"$logs/restart.log" 2>&1 ||
         ! grep -q "saved; bye" "$logs/restart.log"; then
        crashes=$((crashes + 1)); echo "sweep $sweep, write $n: the restart failed"; tail -5 "$logs/restart.log"
        continue
      fi
      local account paid=0 got owned counted state left noads
      account=$(cat "$run/store_account.json" 2>/dev/null || true)
      grep -q '"owned":\[[^]]*"Newbie_Offer"' <<<"$account" && paid=1
      # The newbie pack's 100 gems, less those of the no-ads offer the same runs may buy after their
      # first interstitial (its 250 gems, kNoAdsGems in content/Offers.cpp).
      noads=$(pref "$run" IAPProducts | grep -o '"productID":"NoAds_Offer","purchaseCount":[0-9]*' | grep -o '[0-9]*$' || echo 0)
      got=$(( ($(gems "$run") - gems_before - 250 * ${noads:-0}) / 100 ))
      owned=$(pref "$run" BoughtOffers | grep -o '"Newbie_Offer"' | wc -l || true)
      counted=$(pref "$run" IAPProducts | grep -o '"productID":"Newbie_Offer","purchaseCount":[0-9]*' | grep -o '[0-9]*$' || echo 0)
      state=$(pref_number "$run" newbie_offer offerState)
      left=$(pref "$run" consumable_data | grep -o '"count":[1-9][0-9]*' | wc -l || true)
      if [ -n "$account" ] && ! grep -q '"pending":\[\]' <<<"$account"; then
        unsettled=$((unsettled + 1)); echo "sweep $sweep, write $n: a purchase is still pending at the store"
      fi
      if [ "$got" -gt "$paid" ] || [ "${counted:-0}" -gt "$paid" ] || [ "$owned" -gt 1 ]; then
        twice=$((twice + 1)); echo "sweep $sweep, write $n: granted twice (paid $paid, gems x$got, counted ${counted:-0}, owned $owned)"
      elif [ "$got" -lt "$paid" ] || [ "$owned" -lt "$paid" ] || [ "${counted:-0}" -lt "$paid" ] || [ "$left" -gt 0 ] ||
           { [ "$paid" = 1 ] && [ "$state" != 2 ]; }; then
        lost=$((lost + 1)); echo "sweep $sweep, write $n: lost (paid $paid, gems x$got, counted ${counted:-0}, owned $owned, offer $state, unused $left)"
      fi
    done
    if (( sweep % 10 == 0 )); then
      echo "sweep $sweep: $kills kills, $lost lost, $twice granted twice, $crashes crashes at restart, $unsettled pending"
    fi
  done
  echo "killtest purchase lane: $sweeps sweeps, $kills kills, $lost purchases lost, $twice granted twice," \
       "$crashes crashes at restart, $unsettled left pending, $incomplete sweeps without a purchase"
  [ "$kills" -gt 0 ] && [ "$lost" -eq 0 ] && [ "$twice" -eq 0 ] && [ "$crashes" -eq 0 ] && [ "$unsettled" -eq 0 ] && [ "$incomplete" -eq 0 ]
}

# The intro lane: a new player's first session ends at a random moment of the city's intro, in
# turn killed at a random moment of a run in real time or ended normally after a random number of
# game seconds, and the next session, played by the autopilot, must buy the hot dog truck's area:
# whenever the game was closed, the intro resumes or is over and the player has something to do.
intro_lane() {
  local rounds="$1" run="$data/intro" stuck=0 crashes=0 kills=0 exits=0
  # The bus drive, the city's title and the first guide line lie within the first 14 s of a run.
  local span_ms=14000
  for ((round = 1; round <= rounds; round++)); do
    rm -rf "$run" && mkdir -p "$run"
    local at_ms=$(( (RANDOM * 32768 + RANDOM) % span_ms + 100 )) how
    local at; at=$(printf '%d.%03d' $((at_ms / 1000)) $((at_ms % 1000)))
    if (( round % 2 == 1 )); then
      how="killed after $at s"; kills=$((kills + 1))
      "$runner" --data-dir "$run" --realtime --seconds 60 --status-every 1000 >"$logs/intro-first.log" 2>&1 &
      local pid=$!
      sleep "$at"
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    else
      how="closed after $at game seconds"; exits=$((exits + 1))
      if ! timeout 300 "$runner" --data-dir "$run" --seconds "$at" --status-every 1000 >"$logs/intro-first.log" 2>&1; then
        crashes=$((crashes + 1)); echo "round $round: the first session ($how) failed"; tail -5 "$logs/intro-first.log"
        continue
      fi
    fi
    if ! timeout 900 "$runner" --data-dir "$run" --autopilot --seconds 200 --status-every 1000 >"$logs/intro-next.log" 2>&1 ||
       ! grep -q "saved; bye" "$logs/intro-next.log"; then
      crashes=$((crashes + 1)); echo "round $round: the session after the first ($how) failed"; tail -5 "$logs/intro-next.log"
      continue
    fi
    # The truck's key (5, LocationKey::H1_HotDog_Truck) among the bought businesses.
    if ! pref "$run" UnlockedBusinesses | grep -q '"items":\[\([0-9]*,\)*5[],]'; then
      stuck=$((stuck + 1)); echo "round $round: after a first session $how, the next one did not buy the truck"
      echo "  intro saved: $(pref "$run" CT_intro_tutorial)"
      grep "autopilot: end" "$logs/intro-next.log" | tail -1 || true
    fi
  done
  echo "killtest intro lane: $rounds rounds ($kills killed, $exits closed), $stuck left with nothing to do, $crashes failed runs"
  [ "$stuck" -eq 0 ] && [ "$crashes" -eq 0 ]
}
if [ "${LANE:-}" = purchase ]; then
  purchase_lane "$rounds"
  exit
fi
if [ "${LANE:-}" = intro ]; then
  intro_lane "$rounds"
  exit
fi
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

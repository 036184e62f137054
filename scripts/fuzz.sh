#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang (address and undefined-behaviour
# sanitizers) in build/fuzz and runs each for SECONDS (default 60), starting from its seed corpus.
# Prints one line per target (executions, faults) and exits non-zero when any target faulted;
# the input that faulted is kept in build/fuzz/artifacts/<target>/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# JOBS (default: the number of cores) bounds the build; PARALLEL (default 1) runs that many
# targets at once.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
bash scripts/setup.sh fuzz
jobs="${JOBS:-$(nproc)}"
parallel="${PARALLEL:-1}"
out=build/fuzz

CC=clang CXX=clang++ cmake -S fuzz -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$out" -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

run_one() {
  local name="$1"
  local corpus="$out/corpus/$name" artifacts="$out/artifacts/$name/" log="$out/logs/$name.log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")"
  local seeds="fuzz/seeds/${name#fuzz_}"
  local rc=0
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$out/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) >"$log" 2>&1 || rc=$?
  local execs
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
  local faults=0
  [ "$rc" -ne 0 ] && faults=1
  printf '%-22s %10s executions  %d faults  (%s s)%s\n' "$name" "${execs:-?}" "$faults" "$seconds" \
    "$( [ "$faults" -ne 0 ] && echo "  see $log" )"
  return "$rc"
}

failed=0
pids=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
if [ "$failed" -ne 0 ]; then
  echo "fuzz: faults found"
  exit 1
fi
echo "fuzz: no faults in ${#targets[@]} targets"

#!/usr/bin/env bash
# Builds the sanitised test build and runs every test suite, each in one process with its tests in
# a shuffled order. The order comes from one seed per run, printed; TEST_SEED=N replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
cmake --preset test
cmake --build --preset test -j "$jobs"
# GoogleTest takes seeds from 1 to 99999 (0 would draw one from the clock in every process).
seed=${TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}
if ! [[ $seed =~ ^[0-9]{1,5}$ ]] || (( 10#$seed < 1 )); then
  echo "TEST_SEED must be a number from 1 to 99999, not '$seed'" >&2
  exit 2
fi
seed=$(( 10#$seed ))
echo "Test order: shuffled with seed $seed (replay it with TEST_SEED=$seed ./scripts/test.sh)"
if ! GTEST_RANDOM_SEED=$seed ctest --preset test -j "$jobs"; then
  echo "Tests failed in the order of seed $seed (replay it with TEST_SEED=$seed ./scripts/test.sh)" >&2
  exit 1
fi

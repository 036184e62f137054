#!/usr/bin/env bash
# Builds the optimised play build and runs the headless game runner.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset play
cmake --build --preset play -j "$(nproc)" --target runner
exec ./build/play/app/runner/runner "$@"

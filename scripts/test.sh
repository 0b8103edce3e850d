#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# CI also gives every fuzz target a short run of its own (one worker, a few
# seconds each, as many targets at once as there are cores); the normal test
# run below replays their corpora either way. The run is seeded and capped
# in executions, so a CI run tries nearly the same inputs each time, however
# fast the machine, and its verdict does not change at random
# (tests/fuzz/README.md); open-ended searches for new findings are
# scripts/fuzz.sh's own runs.
if [ "${CI:-}" = true ]; then
  bash scripts/fuzz.sh build
  FUZZ_SEED=${FUZZ_SEED:-1} FUZZ_MAX_RUNS=${FUZZ_MAX_RUNS:-3000} FUZZ_JOBS=1 FUZZ_TARGETS_AT_ONCE=$(nproc) \
    bash scripts/fuzz.sh time all "${FUZZ_SECONDS:-15}"
fi
BUILD_DIR=${BUILD_DIR:-build}
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" "$@"

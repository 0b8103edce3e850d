#!/usr/bin/env bash
# Installs what is missing and builds everything into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
# CI starts cold, debugs nothing and runs no benchmark: the program gets line
# tables only, which keep its backtraces readable, and the benchmarks are
# compiled as the tests are.
CI_ARGS=""
[ "${CI:-}" = true ] && CI_ARGS="-DVELTRANE_LINE_TABLES=ON -DVELTRANE_BENCH_BUILD_ONLY=ON"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} $CI_ARGS ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

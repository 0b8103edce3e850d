#!/usr/bin/env bash
# Installs what is missing and builds everything into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
# CI starts cold, debugs nothing and runs no benchmark: the program gets line
# tables only, which keep its backtraces readable, and the benchmarks (a
# tenth of the tests' compile time) are not built; every other build still
# builds them. The test areas, compiled once and run once, are not optimised.
CI_ARGS=""
[ "${CI:-}" = true ] && CI_ARGS="-DVELTRANE_LINE_TABLES=ON -DVELTRANE_BENCH=OFF -DVELTRANE_TEST_AREAS_O0=ON"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} $CI_ARGS ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" --parallel "$(nproc)"

#!/usr/bin/env bash
# Builds everything and runs the whole test suite. Extra arguments go to CMake's configure step,
# for example: VARNEL_BUILD_DIR=build-asan bash tools/run-tests.sh -DVARNEL_SANITIZE=ON
# The build goes into build/ (or $VARNEL_BUILD_DIR).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$root/build}"

bash "$root/tools/ensure-packages.sh"
cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING "$@"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"

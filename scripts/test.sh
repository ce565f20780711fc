#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
build="${BRIGHTWAY_TEST_BUILD_DIR:-$root/build/test}"
jobs="${BRIGHTWAY_JOBS:-$(nproc)}"
# Rebuilds after a merge recompile mostly what another checkout already compiled: ccache, where
# the machine has it, serves those.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1" \
  -DBRIGHTWAY_SANITIZE=ON -DBRIGHTWAY_TESTS=ON -DBRIGHTWAY_BENCH=ON "${launcher[@]}"
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "$jobs"

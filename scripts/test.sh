#!/usr/bin/env bash
# Sets up, builds and runs every test: a plain build with warnings as errors,
# then the same suite under AddressSanitizer + UndefinedBehaviorSanitizer.
# Installs missing Debian packages (as root, or through sudo). Build trees:
# build-tests/ and build-asan/ (a second run reuses them).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --tests

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

lane() { # lane NAME BUILD_DIR CMAKE_ARGS...
    local name=$1 dir=$2
    shift 2
    echo "== $name =="
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOMPANION_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

lane "plain" build-tests

# Any sanitizer report fails the test that produced it.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
lane "AddressSanitizer + UndefinedBehaviorSanitizer" build-asan -DCOMPANION_SANITIZER=address \
     -DCOMPANION_BUILD_BENCHMARKS=OFF

# The receive side under libFuzzer for a short while, when clang is there;
# scripts/fuzz.sh [seconds] runs it for longer.
if command -v clang++-14 >/dev/null; then
    echo "== fuzz (30 s) =="
    FUZZ_BUILD_DIR=build-fuzz scripts/fuzz.sh 30
fi

echo "All test lanes passed."

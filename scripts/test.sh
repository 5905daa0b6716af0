#!/usr/bin/env bash
# Sets up, builds and runs every test: a check of the sources' layout, a
# plain build with warnings as errors, then the same suite under
# AddressSanitizer + UndefinedBehaviorSanitizer, then the tests that run more
# than one thread under ThreadSanitizer.
# Installs missing Debian packages (as root, or through sudo). Build trees:
# build-tests/, build-asan/ and build-tsan/ (a second run reuses them).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --tests

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

echo "== source layout =="
scripts/check-format.sh

# Build target and ctest filter of the next lane; all by default.
lane_target=all
lane_ctest=()

lane() { # lane NAME BUILD_DIR CMAKE_ARGS...
    local name=$1 dir=$2
    shift 2
    echo "== $name =="
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOMPANION_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs" --target "$lane_target"
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure "${lane_ctest[@]}"
}

lane "plain" build-tests

# Any sanitizer report fails the test that produced it.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
lane "AddressSanitizer + UndefinedBehaviorSanitizer" build-asan -DCOMPANION_SANITIZER=address \
     -DCOMPANION_BUILD_BENCHMARKS=OFF

# The tests labelled "threaded" (tests/CMakeLists.txt), and a planted race
# that must be reported. Their TSAN_OPTIONS, set by the build, end a test with
# a failure at the first report and ignore accesses made inside the
# uninstrumented Qt libraries; tests/sanitizers/tsan.supp may silence false
# reports from Qt's own internals only.
lane_target=threaded_tests
lane_ctest=(-L threaded)
lane "ThreadSanitizer" build-tsan -DCOMPANION_SANITIZER=thread -DCOMPANION_BUILD_BENCHMARKS=OFF \
     -DCOMPANION_BUILD_TOOLS=OFF
# The receive side under libFuzzer for a short while, when clang is there;
# scripts/fuzz.sh [seconds] runs it for longer.
if command -v clang++-14 >/dev/null; then
    echo "== fuzz (30 s) =="
    FUZZ_BUILD_DIR=build-fuzz scripts/fuzz.sh 30
fi

echo "All test lanes passed."

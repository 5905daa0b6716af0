#!/usr/bin/env bash
# Sets up, builds and runs every test: a check of the sources' layout, a
# plain build with warnings as errors, then the same suite under
# AddressSanitizer + UndefinedBehaviorSanitizer, the tests that run more
# than one thread under ThreadSanitizer, the tests that need no serial data
# cross-built for Windows and run under Wine, and a short fuzzing run.
# Installs missing Debian packages (as root, or through sudo). Build trees:
# build-tests/, build-asan/, build-tsan/, build-windows-tests/ and
# build-fuzz/ (a second run reuses them).
#
# The plain lane is built first; the other lanes build at idle priority
# while the tests before them run (those mostly wait on timers and serial
# timeouts, and keep the CPU they ask for), and each lane's tests start once
# its build is done.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh --tests

jobs=$(nproc)
export CTEST_OUTPUT_ON_FAILURE=1

echo "== source layout =="
scripts/check-format.sh

# The Windows lane needs the prebuilt Qt for Windows (../shared/windows).
# Elsewhere than CI, a checkout without it skips the lane, and says so.
later_lanes=(asan tsan)
windows_lane=true
if ! scripts/windows-qt.sh --toolchain >/dev/null; then
    if [[ -n ${CI:-} ]]; then
        echo "test: the Windows lane needs the prebuilt Qt for Windows" >&2
        exit 1
    fi
    windows_lane=false
    echo "test: the Windows lane is skipped: no prebuilt Qt for Windows (see scripts/windows-qt.sh)"
fi
$windows_lane && later_lanes+=(windows)
fuzz_lane=false
if command -v clang++-14 >/dev/null; then
    fuzz_lane=true
    later_lanes+=(fuzz)
fi

echo "== plain: build =="
scripts/build-lanes.sh plain

status=$(mktemp -d)
# In a process group of its own, so that a failed or interrupted run stops
# the builds still going.
setsid scripts/build-lanes.sh --idle --status "$status" "${later_lanes[@]}" &
builder=$!
trap 'kill -- -"$builder" 2>/dev/null || true; rm -rf "$status"' EXIT

# await LANE: waits until LANE is built; a failed build fails the run with
# its output.
await() {
    local lane=$1
    while [[ ! -f $status/$lane.status ]]; do
        if ! kill -0 "$builder" 2>/dev/null && [[ ! -f $status/$lane.status ]]; then
            echo "test: the build of lane $lane stopped before it ended" >&2
            cat "$status/$lane.log" 2>/dev/null >&2 || true
            exit 1
        fi
        sleep 1
    done
    if [[ $(cat "$status/$lane.status") != 0 ]]; then
        echo "test: the build of lane $lane failed:" >&2
        cat "$status/$lane.log" >&2
        exit 1
    fi
}

run_tests() { # TITLE DIR CTEST_ARGS...
    local title=$1 dir=$2
    shift 2
    echo "== $title =="
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure "$@"
}

run_tests "plain" build-tests

# Any sanitizer report fails the test that produced it.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
await asan
run_tests "AddressSanitizer + UndefinedBehaviorSanitizer" build-asan

# The tests labelled "threaded" (tests/CMakeLists.txt), and a planted race
# that must be reported. Their TSAN_OPTIONS, set by the build, end a test with
# a failure at the first report and ignore accesses made inside the
# uninstrumented Qt libraries; tests/sanitizers/tsan.supp may silence false
# reports from Qt's own internals only.
await tsan
run_tests "ThreadSanitizer" build-tsan -L threaded

# The tests that need no serial data, as Windows programs under Wine, and
# both programs started there (tests/windows/WindowsTests.cmake).
if $windows_lane; then
    await windows
    run_tests "Windows (Wine)" build-windows-tests
    echo "Left to the Linux lanes:"
    cat build-windows-tests/tests/left-to-linux.txt
fi

# The receive side under libFuzzer for a short while, when clang is there;
# scripts/fuzz.sh [seconds] runs it for longer.
if $fuzz_lane; then
    await fuzz
    echo "== fuzz (30 s) =="
    FUZZ_BUILD_DIR=build-fuzz scripts/fuzz.sh 30
fi

wait "$builder"
echo "All test lanes passed."

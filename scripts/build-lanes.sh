#!/usr/bin/env bash
# Configures and builds lanes of the test command, one after the other:
#   scripts/build-lanes.sh [--idle] [--status DIR] LANE...
# LANE is one of
#   plain    build-tests/          warnings as errors
#   asan     build-asan/           AddressSanitizer + UndefinedBehaviorSanitizer
#   tsan     build-tsan/           ThreadSanitizer, the threaded tests only
#   windows  build-windows-tests/  cross-built for Windows, for Wine
#   fuzz     build-fuzz/           the libFuzzer target (clang)
# --idle builds at the CPU's idle priority, so that tests running meanwhile
# keep all the CPU they ask for. --status DIR writes each lane's output to
# DIR/LANE.log and, once it is built, its exit code to DIR/LANE.status;
# the first lane that fails stops the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

status_dir=
if [[ ${1:-} == --idle ]]; then
    shift
    # Idle scheduling where the system allows it, and the lowest niceness.
    chrt --idle -p 0 $$ >/dev/null 2>&1 || true
    renice -n 19 -p $$ >/dev/null 2>&1 || true
fi
if [[ ${1:-} == --status ]]; then
    status_dir=$2
    shift 2
fi

jobs=$(nproc)

configure() { # DIR CMAKE_ARGS...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOMPANION_WERROR=ON "$@" \
        >/dev/null
}

# Each step joined with &&: a lane built with its output sent to a log runs
# where set -e does not stop it.
build_lane() { # LANE
    case $1 in
    plain)
        configure build-tests &&
            cmake --build build-tests -j "$jobs"
        ;;
    asan)
        configure build-asan -DCOMPANION_SANITIZER=address -DCOMPANION_BUILD_BENCHMARKS=OFF &&
            cmake --build build-asan -j "$jobs"
        ;;
    tsan)
        configure build-tsan -DCOMPANION_SANITIZER=thread -DCOMPANION_BUILD_BENCHMARKS=OFF \
            -DCOMPANION_BUILD_TOOLS=OFF &&
            cmake --build build-tsan -j "$jobs" --target threaded_tests
        ;;
    windows)
        local qt toolchain
        # Release: the static Qt is built so, and its debug information
        # would only slow the links.
        qt=$(scripts/windows-qt.sh) &&
            toolchain=$(scripts/windows-qt.sh --toolchain) &&
            "$qt/bin/qt-cmake" -S . -B build-windows-tests -G Ninja -DCMAKE_BUILD_TYPE=Release \
                -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCOMPANION_WERROR=ON >/dev/null &&
            cmake --build build-windows-tests -j "$jobs"
        ;;
    fuzz)
        FUZZ_BUILD_DIR=build-fuzz scripts/fuzz.sh --build-only
        ;;
    *)
        echo "build-lanes: unknown lane '$1'" >&2
        return 2
        ;;
    esac
}

for lane in "$@"; do
    if [[ -z $status_dir ]]; then
        build_lane "$lane"
        continue
    fi
    code=0
    build_lane "$lane" >"$status_dir/$lane.log" 2>&1 || code=$?
    echo "$code" >"$status_dir/$lane.status"
    ((code == 0)) || exit "$code"
done

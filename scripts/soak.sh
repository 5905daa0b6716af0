#!/usr/bin/env bash
# Soak run of the whole tool against emulated ESCs (bench/soak.cpp):
#   scripts/soak.sh [cycles]      default 2000 (about 15 minutes)
# Builds the soak program in $SOAK_BUILD_DIR (default build-tests/, as
# scripts/test.sh does) and runs it offscreen. As root it plugs fake USB
# adapters; otherwise it uses pseudo-terminals. It prints its figures and
# PASS or FAIL, and exits 1 on FAIL. To look for leaks too, point
# SOAK_BUILD_DIR at a tree configured with -DCOMPANION_SANITIZER=address; for
# data races, at one configured with -DCOMPANION_SANITIZER=thread (Qt itself
# is not instrumented, so its own accesses are left out).
set -euo pipefail
cd "$(dirname "$0")/.."

cycles=${1:-2000}
dir=${SOAK_BUILD_DIR:-build-tests}

if [[ ! -f $dir/CMakeCache.txt ]]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOMPANION_WERROR=ON >/dev/null
fi
cmake --build "$dir" --target soak -j 2

export QT_QPA_PLATFORM=offscreen
# A small quarantine keeps an ASan build's resident size comparable over the run.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8:detect_leaks=1
export TSAN_OPTIONS=${TSAN_OPTIONS:+$TSAN_OPTIONS:}ignore_noninstrumented_modules=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
"$dir/bench/soak" "$cycles"

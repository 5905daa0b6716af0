#!/usr/bin/env bash
# Fuzzes the receive side (fuzz/fuzz_receive.cpp) with libFuzzer, one job:
#   scripts/fuzz.sh [seconds]     default 600; the test command runs 30
#   scripts/fuzz.sh --build-only  builds the target and stops
# FUZZ_DEVICE_MANAGER_EVERY=N sends only one input in N through the device
# manager's pseudo-terminal (the frame receiver itself still sees every input),
# for long runs that aim at many millions of executions; 0 sends none.
# Builds the target with clang++-14 in $FUZZ_BUILD_DIR (default build-fuzz/),
# fuzzes a copy of fuzz/corpus/ kept in that directory (inputs it finds stay
# there for the next run) and exits non-zero on any finding; the input that
# caused it is saved in the build directory as crash-*, and
#   build-fuzz/fuzz/fuzz_receive build-fuzz/crash-<hash>
# replays it. The closing lines give executions (#N DONE), edges (cov:) and
# features (ft:) reached.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
if [[ ${1:-} == --build-only ]]; then
    build_only=true
fi
seconds=${1:-600}
dir=${FUZZ_BUILD_DIR:-build-fuzz}

cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCOMPANION_WERROR=ON -DCOMPANION_BUILD_TESTS=OFF -DCOMPANION_BUILD_BENCHMARKS=OFF \
      -DCOMPANION_BUILD_TOOLS=OFF >/dev/null
cmake --build "$dir" --target fuzz_receive -j 2
if $build_only; then
    exit 0
fi

corpus=$dir/fuzz-corpus
mkdir -p "$corpus"
cp -n fuzz/corpus/* "$corpus"/

# A small quarantine keeps the resident size flat; the target reads at most
# 2048 bytes of an input.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$dir/fuzz/fuzz_receive" -max_len=2048 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$dir/" "$corpus"

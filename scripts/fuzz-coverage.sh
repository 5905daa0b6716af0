#!/usr/bin/env bash
# Branch coverage of the receive side under the fuzz target:
#   scripts/fuzz-coverage.sh [seconds]
# Builds fuzz_receive with source coverage in $FUZZ_COVERAGE_BUILD_DIR
# (default build-fuzz-coverage/), runs every seed of fuzz/corpus/ once (and,
# given seconds, fuzzes that long from a copy of the seeds first, then runs
# what it grew), and prints the branch coverage of the frame receiver and of
# the device manager's receive path, then every branch not taken both ways.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-0}
dir=${FUZZ_COVERAGE_BUILD_DIR:-build-fuzz-coverage}
coverage_flags="-fprofile-instr-generate -fcoverage-mapping"

cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCOMPANION_WERROR=ON -DCOMPANION_BUILD_TESTS=OFF -DCOMPANION_BUILD_BENCHMARKS=OFF \
      -DCOMPANION_BUILD_TOOLS=OFF -DCMAKE_CXX_FLAGS="$coverage_flags" \
      -DCMAKE_EXE_LINKER_FLAGS="$coverage_flags" >/dev/null
cmake --build "$dir" --target fuzz_receive -j 2

binary=$dir/fuzz/fuzz_receive
corpus=$dir/coverage-corpus
rm -rf "$corpus" "$dir"/profiles
mkdir -p "$corpus" "$dir"/profiles
cp fuzz/corpus/* "$corpus"/

export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if ((seconds > 0)); then
    LLVM_PROFILE_FILE=/dev/null "$binary" -max_len=2048 -max_total_time="$seconds" \
        -artifact_prefix="$dir/" "$corpus" 2>"$dir/fuzz.log" \
        || { tail -n 30 "$dir/fuzz.log"; exit 1; }
fi
# -runs=0: every input in the corpus once, no mutation.
LLVM_PROFILE_FILE="$dir/profiles/%p.profraw" "$binary" -runs=0 "$corpus" 2>"$dir/replay.log" \
    || { tail -n 30 "$dir/replay.log"; exit 1; }
llvm-profdata-14 merge -sparse "$dir"/profiles/*.profraw -o "$dir/fuzz.profdata"

inputs=$(find "$corpus" -type f | wc -l)
echo "== branch coverage after $inputs inputs (the seeds$( ((seconds > 0)) && echo " and ${seconds} s of fuzzing")) =="
functions='FrameReceiver::|DeviceManager::(onReadyRead|handlePacket|handleAck|reportIncompatibleFirmware)\('
llvm-cov-14 report "$binary" -instr-profile="$dir/fuzz.profdata" -show-functions \
    -Xdemangler=llvm-cxxfilt-14 src/link/framereceiver.cpp src/link/devicemanager.cpp \
    | awk -v pattern="$functions" 'NR <= 3 || $0 ~ pattern'

echo "== branches not taken both ways: the source line, then each branch with its counts =="
llvm-cov-14 show "$binary" -instr-profile="$dir/fuzz.profdata" -show-branches=count \
    -Xdemangler=llvm-cxxfilt-14 \
    -name-regex='FrameReceiver|DeviceManager.*(onReadyRead|handlePacket|handleAck|reportIncompatibleFirmware)' \
    src/link/framereceiver.cpp src/link/devicemanager.cpp \
    | awk '/^ *[0-9]+\|/ { line = $0 }
           /Branch \(/ && /True: 0,|False: 0\]/ { if (line != shown) print line; shown = line; print; found = 1 }
           END { if (!found) print "none" }'

#!/usr/bin/env bash
# Tries the tool without an ESC: builds the tool and the launcher into build/,
# then starts the tool with an emulated ESC on /dev/ttyUSB0, which only the
# tool sees (a private mount namespace, made without root where the system
# allows user namespaces; elsewhere the launcher asks sudo).
#   scripts/try-without-hardware.sh [--receiver-mode N] [--firmware TEXT]
#       [--silent] [--no-ack] [--incompatible] [--noise] ...   (--help lists all)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCOMPANION_BUILD_TESTS=OFF -DCOMPANION_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build --target torvanesc-companion try-without-hardware

exec build/tools/try-without-hardware/try-without-hardware "$@"

#!/usr/bin/env bash
# Tries the tool without an ESC: builds the tool and the launcher into build/,
# then starts the tool with an emulated ESC on /dev/ttyUSB0, which only the
# tool sees (a private mount namespace; needs root, asked for through sudo).
#   scripts/try-without-hardware.sh [--receiver-mode N] [--firmware TEXT]
#       [--silent] [--no-ack] [--incompatible] [--noise] ...   (--help lists all)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCOMPANION_BUILD_TESTS=OFF -DCOMPANION_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build --target torvanesc-companion try-without-hardware

launcher=build/tools/try-without-hardware/try-without-hardware
if [[ $EUID -eq 0 ]]; then
    exec "$launcher" "$@"
fi
if ! command -v sudo >/dev/null; then
    echo "try-without-hardware: needs root, to show the emulated ESC as /dev/ttyUSB0 in a" >&2
    echo "try-without-hardware: private mount namespace; run this command as root." >&2
    exit 1
fi
echo "try-without-hardware: asking sudo for root, to make the emulated port; the tool runs as you."
exec sudo --preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY,XDG_RUNTIME_DIR,QT_QPA_PLATFORM \
     "$launcher" "$@"

#!/usr/bin/env bash
# Sets up, builds and starts the tool.
# Installs missing Debian packages (as root, or through sudo), builds into
# build/ (a second run reuses it) and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCOMPANION_BUILD_TESTS=OFF -DCOMPANION_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build --target torvanesc-companion

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "run: built build/src/torvanesc-companion, but there is no display to open its window on" >&2
    echo "run: (neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session." >&2
    exit 1
fi
exec build/src/torvanesc-companion "$@"

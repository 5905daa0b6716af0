#!/bin/sh
# Rebuilds the artwork generator and rewrites the PNGs under resources/ and
# the Windows icon, resources/icons/app/torvanesc-companion.ico.
# Usage: tools/artwork/regenerate.sh [build dir] [preview dir]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-"$root/build-artwork"}
preview=${2:-}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCOMPANION_BUILD_ARTWORK=ON -DCOMPANION_BUILD_TESTS=OFF -DCOMPANION_BUILD_BENCHMARKS=OFF
cmake --build "$build" --target companion_artwork -j2

set -- --out "$root/resources"
if [ -n "$preview" ]; then
    set -- "$@" --preview "$preview"
fi
QT_QPA_PLATFORM=offscreen "$build/tools/artwork/companion_artwork" "$@"

#!/usr/bin/env bash
# Builds the screenshot tool and renders docs/screenshot.png,
# docs/screenshot-dark.png (the same window under a dark palette) and
# docs/screenshot-help.png (the help line under the settings panel) offscreen.
# Usage: tools/screenshot/make-screenshot.sh [build-dir]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$root/build-screenshot}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCOMPANION_BUILD_TOOLS=ON
fi
cmake --build "$build" --target companion_screenshot -j2

mkdir -p "$root/docs"
# A roomy offscreen screen: the window opens at the size it asks for.
export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/support/offscreen-roomy.json"
# The README's pictures are in English, whatever this machine's language.
export LANGUAGE=en
"$build/tools/screenshot/companion_screenshot" "$root/docs/screenshot.png"
echo "wrote $root/docs/screenshot.png"
"$build/tools/screenshot/companion_screenshot" --dark \
    "$root/docs/screenshot-dark.png"
echo "wrote $root/docs/screenshot-dark.png"
"$build/tools/screenshot/companion_screenshot" --help-line \
    "$root/docs/screenshot-help.png"
echo "wrote $root/docs/screenshot-help.png"

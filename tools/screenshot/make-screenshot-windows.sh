#!/usr/bin/env bash
# Renders docs/screenshot-windows.png: the window as the Windows build draws
# it, with Qt's windows platform under Wine on an Xvfb display, Wine's own
# fonts and the port named COM5.
# Usage: tools/screenshot/make-screenshot-windows.sh
# Builds the Windows lane's tree first (scripts/build-lanes.sh windows), which
# needs the prebuilt Qt for Windows; installs what is missing
# (scripts/setup.sh --tests).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
scripts/setup.sh --tests
scripts/build-lanes.sh windows

build=$root/build-windows-tests
mkdir -p docs
# The README's pictures are in English, whatever this machine's language.
LANGUAGE=en LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1600x1000x24" \
    tests/windows/wine-run.sh "$build/screenshot-prefix" "$build/companion_screenshot.exe" \
    --system-font --port COM5 "Z:$root/docs/screenshot-windows.png"
echo "wrote $root/docs/screenshot-windows.png"

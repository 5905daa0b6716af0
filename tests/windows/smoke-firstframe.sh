#!/usr/bin/env bash
# The window's program under Wine, offscreen: it paints its first frame, says
# so on standard output, and closes with exit code 0.
# Usage: smoke-firstframe.sh WINE-RUN PREFIX torvanesc-companion.exe
set -uo pipefail
output=$(QT_QPA_PLATFORM=offscreen COMPANION_QUIT_AFTER_FIRST_FRAME=1 timeout 60 "$@" 2>&1)
status=$?
echo "$output"
if ! grep -Eq '^first-frame cpu_ms=[0-9.]+ maxrss_kib=[0-9]+' <<<"$output"; then
    echo "smoke-firstframe: no first frame was reported" >&2
    exit 1
fi
if ((status != 0)); then
    echo "smoke-firstframe: the program exited with $status, not 0" >&2
    exit 1
fi
echo "smoke-firstframe: first frame painted, exit code 0"

#!/usr/bin/env bash
# The command-line program under Wine opens COM5, which the Wine prefix maps
# to a Linux pseudo-terminal, and sends its ping: the frame must arrive on the
# Linux side byte for byte. (Wine never completes a read from a serial port,
# so no answer is sent; the program ends when its search gives up.)
# It ends Wine's server of the prefix when done: run it alone.
# Usage: smoke-comport.sh WINE-RUN PREFIX torvanesc-cli.exe
set -euo pipefail
prefix=$2
# The ping frame: four sync bytes, type 1 (ping), payload length 1, the
# checksum, and the one payload byte.
ping=ffffffff0101aa00
wineserver=/usr/lib/wine/wineserver
[[ -x $wineserver ]] || wineserver=wineserver

work=$(mktemp -d)
socat_pid=
cleanup() {
    # Wine's server holds the terminal: it goes first, or closing the master
    # side hangs it up.
    WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
    [[ -n $socat_pid ]] && kill "$socat_pid" 2>/dev/null
    rm -f "$prefix/dosdevices/com5"
    rm -rf "$work"
}
trap cleanup EXIT

# socat holds the pseudo-terminal's master and writes what arrives to a file.
socat -u PTY,raw,echo=0,link="$work/tty" OPEN:"$work/received",creat,trunc &
socat_pid=$!
for _ in $(seq 100); do
    [[ -e $work/tty ]] && break
    sleep 0.05
done
[[ -e $work/tty ]] || { echo "smoke-comport: socat made no pseudo-terminal" >&2; exit 1; }
mkdir -p "$prefix/dosdevices"
ln -sfn "$(readlink -f "$work/tty")" "$prefix/dosdevices/com5"

status=0
timeout 60 "$@" read --port COM5 || status=$?
echo "smoke-comport: torvanesc-cli.exe exited with $status"
((status != 124)) || { echo "smoke-comport: the program did not end" >&2; exit 1; }

received=$(od -An -v -tx1 "$work/received" | tr -d ' \n')
echo "smoke-comport: received ${received:-nothing}"
if [[ ${received:0:${#ping}} != "$ping" ]]; then
    echo "smoke-comport: expected the ping frame $ping first" >&2
    exit 1
fi
echo "smoke-comport: the ping frame arrived byte for byte"

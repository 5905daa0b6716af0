#!/usr/bin/env bash
# Tries the tool without an ESC: builds the tool, torvanesc-cli and the
# launcher (into build/, or --build-dir), then starts the tool with an
# emulated ESC on /dev/ttyUSB0, which only the tool sees (a private mount
# namespace, made without root where the system allows user namespaces;
# elsewhere the launcher asks sudo). --help lists the options.
set -euo pipefail

usage() {
    cat <<'EOF'
Usage: scripts/try-without-hardware.sh [OPTIONS] [-- COMMAND [ARGS...]]

Builds the companion tool, torvanesc-cli and this launcher, then starts the
tool with an emulated ESC on /dev/ttyUSB0, seen only by the tool. The terminal
shows each frame the tool sends to the ESC; close the tool to stop.

Where to build:
  --build-dir DIR         build there instead of build/ in the checkout (for a
                          checkout you cannot write)

The emulated ESC:
  --receiver-mode N       receiver mode in its record (0 to 255; the form knows 0 to 3)
  --firmware TEXT         firmware version text in its record
  --silent                it answers nothing (a wrong port or a dead ESC)
  --no-ack                writes and commands are never acknowledged
  --no-ack-writes         settings writes are never acknowledged
  --no-ack-commands       commands are never acknowledged
  --incompatible          it reports a firmware this tool cannot work with
  --noise                 line noise and a broken frame before every answer
  --delay MS              each answer MS milliseconds late
  --split BYTES           answers in pieces of BYTES bytes
  --gyro VALUE            the gyro tracker reading it reports

The cable:
  --unplug-after SECONDS  pull the emulated adapter out SECONDS after the start
  --replug-after SECONDS  plug it in again SECONDS after it was pulled out

The tool:
  --tool PATH             start another build of the tool
  --verbose               show the tool's development log in the terminal
                          (otherwise it goes to a file, named at the start)
  -- COMMAND [ARGS...]    run COMMAND instead of the tool, with the same port in
                          view; torvanesc-cli of this build comes first on PATH,
                          and the launcher's own lines go to standard error
  -h, --help              this text
EOF
}

checkout=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$checkout/build
launcher_arguments=()
while (($#)); do
    case $1 in
    -h | --help)
        usage
        exit 0
        ;;
    --build-dir)
        if (($# < 2)); then
            echo "try-without-hardware: --build-dir needs a directory" >&2
            exit 2
        fi
        build_dir=$(realpath -m -- "$2")
        shift 2
        ;;
    --build-dir=*)
        build_dir=$(realpath -m -- "${1#*=}")
        shift
        ;;
    --)
        launcher_arguments+=("$@")
        break
        ;;
    *)
        launcher_arguments+=("$1")
        shift
        ;;
    esac
done

# CMake's own errors say little about a checkout owned by another user (root,
# after a "sudo git clone"): say it plainly, before anything is installed.
writable_place=$build_dir
while [[ ! -e $writable_place ]]; do
    writable_place=$(dirname "$writable_place")
done
if [[ ! -w $writable_place || (-e $build_dir/CMakeCache.txt && ! -w $build_dir/CMakeCache.txt) ]]; then
    owner=$(stat -c %U "$writable_place" 2>/dev/null || echo "another user")
    cache_home=${XDG_CACHE_HOME:-$HOME/.cache}
    cat >&2 <<EOF
try-without-hardware: cannot build in $build_dir: $writable_place belongs to $owner and you ($(id -un 2>/dev/null || id -u)) may not write there.
Build elsewhere, for example under your cache directory:
    $0 --build-dir "$cache_home/torvanesc-companion/build" ${launcher_arguments[*]:-}
EOF
    exit 1
fi

cd "$checkout"
scripts/setup.sh

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCOMPANION_BUILD_TESTS=OFF -DCOMPANION_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" --target torvanesc-companion torvanesc-cli try-without-hardware

exec "$build_dir/tools/try-without-hardware/try-without-hardware" "${launcher_arguments[@]}"

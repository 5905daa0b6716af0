#!/usr/bin/env bash
# Prints the folder of the prebuilt static Qt for MinGW, unpacking it first
# when this machine does not have it yet, and checks the toolchain file.
#   scripts/windows-qt.sh [QT_FOLDER]          the Qt's folder
#   scripts/windows-qt.sh --toolchain [QT_FOLDER]   the MinGW toolchain file
# QT_FOLDER holds qt-6.4.2-mingw64-static.tar.xz and the toolchain file
# mingw-w64-x86_64-posix.cmake (default: ../shared/windows, beside this
# checkout). The Qt is unpacked once into
# ${XDG_CACHE_HOME:-~/.cache}/torvanesc-companion/ and reused after.
# Exits with 3 when the folder lacks them.
set -euo pipefail
cd "$(dirname "$0")/.."

print_toolchain=false
if [[ ${1:-} == --toolchain ]]; then
    print_toolchain=true
    shift
fi
qt_folder=${1:-$PWD/../shared/windows}
qt_archive=$qt_folder/qt-6.4.2-mingw64-static.tar.xz
toolchain=$qt_folder/mingw-w64-x86_64-posix.cmake
for file in "$qt_archive" "$toolchain"; do
    [[ -f $file ]] || { echo "windows-qt: $file is missing" >&2; exit 3; }
done
if $print_toolchain; then
    (cd "$qt_folder" && echo "$PWD/${toolchain##*/}")
    exit 0
fi

cache=${XDG_CACHE_HOME:-$HOME/.cache}/torvanesc-companion
qt=$cache/qt-6.4.2-mingw64-static
if [[ ! -f $qt/.unpacked ]]; then
    echo "windows-qt: unpacking the Qt for Windows into $cache" >&2
    rm -rf "$qt"
    mkdir -p "$cache"
    tar -xJf "$qt_archive" -C "$cache"
    touch "$qt/.unpacked"
fi
echo "$qt"

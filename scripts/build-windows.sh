#!/usr/bin/env bash
# Cross-builds the window's program and the command-line program for Windows
# (x86_64, statically linked, nothing else to install) with a prebuilt static
# Qt for MinGW, and packs both with the README and the LICENSE into
#   build-windows/torvanesc-companion-<version>-windows-x64.zip
#
# Usage: scripts/build-windows.sh [QT_FOLDER]
#   QT_FOLDER holds qt-6.4.2-mingw64-static.tar.xz and the MinGW toolchain
#   file mingw-w64-x86_64-posix.cmake (default: ../shared/windows, beside
#   this checkout). The Qt is unpacked once into
#   ${XDG_CACHE_HOME:-~/.cache}/torvanesc-companion/ and reused after.
# Installs missing Debian packages first (scripts/setup.sh --windows).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/setup.sh --windows
qt=$(scripts/windows-qt.sh "$@")
toolchain=$(scripts/windows-qt.sh --toolchain "$@")

build=$root/build-windows
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCOMPANION_WERROR=ON -DCOMPANION_BUILD_TESTS=OFF \
    -DCOMPANION_BUILD_TOOLS=OFF \
    >/dev/null
cmake --build "$build" -j "$(nproc)"

version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=torvanesc-companion-$version-windows-x64
stage=$build/$name
rm -rf "$stage" "$build/$name.zip"
mkdir -p "$stage"
cp "$build/torvanesc-companion.exe" "$build/torvanesc-cli.exe" README.md LICENSE "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe
# What src/program.rc.in puts in: both programs' version information, and
# the window's program its icon, which windres reads back out of the files.
check_resources() {
    local exe=$stage/$1 resources
    shift
    resources=$(x86_64-w64-mingw32-windres -J coff -O rc -i "$exe")
    for wanted in "VALUE \"FileVersion\", \"$version\"" "$@"; do
        if ! grep -qF -- "$wanted" <<<"$resources"; then
            echo "build-windows: $exe lacks the resource: $wanted" >&2
            exit 1
        fi
    done
}
check_resources torvanesc-companion.exe '"IDI_ICON1" 14 /* RT_GROUP_ICON */' \
    'VALUE "FileDescription", "TorvanESC Companion Tool"'
check_resources torvanesc-cli.exe 'VALUE "FileDescription", "TorvanESC Companion command-line program"'
# Qt's own texts (standard buttons, file dialogs) in every language the
# program speaks: Debian's catalogues, of the same Qt version.
mkdir -p "$stage/translations"
for ts in resources/i18n/Olvani_Companion_*.ts; do
    language=${ts##*_Companion_}
    language=${language%.ts}
    qm=/usr/share/qt6/translations/qtbase_$language.qm
    [[ -f $qm ]] && cp "$qm" "$stage/translations/"
done
(cd "$build" && cmake -E tar cf "$name.zip" --format=zip "$name")
echo "build-windows: wrote $build/$name.zip"

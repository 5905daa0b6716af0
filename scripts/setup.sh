#!/usr/bin/env bash
# Installs the Debian packages this project needs, and only those missing.
#   scripts/setup.sh            what building and running the tool needs
#   scripts/setup.sh --tests    also what the test suite needs, its Windows
#                               lane included
#   scripts/setup.sh --windows  what the cross build for Windows needs
set -euo pipefail

# qt6-l10n-tools: lupdate and lrelease, which build the catalogues;
# qt6-translations-l10n: Qt's own catalogues, for standard buttons and dialogs.
packages=(cmake ninja-build g++ qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n fonts-dejavu-core)
if [[ ${1:-} == --windows || ${1:-} == --tests ]]; then
    # The MinGW cross compiler with POSIX threads, which the prebuilt Qt for
    # Windows was built with; its binutils bring windres, which compiles the
    # programs' resources and reads them back. xz-utils unpacks that Qt.
    # Debian's Qt above still builds the catalogues and runs moc and rcc.
    packages+=(g++-mingw-w64-x86-64-posix xz-utils)
fi
if [[ ${1:-} == --tests ]]; then
    # xvfb/xauth: tests that need a real X server; clang + its runtime: fuzzing;
    # llvm-14 (llvm-profdata-14, llvm-cov-14): the fuzz coverage report.
    packages+=(xvfb xauth clang-14 libclang-rt-14-dev llvm-14)
    # The layout check of the sources (scripts/check-format.sh).
    packages+=(clang-format-14)
    # The default fonts of the common desktops, at which every text must fit.
    packages+=(fonts-noto-core fonts-cantarell)
    # The smallest font with Chinese, Japanese and Korean glyphs, at which the
    # catalogues of those languages must fit too.
    packages+=(fonts-wqy-microhei)
    # The package check: cpack's dpkg-shlibdeps and file, and validators of the
    # desktop entry and the AppStream metainfo.
    packages+=(dpkg-dev file desktop-file-utils appstream)
    # The Windows lane: Wine runs the cross-built tests; socat holds the
    # pseudo-terminal that Wine shows the command-line program as COM5.
    packages+=(wine64 socat)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "setup: all needed Debian packages are installed."
    exit 0
fi

echo "setup: installing Debian packages: ${missing[*]}"
if [[ $EUID -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "setup: run this command as root (or install sudo)." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

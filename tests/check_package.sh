#!/usr/bin/env bash
# Builds the .deb from a configured and built tree, unpacks it into a scratch
# directory and checks that it holds a working desktop program: the binary
# starts from the unpacked tree and keeps running, the .desktop entry, the
# icons and the metainfo are there and valid, the copyright file and the
# metainfo give the licence, and the dependencies name Debian's Qt runtime
# packages.
#   tests/check_package.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: check_package.sh BUILD_DIR}
app_id=com.torvan.esc_companion
icon=torvanesc-companion
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# cpack's DEB generator derives the dependencies with dpkg-shlibdeps and file.
missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps file; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
    if [[ ${CI:-} == true || ${CI:-} == 1 ]]; then
        echo "FAIL: ${missing[*]} missing (CI=true: this check must run)" >&2
        exit 1
    fi
    echo "SKIP: ${missing[*]} missing; the package is not checked (scripts/setup.sh --tests installs them)"
    exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! cpack -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" \
    >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack -G DEB failed" >&2
    exit 1
fi
debs=("$scratch"/out/*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no .deb" >&2; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 qt6-qpa-plugins \
    qt6-translations-l10n libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -q "fonts-wqy-microhei" <<<"$recommends" || fail "Recommends lacks a font for Chinese, Japanese and Korean"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/bin/torvanesc-companion
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
copyright=$root/usr/share/doc/torvanesc-companion/copyright
licence=GPL-3.0-or-later
[[ -x $program ]] || fail "no executable usr/bin/torvanesc-companion"
cli=$root/usr/bin/torvanesc-cli
[[ -x $cli ]] || fail "no executable usr/bin/torvanesc-cli"
[[ -f $desktop ]] || fail "no usr/share/applications/$app_id.desktop"
[[ -f $metainfo ]] || fail "no usr/share/metainfo/$app_id.metainfo.xml"
if [[ -f $copyright ]]; then
    # Debian's machine-readable format: the first stanza names the format,
    # and the stanza for all files gives the program's licence.
    head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not in Debian's machine-readable format"
    grep -A2 -x 'Files: \*' "$copyright" | grep -qx "License: $licence" ||
        fail "the copyright file does not give $licence for all files"
else
    fail "no usr/share/doc/torvanesc-companion/copyright"
fi

# Each icon where its size says, and of that size (PNG: width and height
# are the big-endian words at bytes 16 and 20).
for size in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [[ ! -f $png ]]; then
        fail "no icon usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        continue
    fi
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
    height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [[ $width == "$size" && $height == "$size" ]] ||
        fail "icon ${size}x${size} is ${width}x${height}"
done

if [[ -f $desktop ]]; then
    grep -qx "Exec=torvanesc-companion" "$desktop" ||
        fail "the desktop entry does not start torvanesc-companion"
    grep -qx "Icon=$icon" "$desktop" || fail "the desktop entry does not name the icon $icon"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    else
        echo "note: desktop-file-validate is not installed; the desktop entry is not validated"
    fi
fi
if [[ -f $metainfo ]]; then
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    grep -q "<project_license>$licence</project_license>" "$metainfo" ||
        fail "the metainfo does not give the licence $licence"
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    else
        echo "note: appstreamcli is not installed; the metainfo is not validated"
    fi
fi

# The installed program starts from the unpacked tree alone and is still
# running after 2 s without a fatal message.
if [[ -x $program ]]; then
    log=$scratch/run.log
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch "$program" >"$log" 2>&1 &
    pid=$!
    sleep 2
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid"
        wait "$pid" 2>/dev/null
    else
        wait "$pid"
        fail "the installed program ended within 2 s (exit status $?)"
    fi
    if grep -Eiq 'fatal|error while loading|could not (load|find)|cannot open shared' "$log"; then
        fail "the installed program printed a fatal error"
    fi
    if ((failures > 0)); then
        echo "--- its output:" >&2
        cat "$log" >&2
    fi
fi

# The command-line program runs from the unpacked tree alone, without a
# display.
if [[ -x $cli ]]; then
    if ! env -u DISPLAY -u WAYLAND_DISPLAY "$cli" --help >"$scratch/cli.log" 2>&1; then
        fail "the installed torvanesc-cli --help failed"
        cat "$scratch/cli.log" >&2
    elif ! grep -q '^Exit codes:' "$scratch/cli.log"; then
        fail "torvanesc-cli --help does not list the exit codes"
    fi
fi

if ((failures > 0)); then
    echo "$failures check(s) of the package failed" >&2
    exit 1
fi
echo "the package holds a working desktop program"

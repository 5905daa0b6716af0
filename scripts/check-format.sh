#!/usr/bin/env bash
# Fails, naming each place, when a source file under src/ is not laid out as
# .clang-format says. The layout is clang-format 14's (Debian 12); other
# versions break some lines differently, so the check uses that one.
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    rewrite the files in place
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
    echo "check-format: $formatter is missing (scripts/setup.sh --tests installs it)." >&2
    exit 1
fi

mapfile -t files < <(find src -name '*.cpp' -o -name '*.h' | sort)
if [[ ${1:-} == --fix ]]; then
    "$formatter" -i "${files[@]}"
    exit 0
fi
if ! "$formatter" --dry-run --Werror "${files[@]}"; then
    echo "check-format: the files above are not formatted; scripts/check-format.sh --fix formats them." >&2
    exit 1
fi
echo "check-format: ${#files[@]} files under src/ are formatted."

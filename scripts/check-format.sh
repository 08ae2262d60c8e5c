#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source and header follows .clang-format, so reviews never discuss
# spacing; --fix formats the files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    "$format" -i "${files[@]}"
    exit 0
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$format" --dry-run --Werror "${files[@]}" 2> "$log"; then
    grep -o '^[^:]*\.\(cpp\|h\):' "$log" | sort -u | sed 's/:$//' >&2 || true
    echo "check-format: the files above differ from .clang-format (scripts/check-format.sh --fix)" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the names in the project's own sources follow Qt's casing (.clang-tidy:
# readability-identifier-naming), with the compile commands of build/ (run scripts/build.sh
# first). By default it checks the code changed since the branch left main: the changed sources,
# the sources that include a changed header, and reports only on changed files. --all checks
# every source and header; a base commit may be given instead of main.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ACHT_BUILD_DIR:-build}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "check-names: $build/compile_commands.json is missing; build first (scripts/build.sh)" >&2
    exit 2
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)

folders='app|board|bench|cli|counting|docs|files|knight|packaging|painting|queens|resources|spread|tests|util|widgets|window'
all_sources() { git ls-files '*.cpp' | grep -E "^($folders)/"; }

if [ "${1:-}" = "--all" ]; then
    sources=$(all_sources)
    header_filter="/($folders)/[^/]*\.h\$"
else
    base=${1:-main}
    if git rev-parse -q --verify "$base^{commit}" >/dev/null; then
        since=$(git merge-base "$base" HEAD)
    else
        since=$(git rev-parse HEAD) # no such branch here: the last commit, as below
    fi
    # On the base branch itself: the last commit.
    [ "$since" = "$(git rev-parse HEAD)" ] && since=$(git rev-parse HEAD~1)
    changed=$(git diff --name-only --diff-filter=AMR "$since" -- '*.cpp' '*.h' | grep -E "^($folders)/" || true)
    if [ -z "$changed" ]; then
        echo "check-names: no changed sources since $(git rev-parse --short "$since")"
        exit 0
    fi
    changed_headers=$(grep '\.h$' <<<"$changed" || true)
    sources=$( (grep '\.cpp$' <<<"$changed" || true
                # tests include their own headers by the bare file name
                for h in $changed_headers; do
                    all_sources | xargs grep -lE "#include \"($h|${h##*/})\"" || true
                done) | sort -u)
    header_filter="/($(sed 's/[.]/[.]/g' <<<"$changed_headers" | paste -sd '|' -))\$"
    [ -n "$changed_headers" ] || header_filter='^$'
fi

# Only sources the build knows (a file of a target that is not configured is skipped).
known=$(python3 -c 'import json,sys; print("\n".join(e["file"] for e in json.load(open(sys.argv[1]))))' \
    "$build/compile_commands.json")
checked=()
for f in $sources; do
    grep -qxF "$PWD/$f" <<<"$known" && checked+=("$PWD/$f")
done
echo "check-names: ${#checked[@]} sources"
[ ${#checked[@]} -gt 0 ] || exit 0
"$runner" -clang-tidy-binary "$tidy" -p "$build" -quiet -j "$(nproc)" -header-filter "$header_filter" \
    "${checked[@]}" > "$build/check-names.log" 2>&1 || true
if grep -E 'warning:|error:' "$build/check-names.log" | grep -v '^[0-9]* warnings generated' | sort -u \
    | grep .; then
    echo "check-names: names against Qt's casing above (.clang-tidy)" >&2
    exit 1
fi
echo "check-names: all names follow Qt's casing"

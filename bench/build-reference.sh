#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the public counter EvgenyKluev/N-Queens-Count-Sol (MIT) from a copy of its source that
# you fetched yourself, once per board size (the size is a compile-time constant there), for
# measuring against `acht-damen-cli count` with bench/compare-count.sh. Nothing of it is kept in
# this repository.
#   bench/build-reference.sh SOURCE_DIR OUT_DIR [SIZE...]   (sizes 16 to 22; default 16 17 18 19)
# SOURCE_DIR is a checkout (or `git archive` export) of that repository; OUT_DIR receives
# nqueens-N for every size. Each build uses that project's own table of tuning values for the
# size, BMI2 and prefetching where its table turns them on, and -march=native: its best here.
set -euo pipefail
if [[ $# -lt 2 ]]; then
    sed -n '3,10p' "$0" >&2
    exit 2
fi
src=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(16 17 18 19)
[[ -f "$src/solcounter.h" && -f "$src/main.cpp" ]] || {
    echo "build-reference.sh: $src holds no solcounter.h and main.cpp" >&2
    exit 2
}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# That project's table (solcounter.h) by size: sieveCuts matchMinSize bmiIntrin prefetch.
declare -A table=(
    [16]="0 40 false true" [17]="0 40 false true" [18]="0 40 false true"
    [19]="0 40 true true" [20]="3 60 true true" [21]="3 60 true false"
    [22]="6 80 true true")
for n in "${sizes[@]}"; do
    [[ -n "${table[$n]:-}" ]] || { echo "build-reference.sh: no tuning values for size $n" >&2; exit 2; }
    read -r cuts minSize bmi prefetch <<<"${table[$n]}"
    dir="$work/$n"
    cp -r "$src" "$dir"
    sed -i -E "s/inline constexpr int size = [0-9]+;/inline constexpr int size = $n;/" "$dir/solcounter.h"
    sed -i -E "s/\.sieveCuts = [0-9]+/.sieveCuts = $cuts/; s/\.matchMinSize = [0-9]+/.matchMinSize = $minSize/" "$dir/solcounter.h"
    sed -i -E "s/\.bmiIntrin = (true|false)/.bmiIntrin = $bmi/; s/\.prefetch = (true|false)/.prefetch = $prefetch/" "$dir/solcounter.h"
    if [[ $bmi == true ]]; then sed -i 's|^//#include "bmi2.h"|#include "bmi2.h"|' "$dir/bmintrin.h"; fi
    if [[ $prefetch == true ]]; then sed -i 's|^//#include "prefetchx86.h"|#include "prefetchx86.h"|' "$dir/prefetch.h"; fi
    grep -q "inline constexpr int size = $n;" "$dir/solcounter.h" || {
        echo "build-reference.sh: could not set the size in $dir/solcounter.h" >&2
        exit 1
    }
    g++ -std=c++20 -O3 -march=native -mtune=native -DNDEBUG -pthread -o "$out/nqueens-$n" "$dir/main.cpp"
    echo "$out/nqueens-$n"
done

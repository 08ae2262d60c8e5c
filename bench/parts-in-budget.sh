#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts N in the fewest parts that fit in a memory budget, as a cluster would: asks the tool for
# the whole count within the budget (it refuses and names the fewest parts M), counts every part
# with that budget, P at a time, each with one thread and its peak memory measured, and checks
# the sum of the parts (count --sum) against the published numbers. Prints M, the largest peak
# of a part against the budget, the processor seconds of all parts and the longest part.
#   bench/parts-in-budget.sh [--build DIR] [--jobs P] N BUDGET
# For example: bench/parts-in-budget.sh 20 60M (the whole count takes about 100 MB).
set -euo pipefail
build=build
jobs=$(nproc)
while [[ $# -gt 2 ]]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) break ;;
    esac
done
if [[ $# -ne 2 ]]; then
    sed -n '3,9p' "$0" >&2
    exit 2
fi
n=$1
budget=$2
cli=$(realpath "$build/cli/acht-damen-cli")
[[ -x $cli ]] || { echo "parts-in-budget.sh: $cli is missing; build first" >&2; exit 2; }
# The published numbers of all placements and the essentially different ones.
declare -A published=(
    [16]="14772512 1846955" [17]="95815104 11977939" [18]="666090624 83263591"
    [19]="4968057848 621012754" [20]="39029188884 4878666808" [21]="314666222712 39333324973"
    [22]="2691008701644 336376244042" [23]="24233937684440 3029242658210"
)
[[ -n ${published[$n]:-} ]] || { echo "parts-in-budget.sh: no published numbers for N = $n" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The whole count does not fit: the second line names the fewest parts that do.
if LC_ALL=C.UTF-8 LANGUAGE= LANG=de_DE.UTF-8 "$cli" count "$n" --threads 1 --memory "$budget" \
    >/dev/null 2>"$work/refusal"; then
    echo "parts-in-budget.sh: count $n fits in $budget in one piece; take a smaller budget" >&2
    exit 2
fi
parts=$(sed -n 's/.*in \([0-9]*\) Teilen passt jeder Teil.*/\1/p' "$work/refusal")
[[ -n $parts ]] || { cat "$work/refusal" >&2; exit 2; }

start=$(date +%s.%N)
seq "$parts" | xargs -P "$jobs" -I{} sh -c \
    '/usr/bin/time -f "%U %S %e %M" -o "$1/time-$2" "$3" count "$4" --json --threads 1 \
        --memory "$5" --part "$2/$6" > "$1/part-$2.json"' \
    sh "$work" {} "$cli" "$n" "$budget" "$parts"
end=$(date +%s.%N)
read -r total unique < <("$cli" count --sum "$work"/part-*.json --json |
    python3 -c 'import json, sys; j = json.load(sys.stdin); print(j["total"], j["unique"])')
[[ "$total $unique" == "${published[$n]}" ]] ||
    { echo "parts-in-budget.sh: the parts sum to $total $unique, not ${published[$n]}" >&2; exit 1; }
cat "$work"/time-* | awk -v n="$n" -v budget="$budget" -v parts="$parts" \
    -v wall="$(echo "$end - $start" | bc)" -v jobs="$jobs" '
    { cpu += $1 + $2; if ($3 > longest) longest = $3; if ($4 > peak) peak = $4 }
    END {
        printf "count %s within %s: %d parts, sum exact\n", n, budget, parts
        printf "largest peak of a part: %.1f MB\n", peak / 1000
        printf "processor seconds of all parts: %.1f (longest part %.1f s)\n", cpu, longest
        printf "wall time, %d at a time: %.1f s\n", jobs, wall
    }'

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts with this project's counter (build/bench/count_run) and with the reference counter
# (built by bench/build-reference.sh) one after the other, round by round, both pinned to the same
# cores, and prints a Markdown table of their processor seconds (user + system, the fair figure on
# a shared machine), their ratio and the load average before each pair of runs.
#   bench/compare-count.sh REF_DIR [--build DIR] [--rounds R] [--cores LIST] [--kernel K] CASE...
# CASE is N, N:THREADS or N:THREADS:K/M (part K of M; the reference counts its own part K of M,
# a share of the same size, so only whole counts are checked against each other). --kernel is
# best (default), portable or avx2; --cores a taskset list (default: the last core, or the last
# THREADS cores).
set -euo pipefail
if [[ $# -lt 2 ]]; then
    sed -n '3,11p' "$0" >&2
    exit 2
fi
ref=$(realpath "$1")
shift
build=build
rounds=1
cores=
kernel=best
cases=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --kernel) kernel=$2; shift 2 ;;
    *) cases+=("$1"); shift ;;
    esac
done
ours="$build/bench/count_run"
[[ -x $ours ]] || { echo "compare-count.sh: $ours is missing; build first" >&2; exit 2; }
last=$(($(nproc) - 1))
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# Processor seconds of a command, its standard output in $out.
seconds() {
    local times
    times=$(mktemp)
    /usr/bin/time -f '%U %S' -o "$times" "$@" >"$out"
    awk '{ printf "%.2f", $1 + $2 }' "$times"
    rm -f "$times"
}

echo "| N | threads | part | kernel | ours (s) | reference (s) | ours ÷ reference | load average |"
echo "|---|---|---|---|---|---|---|---|"
for round in $(seq "$rounds"); do
    for c in "${cases[@]}"; do
        IFS=: read -r n threads part <<<"$c"
        threads=${threads:-1}
        part=${part:-1/1}
        k=${part%/*}
        m=${part#*/}
        pin=${cores:-$((last - threads + 1))-$last}
        [[ -x $ref/nqueens-$n ]] || { echo "compare-count.sh: no $ref/nqueens-$n" >&2; exit 2; }
        load=$(cut -d' ' -f1-3 /proc/loadavg)
        a=$(seconds taskset -c "$pin" "$ours" "$n" "$threads" "$kernel" "$part")
        total=$(sed -E 's/.* total ([0-9]+) .*/\1/' "$out")
        used=$(sed -E 's/.* kernel ([a-z0-9]+) .*/\1/' "$out")
        b=$(seconds taskset -c "$pin" "$ref/nqueens-$n" "$threads" "$m" "$((k - 1))")
        refTotal=$(sed -nE 's/^Result: ([0-9]+)/\1/p' "$out")
        if [[ $m == 1 && $total != "$refTotal" ]]; then
            echo "compare-count.sh: n = $n: ours counted $total, the reference $refTotal" >&2
            exit 1
        fi
        ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')
        echo "| $n | $threads | $part | $used | $a | $b | $ratio | $load |"
    done
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts whole boards with the tool as users run it (build/cli/acht-damen-cli count N --threads T)
# and with the reference counter (built by bench/build-reference.sh) one after the other, round by
# round, both pinned to the same cores, checks that both totals agree, and prints a Markdown table
# of their processor seconds (user + system of the child, from /usr/bin/time: the fair figure on a
# shared machine), their ratio and the load average before each pair of runs.
#   bench/compare-count.sh REF_DIR [--build DIR] [--rounds R] [--cores LIST] [--kernel K] CASE...
# CASE is N or N:THREADS. Whole counts only: a part of ours is a run of neighbouring tasks, the
# reference's part its own even share, so the same K/M would compare unequal work. --kernel
# portable or avx2 times build/bench/count_run with that matching kernel instead of the tool (which
# chooses its kernel itself); --cores is a taskset list (default: the last THREADS cores).
set -euo pipefail
if [[ $# -lt 2 ]]; then
    sed -n '3,12p' "$0" >&2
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
[[ ${#cases[@]} -gt 0 ]] || { echo "compare-count.sh: no CASE given" >&2; exit 2; }
for c in "${cases[@]}"; do
    [[ $c =~ ^[0-9]+(:[0-9]+)?$ ]] || {
        echo "compare-count.sh: $c is no N or N:THREADS; parts are not compared (a part of ours" \
            "and one of the reference are not the same share of the work)" >&2
        exit 2
    }
    [[ -x $ref/nqueens-${c%%:*} ]] || { echo "compare-count.sh: no $ref/nqueens-${c%%:*}" >&2; exit 2; }
done
case $kernel in
best) ours="$build/cli/acht-damen-cli" ;;
portable | avx2) ours="$build/bench/count_run" ;;
*) echo "compare-count.sh: the kernel is best, portable or avx2" >&2; exit 2 ;;
esac
[[ -x $ours ]] || { echo "compare-count.sh: $ours is missing; build first" >&2; exit 2; }
last=$(($(nproc) - 1))
out=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$out" "$errors"' EXIT

# Processor seconds of a command, its standard output in $out; its standard error is shown only
# when it fails (on a terminal the tool would draw its progress line there).
seconds() {
    local times
    times=$(mktemp)
    /usr/bin/time -f '%U %S' -o "$times" "$@" >"$out" 2>"$errors" || {
        cat "$errors" >&2
        rm -f "$times"
        return 1
    }
    awk '{ printf "%.2f", $1 + $2 }' "$times"
    rm -f "$times"
}

if [[ $kernel == best ]]; then
    echo "Whole counts; ours: \`acht-damen-cli count N --threads T --json\` (kernel chosen at run time)."
else
    echo "Whole counts; ours: \`bench/count_run N T $kernel\` (the $kernel matching kernel)."
fi
echo
echo "| N | threads | kernel | ours (s) | reference (s) | ours ÷ reference | load average |"
echo "|---|---|---|---|---|---|---|"
for _ in $(seq "$rounds"); do
    for c in "${cases[@]}"; do
        IFS=: read -r n threads <<<"$c"
        threads=${threads:-1}
        pin=${cores:-$((last - threads + 1))-$last}
        load=$(cut -d' ' -f1-3 /proc/loadavg)
        if [[ $kernel == best ]]; then
            a=$(seconds taskset -c "$pin" "$ours" count "$n" --threads "$threads" --json)
            total=$(sed -nE 's/.*"total":([0-9]+).*/\1/p' "$out")
        else
            a=$(seconds taskset -c "$pin" "$ours" "$n" "$threads" "$kernel")
            total=$(sed -nE 's/.* total ([0-9]+) .*/\1/p' "$out")
        fi
        b=$(seconds taskset -c "$pin" "$ref/nqueens-$n" "$threads")
        refTotal=$(sed -nE 's/^Result: ([0-9]+)/\1/p' "$out")
        if [[ -z $total || $total != "$refTotal" ]]; then
            echo "compare-count.sh: n = $n: ours counted '$total', the reference '$refTotal'" >&2
            exit 1
        fi
        ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')
        echo "| $n | $threads | $kernel | $a | $b | $ratio | $load |"
    done
done

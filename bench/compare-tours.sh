#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts knight's tours with `acht-damen-cli tours` and with the public reference programs (built
# by bench/build-tour-references.sh into REF_DIR) one after the other, round by round, pinned to
# the same cores, checks that the counts agree with each other and with the published ones, and
# prints a Markdown table: processor seconds (user + system), their ratio, peak memory (maximum
# resident set) and the load average before each pair of runs.
#   bench/compare-tours.sh REF_DIR [OPTION...] CASE...
#   bench/compare-tours.sh REF_DIR [OPTION...] --table
# CASE is COLSxROWS:open or COLSxROWS:closed (open tours as undirected paths, closed ones as
# undirected cycles), against the challenge's backtracking programs, or COLSxROWS:closed:tdzdd
# against TdZdd's frontier-based search. --table runs the challenge's table (every board of
# 3 to 12 by 3 to 12 with at most 40 squares, both ways round, open and closed) board by board,
# sums it, and then each kind's whole table in one process, as each challenge program counts its
# own (no start per board): ours by DIR/bench/tours_run table open|closed, one thread, its
# counts checked against those of the boards.
# Options: --build DIR (ours is DIR/cli/acht-damen-cli, each run measured by
# DIR/bench/measure_run; default build), --rounds R, --threads T (ours' --threads and the
# references' OpenMP threads; default 1), --cores LIST (a taskset list; default the last T
# cores), --memory GIB (the address space every run may take, default 12, lowered to what the
# machine has available), --references-only (measures the references alone).
set -euo pipefail
if [[ $# -lt 2 ]]; then
    sed -n '3,21p' "$0" >&2
    exit 2
fi
here=$(dirname "$(realpath "$0")")
ref=$(realpath "$1")
shift
build=build
rounds=1
threads=1
cores=
memory=12
oursToo=true
table=false
cases=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --memory) memory=$2; shift 2 ;;
    --references-only) oursToo=false; shift ;;
    --table)
        for rows in $(seq 3 12); do
            for cols in $(seq 3 12); do
                ((rows * cols <= 40)) && cases+=("${cols}x$rows:open")
            done
        done
        for rows in $(seq 3 12); do
            for cols in $(seq 3 12); do
                ((rows * cols <= 40)) && cases+=("${cols}x$rows:closed")
            done
        done
        table=true
        shift
        ;;
    *) cases+=("$1"); shift ;;
    esac
done
[[ ${#cases[@]} -gt 0 ]] || { echo "compare-tours.sh: no board given" >&2; exit 2; }
ours="$build/cli/acht-damen-cli"
measureRun="$build/bench/measure_run"
toursRun="$build/bench/tours_run"
[[ -x $measureRun ]] || { echo "compare-tours.sh: $measureRun is missing; build first" >&2; exit 2; }
if $oursToo && [[ ! -x $ours || ($table == true && ! -x $toursRun) ]]; then
    echo "compare-tours.sh: $ours or $toursRun is missing; build first (or --references-only)" >&2
    exit 2
fi
last=$(($(nproc) - 1))
pin=${cores:-$((last - threads + 1))-$last}
export OMP_NUM_THREADS=$threads

# The address space of every run: what was asked, but never more than the machine has free now
# less 2 GiB, so that a reference that needs more fails alone instead of pressing the machine.
available=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
if ((memory > available - 2)); then
    echo "compare-tours.sh: $available GiB available; every run is limited to $((available - 2)) GiB" >&2
    memory=$((available - 2))
fi
limit=$((memory * 1073741824))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out

# The published counts (undirected), by the shorter side first.
declare -A known=(
    [open:4x5]=82 [open:5x5]=864 [open:6x6]=3318960 [open:5x8]=18061054
    [closed:3x10]=16 [closed:5x6]=8 [closed:5x8]=44202 [closed:6x6]=9862
    [closed:6x7]=1067638 [closed:6x8]=55488142 [closed:7x8]=34524432316)

# One measured run: sets $seconds, $peak (MiB) and $status; its output is in $out.
measure() {
    read -r seconds peak status < <("$measureRun" "$pin" "$limit" "$out" "$@")
    peak=$(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }')
}

# The count in $out: ours prints one JSON object with --json, the count as "count" (or "total",
# as `count --json` names its own).
oursCount() {
    python3 -c 'import json, sys
for line in open(sys.argv[1]):
    if line.startswith("{"):
        count = json.loads(line)
        count = count.get("count", count.get("total", ""))
        print(int(count) if isinstance(count, float) else count)' "$out"
}
# The challenge's programs print "A(ROWS,COLS) = COUNT", already undirected and for the whole
# board; ddpaths prints "#solution = COUNT" (edge sets, so each undirected cycle once).
referenceCount() {
    if [[ $1 == tdzdd ]]; then
        sed -nE 's/.*#solution = ([0-9]+)$/\1/p' "$out" | tail -n 1
    else
        sed -nE 's/^A\([0-9]+,[0-9]+\) = ([0-9]+).*/\1/p' "$out"
    fi
}

failed=false
declare -A sumOurs sumRef maxOurs maxRef countOf whole wholeOurs boardTotal
echo "| board | mode | tours | reference | ours (s) | reference (s) | ours ÷ reference | ours peak (MiB) | reference peak (MiB) | peak ÷ peak | load average |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
for round in $(seq "$rounds"); do
    for c in "${cases[@]}"; do
        IFS=: read -r board mode which <<<"$c"
        cols=${board%x*}
        rows=${board#*x}
        [[ $cols =~ ^[0-9]+$ && $rows =~ ^[0-9]+$ && $mode =~ ^(open|closed)$ ]] || {
            echo "compare-tours.sh: $c is no case (COLSxROWS:open, COLSxROWS:closed[:tdzdd])" >&2
            exit 2
        }
        which=${which:-luschny}
        [[ $which == luschny || ($which == tdzdd && $mode == closed) ]] || {
            echo "compare-tours.sh: $c: TdZdd is measured on closed tours only" >&2
            exit 2
        }
        load=$(cut -d' ' -f1-3 /proc/loadavg)
        a=— aPeak=— ourTotal=
        if $oursToo; then
            args=(tours "$cols" "$rows" --json --threads "$threads")
            [[ $mode == closed ]] && args+=(--closed)
            measure "$ours" "${args[@]}"
            if [[ $status == 0 ]]; then
                a=$seconds aPeak=$peak ourTotal=$(oursCount)
            else
                echo "compare-tours.sh: $c: ours ended with status $status: $(tail -n 1 "$out")" >&2
                a=failed failed=true
            fi
        fi
        if [[ $which == tdzdd ]]; then
            graph=$work/graph-$board
            if "$here/knight-graph.sh" "$cols" "$rows" >"$graph" 2>/dev/null; then
                measure "$ref/ddpaths" -t cycle -hamilton -count "$graph"
            else
                # A square without a knight move: no tour, and nothing for ddpaths to do.
                seconds="not run" peak=— status=0
                echo "#solution = 0" >"$out"
            fi
        else
            program=knightspaths
            [[ $mode == closed ]] && program=knightscycles
            measure "$ref/$program" "$cols" "$rows"
        fi
        b=$seconds bPeak=$peak refTotal=
        if [[ $status == 0 ]]; then
            refTotal=$(referenceCount "$which")
        else
            b="failed ($status)" bPeak=—
            echo "compare-tours.sh: $c: $which ended with status $status: $(tail -n 1 "$out")" >&2
        fi
        short=$((cols < rows ? cols : rows))
        long=$((cols < rows ? rows : cols))
        expected=${known[$mode:${short}x$long]:-}
        # A reference that failed (out of the memory allowed, say) is a result, shown in its
        # column; only counts that differ fail the comparison.
        total=${ourTotal:-$refTotal}
        for t in "$ourTotal" "$refTotal" "$expected"; do
            [[ -z $total || -z $t || $t == "$total" ]] && continue
            total="ours ${ourTotal:-—}, $which ${refTotal:-—}, published ${expected:-—}"
            echo "compare-tours.sh: $c: $total" >&2
            failed=true
            break
        done
        ratio=— peakRatio=—
        if [[ $a =~ ^[0-9] && $b =~ ^[0-9] ]]; then
            ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf (b > 0 ? "%.4f" : "—"), a / (b > 0 ? b : 1) }')
            peakRatio=$(awk -v a="$aPeak" -v b="$bPeak" 'BEGIN { printf (b > 0 ? "%.3f" : "—"), a / (b > 0 ? b : 1) }')
        fi
        boardTotal[$mode:$board]=$total
        printf '| %s × %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$cols" "$rows" "$mode" \
            "${total:-—}" "$which" "$a" "$b" "$ratio" "$aPeak" "$bPeak" "$peakRatio" "$load"
        key="$round:$mode:$which"
        countOf[$key]=$((${countOf[$key]:-0} + 1))
        sumOurs[$key]=$(awk -v s="${sumOurs[$key]:-0}" -v a="$a" 'BEGIN { print (a ~ /^[0-9]/ ? s + a : s) }')
        sumRef[$key]=$(awk -v s="${sumRef[$key]:-0}" -v b="$b" 'BEGIN { print (b ~ /^[0-9]/ ? s + b : s) }')
        maxOurs[$key]=$(awk -v m="${maxOurs[$key]:-0}" -v a="$aPeak" 'BEGIN { print (a ~ /^[0-9]/ && a > m ? a : m) }')
        maxRef[$key]=$(awk -v m="${maxRef[$key]:-0}" -v b="$bPeak" 'BEGIN { print (b ~ /^[0-9]/ && b > m ? b : m) }')
    done
    if $table; then
        for mode in open closed; do
            program=knightspaths
            [[ $mode == closed ]] && program=knightscycles
            measure "$ref/$program"
            [[ $status == 0 ]] || { echo "compare-tours.sh: $program ended with status $status" >&2; exit 1; }
            whole[$round:$mode]="$seconds $peak $(cut -d' ' -f1-3 /proc/loadavg)"
            $oursToo || continue
            measure "$toursRun" table "$mode"
            [[ $status == 0 ]] || { echo "compare-tours.sh: tours_run table $mode ended with status $status" >&2; exit 1; }
            wholeOurs[$round:$mode]="$seconds $peak"
            # Its counts, "COLSxROWS COUNT SECONDS s", against the boards' agreed ones.
            while read -r board count _; do
                [[ $board =~ ^[0-9]+x[0-9]+$ ]] || continue
                [[ ${boardTotal[$mode:$board]:-} == "$count" ]] && continue
                echo "compare-tours.sh: $board $mode in one process: $count, by the board ${boardTotal[$mode:$board]:-—}" >&2
                failed=true
            done <"$out"
        done
    fi
done
# Sums where a round measured more than one board of a mode (the challenge table): processor
# seconds added up, the highest peak.
mapfile -t keys < <(printf '%s\n' "${!countOf[@]}" | sort)
for key in "${keys[@]}"; do
    ((${countOf[$key]} > 1)) || continue
    IFS=: read -r round mode which <<<"$key"
    b=$(printf '%.4f' "${sumRef[$key]}")
    a=— ratio=— aPeak=—
    if $oursToo; then
        a=$(printf '%.4f' "${sumOurs[$key]}")
        ratio=$(awk -v a="${sumOurs[$key]}" -v b="${sumRef[$key]}" 'BEGIN { printf (b > 0 ? "%.4f" : "—"), a / (b > 0 ? b : 1) }')
        aPeak=${maxOurs[$key]}
    fi
    echo "| sum of ${countOf[$key]} boards, round $round | $mode | | $which | $a | $b | $ratio | $aPeak | ${maxRef[$key]} | | |"
    if [[ $which == luschny && -n ${whole[$round:$mode]:-} ]]; then
        read -r b bPeak load <<<"${whole[$round:$mode]}"
        a=— ratio=— aPeak=— peakRatio=—
        if [[ -n ${wholeOurs[$round:$mode]:-} ]]; then
            read -r a aPeak <<<"${wholeOurs[$round:$mode]}"
            ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", a / b }')
            peakRatio=$(awk -v a="$aPeak" -v b="$bPeak" 'BEGIN { printf "%.3f", a / b }')
        fi
        echo "| whole table in one process, round $round | $mode | | luschny | $a | $b | $ratio | $aPeak | $bPeak | $peakRatio | $load |"
    fi
done
if $failed; then
    exit 1
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures acht-damen-tours-mpi on this machine: for each board and number of processes, the
# processes (of one thread each, or THREADS) are bound to cores of their own from core 0 on
# (mpirun --map-by slot:PE=THREADS --bind-to core), each run under GNU time; prints a Markdown row per run: its wall seconds (mpirun's, start to
# end), the processor seconds summed over the processes, the largest process's resident peak and
# their sum, and the load average before it. With 0 processes: acht-damen-cli tours in one
# process, pinned to cores from 0 on with taskset, for comparison.
#   bench/measure-tours-mpi.sh [--build DIR] CASE:PROCESSES[:THREADS]...
# CASE is COLSxROWS:open or COLSxROWS:closed. PROCESSES × THREADS cores are taken, from core 0 on.
set -euo pipefail
build=build
runs=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    *) runs+=("$1"); shift ;;
    esac
done
program="$build/spread/acht-damen-tours-mpi"
tool="$build/cli/acht-damen-cli"
[[ -x $program ]] || { echo "measure-tours-mpi.sh: $program is missing; build with MPI first" >&2; exit 2; }
root=()
[[ $(id -u) -eq 0 ]] && root=(--allow-run-as-root)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "| board | tours | processes × threads | count | wall s | processor s | largest peak | sum of peaks | load |"
echo "|---|---|---|---|---|---|---|---|---|"
for run in "${runs[@]}"; do
    board=${run%%:*}
    IFS=: read -r _ kind processes threads <<<"$run"
    threads=${threads:-1}
    cols=${board%x*}
    rows=${board#*x}
    args=("$cols" "$rows" --threads "$threads")
    [[ $kind == closed ]] && args+=(--closed)
    load=$(cut -d' ' -f1 /proc/loadavg)
    rm -f "$scratch"/time.*
    start=$(date +%s.%N)
    if [[ $processes -eq 0 ]]; then
        out=$(/usr/bin/time -o "$scratch/time.0" -f "%U %S %M" \
            taskset -c "0-$((threads - 1))" "$tool" tours "${args[@]}")
    else
        out=$(mpirun "${root[@]}" -q -n "$processes" --map-by "slot:PE=$threads" --bind-to core \
            sh -c 'exec /usr/bin/time -o "$0.$OMPI_COMM_WORLD_RANK" -f "%U %S %M" "$@"' \
            "$scratch/time" "$program" "${args[@]}")
    fi
    wall=$(echo "$(date +%s.%N) - $start" | bc)
    count=$(echo "$out" | head -1 | sed 's/.*: //')
    summary=$(cat "$scratch"/time.* | awk '{cpu += $1 + $2; if ($3 > peak) peak = $3; sum += $3}
        END {printf "%.1f %.0f MB %.0f MB", cpu, peak / 1024, sum / 1024}')
    read -r cpu peak peakUnit sum sumUnit <<<"$summary"
    printf '| %s | %s | %s × %s | %s | %.1f | %s | %s %s | %s %s | %s |\n' "$board" "$kind" \
        "${processes/#0/tours}" "$threads" "$count" "$wall" "$cpu" "$peak" "$peakUnit" "$sum" \
        "$sumUnit" "$load"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the published knight's tours that take too long for a test with `acht-damen-cli tours`,
# checks each count and prints a Markdown table of its seconds (the tool's own, and the
# processor seconds of the process), its peak states and memory, and the load average before it.
#   bench/check-tours.sh [--build DIR] [--threads T] [CASE...]
# CASE is COLSxROWS:open or COLSxROWS:closed; without one, every board below that fits in the
# memory this machine has (8 x 8 open tours need about 25 GB). --threads: as the tool's
# (default: one per core).
set -euo pipefail
build=build
threads=
cases=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --threads) threads=$2; shift 2 ;;
    *) cases+=("$1"); shift ;;
    esac
done
tool="$build/cli/acht-damen-cli"
[[ -x $tool ]] || { echo "check-tours.sh: $tool is missing; build first" >&2; exit 2; }

# The published counts (OEIS A390833 open tours as undirected paths; A001230, A175881, A193055
# closed tours as undirected cycles).
declare -A published=(
    [7x7:open]=82787609160
    [8x8:open]=9795914085489952
    [6x8:closed]=55488142
    [7x8:closed]=34524432316
    [8x8:closed]=13267364410532
    [8x9:closed]=7112881119092574
    [8x10:closed]=4235482818156697040
)
if [[ ${#cases[@]} -eq 0 ]]; then
    cases=(6x8:closed 7x7:open 7x8:closed 8x8:closed 8x9:closed 8x10:closed 8x8:open)
fi

echo "| board | tours | count | seconds | processor seconds | peak states | peak memory (GB) | load average |"
echo "|---|---|---|---|---|---|---|---|"
status=0
for c in "${cases[@]}"; do
    board=${c%%:*}
    mode=${c#*:}
    cols=${board%x*}
    rows=${board#*x}
    want=${published[$c]:-}
    [[ -n $want ]] || { echo "check-tours.sh: no published count for $c" >&2; exit 2; }
    args=(tours "$cols" "$rows" --json)
    [[ $mode == closed ]] && args+=(--closed)
    [[ -n $threads ]] && args+=(--threads "$threads")
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    out=$(mktemp)
    if ! /usr/bin/time -f '%U %S' -o "$out.time" "$tool" "${args[@]}" >"$out" 2>"$out.err"; then
        echo "| $board | $mode | $(tail -n 1 "$out.err") | | | | | $load |"
        rm -f "$out" "$out.time" "$out.err"
        continue
    fi
    read -r count seconds states memory < <(python3 -c 'import json, sys
o = json.load(open(sys.argv[1]))
print(o["count"], o["seconds"], o["states"], o["memory"] / 1e9)' "$out")
    cpu=$(awk '{print $1 + $2}' "$out.time")
    echo "| $board | $mode | $count | $seconds | $cpu | $states | $(printf '%.3f' "$memory") | $load |"
    if [[ $count != "$want" ]]; then
        echo "check-tours.sh: $c counted $count, published $want" >&2
        status=1
    fi
    rm -f "$out" "$out.time" "$out.err"
done
exit $status

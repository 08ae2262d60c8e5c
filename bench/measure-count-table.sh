#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remeasures the table of docs/performance.md that docs/counting.md quotes: `acht-damen-cli count N
# --threads 1` against the reference counter (bench/build-reference.sh), whole counts, R rounds of
# ours and the reference alternately on one core (bench/compare-count.sh prints each pair as it
# goes). Then it prints the machine (processor, cores, the instruction sets the kernels and the
# reference's -march=native depend on), the load before and after, and per N the median and the
# spread (least to most) of the processor seconds and of the rounds' ratios.
#   bench/measure-count-table.sh REF_DIR [--build DIR] [--rounds R] [--core C] N...
# Defaults: build, 3 rounds, the last core. On a shared machine pick a core others use little.
set -euo pipefail
if [[ $# -lt 2 ]]; then
    sed -n '3,10p' "$0" >&2
    exit 2
fi
here=$(dirname "$0")
ref=$1
shift
build=build
rounds=3
core=$(($(nproc) - 1))
sizes=()
while [[ $# -gt 0 ]]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --core) core=$2; shift 2 ;;
    *) sizes+=("$1"); shift ;;
    esac
done
[[ ${#sizes[@]} -gt 0 ]] || { echo "measure-count-table.sh: no N given" >&2; exit 2; }

flags=$(grep -m1 '^flags' /proc/cpuinfo)
has() { [[ " $flags " == *" $1 "* ]] && echo "$1 yes" || echo "$1 no"; }
field() { grep -m1 "^$1" /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'; }
machine="$(field 'model name') (family $(field 'cpu family'), model $(field 'model')), \
$(grep -c '^processor' /proc/cpuinfo) cores, $(nproc) usable; $(has avx2), $(has bmi2), $(has avx512f)"
before=$(uptime)

rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
"$here/compare-count.sh" "$ref" --build "$build" --rounds "$rounds" --cores "$core" "${sizes[@]}" |
    tee /dev/stderr | grep -E '^\| [0-9]+ \|' >"$rows"

echo
echo "Machine: $machine"
echo "Date: $(date -u +%Y-%m-%d); one thread, pinned to core $core, $rounds rounds alternating"
echo "Load before: $before"
echo "Load after:  $(uptime)"
echo
echo "| N | ours (s), median (least–most) | reference (s), median (least–most) | ours ÷ reference, median (least–most of the rounds) | load average (1 min) |"
echo "|---|---|---|---|---|"
# The rows' fields: N, threads, kernel, ours, reference, ratio, load (three averages).
for n in "${sizes[@]}"; do
    awk -F'|' -v n="$n" '
        function median(v, k,   a, i, j, t) {
            for (i = 1; i <= k; ++i) a[i] = v[i]
            for (i = 2; i <= k; ++i)
                for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
            return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
        }
        function least(v, k,   i, m) { m = v[1]; for (i = 2; i <= k; ++i) if (v[i] < m) m = v[i]; return m }
        function most(v, k,   i, m) { m = v[1]; for (i = 2; i <= k; ++i) if (v[i] > m) m = v[i]; return m }
        function shown(v, k, f) {
            return sprintf(f " (" f "–" f ")", median(v, k), least(v, k), most(v, k))
        }
        $2 + 0 == n {
            ++k; ours[k] = $5; theirs[k] = $6; ratio[k] = $7
            split($8, l, " "); load[k] = l[1]
        }
        END {
            if (k == 0) exit
            printf "| %d | %s | %s | %s | %.1f–%.1f |\n", n, shown(ours, k, "%.2f"),
                shown(theirs, k, "%.2f"), shown(ratio, k, "%.2f"), least(load, k), most(load, k)
        }' "$rows"
done

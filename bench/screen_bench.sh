#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's animated runs against its plain ones, on a real X display (Xvfb, Qt's xcb
# platform). Run by hand after a Release build, never by CI:
#
#   bench/screen_bench.sh [build-dir]          (REPEATS=5 for more runs of each; default 3)
#
# Needs xvfb (scripts/setup.sh test installs it).
set -euo pipefail
build="${1:-build}"
run="$build/bench/window_run"
[ -x "$run" ] || { echo "$run not found: build the project first" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb not found: run scripts/setup.sh test" >&2; exit 1; }

runtime=$(mktemp -d)
. "$(dirname "$0")/../scripts/xvfb-display.sh"
trap 'stop_display; rm -rf "$runtime"' EXIT
start_display 1280x1024x24
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime"

# Seconds of the run, processor seconds, and presentations per second, from window_run's line.
seconds() { awk '{ print $(NF - 9) }'; }
cpu() { awk '{ print $(NF - 6) }'; }
rate() { awk '{ print $(NF - 2) }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Plain and animated runs alternate, so that a change in the machine's load hits both alike;
# the ratio is taken of the medians.
repeats="${REPEATS:-3}"
compare() {
    local what="$1" goal="$2"
    shift 2
    local plain=() animated=() plainCpu=() animatedCpu=() rates=() line
    for _ in $(seq "$repeats"); do
        line=$("$run" "$@" plain)
        echo "$line"
        plain+=("$(seconds <<<"$line")")
        plainCpu+=("$(cpu <<<"$line")")
        line=$("$run" "$@" anim)
        echo "$line"
        animated+=("$(seconds <<<"$line")")
        animatedCpu+=("$(cpu <<<"$line")")
        rates+=("$(rate <<<"$line")")
    done
    local p a pc ac r
    p=$(printf '%s\n' "${plain[@]}" | median)
    a=$(printf '%s\n' "${animated[@]}" | median)
    pc=$(printf '%s\n' "${plainCpu[@]}" | median)
    ac=$(printf '%s\n' "${animatedCpu[@]}" | median)
    r=$(printf '%s\n' "${rates[@]}" | median)
    awk -v a="$a" -v p="$p" -v ac="$ac" -v pc="$pc" -v r="$r" -v w="$what" -v g="$goal" 'BEGIN {
        printf "%s (medians): plain %.2f s, animated %.2f s: %.2f (goal <= %s); processor time %.2f against %.2f s: %.2f; %.0f presentations per s\n\n",
            w, p, a, a / p, g, ac, pc, ac / pc, r }'
}

compare "queens n = 16" 1.5 queens 16
compare "gap search 7 x 9 from (8, 10)" 2 gap 7 9 8 10

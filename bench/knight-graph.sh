#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the knight graph of a COLS x ROWS board as an adjacency list in the input format of
# TdZdd's ddpaths (line i lists the neighbours of square i, squares numbered from 1), for
# bench/compare-tours.sh. The squares are numbered line by line across the shorter side, so that
# the frontier the frontier-based search keeps stays as narrow as the board allows.
#   bench/knight-graph.sh COLS ROWS > FILE
# A board with a square no knight reaches (3 x 3, or a side below 3) has no tour; it fails with
# status 3.
set -euo pipefail
if [[ $# -ne 2 || ! $1 =~ ^[1-9][0-9]*$ || ! $2 =~ ^[1-9][0-9]*$ ]]; then
    sed -n '3,9p' "$0" >&2
    exit 2
fi
awk -v cols="$1" -v rows="$2" 'BEGIN {
    short = cols < rows ? cols : rows
    long = cols < rows ? rows : cols
    split("1 2 2 1 -1 -2 -2 -1", dl)
    split("2 1 -1 -2 -2 -1 1 2", ds)
    for (l = 0; l < long; ++l) {
        for (s = 0; s < short; ++s) {
            line = ""
            for (m = 1; m <= 8; ++m) {
                nl = l + dl[m]
                ns = s + ds[m]
                if (nl >= 0 && nl < long && ns >= 0 && ns < short)
                    number[nl * short + ns + 1] = 1
            }
            # Ascending, as the example graphs of ddpaths list them.
            for (v = 1; v <= long * short; ++v)
                if (v in number) line = line (line == "" ? "" : " ") v
            delete number
            # Such a square would drop out of the graph, and ddpaths would count the tours of
            # the rest.
            if (line == "") {
                printf "knight-graph.sh: square %d has no knight move\n", l * short + s + 1 > "/dev/stderr"
                exit 3
            }
            print line
        }
    }
}'

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the public knight's tour counters that bench/compare-tours.sh measures
# `acht-damen-cli tours` against, from copies of their sources that you fetched yourself; nothing
# of them is kept in this repository:
#   bench/build-tour-references.sh LUSCHNY_DIR TDZDD_DIR OUT_DIR
# LUSCHNY_DIR holds PeterLuschny/Hamiltonian_Paths_On_Knight_Graphs (MIT): its backtracking
# challenge programs knightspaths.cpp (open tours) and knightscycles.cpp (closed ones), which take
# no arguments and count the challenge's whole table. Each is built as its README says (g++ -O3
# -march=native -fopenmp -std=c++20) with its main renamed, linked to bench/tour_reference_main.cpp:
# without arguments it still runs the whole table, with COLS ROWS... it counts those boards.
# TDZDD_DIR holds kunisura/TdZdd (MIT): its sample program apps/ddpaths (frontier-based search),
# built as its Makefile does (-O3 -fopenmp -DNDEBUG), with -march=native.
# OUT_DIR receives knightspaths, knightscycles and ddpaths. Either source may be given as -
# to skip it.
set -euo pipefail
if [[ $# -ne 3 ]]; then
    sed -n '3,15p' "$0" >&2
    exit 2
fi
here=$(dirname "$(realpath "$0")")
out=$(realpath -m "$3")
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
flags=(-O3 -march=native -mtune=native -fopenmp)

if [[ $1 != - ]]; then
    luschny=$(realpath "$1")
    for name in knightspaths:A390833 knightscycles:A392000; do
        program=${name%:*}
        [[ -f $luschny/$program.cpp ]] || {
            echo "build-tour-references.sh: $luschny holds no $program.cpp" >&2
            exit 2
        }
        grep -q "void ${name#*:}(int k, int n)" "$luschny/$program.cpp" || {
            echo "build-tour-references.sh: $program.cpp has no function ${name#*:}(int k, int n)" >&2
            exit 1
        }
        g++ -std=c++20 "${flags[@]}" -Dmain=tableMain -c -o "$work/$program.o" "$luschny/$program.cpp"
        g++ -std=c++20 "${flags[@]}" -DREFERENCE_COUNT="${name#*:}" -c -o "$work/main-$program.o" \
            "$here/tour_reference_main.cpp"
        g++ "${flags[@]}" -o "$out/$program" "$work/$program.o" "$work/main-$program.o"
        echo "$out/$program"
    done
fi

if [[ $2 != - ]]; then
    tdzdd=$(realpath "$2")
    [[ -f $tdzdd/apps/ddpaths/ddpaths.cpp && -f $tdzdd/include/tdzdd/DdStructure.hpp ]] || {
        echo "build-tour-references.sh: $tdzdd holds no apps/ddpaths/ddpaths.cpp and include/tdzdd" >&2
        exit 2
    }
    g++ "${flags[@]}" -DNDEBUG -I"$tdzdd/include" -o "$out/ddpaths" "$tdzdd/apps/ddpaths/ddpaths.cpp"
    echo "$out/ddpaths"
fi

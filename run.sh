#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running needs, if missing, builds and starts the program:
# ./run.sh (queens) or ./run.sh springer (knight's tour).
set -euo pipefail
cd "$(dirname "$0")"
# The programs alone: the tests and benchmarks are ./test.sh's.
scripts/build.sh acht-damen springer acht-damen-cli
case "${1:-}" in
    "") exec build/app/acht-damen ;;
    springer) exec build/app/springer ;;
    *) echo "Aufruf: ./run.sh [springer]" >&2; exit 2 ;;
esac

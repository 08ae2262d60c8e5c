#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the README's pictures in docs/: the window screenshots, grabbed offscreen from the real
# windows (the lessons of their "Ansicht" menu too), the queens worksheet the window saves as a
# PDF, its pages rendered by pdftoppm, and the board pictures made by acht-damen-cli render.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v pdftoppm >/dev/null || { echo "pdftoppm not found (poppler-utils): run scripts/setup.sh test" >&2; exit 1; }
scripts/build.sh
cmake --build build --target make-screenshots
export QT_QPA_PLATFORM=offscreen
build/docs/make-screenshots docs
# The README's board pictures, each with the command docs/cli.md shows.
cli=build/cli/acht-damen-cli
"$cli" render queens 8 --placement 15863742 --puzzle --crop -o docs/damen-8-spiel.png
"$cli" render tour 6 6 --gap --crop -o docs/springer-6x6.svg
"$cli" render tour 8 5 --start 3 3 --gap --path --crop -o docs/springer-8x5-weg.png

#!/usr/bin/env bash
# Remakes the README's pictures in docs/: the two window screenshots, grabbed offscreen from the
# real windows, and the board pictures made by acht-damen-cli render.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cmake --build build --target make-screenshots
export QT_QPA_PLATFORM=offscreen
build/docs/make-screenshots docs

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the project in Release into build/: everything (programs, tests and
# benchmarks), or only the targets named, as ./run.sh names the three programs:
#   scripts/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
targets=()
[[ $# -eq 0 ]] || targets=(--target "$@")
cmake --build build -j"$(nproc)" "${targets[@]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole project (programs, tests, benchmarks) with clang++ into build-clang/, with
# warnings as errors, so code that only g++ accepts quietly is caught. The tests are not run
# here: the g++ builds run them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
    -DACHT_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build build-clang -j"$(nproc)"

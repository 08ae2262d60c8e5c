#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing for the tests and checks too, builds the project and runs the whole
# test suite.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"

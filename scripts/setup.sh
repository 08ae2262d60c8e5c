#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing:
#   scripts/setup.sh run    what building and running the programs needs (./run.sh)
#   scripts/setup.sh test   that, and the tools of the tests, checks and benchmarks (./test.sh, CI)
set -euo pipefail
# Compiler and build, Qt, Qt Linguist's tools (the English translation is built with the
# programs), the font the window asks for, and Qt's own German texts.
run_packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
              qt6-tools-dev qt6-l10n-tools fonts-dejavu-core qt6-translations-l10n)
# The benchmarks (Google Benchmark, Xvfb for the screen benchmark, GNU time for
# bench/compare-count.sh), the clang build and the names check, and checking
# the installation and the Debian package (packaging, validators, man, lintian, the icon maker),
# the job runners that scripts/check-distributed.sh runs the recipes of docs/counting.md on, and the
# accessibility bus and its Python reader for scripts/check-accessibility.sh, and poppler's tools
# (pdftoppm, pdftotext, pdfinfo), through which the tests read the PDF pages as a reader sees them,
# and OpenMPI, with which acht-damen-tours-mpi and its test are built and run.
test_packages=(libbenchmark-dev xvfb x11-utils time
               clang clang-tidy clang-format
               appstream desktop-file-utils dpkg-dev fakeroot file lintian man-db python3
               parallel slurm-wlm munge
               at-spi2-core python3-pyatspi dbus-x11
               poppler-utils
               libopenmpi-dev openmpi-bin)
case "${1:-}" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "Aufruf: scripts/setup.sh run|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both windows as a screen reader reads them, on a real X display (Xvfb) with a session D-Bus
# and the AT-SPI accessibility bus: scripts/read-accessible.py reads each window's accessible
# tree, checks the names of its controls, plays a few moves from the keyboard and checks the
# board's description after them.
#
#   scripts/check-accessibility.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
command -v Xvfb >/dev/null || { echo "Xvfb not found: run scripts/setup.sh test" >&2; exit 1; }
command -v dbus-run-session >/dev/null || { echo "dbus-run-session not found: run scripts/setup.sh test" >&2; exit 1; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "$launcher not found (at-spi2-core): run scripts/setup.sh test" >&2; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "pyatspi not found (python3-pyatspi): run scripts/setup.sh test" >&2; exit 1; }

runtime=$(mktemp -d)
. scripts/xvfb-display.sh
trap 'stop_display; rm -rf "$runtime"' EXIT
start_display 1280x1024x24
# A settings folder of its own: the programs neither find nor leave a remembered window place.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
    XDG_CONFIG_HOME="$runtime" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE= LC_ALL= \
    LC_MESSAGES= LANG=C.UTF-8 BUILD="$build" LAUNCHER="$launcher"

# One session bus for both programs; the accessibility bus is started on it before them.
dbus-run-session -- bash -c '
    set -euo pipefail
    "$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    trap "kill $bus 2>/dev/null || true" EXIT
    failed=0
    for name in acht-damen springer; do
        mode=$name
        [ "$name" = acht-damen ] && mode=queens
        # The reader starts the program once it listens: a program learns at its start which
        # events anyone listens to.
        timeout 120 /usr/bin/python3 scripts/read-accessible.py "$mode" "$BUILD/app/$name" ||
            failed=1
    done
    exit $failed
' 2> >(grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" -e "SpiRegistry daemon" >&2)

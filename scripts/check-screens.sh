#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the offscreen tests cannot see, on a real X display (Xvfb) at 200 %: each window program
# maps a window whose WM_CLASS holds its desktop entry's StartupWMClass and whose title is the
# entry's name; on screens lower than the designed size each window starts within the screen;
# and real windows resized to many sizes show the board scaled to fit.
#
#   scripts/check-screens.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
command -v Xvfb >/dev/null || { echo "Xvfb not found: run scripts/setup.sh test" >&2; exit 1; }
command -v xprop >/dev/null || { echo "xprop not found (x11-utils)" >&2; exit 1; }

runtime=$(mktemp -d)
program=
. scripts/xvfb-display.sh
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; stop_display; rm -rf "$runtime"' EXIT

# xwininfo's line of the top-level window titled $1, waiting up to 10 s for it to be mapped.
window_line() {
    local line=
    for _ in $(seq 100); do
        line=$(xwininfo -root -children 2>/dev/null | grep -F "\"$1\": (\"") || true
        [ -n "$line" ] && break
        sleep 0.1
    done
    echo "$line"
}

start_display 2560x1600x24
# A settings folder of its own: the programs neither find nor leave a remembered window place.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" QT_SCALE_FACTOR=2 \
    XDG_CONFIG_HOME="$runtime"

failed=0
for name in acht-damen springer; do
    entry="packaging/$name.desktop"
    wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
    title=$(sed -n 's/^Name=//p' "$entry")
    "$build/app/$name" &
    program=$!
    # There is no window manager, so no client list: the window is found by its name.
    id=$(window_line "$title" | grep -o '^ *0x[0-9a-f]*' | head -1 | tr -d ' ') || true
    if [ -z "$id" ]; then
        echo "$name: no window titled \"$title\""; failed=1
    else
        class=$(xprop -id "$id" WM_CLASS)
        if grep -qF "\"$wmclass\"" <<<"$class"; then
            echo "$name: window \"$title\", $class"
        else
            echo "$name: StartupWMClass=$wmclass not in $class"; failed=1
        fi
    fi
    kill "$program"; wait "$program" 2>/dev/null || true
    program=
done
stop_display

# Screens lower than the designed size: 1920 x 1080 at 150 % (the designed size would need
# 1512 x 1094 screen pixels) and at 200 % (960 x 540 logical), a 1366 x 700 laptop at 100 %:
# each window starts within the screen.
for screen in 1920x1080:1.5 1920x1080:2 1366x700:1; do
    size=${screen%%:*} scale=${screen##*:}
    width=${size%x*} height=${size#*x}
    start_display "${size}x24"
    export QT_SCALE_FACTOR=$scale
    for name in acht-damen springer; do
        title=$(sed -n 's/^Name=//p' "packaging/$name.desktop")
        "$build/app/$name" &
        program=$!
        line=$(window_line "$title")
        # xwininfo's child line ends in WIDTHxHEIGHT+X+Y.
        if [[ "$line" =~ ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) ]] &&
            ((BASH_REMATCH[2] + BASH_REMATCH[4] <= height && BASH_REMATCH[4] >= 0 &&
              BASH_REMATCH[1] + BASH_REMATCH[3] <= width && BASH_REMATCH[3] >= 0)); then
            echo "$name at $scale on $size: ${BASH_REMATCH[0]}"
        else
            echo "$name at $scale on $size: not within the screen: ${line:-no window}"; failed=1
        fi
        kill "$program"; wait "$program" 2>/dev/null || true
        program=
    done
    stop_display
done

# Real windows resized below, at and above the designed size, at 100 %, 150 % and 200 %: the
# board area matches the default picture scaled to fit (the table of test_every_size, on this
# display's ratio).
start_display 3000x2200x24
for scale in 1 1.5 2; do
    if QT_SCALE_FACTOR=$scale LANG=C.UTF-8 "$build/tests/test_every_size" -silent >"$runtime/sizes.log" 2>&1; then
        echo "board at every window size at $scale: $(grep -o 'Totals.*' "$runtime/sizes.log")"
    else
        echo "board at every window size at $scale:"; grep -E -A1 'FAIL' "$runtime/sizes.log"; failed=1
    fi
done
stop_display
exit "$failed"

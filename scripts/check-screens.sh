#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the offscreen tests cannot see, on a real X display (Xvfb) at 200 %: each window program
# maps a window whose WM_CLASS holds its desktop entry's StartupWMClass and whose title is the
# entry's name; and at 150 % on a 1920 x 1080 screen each window starts within the screen.
#
#   scripts/check-screens.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
command -v Xvfb >/dev/null || { echo "Xvfb not found: run scripts/setup.sh test" >&2; exit 1; }
command -v xprop >/dev/null || { echo "xprop not found (x11-utils)" >&2; exit 1; }

display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
runtime=$(mktemp -d)
xvfb=
program=
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT

# An X display of the given size; once it is up, xvfb holds its process.
start_display() {
    Xvfb ":$display" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$display" ] && break
        sleep 0.1
    done
}
stop_display() {
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
}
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
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" QT_SCALE_FACTOR=2 \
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

# A 1920 x 1080 screen at 150 %: the designed size (1512 x 1094 screen pixels) would not fit.
start_display 1920x1080x24
export QT_SCALE_FACTOR=1.5
for name in acht-damen springer; do
    title=$(sed -n 's/^Name=//p' "packaging/$name.desktop")
    "$build/app/$name" &
    program=$!
    line=$(window_line "$title")
    # xwininfo's child line ends in WIDTHxHEIGHT+X+Y.
    if [[ "$line" =~ ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) ]] &&
        ((BASH_REMATCH[2] + BASH_REMATCH[4] <= 1080 && BASH_REMATCH[4] >= 0)); then
        echo "$name at 150 % on 1920 x 1080: ${BASH_REMATCH[0]}"
    else
        echo "$name at 150 % on 1920 x 1080: not within the screen: ${line:-no window}"; failed=1
    fi
    kill "$program"; wait "$program" 2>/dev/null || true
    program=
done
exit "$failed"

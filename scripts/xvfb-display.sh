# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a real X display: start_display SIZE starts Xvfb at that size
# (e.g. 1280x1024x24) on a free display number (other checks may run beside this one); once it is
# up, xvfb holds its process and DISPLAY names it. stop_display ends it.
display=99
xvfb=
start_display() {
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    export DISPLAY=":$display"
    Xvfb ":$display" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$display" ] && break
        sleep 0.1
    done
}
stop_display() {
    [ -n "$xvfb" ] || return 0
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
}

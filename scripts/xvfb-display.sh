# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a real X display: start_display SIZE starts Xvfb at that size
# (e.g. 1280x1024x24); once it accepts clients, xvfb holds its process and DISPLAY names it.
# Xvfb picks a free display number itself and tells it when it is ready, so checks running
# side by side never take the same number. stop_display ends it.
xvfb=
start_display() {
    local ready
    ready=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 200); do
        [ -s "$ready" ] && break
        sleep 0.05
    done
    local number
    number=$(head -n 1 "$ready")
    rm -f "$ready"
    [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$number"
}
stop_display() {
    [ -n "$xvfb" ] || return 0
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
}

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a running window program's accessible tree through AT-SPI, as a screen reader does,
# checks the names of its controls, then plays a few moves on the board from the keyboard and
# checks the board's description after them, its focused cell, and the events a screen reader
# hears of them. Started by scripts/check-accessibility.sh; it starts the program itself once it
# listens to the events, and ends it.
#
#   read-accessible.py queens|springer PROGRAM
import atexit
import ctypes
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

mode, program = sys.argv[1], sys.argv[2]
failures = []


def fail(text):
    failures.append(text)
    print("FEHLER: " + text, file=sys.stderr)


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    sys.exit("the program's accessible application was not found")


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        # The board's squares are read through the board, not listed one by one.
        if child.getRoleName() == "table cell":
            continue
        yield from walk(child, depth + 1)


def controls(app):
    found = {}
    for node, _ in walk(app):
        found.setdefault((node.getRoleName(), node.name), node)
    return found


def find(app, role, name):
    for node, _ in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def board(app):
    for node, _ in walk(app):
        if node.getRoleName() == "table" and node.name.startswith("Schachbrett"):
            node.clear_cache()
            return node
    return None


def activate(title):
    line = next(l for l in subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True,
                                          text=True, check=True).stdout.splitlines()
                if '"%s": ("' % title in l)
    window = int(line.split()[0], 16)
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(None))
    x11.XSetInputFocus(display, ctypes.c_ulong(window), 2, 0)  # RevertToParent, CurrentTime
    x11.XCloseDisplay(display)
    time.sleep(0.3)


# The events a screen reader hears: (what, name of the object it concerns).
heard = []


def hear(event):
    try:
        heard.append((event.type, event.source.name if event.source else ""))
    except Exception:
        pass


def pump(seconds):
    # The events arrive through GLib's main loop.
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def press(key):
    keyval = {"space": 0x20, "return": 0xFF0D, "right": 0xFF53, "down": 0xFF54, "n": ord("n")}[key]
    pyatspi.Registry.generateKeyboardEvent(keyval, None, pyatspi.KEY_SYM)
    pump(0.15)


def wait_until(condition, what):
    for _ in range(100):
        if condition():
            return
        time.sleep(0.1)
    sys.exit("nicht erreicht: " + what)


def wait_for(get, expected, what):
    value = None
    for _ in range(50):
        value = get()
        if value == expected:
            return
        pump(0.1)
    fail("%s: %r, erwartet %r" % (what, value, expected))


# role, name: the controls each window must show by name.
expected = {
    "queens": [("spin button", "Feldgröße"), ("push button", "Simulation"),
               ("check box", "Spielmodus"), ("check box", "Animation"),
               ("check box", "Belegungstabelle"), ("check box", "Superdamen"),
               ("list", "Belegungstabelle"), ("table", "Schachbrett 8 × 8"),
               ("menu item", "Tempo")],
    "springer": [("spin button", "Breite"), ("spin button", "Höhe"),
                 ("text", "Startfeld X (Spalte)"), ("text", "Startfeld Y (Reihe)"),
                 ("push button", "Berechnung"), ("check box", "Spielmodus"),
                 ("check box", "Heuristik"), ("check box", "Lückensuche"),
                 ("check box", "ohne Animation"), ("table", "Schachbrett 8 × 8"),
                 ("menu item", "Tempo")],
}[mode]

pyatspi.Registry.registerEventListener(hear, "object:property-change:accessible-description",
                                       "object:state-changed:focused")
# The registry knows the listener before the program asks it which events anyone listens to.
pump(0.5)
process = subprocess.Popen([program])
pid = process.pid


def end_program():
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()


atexit.register(end_program)
app = application()
shown = controls(app)
for role, name in expected:
    if (role, name) not in shown:
        fail("kein Bedienelement %s „%s“" % (role, name))
for (role, name), node in shown.items():
    if role in ("push button", "check box", "spin button", "text", "list") and not name:
        fail("ein Bedienelement %s ohne Namen" % role)
if failures:
    print("gefunden:", sorted(shown), file=sys.stderr)
    sys.exit(1)

# There is no window manager to give the window the keyboard: it is given it as one would.
title = app.getChildAtIndex(0).name
activate(title)

# The puzzle switched on from its box by Space, its prompt closed by Return, the board given the
# focus, then keys alone. (An action would wait for the prompt's box to close.)
find(app, "check box", "Spielmodus").queryComponent().grabFocus()
time.sleep(0.3)
press("space")
wait_until(lambda: app.childCount > 1, "das Fenster mit der Spielanleitung")
press("return")
wait_until(lambda: app.childCount == 1, "das Schließen der Spielanleitung")
activate(title)  # the closed box has left the keyboard to no window
b = board(app)
mark = len(heard)
b.queryComponent().grabFocus()
time.sleep(0.3)
if mode == "queens":
    press("space")  # A8
    press("right")
    press("down")
    press("space")  # B7, attacking A8
    wait_for(lambda: board(app).description,
             "2 Damen auf A8, B7. Bedroht: A8, B7.", "Stellung nach zwei Damen")
else:
    press("space")  # A8
    press("n")      # the first square the path may take next
    press("space")
    wait_for(lambda: board(app).description,
             "Weg mit 2 Feldern: 1 A8, 2 C7. Letzter Zug: 2 auf C7. "
             "Mögliche nächste Felder: E8, A6, E6, B5, D5.", "Weg nach zwei Zügen")
# The cursor square is the focused cell.
focused = None
t = board(app)
for i in range(t.childCount):
    cell = t.getChildAtIndex(i)
    if cell is None:
        continue
    # Read afresh: the states may be kept from before the moves.
    cell.clear_cache()
    if cell.getState().contains(pyatspi.STATE_FOCUSED):
        focused = cell.name
# What a screen reader heard after the board took the keys: each move changed the board's
# description, and the cursor's square took the focus.
# On a loaded machine the events may come late: wait for them up to ten seconds.
square = "B7:" if mode == "queens" else "C7:"


def moves_heard(after):
    return [e for e in after if e[0] == "object:property-change:accessible-description"
            and e[1].startswith("Schachbrett")]


def focus_heard(after):
    return any(e[0] == "object:state-changed:focused" and e[1].startswith(square) for e in after)


pump(0.5)
for _ in range(95):
    if len(moves_heard(heard[mark:])) >= 2 and focus_heard(heard[mark:]):
        break
    pump(0.1)
after = heard[mark:]
moves = moves_heard(after)
if len(moves) < 2:
    fail("%d Meldungen der Stellung nach zwei Zügen: %r" % (len(moves), after))
if not focus_heard(after):
    fail("keine Meldung des Fokus auf %s: %r" % (square, after))
want = "B7: Dame, bedroht" if mode == "queens" else "C7: Zug 2"
if focused != want:
    fail("fokussiertes Feld %r, erwartet %r" % (focused, want))
if failures:
    sys.exit(1)
print("%s: %d Bedienelemente benannt, %d Meldungen der Stellung gehört, Brett gelesen: %s"
      % (mode, len(expected), len(moves), board(app).description))

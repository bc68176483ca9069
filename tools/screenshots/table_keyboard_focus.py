#!/usr/bin/python3
"""Takes the table with the keyboard's focus on a card of the hand, from the real program.

Run by table_keyboard_focus.sh inside Xvfb with a D-Bus session and the AT-SPI registry:
reads the status line through AT-SPI, plays with xdotool keys only (a partner on the
panel, the draws of the cut) until it is the user's turn, moves the focus into the hand
with Right and takes the table window with ImageMagick's import.
Usage: table_keyboard_focus.py OUTPUT.png
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/qt/a11y"))
from play_hand import app, focus_window, focused_name, key, on_event, pump, wait_for, walk, window  # noqa: E402

import pyatspi  # noqa: E402

# The status line's description and the words the script waits for, in both languages.
STATUS = ("Status line", "Riga di stato")
PANEL = ("choose your partner", "scegli il compagno")
DECK = ("Click the deck", "Clicca il mazzo")
TURN = ("Your turn", "Tocca a te")


def status_line(a):
    for n in walk(a):
        if n.getRoleName() == "label" and n.description in STATUS:
            return n.name or ""
    return ""


def says(text, words):
    return any(w in text for w in words)


def main():
    out = sys.argv[1]
    for t in ("object:state-changed:focused", "focus:"):
        pyatspi.Registry.registerEventListener(on_event, t)
    a = wait_for("the program on the accessibility bus", app)
    wait_for("the partner panel", lambda: says(status_line(a), PANEL))
    table_window = wait_for("the table window", lambda: window("Tarnolux - Velmora"))[0]
    end = time.time() + 30
    while focused_name(a) != "Matteo":
        if time.time() > end:
            sys.exit("Tab never reached the partner choices")
        focus_window(table_window)
        key("Tab")
    key("space", "Return")
    end = time.time() + 60
    while time.time() < end:
        status = status_line(a)
        if says(status, TURN):
            break
        if says(status, DECK):
            key("space")
            wait_for("the draw", lambda: status_line(a) != status, 10)
        pump(0.2)
    else:
        sys.exit("the user's turn never came")
    focus_window(table_window)
    key("Right")
    pump(1.0)
    subprocess.run(["import", "-window", table_window, out], check=True)
    print("taken:", out, "status:", status_line(a).splitlines())


if __name__ == "__main__":
    main()

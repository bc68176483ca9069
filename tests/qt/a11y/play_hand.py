#!/usr/bin/python3
"""A screen reader user's hand, through the real accessibility stack.

Reads the running program only through AT-SPI (the status line, the cards the
table exposes, the focused object) and acts only with keys sent by xdotool: the
partner panel, the seat draw, the cut, every card of the hand with the marks of
its captures, the score window's cells, Enter into the next hand. Prints what it
heard and exits non-zero at the first thing that is not as a player needs it.
"""
import re
import time

import pyatspi

from atspi_table import (app, capture_for, cards, fail, focus_window, heard, key, on_event, pump, showing,
                         status_line, value_of, wait_for, walk, window)


def focused_name(a):
    """What the screen reader last said had the focus, or else the object the tree says is focused."""
    pump(0.1)
    for event_type, name, _ in reversed(heard):
        if event_type.startswith("focus:") or event_type == "object:state-changed:focused":
            return name
    for n in walk(a):
        try:
            if n.getState().contains(pyatspi.STATE_FOCUSED) and n.getRoleName() != "frame":
                return n.name
        except Exception:
            pass
    return None


def focus_on(a, name, keys):
    """Moves the keyboard focus with the arrow keys until the screen reader says `name`."""
    for _ in range(24):
        if focused_name(a) == name:
            return
        key(keys)
        pump(0.1)
    fail("the focus never reached " + name)


def main():
    for t in ("object:property-change:accessible-name", "object:state-changed:focused", "focus:"):
        pyatspi.Registry.registerEventListener(on_event, t)
    a = wait_for("the program on the accessibility bus", app)
    wait_for("the partner panel", lambda: "choose your partner" in status_line(a))
    table_window = wait_for("the table window on the screen", lambda: window("Tarnolux - Velmora"))[0]

    # The partner panel: Tab until a partner's round button is spoken. Without a window manager a key can
    # reach no window while the table's is still being mapped, so the window is focused again until it answers.
    end = time.time() + 30
    while focused_name(a) != "Matteo":
        if time.time() > end:
            fail("Tab never reached the partner choices")
        focus_window(table_window)
        key("Tab")
    key("Down")
    if focused_name(a) != "Maria":
        fail("Down from Matteo said %r" % focused_name(a))
    key("space", "Return")
    print("partner: Maria")

    scored = False
    plays = 0
    while True:
        pump(0.1)
        status = status_line(a)
        score_windows = [w for w in window("Tarnolux - Velmora") if w != table_window]
        if score_windows and not scored:
            cells = score_cells(a)
            print("score window:", cells)
            focus_window(score_windows[0])
            key("Return")
            scored = True
            focus_window(table_window)
            continue
        if scored and ("Your turn" in status or "deck" in status):
            hand = [c.name for c in cards(a, "in your hand")]
            print("next hand:", status.splitlines(), hand)
            return
        if "go on to the dealer choice" in status:
            key("space")
            wait_for("the cut", lambda: "go on to the dealer choice" not in status_line(a))
        elif "Click the deck" in status:
            key("space")
            wait_for("the draw", lambda: status_line(a) != status, 10)
        elif "Your turn" in status:
            hand = [c.name for c in cards(a, "in your hand")]
            table = [c.name for c in cards(a, "on the table")]
            if not hand:
                fail("the hand is not told: " + status)
            chosen = next((c for c in hand if capture_for(table, value_of(c))), hand[-1])
            print("turn: hand %s, table %s, plays %s" % (hand, table, chosen))
            here = focused_name(a)
            focus_on(a, chosen, "Left" if here in hand and hand.index(here) > hand.index(chosen) else "Right")
            key("Return")
            plays += 1
            wait_for("the play", lambda: "Your turn" not in status_line(a), 10)
            after = status_line(a)
            if "take" not in after and "lays" not in after and "Click the table" not in after:
                fail("the status line after a play says " + repr(after))
        elif "Click the table card" in status:
            value = int(re.search(r"Click the table cards? (?:of value|that add up to) (\d+)", status).group(1))
            table = [c.name for c in cards(a, "on the table")]
            marks = capture_for(table, value)
            print("marks for %d on %s: %s" % (value, table, marks))
            before = len(heard)
            for m in marks:
                focus_on(a, m, "Right" if table.index(m) > table.index(focused_name(a) or table[0])
                         else "Left")
                key("space")
            said = wait_for("the capture told", lambda: next(
                (h[1] for h in heard[before:] if h[0] == "object:property-change:accessible-name"
                 and "Player takes " in (h[1] or "")), None), 10)
            print("announced:", said)


def score_cells(a):
    rows = []
    for n in walk(a):
        if n.getRoleName() == "table" and showing(n):
            t = n.queryTable()
            head = [t.getColumnDescription(c) for c in range(t.nColumns)]
            body = [[(t.getAccessibleAt(r, c) or n).name if t.getAccessibleAt(r, c) else ""
                     for c in range(t.nColumns)] for r in range(t.nRows)]
            rows.append((n.name, head, body))
    if len(rows) != 2:
        fail("the score window shows %d tables to a screen reader" % len(rows))
    for name, head, body in rows:
        if head != ["Carte", "Denari", "Primiera", "Settebello", "Scope"]:
            fail("the score table's headings read %r" % head)
        if not body or not all(cell.strip() for cell in body[0]) or not body[0][0].strip().isdigit():
            fail("the first hand's row of %s reads %r" % (name, body[:1]))
        if not body[-1][0].strip().isdigit():
            fail("the total of %s reads %r" % (name, body[-1]))
    return rows


if __name__ == "__main__":
    main()

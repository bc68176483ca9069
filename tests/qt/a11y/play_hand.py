#!/usr/bin/python3
"""A screen reader user's hand, through the real accessibility stack.

Reads the running program only through AT-SPI (the status line, the cards the
table exposes, the focused object) and acts only with keys sent by xdotool: the
partner panel, the seat draw, the cut, every card of the hand with the marks of
its captures, the score window's cells, Enter into the next hand. Prints what it
heard and exits non-zero at the first thing that is not as a player needs it.
"""
import itertools
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

VALUES = {"Ace": 1, "Jack": 8, "Knight": 9, "King": 10}
heard = []  # (event type, source name, detail)


def fail(why):
    print("FAIL:", why)
    for e in heard[-15:]:
        print("  heard:", e)
    sys.exit(1)


def key(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", k], check=True)
        pump(0.05)


def pump(seconds):
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


def on_event(event):
    try:
        if event.type == "object:state-changed:focused" and not event.detail1:
            return  # the object that lost the focus
        heard.append((event.type, event.source.name, event.source.description))
    except Exception:
        pass


def walk(node):
    try:
        yield node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from walk(child)
    except Exception:
        return


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and (a.name or "").lower() == "velmora":
            return a
    return None


def wait_for(what, test, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.1)
        value = test()
        if value:
            return value
    fail("waited in vain for " + what)


_status_node = []


def status_line(a):
    """The status line's text; the node is found once, since walking the tree costs a D-Bus call a node."""
    try:
        if _status_node:
            return _status_node[0].name or ""
    except Exception:
        _status_node.clear()
    for n in walk(a):
        if n.getRoleName() == "label" and n.description == "Status line":
            _status_node[:] = [n]
            return n.name or ""
    return ""


def cards(a, place):
    return [n for n in walk(a) if n.description == place and n.getRoleName() in ("push button", "check box")]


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


def value_of(name):
    rank = name.split(" of ")[0]
    return VALUES.get(rank) or int(rank)


def capture_for(table, value):
    for c in table:
        if value_of(c) == value:
            return [c]
    for n in range(2, len(table) + 1):
        for combo in itertools.combinations(table, n):
            if sum(value_of(c) for c in combo) == value:
                return list(combo)
    return []


def focus_on(a, name, keys):
    """Moves the keyboard focus with the arrow keys until the screen reader says `name`."""
    for _ in range(24):
        if focused_name(a) == name:
            return
        key(keys)
        pump(0.1)
    fail("the focus never reached " + name)


def window(name_pattern):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern],
                         capture_output=True, text=True).stdout.split()
    return out


def focus_window(wid):
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    pump(0.2)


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

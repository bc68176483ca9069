"""What the tests read of the running program through AT-SPI, and how they act on it.

The status line, the cards the table exposes (name, place, rectangle), the windows
on the X server; keys sent with xdotool. Used by the scripts beside it.
"""
import itertools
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


def window(name_pattern):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern],
                         capture_output=True, text=True).stdout.split()
    return out


def focus_window(wid):
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=False)
    pump(0.2)

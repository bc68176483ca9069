"""A user who plays the real program with the mouse only, reading it through AT-SPI.

Every click goes through xdotool to the place on the screen where AT-SPI says the
thing is: the partner panel's buttons, the seat draw's button, the deck (the middle
of the table), the cards of the hand and of the table, the score window's buttons.
The choices depend only on what the table shows (the first card of the hand that
takes something, else the last; the first capture in table order), so the same
match is played the same way by any run.
"""
import re
import subprocess
import time

import pyatspi

from atspi_table import capture_for, cards, fail, heard, on_event, pump, showing, value_of, walk

USER = "Player"


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"], check=True)
    pump(0.05)


def click(node, fx=0.5, fy=0.5):
    x, y, w, h = extents(node)
    click_at(x + w * fx, y + h * fy)


def until(what, test, seconds=30):
    """Waits for test() to give something true; fails after `seconds`."""
    end = time.time() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.time() >= end:
            fail("waited in vain for " + what)
        pump(0.1)


def named(a, role, name, must_show=True):
    for n in walk(a):
        if n.getRoleName() == role and (n.name or "") == name and (showing(n) or not must_show):
            return n
    return None


def starting(a, role, prefix):
    for n in walk(a):
        if n.getRoleName() == role and (n.name or "").startswith(prefix) and showing(n):
            return n
    return None


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def told(before, pattern):
    """The first status line heard since `before` that matches `pattern`."""
    for event_type, name, _ in heard[before:]:
        if event_type == "object:property-change:accessible-name" and name and re.search(pattern, name):
            return name
    return None


def table_area(a):
    """The table's drawing area: the status line lies on it."""
    for n in walk(a):
        if n.getRoleName() == "label" and n.description == "Status line":
            return n.parent
    return None


def listen():
    """Keeps every change of an accessible name (the status line's among them) in `heard`."""
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")


class MouseUser:
    def __init__(self, a, screen=None):
        self.a = a
        self.screen = screen  # (width, height): every card clicked must lie inside it
        self.plays = 0  # the user's plays so far in this run
        self.line = None
        self.hand_plays = 0

    def status(self):
        # The status line's object is found once: walking the whole tree at each look is slow.
        try:
            if self.line is not None:
                return self.line.name or ""
        except Exception:
            pass
        self.line = next((n for n in walk(self.a) if n.getRoleName() == "label" and n.description == "Status line"),
                         None)
        return (self.line.name or "") if self.line is not None else ""

    def inside_screen(self, node):
        if not self.screen:
            return
        x, y, w, h = extents(node)
        if x < 0 or y < 0 or x + w > self.screen[0] or y + h > self.screen[1]:
            fail("%s is drawn at %s, outside the screen %s" % (node.name, (x, y, w, h), self.screen))

    def partner_panel(self, resume=False):
        until("the partner panel", lambda: "choose your partner" in self.status())
        if resume:
            button = until("the offer to resume", lambda: starting(self.a, "push button", "Resume the match"))
            caption = button.name
            click(button)
            until("the match back", lambda: "choose your partner" not in self.status())
            return caption
        maria = until("Maria on the panel", lambda: named(self.a, "radio button", "Maria"))
        for _ in range(3):
            click(maria, 0.05)
            if until("Maria chosen", lambda: checked(maria), 10):
                break
        click(until("OK", lambda: named(self.a, "push button", "OK")))
        until("the panel closed", lambda: "choose your partner" not in self.status())
        return None

    def seat_draw_button(self):
        status = self.status()
        button = until("the seat draw's button", lambda: next(
            (n for n in walk(self.a) if n.getRoleName() == "push button" and not n.description
             and showing(n) and n.name and n.name != "OK"), None))
        click(button)
        until("the dealer choice", lambda: self.status() != status)

    def deck(self):
        status = self.status()
        area = until("the table", lambda: table_area(self.a))
        click(area)
        # A click the window did not take yet: asked again after 10 s.
        for _ in range(3):
            end = time.time() + 10
            while time.time() < end and self.status() == status:
                pump(0.1)
            if self.status() != status:
                return
            click(area)
        fail("the deck click was not taken: " + status)

    def card(self):
        hand = cards(self.a, "in your hand")
        table = [c.name for c in cards(self.a, "on the table")]
        if not hand:
            fail("the hand is not shown: " + self.status())
        chosen = next((c for c in hand if capture_for(table, value_of(c.name))), hand[-1])
        self.inside_screen(chosen)
        value = value_of(chosen.name)
        before = len(heard)
        # The left part of a card of the hand lies under the next card only at its right.
        fx = 0.75 if chosen is hand[-1] else 0.2
        click(chosen, fx)
        for _ in range(3):
            end = time.time() + 10
            while time.time() < end and "Your turn" in self.status():
                pump(0.1)
            if "Your turn" not in self.status():
                break
            click(chosen, fx)
        self.plays += 1
        self.hand_plays += 1
        article = "an" if value == 8 else "a"
        pattern = r"(?:^| )%s (?:takes [\d + ]+ with|lays) %s %d\b" % (USER, article, value)
        while True:
            # Heard as it changed, or still on the line (it keeps the last three events).
            said = told(before, pattern) or (re.search(pattern, self.status()) and self.status())
            if said:
                return said
            if "Click the table card" in self.status():
                self.marks()
            pump(0.1)
            if time.time() > end + 30:
                fail("the play of the %s was not told; the status line: %s" % (chosen.name, self.status()))

    def marks(self):
        status = self.status()
        value = int(re.search(r"Click the table cards? (?:of value|that add up to) (\d+)", status).group(1))
        table = cards(self.a, "on the table")
        names = capture_for([c.name for c in table], value)
        for name in names:
            node = next(c for c in table if c.name == name)
            self.inside_screen(node)
            # The top of a card: in a grid grown to more rows, the lower row lies over the rest.
            click(node, 0.5, 0.15)
            until("the mark on " + name, lambda: checked(node) or "Click the table card" not in self.status())
        until("the capture", lambda: "Click the table card" not in self.status())

    def play(self, stop, resume=False):
        """Plays until stop(self) is true (checked at each of the user's turns and at each score window)."""
        while True:
            pump(0.1)
            status = self.status()
            # The score window is looked for once the status line says the hand is over.
            over = "The hand is over" in status
            result = over and match_result(self.a)
            cont = over and named(self.a, "push button", "Continue")
            if result or (cont and enabled(cont)):
                if stop(self, "score"):
                    return
                if result:
                    return result
                self.hand_plays = 0
                click(cont)
                until("the score window closed", lambda: not (named(self.a, "push button", "Continue")))
            elif "choose your partner" in status:
                self.partner_panel(resume)
            elif "go on to the dealer choice" in status:
                self.seat_draw_button()
            elif "Click the deck" in status:
                self.deck()
            elif "Your turn" in status:
                if stop(self, "turn"):
                    return
                self.card()
            elif "Click the table card" in status:
                self.marks()


def match_result(a):
    for n in walk(a):
        if n.getRoleName() == "label" and " win the match by " in (n.name or "") and showing(n):
            return n.name
    return None

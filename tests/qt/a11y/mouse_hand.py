#!/usr/bin/python3
"""A whole hand of the real program played with the mouse, on a screen of the given size.

Reads the program through AT-SPI and clicks with xdotool (mouse_user.py): the partner
panel, the seat draw, the cut, every card of the hand and the marks of its captures.
Checks what the screen shows: each card clicked lies inside the screen, each of the
user's plays is told on the status line (the last one too, before the gathering),
the hand ends with the user's hand empty and the status line saying so, and the
score window's Continue button lies inside the screen.
Usage: mouse_hand.py WIDTHxHEIGHT
"""
import sys

from atspi_table import app, cards, fail, wait_for
from mouse_user import MouseUser, extents, listen, named, until


def main():
    width, height = (int(v) for v in sys.argv[1].split("x"))
    listen()
    a = wait_for("the program on the accessibility bus", app)
    user = MouseUser(a, (width, height))
    told = []
    original = user.card
    user.card = lambda: told.append(original()) or told[-1]
    user.play(lambda u, at: at == "score")
    for line in told:
        print("told:", line)
    if user.hand_plays != 9:
        fail("the user played %d cards in the hand, not 9" % user.hand_plays)
    if cards(a, "in your hand"):
        fail("cards are left in the user's hand after the hand")
    until("the end of the hand on the status line", lambda: "The hand is over" in user.status())
    x, y, w, h = extents(named(a, "push button", "Continue"))
    if x < 0 or y < 0 or x + w > width or y + h > height:
        fail("the score window's Continue is at %s, outside the screen" % ((x, y, w, h),))
    print("a whole hand played with the mouse at %dx%d" % (width, height))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes every picture of the game as SVG: the 40 faces, the two backs and the
table's other pictures.

    python3 tools/cards/generate.py [assets-dir]

Card c has suit (c-1)//10 + 1 (coins, cups, clubs, swords) and value c % 10,
where 0 stands for ten: 1..7 the numbers, 8 the jack, 9 the knight, 10 the king.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backs  # noqa: E402
import figures  # noqa: E402
import lettering  # noqa: E402
import pictures as pics  # noqa: E402
import pips  # noqa: E402
from svg import Doc, group, num, path, rect, rotate180  # noqa: E402

W, H = 100, 186
SUITS = {1: "coins", 2: "cups", 3: "clubs", 4: "swords"}
VALUES = {8: "jack", 9: "knight", 10: "king"}


def card_name(c):
    suit, value = (c - 1) // 10 + 1, c % 10 or 10
    return "%s of %s" % (VALUES.get(value, "ace" if value == 1 else str(value)), SUITS[suit])


def blank_card():
    return rect(0.5, 0.5, W - 1, H - 1, 6, fill="#ffffff", stroke="#3b3b3b", sw=1)


def corner_index(value):
    """The value in the top-left corner and, upside down, in the bottom-right one."""
    text = str(value)
    height, top = 14, 4.5
    ink = "#1a1a1a"
    x = 4.2 if len(text) == 1 else 2.8
    mark = []
    if value in (6, 9):
        # A bar under 6 and 9, so the upside-down corner cannot be misread.
        y = top + height + 2.4
        mark.append(path("M%s,%s L%s,%s" % (num(x + 0.7), num(y), num(x + 7.7), num(y)), None, ink, 1.7))
    one = group([lettering.strokes(text, x, top, height, ink, 2.2, spacing=0.8)] + mark)
    return group([one, rotate180([one], W / 2, H / 2)])


def face(c):
    suit, value = (c - 1) // 10 + 1, c % 10 or 10
    doc = Doc(W, H, card_name(c))
    doc.add(blank_card())
    if value <= 7:
        doc.add(pips.PIPS[suit](doc, value))
    else:
        doc.add(figures.FIGURES[value](doc, suit))
    doc.add(corner_index(value))
    return doc.text()


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    cards = os.path.join(assets, "cards")
    pictures = os.path.join(assets, "pictures")
    os.makedirs(cards, exist_ok=True)
    os.makedirs(pictures, exist_ok=True)
    for c in range(1, 41):
        write(os.path.join(cards, "%02d.svg" % c), face(c))
    write(os.path.join(cards, "back-vertical.svg"), backs.vertical())
    write(os.path.join(cards, "back-horizontal.svg"), backs.horizontal())
    for name, text in pics.all_pictures().items():
        write(os.path.join(pictures, name), text)


if __name__ == "__main__":
    main()

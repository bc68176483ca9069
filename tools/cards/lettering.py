"""Digits and the name's letters drawn as strokes, so nothing depends on a font.

Each glyph lives in a box 10 units tall (baseline at y = 10, small letters start
at y = 4) and is drawn with round-capped strokes.
"""

from svg import group, num

# (advance width, path data)
GLYPHS = {
    "0": (6, "M3,0 C5.1,0 5.8,2.6 5.8,5 C5.8,7.4 5.1,10 3,10 C0.9,10 0.2,7.4 0.2,5 C0.2,2.6 0.9,0 3,0 Z"),
    "1": (4.2, "M0.4,2.4 L3,0 L3,10"),
    "2": (6, "M0.5,2.4 C0.8,0.6 2,0 3.1,0 C4.6,0 5.6,1 5.6,2.6 C5.6,5 1.6,7 0.3,10 L5.8,10"),
    "3": (6, "M0.6,1.1 C1.3,0.4 2.1,0 3.1,0 C4.6,0 5.5,1 5.5,2.4 C5.5,3.9 4.2,4.8 2.5,4.8 "
             "C4.5,4.8 5.8,5.8 5.8,7.4 C5.8,9 4.6,10 3,10 C1.8,10 0.9,9.6 0.3,8.8"),
    "4": (6, "M4.4,10 L4.4,0 L0.2,7.2 L5.9,7.2"),
    "5": (6, "M5.3,0 L1.1,0 L0.6,4.6 C1.2,4 2.1,3.7 3,3.7 C4.7,3.7 5.8,4.9 5.8,6.8 C5.8,8.8 4.6,10 2.9,10 "
             "C1.8,10 0.9,9.6 0.3,8.9"),
    "6": (6, "M5.1,0.7 C4.5,0.2 3.8,0 3.1,0 C1.2,0 0.3,2.4 0.3,5.6 C0.3,8.6 1.3,10 3.1,10 "
             "C4.8,10 5.8,8.7 5.8,7 C5.8,5.2 4.7,4.1 3.1,4.1 C1.7,4.1 0.7,4.9 0.3,6"),
    "7": (6, "M0.3,0 L5.8,0 L2.3,10"),
    "8": (6, "M3,4.6 C1.5,4.6 0.6,3.7 0.6,2.3 C0.6,0.9 1.6,0 3,0 C4.4,0 5.4,0.9 5.4,2.3 C5.4,3.7 4.5,4.6 3,4.6 "
             "C1.3,4.6 0.2,5.6 0.2,7.3 C0.2,9 1.4,10 3,10 C4.6,10 5.8,9 5.8,7.3 C5.8,5.6 4.7,4.6 3,4.6 Z"),
    "9": (6, "M0.9,9.3 C1.5,9.8 2.2,10 2.9,10 C4.8,10 5.7,7.6 5.7,4.4 C5.7,1.4 4.7,0 2.9,0 "
             "C1.2,0 0.2,1.3 0.2,3 C0.2,4.8 1.3,5.9 2.9,5.9 C4.3,5.9 5.3,5.1 5.7,4"),
    # The title's letters.
    "V": (8.2, "M0.2,0 L4.1,10 L8,0"),
    "e": (6.2, "M0.5,7 L5.7,7 C5.7,5.2 4.7,4 3.1,4 C1.4,4 0.3,5.3 0.3,7 C0.3,8.8 1.5,10 3.2,10 C4.2,10 5,9.6 5.6,8.9"),
    "l": (2.6, "M1.2,0 L1.2,8.6 C1.2,9.5 1.6,10 2.4,10"),
    "m": (8.8, "M0.4,4 L0.4,10 M0.4,6.2 C0.6,4.8 1.5,4 2.6,4 C3.7,4 4.4,4.8 4.4,6 L4.4,10 "
               "M4.4,6.2 C4.6,4.8 5.5,4 6.6,4 C7.7,4 8.4,4.8 8.4,6 L8.4,10"),
    "o": (6.3, "M3.15,4 C4.9,4 6,5.3 6,7 C6,8.7 4.9,10 3.15,10 C1.4,10 0.3,8.7 0.3,7 C0.3,5.3 1.4,4 3.15,4 Z"),
    "r": (4.4, "M0.4,4 L0.4,10 M0.4,6.6 C0.7,5 1.9,4 3.9,4.1"),
    "a": (6.4, "M5.8,4 L5.8,10 M5.8,7 C5.8,5.2 4.7,4 3.1,4 C1.4,4 0.3,5.3 0.3,7 C0.3,8.7 1.4,10 3.1,10 "
               "C4.7,10 5.8,8.8 5.8,7"),
}


def strokes(text, x, y, height, colour, stroke_width, spacing=1.2, slant=0.0, extra=""):
    """The text's glyphs as stroked paths; (x, y) is the top-left of a 10-unit-high box."""
    s = height / 10.0
    out = []
    pen = 0.0
    for c in text:
        adv, d = GLYPHS[c]
        t = "translate(%s %s)" % (num(x + pen * s), num(y))
        if slant:
            t += " skewX(%s)" % num(slant)
        t += " scale(%s)" % num(s)
        out.append('<path d="%s" transform="%s" fill="none" stroke="%s" stroke-width="%s" '
                   'stroke-linecap="round" stroke-linejoin="round"%s/>'
                   % (d, t, colour, num(stroke_width / s), " " + extra if extra else ""))
        pen += adv + spacing
    return group(out)


def outlined(text, x, y, height, fill, outline, stroke_width, outline_width, spacing=1.2, slant=0.0):
    """Lettering with a darker rim: the same strokes drawn wide underneath."""
    return group([
        strokes(text, x, y, height, outline, stroke_width + 2 * outline_width, spacing, slant),
        strokes(text, x, y, height, fill, stroke_width, spacing, slant),
    ])

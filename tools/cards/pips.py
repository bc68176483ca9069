"""Where the signs go on the number cards, ace to seven."""

import math

from signs import (Baton, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, INK, RED, DARK_RED, coin, cup, curved_sword,
                   gold, gold_bar, straight_sword, weave, petal)
from svg import circle, ellipse, group, path, place, rect, segment_in_box

CX, CY = 50, 93

# Centres for the round signs, by count: a column, pairs, then pairs around a row of three.
COIN_SPOTS = {
    2: ([(50, 52), (50, 134)], 2.1),
    3: ([(50, 40), (50, 93), (50, 146)], 1.85),
    4: ([(29, 54), (71, 54), (29, 132), (71, 132)], 1.85),
    5: ([(28, 42), (72, 42), (50, 93), (28, 144), (72, 144)], 1.75),
    6: ([(28, 40), (72, 40), (28, 93), (72, 93), (28, 146), (72, 146)], 1.7),
    7: ([(29, 38), (71, 38), (21, 93), (50, 93), (79, 93), (29, 148), (71, 148)], 1.32),
}

CUP_SPOTS = {
    2: ([(50, 54), (50, 132)], 1.65),
    3: ([(50, 41), (50, 93), (50, 145)], 1.45),
    4: ([(29, 54), (71, 54), (29, 132), (71, 132)], 1.55),
    5: ([(28, 43), (72, 43), (50, 93), (28, 143), (72, 143)], 1.42),
    6: ([(28, 40), (72, 40), (28, 93), (72, 93), (28, 146), (72, 146)], 1.4),
    7: ([(30, 39), (70, 39), (21, 93), (50, 93), (79, 93), (30, 147), (70, 147)], 1.22),
}


def coins(doc, n):
    if n == 1:
        return ace_of_coins(doc)
    spots, s = COIN_SPOTS[n]
    return group([place([coin(doc)], x, y, s) for x, y in spots])


def cups(doc, n):
    if n == 1:
        return ace_of_cups(doc)
    spots, s = CUP_SPOTS[n]
    return group([place([cup(doc)], x, y, s) for x, y in spots])


def _lattice(pairs, box, gap):
    """Parallel lines on the two diagonals of box, gap apart: (family a, family b) as end points.

    Family a runs from the bottom left up to the top right, family b is its mirror image.
    """
    ux, uy = box[2] - box[0], box[1] - box[3]
    norm = math.hypot(ux, uy)
    ux, uy = ux / norm, uy / norm
    nx, ny = -uy, ux
    a, b = [], []
    for k in range(pairs):
        off = gap * (k - (pairs - 1) / 2)
        a.append(segment_in_box((CX + nx * off, CY + ny * off), (ux, uy), box))
        b.append(segment_in_box((CX - nx * off, CY + ny * off), (-ux, uy), box))
    return a, b


def clubs(doc, n):
    if n == 1:
        return ace_of_clubs(doc)
    pairs = n // 2
    a, b = _lattice(pairs, (14, 24, 86, 162), {1: 0, 2: 30, 3: 25}[pairs])
    top = [Baton((CX, 170), (CX, 16), seed=1)] if n % 2 else []
    return weave(doc, [Baton(p, q, seed=k) for k, (p, q) in enumerate(a)],
                 [Baton(p, q, seed=k + 1) for k, (p, q) in enumerate(b)], top)


def swords(doc, n):
    if n == 1:
        return ace_of_swords(doc)
    a, b = [], []
    if n <= 3:
        # Two long blades bowing apart and crossing near both ends, hilts at opposite corners.
        base, tip, bow = (61, 150), (60, 24), -33
        a.append(curved_sword(base, tip, bow))
        b.append(curved_sword((2 * CX - base[0], 2 * CY - base[1]), (2 * CX - tip[0], 2 * CY - tip[1]), -bow))
    else:
        # A lattice of gently curved blades, hilts at the bottom, points up.
        pairs = n // 2
        la, lb = _lattice(pairs, (18, 30, 82, 150), {2: 30, 3: 18}[pairs])
        for (p, q), (r, s) in zip(la, lb):
            a.append(curved_sword(p, q, -5, guard=5.5))
            b.append(curved_sword(r, s, 5, guard=5.5))
    top = [straight_sword((CX, 162), (CX, 18), guard=6.5)] if n % 2 else []
    return weave(doc, a, b, top)


PIPS = {1: coins, 2: cups, 3: clubs, 4: swords}


# Aces: one large sign, dressed up.

def leaf(x, y, angle, size=1.0, fill=GREEN):
    d = "M0,0 C3,-2 7,-2 10,0 C7,2 3,2 0,0 Z"
    return path(d, fill, INK, 0.5 / size,
                extra='transform="translate(%s %s) rotate(%s) scale(%s)"' % (x, y, angle, size))


def sprig(x, y, angle, flip=False):
    """A small olive branch, used to dress the aces."""
    sgn = -1 if flip else 1
    parts = [path("M0,0 C8,-3 16,-3 26,-1", None, "#5a3b14", 1.1)]
    for i, t in enumerate((5, 10, 15, 20)):
        parts.append(leaf(t, -1.5 - (i % 2) * 0.4, -35 if i % 2 else 35 - 70, 0.75))
        parts.append(leaf(t + 2, -1.2, 30 + 10 * i % 20, 0.7, "#4f9a37"))
    parts.append(circle(26, -1, 1.6, RED, INK, 0.4))
    t = "translate(%s %s) rotate(%s)" % (x, y, angle)
    if flip:
        t += " scale(1 -1)"
    return group(parts, t)


def wreath(cx, cy, rx, ry, leaves=8):
    """Two laurel branches meeting at a red bow below."""
    out = []
    for side in (-1, 1):
        stem = []
        for i in range(21):
            phi = 0.35 + 2.45 * i / 20
            stem.append((cx + side * rx * math.sin(phi), cy + ry * math.cos(phi)))
        out.append(path("M" + " L".join("%.2f,%.2f" % p for p in stem), None, "#5a3b14", 1.2))
        for i in range(leaves):
            phi = 0.45 + 2.35 * i / (leaves - 1)
            x, y = cx + side * rx * math.sin(phi), cy + ry * math.cos(phi)
            tx, ty = side * rx * math.cos(phi), -ry * math.sin(phi)
            ang = math.degrees(math.atan2(ty, tx))
            out.append(leaf(x, y, ang - 35 * side, 0.85))
            out.append(leaf(x, y, ang + 35 * side, 0.8, "#4f9a37"))
    by = cy + ry * math.cos(0.35)
    out.append(path("M%.2f,%.2f c-6,-5 -10,1 -7,4 c3,2 6,-1 7,-4 Z" % (cx, by), RED, INK, 0.6))
    out.append(path("M%.2f,%.2f c6,-5 10,1 7,4 c-3,2 -6,-1 -7,-4 Z" % (cx, by), RED, INK, 0.6))
    out.append(path("M%.2f,%.2f l-4,9 l2.4,-1 l1,2 Z M%.2f,%.2f l4,9 l-2.4,-1 l-1,2 Z" % (cx, by, cx, by),
                    DARK_RED, INK, 0.5))
    out.append(circle(cx, by, 1.8, RED, INK, 0.5))
    return group(out)


def fleuron(x, y, flip=False):
    """A small lily-like ornament, above and below the big coin."""
    parts = [
        path("M0,0 C-2,-5 -1.5,-10 0,-14 C1.5,-10 2,-5 0,0 Z", RED, INK, 0.6),
        path("M0,-1 C-4,-3 -9,-3 -11,-8 C-7,-7 -4,-8 -3,-11 C-2,-6 -1.5,-3 0,-1 Z", GOLD, INK, 0.6),
        path("M0,-1 C4,-3 9,-3 11,-8 C7,-7 4,-8 3,-11 C2,-6 1.5,-3 0,-1 Z", GOLD, INK, 0.6),
        circle(0, 1.2, 2, GREEN, INK, 0.5),
    ]
    t = "translate(%s %s) scale(1.4 %s)" % (x, y, -1.4 if flip else 1.4)
    return group(parts, t)


def ace_of_coins(doc):
    rays = []
    for i in range(32):
        rays.append(petal(5.5 if i % 2 else 4, 2.2 if i % 2 else 1.5, i * 11.25, RED if i % 2 else GOLD,
                          INK, 0.35, start=32))
    ring = [circle(0, 0, 33, GOLD_LIGHT, INK, 0.8)]
    for i in range(40):
        a = 2 * math.pi * i / 40
        ring.append(circle(31.6 * math.cos(a), 31.6 * math.sin(a), 0.65, GOLD_DARK))
    return group([fleuron(CX, CY - 43), fleuron(CX, CY + 43, True),
                  place([group(rays), group(ring), place([coin(doc, ornate=True)], 0, 0, 3.05)], CX, CY)])


def ace_of_cups(doc):
    # A tall covered cup, with a lid carrying a little coin-shaped finial.
    lid = group([
        path("M-9.2,-12.6 C-8.6,-17 -4,-19.5 0,-19.8 C4,-19.5 8.6,-17 9.2,-12.6 Z", gold_bar(doc), INK, 0.7),
        path("M-7,-15.6 C-3,-14.4 3,-14.4 7,-15.6", None, DARK_RED, 0.8),
        ellipse(0, -21, 2.2, 1.6, RED, INK, 0.5),
        circle(0, -24.4, 2.6, gold(doc), INK, 0.5),
        circle(0, -24.4, 1.1, RED),
    ])
    body = group([cup(doc, ornate=True), lid])
    sprigs = [sprig(-8, 58, 165), sprig(8, 58, 15, True)]
    return place([group(sprigs), place([body], 0, 4, 3.1)], CX, CY)


def ace_of_clubs(doc):
    # A big knotted club, thicker at the head, with a red sash wound round it.
    def half(y):  # half the club's width at height y
        return 6.5 + (64 - y) / 134 * 8.5
    club = path("M-6.5,64 C-8,30 -11,-14 -15,-50 C-16.5,-64 -7,-71 0,-71 C7,-71 16.5,-64 15,-50 "
                "C11,-14 8,30 6.5,64 C5,69 -5,69 -6.5,64 Z", Baton.WOOD, INK, 1.0)
    shine = path("M-3.6,60 C-5,30 -7.4,-10 -10.6,-50", None, Baton.LIGHT, 3.4)
    shade = path("M4,60 C5.4,30 7.6,-10 10.8,-48", None, Baton.SHADE, 2.6)
    knots = []
    for y, side in ((46, 1), (26, -1), (4, 1), (-18, -1), (-38, 1), (-56, -1)):
        knots.append(group([rect(-1.5, -2.4, 6.5, 4.8, 2.2, fill=Baton.KNOT, stroke=INK, sw=0.6),
                            ellipse(5, 0, 1.4, 2.4, "#dcaa72", INK, 0.5),
                            ellipse(5, 0, 0.5, 1, "#a8733e")],
                           "translate(%.2f %.2f) rotate(%d)" % (half(y) * side - side, y, -35 if side > 0 else -145)))
    cap = group([ellipse(0, 65, 7.8, 3.3, GOLD, INK, 0.7), ellipse(0, 70, 5.4, 3.4, RED, INK, 0.6),
                 circle(0, 75, 3.6, GOLD, INK, 0.6), circle(-1, 74, 1.1, GOLD_LIGHT)])
    sash = group([
        path("M-12,-28 C-4,-23 6,-28 12.6,-36 L12,-27 C6,-19 -4,-15 -11.4,-19 Z", RED, INK, 0.7),
        path("M-9.4,12 C-2,16 5,12 9.8,5 L9.6,13 C5,19 -2,22 -9.2,19 Z", RED, INK, 0.7),
        path("M-11.8,-23 C-20,-15 -24,-2 -19,10 C-22,2 -18,-8 -11.2,-13 Z", DARK_RED, INK, 0.7),
        path("M9.6,10 C16,16 20,26 16,36 C15,28 12,22 9.2,18 Z", DARK_RED, INK, 0.7),
    ])
    leaves = group([leaf(-12, -62, -150, 1.5), leaf(11, -64, -30, 1.5), leaf(-1, -70, -95, 1.3, "#4f9a37")])
    return place([leaves, group(knots), club, shine, shade, cap, sash], CX, CY - 2, 1.0)


def ace_of_swords(doc):
    sword = straight_sword((CX, 146), (CX, 14), half_width=5.2, guard=14, ornate=True)
    return group([wreath(CX, 84, 25, 40, 7), sword.draw(doc)])

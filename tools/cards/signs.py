"""The four suit signs, each drawn once here and placed by the layouts.

Coins and cups are drawn around their own origin (a coin has radius 10, a cup is
20 wide and 30 tall). Batons and swords are long strands between two points,
so the layouts can cross and weave them.
"""

import math

from svg import (at, circle, cumulative, ellipse, group, intersections, num, path, polygon,
                 polyline, quad_points, rect)

INK = "#1c1410"
RED = "#c8231b"
DARK_RED = "#6e120c"
GREEN = "#2f7d2a"
GOLD = "#f2c230"
GOLD_DARK = "#9a6408"
GOLD_LIGHT = "#ffe98a"


def gold(doc):
    return doc.radial("gold-disc", [(0, "#fff7cc"), (0.5, "#f6cb45"), (1, "#c7870f")], cx=0.38, cy=0.34, r=0.75)


def gold_bar(doc):
    """Gold lit from the left, for upright things (cups, hilts)."""
    return doc.linear("gold-bar", [(0, "#a8690a"), (0.35, "#ffe27a"), (0.6, "#f0b92c"), (1, "#8a5206")],
                      x1=0, y1=0, x2=1, y2=0)


# Coins ---------------------------------------------------------------------

def petal(length, width, angle, fill, stroke, sw, start=0.8):
    d = "M0,-%s C%s,-%s %s,-%s 0,-%s C-%s,-%s -%s,-%s 0,-%s Z" % (
        num(start), num(width), num(start + length * 0.3), num(width * 0.9), num(start + length * 0.8),
        num(start + length), num(width * 0.9), num(start + length * 0.8), num(width),
        num(start + length * 0.3), num(start))
    return path(d, fill, stroke, sw, extra='transform="rotate(%s)"' % num(angle))


def coin(doc, ornate=False):
    g = gold(doc)
    out = [circle(0, 0, 10, g, INK, 0.75),
           circle(0, 0, 8.4, None, GOLD_DARK, 0.5)]
    beads = 24 if ornate else 18
    for i in range(beads):
        a = 2 * math.pi * i / beads
        out.append(circle(9.2 * math.cos(a), 9.2 * math.sin(a), 0.42, GOLD_DARK))
    out.append(circle(0, 0, 6, RED, DARK_RED, 0.5))
    if ornate:
        for i in range(16):
            out.append(petal(1.4, 0.7, i * 22.5 + 11.25, GOLD_LIGHT, GOLD_DARK, 0.2, start=4.4))
    for i in range(8):
        out.append(petal(4.2 if not ornate else 3.6, 1.25, i * 45, GOLD_LIGHT, GOLD_DARK, 0.3))
    out.append(circle(0, 0, 1.5, GREEN, INK, 0.35))
    out.append(circle(-0.4, -0.4, 0.45, "#b9e59a"))
    return group(out)


# Cups ----------------------------------------------------------------------

def cup(doc, ornate=False):
    g = gold_bar(doc)
    out = []
    # Foot, then the stem with its knot, then the bowl over them.
    out.append(path("M-1.7,9 C-2.6,10.8 -6.4,11.8 -8,14.4 C-5.5,15.5 5.5,15.5 8,14.4 C6.4,11.8 2.6,10.8 1.7,9 Z",
                    g, INK, 0.7))
    out.append(path("M-5.6,12.7 C-2,13.6 2,13.6 5.6,12.7", None, DARK_RED, 0.9))
    out.append(rect(-1.5, -1, 3, 10.5, fill=g, stroke=INK, sw=0.6))
    out.append(ellipse(0, 4, 3.3, 1.9, RED, INK, 0.6))
    out.append(ellipse(0, 0.2, 2.4, 1.1, g, INK, 0.5))
    bowl = "M-9.2,-12.6 C-9.2,-6.2 -5.4,-1.2 -1.8,-0.6 L1.8,-0.6 C5.4,-1.2 9.2,-6.2 9.2,-12.6 Z"
    out.append(path(bowl, g, INK, 0.75))
    # A red band round the bowl, and a lip.
    out.append(path("M-9,-10 C-3,-8.7 3,-8.7 9,-10 L8.3,-7 C3,-5.6 -3,-5.6 -8.3,-7 Z", RED, DARK_RED, 0.4))
    if ornate:
        for x in (-5.5, 0, 5.5):
            out.append(circle(x, -7.5 - (0.6 if x == 0 else 0.2), 0.8, GOLD_LIGHT, GOLD_DARK, 0.25))
        out.append(path("M-6.5,-4.2 C-3,-2.6 3,-2.6 6.5,-4.2", None, GOLD_DARK, 0.4))
    out.append(ellipse(0, -12.6, 9.2, 1.9, DARK_RED, INK, 0.7))
    out.append(path("M-7.6,-12.9 C-4,-14 4,-14 7.6,-12.9", None, "#e0584f", 0.5))
    return group(out)


# Long signs: batons and swords -----------------------------------------------

def _offset(points, acc, s_from, s_to, half_width, side, steps=None):
    """Points along the strand from s_from to s_to, pushed sideways."""
    n = steps or max(2, int(abs(s_to - s_from) / 1.5) + 1)
    out = []
    for i in range(n + 1):
        s = s_from + (s_to - s_from) * i / n
        p, d = at(points, acc, s)
        w = half_width(s) if callable(half_width) else half_width
        out.append((p[0] - d[1] * w * side, p[1] + d[0] * w * side))
    return out


class Strand:
    """Something long drawn along a polyline; it can draw just a piece of itself."""

    def __init__(self, points):
        self.points = points
        self.acc = cumulative(points)
        self.length = self.acc[-1]

    def draw(self, doc):
        return self.piece(doc, 0, self.length, ends=True)

    def piece(self, doc, s0, s1, ends=False):
        raise NotImplementedError


class Baton(Strand):
    """A long straight staff with cut knots, ringed and capped at both ends."""

    WOOD = "#3f8a2c"
    LIGHT = "#a6dc72"
    SHADE = "#214d16"
    KNOT = "#8a5322"

    def __init__(self, p0, p1, half_width=3.1, knots=5, seed=0):
        super().__init__([p0, p1])
        self.hw = half_width
        self.knots = [(self.length * (i + 1) / (knots + 1), 1 if (i + seed) % 2 else -1) for i in range(knots)]

    def piece(self, doc, s0, s1, ends=False):
        hw = self.hw
        out = []
        left = _offset(self.points, self.acc, s0, s1, hw, 1, 1)
        right = _offset(self.points, self.acc, s0, s1, hw, -1, 1)
        body = left + right[::-1]
        if ends:
            out.append(polygon(body, self.WOOD, INK, 0.7))
        else:
            out.append(polygon(body, self.WOOD))
            out.append(polyline(left, INK, 0.7))
            out.append(polyline(right, INK, 0.7))
        out.append(polyline(_offset(self.points, self.acc, s0, s1, hw * 0.38, -1, 1), self.LIGHT, hw * 0.5))
        out.append(polyline(_offset(self.points, self.acc, s0, s1, hw * 0.62, 1, 1), self.SHADE, hw * 0.35))
        for s, side in self.knots:
            if s0 - 1e-6 <= s <= s1 + 1e-6:
                out.append(self._knot(s, side))
        if ends:
            out.append(self._cap(0, 1))
            out.append(self._cap(self.length, -1))
        return group(out)

    def _knot(self, s, side):
        """A cut-off twig on one side, with a growth ring across the staff."""
        (x, y), d = at(self.points, self.acc, s)
        ang = math.degrees(math.atan2(d[1], d[0]))
        hw = self.hw
        stub = path("M-1.9,0 C-1.4,%s 1.4,%s 1.9,0 Z" % (num(-hw * 0.9), num(-hw * 0.9)), self.KNOT, INK, 0.5)
        ring = path("M-0.2,%s L-0.2,%s" % (num(-hw), num(hw)), None, self.SHADE, 0.6)
        flip = " scale(1 -1)" if side < 0 else ""
        return group([stub], "translate(%s %s) rotate(%s) translate(0 %s)%s" % (
            num(x), num(y), num(ang), num(-hw * side * 0.95), flip)) + group(
            [ring], "translate(%s %s) rotate(%s)" % (num(x), num(y), num(ang)))

    def _cap(self, s, inward):
        (x, y), d = at(self.points, self.acc, s)
        ang = math.degrees(math.atan2(d[1], d[0]))
        hw = self.hw
        parts = [
            rect(inward * 2.2 - 1.3 if inward > 0 else -2.2 - 1.3, -hw - 0.5, 2.6, 2 * hw + 1, fill=RED, stroke=INK, sw=0.5),
            ellipse(0, 0, 2.2, hw * 1.05, GOLD, INK, 0.6),
            ellipse(-0.5 * inward, -hw * 0.3, 0.8, hw * 0.35, GOLD_LIGHT),
        ]
        return group(parts, "translate(%s %s) rotate(%s)" % (num(x), num(y), num(ang)))


class Sword(Strand):
    """A blade from the hilt (first point) to the tip, curved or straight."""

    BLADE = "#8aa6c6"
    EDGE = "#4f6e90"
    SHINE = "#eef5fb"
    STEEL_INK = "#16202e"

    def __init__(self, points, half_width=2.9, guard=6, ornate=False):
        super().__init__(points)
        self.hw = half_width
        self.guard = guard
        self.ornate = ornate

    def _width(self, s):
        L = self.length
        taper = L * 0.22
        if s < L - taper:
            return self.hw * (1 - 0.15 * s / L)
        u = (L - s) / taper
        return self.hw * (1 - 0.15 * (L - taper) / L) * math.sqrt(max(u, 0))

    def piece(self, doc, s0, s1, ends=False):
        out = []
        left = _offset(self.points, self.acc, s0, s1, self._width, 1)
        right = _offset(self.points, self.acc, s0, s1, self._width, -1)
        if ends:
            out.append(polygon(left + right[::-1], self.BLADE, self.STEEL_INK, 0.6))
        else:
            out.append(polygon(left + right[::-1], self.BLADE))
            out.append(polyline(left, self.STEEL_INK, 0.6))
            out.append(polyline(right, self.STEEL_INK, 0.6))
        a, b = max(s0, 1.0), min(s1, self.length * 0.8)
        if b > a:
            out.append(polyline(_offset(self.points, self.acc, a, b, lambda s: self._width(s) * 0.45, -1),
                                self.EDGE, self.hw * 0.45))
            out.append(polyline(_offset(self.points, self.acc, a, b, 0, 1), self.SHINE, self.hw * 0.45))
        if ends:
            out.append(self.hilt())
        return group(out)

    def hilt(self):
        (x, y), d = at(self.points, self.acc, 0)
        ang = math.degrees(math.atan2(d[1], d[0]))
        g = self.guard
        grip = 7.5 if not self.ornate else 9
        parts = [
            # Grip, pommel, then the cross-guard with curled ends.
            rect(-grip, -1.45, grip, 2.9, fill="#8e1f17", stroke=INK, sw=0.5),
            path("M-%s,-1.45 L-%s,1.45 M-%s,-1.45 L-%s,1.45" % (num(grip * 0.35), num(grip * 0.55),
                                                                   num(grip * 0.7), num(grip * 0.9)),
                 None, "#e6a23a", 0.5),
            circle(-grip - 1.9, 0, 2.3, GOLD, INK, 0.55),
            circle(-grip - 2.4, -0.6, 0.7, GOLD_LIGHT),
            path("M-1.4,-%s C-0.4,-%s 1.4,-%s 1.4,0 C1.4,%s -0.4,%s -1.4,%s C-0.2,%s 0,%s 0,0 C0,-%s -0.2,-%s -1.4,-%s Z"
                 % (num(g), num(g * 0.55), num(g * 0.3), num(g * 0.3), num(g * 0.55), num(g),
                    num(g * 0.6), num(g * 0.3), num(g * 0.3), num(g * 0.6), num(g)),
                 GOLD, INK, 0.55),
            circle(-1.4, -g, 1.25, GOLD, INK, 0.5),
            circle(-1.4, g, 1.25, GOLD, INK, 0.5),
        ]
        if self.ornate:
            parts.append(circle(0.6, 0, 1.2, RED, INK, 0.4))
        return group(parts, "translate(%s %s) rotate(%s)" % (num(x), num(y), num(ang)))


def curved_sword(base, tip, bulge, **kw):
    """A sword whose blade bows sideways by `bulge` (negative: to the left)."""
    mid = ((base[0] + tip[0]) / 2 + 2 * bulge, (base[1] + tip[1]) / 2)
    return Sword(quad_points(base, mid, tip, 48), **kw)


def straight_sword(base, tip, **kw):
    pts = [(base[0] + (tip[0] - base[0]) * i / 20, base[1] + (tip[1] - base[1]) * i / 20) for i in range(21)]
    return Sword(pts, **kw)


def weave(doc, family_a, family_b, on_top=()):
    """Two families of strands crossing each other, alternating over and under."""
    crossings = []  # (ia, ib, s_a, s_b)
    for ia, a in enumerate(family_a):
        for ib, b in enumerate(family_b):
            for sa, sb, _ in intersections(a.points, b.points):
                crossings.append((ia, ib, sa, sb))
    # Along every strand consecutive crossings swap over and under.
    neighbours = {i: [] for i in range(len(crossings))}
    for fam, key in ((0, 2), (1, 3)):
        by_strand = {}
        for i, c in enumerate(crossings):
            by_strand.setdefault(c[fam], []).append(i)
        for idx in by_strand.values():
            idx.sort(key=lambda i: crossings[i][key])
            for u, v in zip(idx, idx[1:]):
                neighbours[u].append(v)
                neighbours[v].append(u)
    a_over = {}
    for start in range(len(crossings)):
        if start in a_over:
            continue
        c = crossings[start]
        a_over[start] = (c[0] + c[1]) % 2 == 0
        queue = [start]
        while queue:
            u = queue.pop()
            for v in neighbours[u]:
                if v not in a_over:
                    a_over[v] = not a_over[u]
                    queue.append(v)
    out = [s.draw(doc) for s in family_a] + [s.draw(doc) for s in family_b]
    for i, (ia, ib, sa, sb) in enumerate(crossings):
        if not a_over[i]:
            continue
        strand = family_a[ia]
        others = sorted(c[2] for c in crossings if c[0] == ia)
        gap = min([abs(sa - o) for o in others if abs(sa - o) > 1e-6] + [20.0])
        half = min(7.0, gap * 0.45)
        out.append(strand.piece(doc, max(0.0, sa - half), min(strand.length, sa + half)))
    out += [s.draw(doc) for s in on_top]
    return group(out)

"""Small helpers for writing plain SVG by hand: numbers, paths, groups, gradients.

Everything the game shows is built from these, so the output stays simple enough
for Qt's SVG renderer (no patterns, filters, clip paths, fonts or images).
"""

import math


def num(v):
    """A number written short: at most two decimals, no trailing zeros."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def attrs(fill=None, stroke=None, sw=None, extra=""):
    out = []
    out.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        out.append('stroke="%s"' % stroke)
        out.append('stroke-width="%s"' % num(sw if sw is not None else 1))
        out.append('stroke-linejoin="round" stroke-linecap="round"')
    if extra:
        out.append(extra)
    return " ".join(out)


def path(d, fill=None, stroke=None, sw=None, extra=""):
    return '<path d="%s" %s/>' % (d, attrs(fill, stroke, sw, extra))


def circle(cx, cy, r, fill=None, stroke=None, sw=None, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (num(cx), num(cy), num(r), attrs(fill, stroke, sw, extra))


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        num(cx), num(cy), num(rx), num(ry), attrs(fill, stroke, sw, extra))


def rect(x, y, w, h, rx=0, fill=None, stroke=None, sw=None, extra=""):
    r = ' rx="%s" ry="%s"' % (num(rx), num(rx)) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        num(x), num(y), num(w), num(h), r, attrs(fill, stroke, sw, extra))


def polygon(points, fill=None, stroke=None, sw=None, extra=""):
    return '<polygon points="%s" %s/>' % (pts(points), attrs(fill, stroke, sw, extra))


def polyline(points, stroke, sw, extra=""):
    return '<polyline points="%s" %s/>' % (pts(points), attrs(None, stroke, sw, extra))


def poly_d(points, closed=True):
    """Path data through the points, as straight segments."""
    d = "M" + " L".join("%s,%s" % (num(x), num(y)) for x, y in points)
    return d + (" Z" if closed else "")


def group(children, transform=None, extra=""):
    t = ' transform="%s"' % transform if transform else ""
    e = " " + extra if extra else ""
    body = "\n".join(c for c in children if c)
    return "<g%s%s>\n%s\n</g>" % (t, e, body)


def place(children, x, y, scale=1.0, rotate=0.0, flip=False):
    """Children drawn around their own origin, put at (x, y)."""
    t = "translate(%s %s)" % (num(x), num(y))
    if rotate:
        t += " rotate(%s)" % num(rotate)
    if flip:
        t += " scale(%s %s)" % (num(-scale), num(scale))
    elif scale != 1.0:
        t += " scale(%s)" % num(scale)
    return group(children, t)


def rotate180(children, cx, cy):
    return group(children, "rotate(180 %s %s)" % (num(cx), num(cy)))


class Doc:
    """One SVG file: its size, shared gradients and body."""

    def __init__(self, width, height, title=""):
        self.width = width
        self.height = height
        self.title = title
        self.defs = {}
        self.body = []

    def linear(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        if gid not in self.defs:
            units = ' gradientUnits="userSpaceOnUse"' if user else ""
            self.defs[gid] = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
                gid, num(x1), num(y1), num(x2), num(y2), units, _stops(stops))
        return "url(#%s)" % gid

    def radial(self, gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        if gid not in self.defs:
            units = ' gradientUnits="userSpaceOnUse"' if user else ""
            focus = ""
            if fx is not None:
                focus = ' fx="%s" fy="%s"' % (num(fx), num(fy))
            self.defs[gid] = '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
                gid, num(cx), num(cy), num(r), focus, units, _stops(stops))
        return "url(#%s)" % gid

    def add(self, *items):
        for item in items:
            if isinstance(item, (list, tuple)):
                self.add(*item)
            elif item:
                self.body.append(item)

    def text(self):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                % (num(self.width), num(self.height), num(self.width), num(self.height)))
        out = [head]
        if self.title:
            out.append("<title>%s</title>\n" % self.title)
        if self.defs:
            out.append("<defs>\n" + "\n".join(self.defs[k] for k in sorted(self.defs)) + "\n</defs>\n")
        out.append("\n".join(self.body))
        out.append("\n</svg>\n")
        return "".join(out)


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append('<stop offset="%s" stop-color="%s"/>' % (num(s[0]), s[1]))
        else:
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(s[0]), s[1], num(s[2])))
    return "".join(out)


def segment_in_box(p, d, box):
    """The part of the line through p along d that lies in box (x0, y0, x1, y1), or None."""
    x0, y0, x1, y1 = box
    lo, hi = -1e9, 1e9
    for pc, dc, a, b in ((p[0], d[0], x0, x1), (p[1], d[1], y0, y1)):
        if abs(dc) < 1e-12:
            if not a <= pc <= b:
                return None
            continue
        t0, t1 = (a - pc) / dc, (b - pc) / dc
        lo, hi = max(lo, min(t0, t1)), min(hi, max(t0, t1))
    if hi <= lo:
        return None
    return (p[0] + d[0] * lo, p[1] + d[1] * lo), (p[0] + d[0] * hi, p[1] + d[1] * hi)


# Geometry along a polyline, used by the long suit signs (batons, swords).

def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def quad_points(p0, c, p1, n=40):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0],
                    u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1]))
    return out


def cumulative(points):
    acc = [0.0]
    for a, b in zip(points, points[1:]):
        acc.append(acc[-1] + math.dist(a, b))
    return acc


def at(points, acc, s):
    """Point and unit direction at arc length s along the polyline."""
    s = max(0.0, min(acc[-1], s))
    for i in range(1, len(points)):
        if acc[i] >= s or i == len(points) - 1:
            seg = acc[i] - acc[i - 1] or 1e-9
            t = (s - acc[i - 1]) / seg
            a, b = points[i - 1], points[i]
            d = (b[0] - a[0], b[1] - a[1])
            n = math.hypot(*d) or 1e-9
            return lerp(a, b, t), (d[0] / n, d[1] / n)
    return points[-1], (0.0, -1.0)


def intersections(pa, pb):
    """Crossings of two polylines as (s_a, s_b, point), s being arc lengths."""
    acc_a, acc_b = cumulative(pa), cumulative(pb)
    out = []
    for i in range(len(pa) - 1):
        a0, a1 = pa[i], pa[i + 1]
        for j in range(len(pb) - 1):
            b0, b1 = pb[j], pb[j + 1]
            r = (a1[0] - a0[0], a1[1] - a0[1])
            s = (b1[0] - b0[0], b1[1] - b0[1])
            den = r[0] * s[1] - r[1] * s[0]
            if abs(den) < 1e-12:
                continue
            qp = (b0[0] - a0[0], b0[1] - a0[1])
            t = (qp[0] * s[1] - qp[1] * s[0]) / den
            u = (qp[0] * r[1] - qp[1] * r[0]) / den
            if 0 <= t < 1 and 0 <= u < 1:
                p = (a0[0] + r[0] * t, a0[1] + r[1] * t)
                out.append((acc_a[i] + t * math.dist(a0, a1), acc_b[j] + u * math.dist(b0, b1), p))
    return out

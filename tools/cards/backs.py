"""The card back: a dark red lattice in a white border, upright and lying down."""

import math

from signs import GOLD, GOLD_DARK, GOLD_LIGHT, INK, petal
from svg import Doc, circle, ellipse, group, num, path, rect, segment_in_box

W, H = 100, 186
FIELD = "#7c1119"
LATTICE = "#c0424a"


def design():
    """The upright back, 100 x 186."""
    box = (7, 7, W - 7, H - 7)
    out = [rect(0.5, 0.5, W - 1, H - 1, 6, fill="#ffffff", stroke="#3b3b3b", sw=1),
           rect(box[0], box[1], box[2] - box[0], box[3] - box[1], 3, fill=FIELD)]
    # Two sets of diagonal lines make the lattice; dots sit where they cross.
    step = 9.0
    lines = []
    for sign in (1, -1):
        d = (1 / math.sqrt(2), sign / math.sqrt(2))
        for k in range(-30, 31):
            p = (W / 2 + k * step * math.sqrt(2) / 2 * 2, H / 2)
            seg = segment_in_box(p, d, box)
            if seg:
                (ax, ay), (bx, by) = seg
                lines.append("M%s,%s L%s,%s" % (num(ax), num(ay), num(bx), num(by)))
    out.append(path(" ".join(lines), None, LATTICE, 1.3))
    dots = []
    for i in range(-12, 13):
        for j in range(-24, 25):
            x, y = W / 2 + i * step, H / 2 + j * step
            if (i + j) % 2 == 0 and box[0] + 2 < x < box[2] - 2 and box[1] + 2 < y < box[3] - 2:
                dots.append(circle(x, y, 1.1, GOLD))
    out.append(group(dots))
    out.append(rect(box[0] + 2.5, box[1] + 2.5, box[2] - box[0] - 5, box[3] - box[1] - 5, 2,
                    stroke=GOLD, sw=1.2))
    out.append(rect(box[0], box[1], box[2] - box[0], box[3] - box[1], 3, stroke=INK, sw=0.8))
    # A medallion in the middle: a gold-ringed oval with a rosette.
    cx, cy = W / 2, H / 2
    out.append(ellipse(cx, cy, 22, 30, FIELD, GOLD, 2.2))
    out.append(ellipse(cx, cy, 18.5, 26.5, None, GOLD_LIGHT, 0.7))
    for i in range(8):
        out.append(group([petal(13 if i % 2 == 0 else 9, 3.6 if i % 2 == 0 else 2.6, i * 45,
                                GOLD if i % 2 == 0 else GOLD_LIGHT, GOLD_DARK, 0.5, start=2.5)],
                         "translate(%s %s) scale(1 1.3)" % (num(cx), num(cy))))
    out.append(circle(cx, cy, 3.6, "#ffffff", GOLD_DARK, 0.8))
    out.append(circle(cx, cy, 1.6, FIELD))
    return group(out)


def vertical():
    doc = Doc(W, H, "card back, upright")
    doc.add(design())
    return doc.text()


def horizontal():
    doc = Doc(H, W, "card back, lying down")
    doc.add(group([design()], "translate(%s 0) rotate(90)" % num(H)))
    return doc.text()

"""The table's other pictures: the partner panel, the title, the capture light and the icon."""

import lettering
from backs import FIELD, LATTICE
from signs import GOLD, INK, coin
from svg import Doc, circle, group, num, path, place, rect, segment_in_box

TABLE_GREEN = "#007000"
YELLOW = "#ffd800"
NAME = "Velmora"


def partner_backdrop():
    w, h = 571, 323
    doc = Doc(w, h, "partner panel")
    doc.add(rect(0, 0, w, h, fill=TABLE_GREEN),
            rect(0, 0, w, h, 26, fill="#000000"),
            lettering.strokes(NAME, 24, 10, 30, YELLOW, 3.8, spacing=1.4))
    return doc.text()


def mini_card(doc, x, y, angle, face):
    """A small card, 34 x 60, for the title and the icon."""
    w, h = 34, 60
    parts = [rect(-w / 2, -h / 2, w, h, 4, fill="#ffffff", stroke=INK, sw=1.2)]
    if face:
        parts.append(place([coin(doc, ornate=True)], 0, 0, 1.35))
    else:
        parts.append(rect(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6, 2, fill=FIELD))
        box = (-w / 2 + 3, -h / 2 + 3, w / 2 - 3, h / 2 - 3)
        lattice = []
        for sign in (1, -1):
            for k in range(-12, 13):
                seg = segment_in_box((k * 6.0, 0), (0.45, sign * 0.89), box)
                if seg:
                    (ax, ay), (bx, by) = seg
                    lattice.append("M%s,%s L%s,%s" % (num(ax), num(ay), num(bx), num(by)))
        parts.append(path(" ".join(lattice), None, LATTICE, 1.2))
        parts.append(rect(-w / 2 + 4.5, -h / 2 + 4.5, w - 9, h - 9, 1.5, stroke=GOLD, sw=1))
    return group(parts, "translate(%s %s) rotate(%s)" % (num(x), num(y), num(angle)))


def title():
    w, h = 240, 70
    doc = Doc(w, h, NAME)
    doc.add(mini_card(doc, 24, 37, -14, False), mini_card(doc, 36, 36, 9, True))
    doc.add(lettering.outlined(NAME, 68, 18, 31, YELLOW, "#3a2300", 4.6, 1.7, spacing=1.3))
    return doc.text()


def capture_marker():
    doc = Doc(10, 10, "capture light")
    glow = doc.radial("glow", [(0, "#ff7a1a", 0.9), (0.55, "#ff5a00", 0.45), (1, "#ff3000", 0)])
    lamp = doc.radial("lamp", [(0, "#fff4c2"), (0.35, "#ffb020"), (0.75, "#f04a0a"), (1, "#9a1a04")],
                      cx=0.42, cy=0.4, r=0.6)
    doc.add(circle(5, 5, 5, glow),
            circle(5, 5, 3.3, lamp, "#5a0e02", 0.5),
            circle(4.2, 4.1, 0.9, "#ffffff", extra='fill-opacity="0.8"'))
    return doc.text()


def icon():
    doc = Doc(256, 256, NAME)
    felt = doc.radial("felt", [(0, "#1a9a2a"), (1, "#005a00")], cx=0.45, cy=0.4, r=0.7)
    doc.add(rect(8, 8, 240, 240, 44, fill=felt, stroke="#003800", sw=6))
    doc.add(group([mini_card(doc, 0, 0, -16, False)], "translate(98 132) scale(2.9)"),
            group([mini_card(doc, 0, 0, 12, True)], "translate(156 124) scale(2.9)"))
    return doc.text()


def all_pictures():
    return {
        "partner-backdrop.svg": partner_backdrop(),
        "title.svg": title(),
        "capture-marker.svg": capture_marker(),
        "icon.svg": icon(),
    }

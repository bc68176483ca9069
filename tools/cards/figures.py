"""The three court figures: the jack standing, the knight on his horse, the king.

Each is a full-length figure in flat colours with black outlines, holding its
suit's sign. The suit also picks the colours of the clothes, so the twelve
cards differ at a glance. Coordinates are the card's own (100 x 186).
"""

import math

from signs import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, Baton, coin, cup, curved_sword, straight_sword)
from svg import circle, ellipse, group, num, path, place, poly_d, rect

SKIN = "#f6d2b0"
SKIN_SHADE = "#e2a98a"
WHITE = "#fbfaf5"
RED = "#d2281f"
BLUE = "#2458b0"
YELLOW = "#f4c51c"
GREEN = "#2e8a34"
BLACK = "#1d1a18"

# Clothes by suit: tunic or robe, cloak or mantle, hose, hat, hair.
PALETTES = {
    1: dict(tunic=RED, cloak=BLUE, hose=(YELLOW, RED), hat=BLUE, hair="#e0a53a", trim=YELLOW, frame=RED),
    2: dict(tunic=BLUE, cloak=RED, hose=(RED, YELLOW), hat=RED, hair="#8a5320", trim=YELLOW, frame=BLUE),
    3: dict(tunic=GREEN, cloak=RED, hose=(YELLOW, GREEN), hat=RED, hair="#5b3715", trim=YELLOW, frame=GREEN),
    4: dict(tunic=YELLOW, cloak=BLUE, hose=(BLUE, RED), hat=GREEN, hair="#b5702a", trim=RED, frame=BLACK),
}

OUT = 0.8  # outline width


def limb(points, width, colour, outline=OUT):
    """An arm or a leg: a thick round-ended stroke with a dark rim."""
    d = poly_d(points, closed=False)
    return group([
        path(d, None, INK, width + 2 * outline),
        path(d, None, colour, width),
    ])


def shape(d, fill, sw=OUT):
    return path(d, fill, INK, sw)


def hand(x, y, r=2.9):
    return circle(x, y, r, SKIN, INK, 0.6)


def face(cx, cy, beard=None, young=True):
    """An oval face seen from the front, with simple features."""
    out = [ellipse(cx, cy, 7.2, 8.8, SKIN, INK, OUT)]
    out.append(path("M%s,%s q1.6,-1.2 3.2,0 M%s,%s q1.6,-1.2 3.2,0" % (
        num(cx - 5), num(cy - 2.6), num(cx + 1.8), num(cy - 2.6)), None, INK, 0.6))
    out.append(circle(cx - 3.2, cy - 0.7, 0.8, INK))
    out.append(circle(cx + 3.2, cy - 0.7, 0.8, INK))
    out.append(path("M%s,%s q-1.2,3 0.6,3.6" % (num(cx), num(cy)), None, SKIN_SHADE, 0.7))
    if young:
        out.append(circle(cx - 4.3, cy + 2.6, 1.3, "#f3a38a"))
        out.append(circle(cx + 4.3, cy + 2.6, 1.3, "#f3a38a"))
    if beard:
        out.append(path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            num(cx - 7), num(cy + 0.5),
            num(cx - 7.5), num(cy + 9), num(cx - 3), num(cy + 13.5), num(cx), num(cy + 14.5),
            num(cx + 3), num(cy + 13.5), num(cx + 7.5), num(cy + 9), num(cx + 7), num(cy + 0.5),
            num(cx + 4), num(cy + 5.5), num(cx - 4), num(cy + 5.5), num(cx - 7), num(cy + 0.5)),
            beard, INK, OUT))
        out.append(path("M%s,%s q3,-2.2 4.5,0.2 q1.5,-2.4 4.5,-0.2" % (num(cx - 4.5), num(cy + 4.4)),
                        beard, INK, 0.6))
        out.append(path("M%s,%s q1.4,0.8 2.8,0" % (num(cx - 1.4), num(cy + 6.6)), None, "#b02020", 0.9))
    else:
        out.append(path("M%s,%s q1.6,1.2 3.2,0" % (num(cx - 1.6), num(cy + 4.8)), None, "#b02020", 0.9))
    return group(out)


def ground(y=171, colour="#8bc34a"):
    return group([
        path("M14,%s C30,%s 70,%s 86,%s L86,%s L14,%s Z" % (y, y - 4, y - 4, y, y + 6, y + 6), colour, INK, OUT),
        path("M22,%s l2,-3 l1,3 M70,%s l2,-3 l1,3 M46,%s l1.5,-2.5 l1,2.5" % (y + 1, y + 1, y - 1.4),
             None, "#4f7a22", 0.6),
    ])


# What the figures hold ------------------------------------------------------

def held_round(doc, suit, x, y, scale=1.0):
    """A coin or a cup, resting in a hand at (x, y)."""
    if suit == 1:
        return place([coin(doc)], x, y - 8 * scale, 0.95 * scale)
    return place([cup(doc)], x, y - 12 * scale, 0.8 * scale)


def held_long(doc, suit, grip, top, bottom=None):
    """A baton or a sword gripped at `grip`, pointing towards `top`."""
    if suit == 3:
        start = bottom or (grip[0] - (top[0] - grip[0]) * 0.6, grip[1] + (grip[1] - top[1]) * 0.6)
        return Baton(start, top, half_width=2.9, knots=4).draw(doc)
    # A sword: the hilt just below the hand, the blade up through it.
    dx, dy = top[0] - grip[0], top[1] - grip[1]
    n = math.hypot(dx, dy)
    base = (grip[0] - dx / n * 1.5, grip[1] - dy / n * 1.5)
    if suit == 4:
        return curved_sword(base, top, 3.5, half_width=2.8, guard=5.6).draw(doc)
    return straight_sword(base, top, half_width=2.8, guard=5.6).draw(doc)


def sign_in_hand(doc, suit, grip, round_at, tip, butt):
    """The suit sign held in the right hand at `grip`: a coin or cup resting on it
    at `round_at`, or a baton or sword pointing at tip[0] (swords) or tip[1]."""
    if suit in (1, 2):
        return [held_round(doc, suit, *round_at, 1.5), hand(grip[0], round_at[1] + 1)]
    return [held_long(doc, suit, grip, tip[0] if suit == 4 else tip[1], butt), hand(*grip)]


def frame(colour, value):
    """The thin frame of a court card, with boxes for the corner numbers."""
    w, h = (19.2 if value == 10 else 14.6), 22
    return group([
        rect(4, 4, 92, 178, 3, stroke=colour, sw=1.2),
        rect(2.2, 2.2, w, h, 2.5, fill="#ffffff", stroke=colour, sw=1.2),
        rect(100 - 2.2 - w, 186 - 2.2 - h, w, h, 2.5, fill="#ffffff", stroke=colour, sw=1.2),
    ])


# The jack ------------------------------------------------------------------

def jack(doc, suit):
    p = PALETTES[suit]
    out = [frame(p["frame"], 8), ground(166)]
    # Cloak hanging behind the shoulders.
    out.append(shape("M36,52 C28,72 24,100 25,128 C30,131 34,130 37,126 L63,126 C66,130 70,131 75,128 "
                     "C76,100 72,72 64,52 Z", p["cloak"]))
    # Legs in parti-coloured hose, and pointed shoes.
    out.append(limb([(44.5, 112), (43, 136), (42.5, 158)], 7.2, p["hose"][0]))
    out.append(limb([(55.5, 112), (57, 136), (57.5, 158)], 7.2, p["hose"][1]))
    out.append(shape("M46,156 L46,163 L31,163 C33,160 36,158 39,156 Z", BLACK))
    out.append(shape("M54,156 L54,163 L69,163 C67,160 64,158 61,156 Z", BLACK))
    # Tunic: fitted doublet flaring into a skirt, with a belt.
    out.append(shape("M37,51 L63,51 C65,64 63,80 61,91 C66,99 70,108 72,117 C60,121 40,121 28,117 "
                     "C30,108 34,99 39,91 C37,80 35,64 37,51 Z", p["tunic"]))
    out.append(path("M50,55 L50,91 M41,96 C40,104 38,110 37,118 M59,96 C60,104 62,110 63,118",
                    None, INK, 0.6))
    for y in (60, 68, 76, 84):
        out.append(circle(50, y, 1, p["trim"], INK, 0.4))
    out.append(shape("M38.5,89 L61.5,89 L62,94 L38,94 Z", p["trim"]))
    out.append(rect(47.5, 88.6, 5, 5.8, 0.8, fill=GOLD_LIGHT, stroke=INK, sw=0.5))
    out.append(path("M29,115 C40,119 60,119 71,115", None, p["trim"], 1.6))
    # Arms: the left hand on the hip, the right one holding the sign.
    out.append(limb([(38, 55), (30, 74), (37, 90)], 7.5, p["tunic"]))
    out.append(limb([(37, 55), (33, 62)], 9.5, p["cloak"]))
    out.append(hand(38, 90))
    out.append(limb([(62, 55), (70, 74), (74, 64)], 7.5, p["tunic"]))
    out.append(limb([(63, 55), (67, 62)], 9.5, p["cloak"]))
    # Collar, head, hair and a feathered cap.
    out.append(rect(46.5, 42, 7, 9, fill=SKIN, stroke=INK, sw=OUT))
    out.append(shape("M40,51 C44,48 56,48 60,51 C56,55 44,55 40,51 Z", WHITE))
    out.append(shape("M41.5,28 C38,36 39,44 42,47 L47,43 L53,43 L58,47 C61,44 62,36 58.5,28 Z", p["hair"]))
    out.append(face(50, 35))
    out.append(shape("M39,27 C40,20 60,20 61,27 C56,29 44,29 39,27 Z", p["hat"]))
    out.append(ellipse(50, 27.2, 12.5, 2.6, p["hat"], INK, OUT))
    out.append(shape("M55,24 C60,14 68,10 75,11 C70,13 66,16 64,20 C68,18 71,18 73,19 C67,21 61,24 57,26 Z",
                     WHITE))
    out.append(circle(55.5, 24.5, 1.6, p["trim"], INK, 0.5))
    # The suit sign.
    out += sign_in_hand(doc, suit, (74, 64), (74.5, 62), ((79, 18), (77, 16)), (71, 166))
    return group(out)



# The king -------------------------------------------------------------------

def ermine(d):
    """White fur with black tails."""
    return shape(d, WHITE)


def tails(points):
    return group([path("M%s,%s l-0.8,2.4 l0.8,-0.7 l0.8,0.7 Z" % (num(x), num(y)), BLACK, BLACK, 0.5)
                  for x, y in points])


def crown(cx, top, colour=GOLD):
    out = [shape("M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" % (
        num(cx - 9), num(top + 12), num(cx - 10), num(top + 3), num(cx - 5.5), num(top + 7.5), num(cx - 3),
        num(top), num(cx), num(top + 5.5), num(cx + 3), num(top), num(cx + 5.5), num(top + 7.5),
        num(cx + 10), num(top + 3), num(cx + 9), num(top + 12)), colour)]
    out.append(rect(cx - 9.6, top + 9, 19.2, 3.6, 0.8, fill=colour, stroke=INK, sw=0.6))
    for x, c in ((-5.5, RED), (0, BLUE), (5.5, GREEN)):
        out.append(circle(cx + x, top + 10.8, 1.1, c, INK, 0.3))
    for x, y in ((-10, 3), (-3, 0), (3, 0), (10, 3)):
        out.append(circle(cx + x, top + y, 1.2, GOLD_LIGHT, INK, 0.5))
    return group(out)


def king(doc, suit):
    p = PALETTES[suit]
    robe, mantle = p["tunic"], p["cloak"]
    out = [frame(p["frame"], 10), ground(166)]
    # Shoes under the hem, the long robe, and the mantle open over it.
    out.append(shape("M37,160 L46,160 L46,166 L33,166 C34,163 35,161 37,160 Z", BLACK))
    out.append(shape("M54,160 L63,160 C65,161 66,163 67,166 L54,166 Z", BLACK))
    out.append(shape("M39,56 L61,56 C64,90 67,128 70,162 L30,162 C33,128 36,90 39,56 Z", robe))
    out.append(path("M50,96 L50,161", None, p["trim"], 2.2))
    out.append(path("M31,157 L69,157", None, p["trim"], 2.2))
    out.append(shape("M37,55 C30,86 24,128 19,164 L35,164 C38,130 41,96 43,58 Z", mantle))
    out.append(shape("M63,55 C70,86 76,128 81,164 L65,164 C62,130 59,96 57,58 Z", mantle))
    out.append(ermine("M43,58 C41,96 38,130 35,164 L39.5,164 C42,130 44.5,96 46,60 Z"))
    out.append(ermine("M57,58 C59,96 62,130 65,164 L60.5,164 C58,130 55.5,96 54,60 Z"))
    out.append(tails([(42.5, 75), (41.5, 95), (40, 115), (38.5, 135), (37.5, 152),
                      (57.5, 75), (58.5, 95), (60, 115), (61.5, 135), (62.5, 152)]))
    out.append(shape("M41,92 L59,92 L59.5,97 L40.5,97 Z", p["trim"]))
    # Arms in the robe's sleeves; fur cuffs.
    out.append(limb([(39, 58), (33, 78), (44, 84)], 8, mantle))
    out.append(hand(46.5, 84.5))
    out.append(limb([(61, 58), (68, 78), (73, 68)], 8, mantle))
    # Ermine cape over the shoulders.
    out.append(ermine("M35,58 C36,50 42,47 50,47 C58,47 64,50 65,58 C60,64 40,64 35,58 Z"))
    out.append(tails([(40, 55), (45, 59), (50, 60), (55, 59), (60, 55)]))
    # Head: long hair, beard, crown.
    beard = {1: "#8a5320", 2: "#d9d4cc", 3: "#5b3715", 4: "#b5702a"}[suit]
    out.append(shape("M41.5,30 C38.5,38 39,46 41.5,50 L58.5,50 C61,46 61.5,38 58.5,30 Z", beard))
    out.append(face(50, 36, beard=beard, young=False))
    out.append(crown(50, 17))
    # The suit sign in the right hand.
    out += sign_in_hand(doc, suit, (75, 67), (75, 66), ((80, 20), (77, 22)), (73, 112))
    return group(out)



# The knight -------------------------------------------------------------------

HORSES = {
    1: ("#f4efe4", "#d8c9a0"),   # white, with a cream mane
    2: ("#a85a2a", "#3a2316"),   # bay, black mane
    3: ("#cfc9bf", "#6e6860"),   # grey
    4: ("#7a4522", "#2a1a10"),   # dark brown
}


def horse(suit, cloth, trim):
    coat, mane = HORSES[suit]
    out = []
    # Far legs first, then the tail, the body and the near legs.
    out.append(limb([(31, 136), (25, 152), (27, 167)], 5.6, coat))
    out.append(limb([(62, 134), (72, 144), (70, 153)], 5.4, coat))
    out.append(shape("M21,117 C12,122 10,138 13,152 C15,146 17,140 19,137 C18,146 19,152 22,156 "
                     "C22,146 23,134 25,124 Z", mane))
    out.append(shape("M78.6,88.6 L77.6,82.8 L81.2,86.4 Z", coat))
    out.append(shape("M70,116 C72,110 74,104 76,101 C79,106 83,110 87,112.5 C90,113.8 93.6,111 92.4,107 "
                     "C90,101 87,95 84.6,90 L83.6,83.2 L80,88.4 C72,91 64,99 58,109 "
                     "C50,110.5 38,110.5 30,111.5 C22,112.5 18,120 19,128 C20,135 24,140 31,141 "
                     "L41,141 C50,143 58,142 64,139 C70,136 72,126 70,116 Z", coat))
    out.append(limb([(37, 137), (35, 152), (38, 167)], 5.8, coat))
    out.append(limb([(65, 135), (67, 151), (65, 167)], 5.8, coat))
    for x, y in ((27, 168), (38, 168), (65, 168)):
        out.append(rect(x - 3.6, y - 1.5, 7.2, 3.6, 1, fill=BLACK, stroke=INK, sw=0.5))
    out.append(shape("M68,152 L73,151 L74.5,155 L69,156 Z", BLACK))
    # Mane along the crest, eye, nostril and bridle.
    out.append(shape("M80.6,88.6 C73,91 65,98 58.6,108.4 C60.6,109.6 61.8,108 62,106 C63,104.6 64.8,104.4 65,102.4 "
                     "C66,100.8 67.8,100.8 68.2,99 C69.4,97.4 71.4,97.4 72,95.6 C73.4,94.2 75.4,94.4 76.2,92.8 "
                     "C77.4,91.8 79.4,92 80.6,88.6 Z", mane))
    out.append(path("M80.4,89 C79,87 77.6,86.6 76.2,87.4", None, mane, 2.2))
    out.append(circle(82.6, 96.8, 1.2, INK))
    out.append(circle(89.5, 108, 0.8, INK))
    out.append(path("M80.6,90.4 L86.6,107.6 M85.8,104.4 L91.4,103.6 M80.6,90.4 C79.4,95 79.4,99 80.4,102.6",
                    None, RED, 1.5))
    # Saddle cloth with a scalloped hem.
    hem = "M33,110 L59,109 C61,116 62,124 61,134 "
    for i in range(6):
        x0 = 61 - i * 4.8
        hem += "C%s,%s %s,%s %s,%s " % (num(x0 - 0.8), num(137), num(x0 - 4), num(137), num(x0 - 4.8), num(134))
    hem += "C31,124 31,116 33,110 Z"
    out.append(shape(hem, cloth))
    out.append(path("M33.5,129.5 L60.5,129.5", None, trim, 1.5))
    return group(out)


def knight(doc, suit):
    p = PALETTES[suit]
    out = [frame(p["frame"], 9), ground(168)]
    out.append(horse(suit, p["cloak"], p["trim"]))
    # Cloak streaming behind the rider.
    out.append(shape("M41,78 C32,84 26,94 22,106 C28,104 32,104 36,106 C37,98 40,90 45,84 Z", p["cloak"]))
    # Body, then the near leg over the horse's side, boot in the stirrup.
    out.append(shape("M40,78 L56,78 C57,88 57,98 58,106 L38,106 C38,98 39,88 40,78 Z", p["tunic"]))
    out.append(shape("M36,102 L59,102 L62,114 L34,113 Z", p["tunic"]))
    out.append(path("M37,104 L60,104", None, p["trim"], 2))
    out.append(limb([(46, 108), (56, 117), (55, 132)], 6.8, p["hose"][0]))
    out.append(shape("M51.5,130 L58.5,130 L59,136 L62,137.5 L62,139.5 L51,139.5 Z", BLACK))
    out.append(path("M55,117 L55,122", None, INK, 0.6))
    out.append(path("M50,140 L63,140 M56.5,132 L56.5,140", None, GOLD_DARK, 1.1))
    # Reins from the bit to the left hand.
    out.append(path("M88.5,108 C78,110 66,104 55,97", None, RED, 1.2))
    out.append(limb([(42, 81), (45, 94), (54, 96)], 6.4, p["tunic"]))
    out.append(hand(55, 96.5, 2.7))
    # Head with a broad hat and a plume.
    out.append(rect(45.5, 71, 7, 8, fill=SKIN, stroke=INK, sw=OUT))
    out.append(shape("M39,79 C43,76 53,76 57,79 C53,82 43,82 39,79 Z", WHITE))
    out.append(shape("M42,58 C39,64 40,72 42.5,75 L55.5,75 C58,72 59,64 56,58 Z", p["hair"]))
    out.append(face(49, 65))
    out.append(shape("M41,56 C41,45 57,45 57,56 Z", p["hat"]))
    out.append(ellipse(49, 56.5, 13, 3, p["hat"], INK, OUT))
    out.append(path("M41.5,53 C46,54.5 52,54.5 56.5,53", None, p["trim"], 1.8))
    out.append(shape("M52,50 C54,40 60,35 66,36 C62,39 60,42 59,46 C62,44 65,44 67,46 C62,48 57,50 54,53 Z",
                     WHITE))
    # Right arm raised, holding the sign up.
    out.append(limb([(54, 81), (63, 78), (68, 64)], 6.8, p["tunic"]))
    out.append(limb([(54, 81), (57, 80)], 8.6, p["cloak"]))
    out += sign_in_hand(doc, suit, (68.5, 62), (68.5, 60), ((80, 18), (74, 20)), (66, 82))
    # The rider is drawn a little smaller than the rest, so the horse looks its size.
    return group(out[:3] + [group(out[3:], "translate(46 110) scale(0.9) translate(-46 -110)")])


FIGURES = {8: jack, 9: knight, 10: king}

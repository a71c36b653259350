# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Buttons, line markers, cards, the gamble panel and banners."""

import math

from svgkit import (Doc, path, circle, ellipse, rect, group, fmt, smooth_d, poly_d,
                    star_points, arc_pts, lighten, darken, rounded_rect_d, luminance,
                    bgr)
from style import sticker
from glyphs import font, centred_d, text_bbox

INK = "#1c0e04"
GOLD_RIM = [(0, "#fff2b0"), (0.35, "#f2c444"), (0.7, "#b87a10"), (1, "#6a3e02")]

FACES = {  # face colour: (light, mid, dark)
    "blue": ("#6aa0ff", "#2456d0", "#0b1d66"),
    "red": ("#ff7a66", "#d0261e", "#5e0606"),
    "green": ("#6ee07a", "#1f9a34", "#0a4414"),
    "bronze": ("#f0b070", "#a8641e", "#4a2406"),
    "purple": ("#c48af8", "#7a30c8", "#2e0a58"),
    "gold": ("#fff0a0", "#f0b428", "#8a5204"),
    "black": ("#7a7a86", "#2e2e36", "#08080c"),
    "emerald": ("#7af0a0", "#18a050", "#064a20"),
}


def legend(doc, text, cx, cy, size, face="sans-bold", fill_top="#fffbe8",
           fill_bottom="#ffd75a", ink=INK, ow=None, spacing=0.0):
    """A bold legend with a dark outline and a drop shadow, centred on cx, cy."""
    f = font(face)
    d = centred_d(f, text, cx, cy, size, spacing)
    ow = ow if ow is not None else max(1.6, size * 0.16)
    x0, y0, x1, y1 = text_bbox(f, text, size, spacing)
    h = y1 - y0
    g = doc.lin([(0, fill_top), (1, fill_bottom)], 0, cy - h / 2, 0, cy + h / 2)
    return (group(path(d, fill=ink, stroke=ink, sw=ow * 1.9, fop=0.55, sop=0.55),
                  f"translate({fmt(size * 0.05)},{fmt(size * 0.08)})") +
            path(d, fill=ink, stroke=ink, sw=ow * 1.5) + path(d, fill=g))


def button_face(doc, w, h, colour, r=None):
    """A bevelled enamel face with a gold rim filling a w x h box."""
    light, mid, dark = FACES[colour]
    r = r if r is not None else min(7, h * 0.22)
    out = [rect(0, 0, w, h, rx=r, fill=INK)]
    rim = doc.lin(GOLD_RIM, 0, 0, 0, h)
    out.append(rect(1, 1, w - 2, h - 2, rx=r - 0.8, fill=rim))
    b = max(2.6, min(w, h) * 0.075)
    out.append(rect(b - 0.6, b - 0.6, w - 2 * b + 1.2, h - 2 * b + 1.2, rx=max(1, r - b + 0.6),
                    fill=darken(dark, 0.3)))
    face = doc.lin([(0, light), (0.48, mid), (1, dark)], 0, b, 0, h - b)
    out.append(rect(b, b, w - 2 * b, h - 2 * b, rx=max(1, r - b), fill=face))
    # gloss on the upper half
    gl = doc.lin([(0, "#ffffff", 0.5), (1, "#ffffff", 0.04)], 0, b, 0, h * 0.5)
    out.append(path(rounded_rect_d(b + 1.2, b + 0.8, w - 2 * b - 2.4, (h - 2 * b) * 0.44,
                                   max(1, r - b - 0.5)), fill=gl))
    # rivets in the rim corners of larger buttons
    if min(w, h) >= 30:
        for x, y in ((b * 0.55 + 0.4, b * 0.55 + 0.4), (w - b * 0.55 - 0.4, b * 0.55 + 0.4),
                     (b * 0.55 + 0.4, h - b * 0.55 - 0.4), (w - b * 0.55 - 0.4, h - b * 0.55 - 0.4)):
            out.append(circle(x, y, b * 0.26, fill="#fff6c8", stroke="#6a3e02", sw=0.4))
    return "".join(out)


def fitted(face, text, size, room):
    """size, or less where text would be wider than room at it."""
    x0, _, x1, _ = text_bbox(font(face), text, size)
    return size if room is None or x1 - x0 <= room else size * room / (x1 - x0)


def button(name, w, h, colour, lines, size, face="sans-bold", ink=INK,
           fill=("#fffbe8", "#ffd75a"), deco=None, shift=0, room=None):
    """room: the widest a legend may be; a longer one is drawn smaller."""
    doc = Doc(w, h, prefix="b")
    doc.add(button_face(doc, w, h, colour))
    if deco:
        doc.add(deco(doc))
    n = len(lines)
    size = min(fitted(face, t, size, room) for t in lines)
    gap = size * 1.12
    for i, t in enumerate(lines):
        cy = h / 2 + (i - (n - 1) / 2) * gap + shift
        doc.add(legend(doc, t, w / 2, cy, size, face, fill[0], fill[1], ink))
    return doc.svg(name)


# --- suit pips, used on cards, icons and buttons --------------------------------

HEART = ("M50,90 C22,68 4,50 4,29 C4,13 16,4 29,4 C39,4 46,10 50,18 C54,10 61,4 71,4 "
         "C84,4 96,13 96,29 C96,50 78,68 50,90 Z")
DIAMOND = "M50,2 C60,20 74,36 90,50 C74,64 60,80 50,98 C40,80 26,64 10,50 C26,36 40,20 50,2 Z"
SPADE = ("M50,3 C60,22 94,38 94,61 C94,75 84,83 71,83 C63,83 57,79 53,73 C54,83 58,90 66,96 "
         "L34,96 C42,90 46,83 47,73 C43,79 37,83 29,83 C16,83 6,75 6,61 C6,38 40,22 50,3 Z")
CLUB_STEM = "M47,58 C46,76 42,88 33,96 L67,96 C58,88 54,76 53,58 Z"
CLUB_LOBES = ((50, 27, 20.5), (27, 60, 20.5), (73, 60, 20.5), (50, 52, 12))


def suit_shapes(suit):
    """Path data making up a suit pip in a 100 x 100 box."""
    if suit == "hearts":
        return [HEART]
    if suit == "diamonds":
        return [DIAMOND]
    if suit == "spades":
        return [SPADE]
    return [CLUB_STEM] + [smooth_d(arc_pts(x, y, r, r, 0, 360, 12)[:-1]) for x, y, r in CLUB_LOBES]


SUIT_COLOURS = {"hearts": ("#ff6a5a", "#d81e22", "#7a0608"),
                "diamonds": ("#ff6a5a", "#d81e22", "#7a0608"),
                "clubs": ("#6a6a78", "#24242c", "#000000"),
                "spades": ("#6a6a78", "#24242c", "#000000")}


def pip(doc, suit, x, y, size, outline=True):
    """A shaded suit pip whose 100-unit box is placed at x, y scaled to size."""
    light, mid, dark = SUIT_COLOURS[suit]
    s = size / 100
    t = f"translate({fmt(x)},{fmt(y)}) scale({fmt(s)})"
    # gradients are given in the pip's own 100-unit box
    g = doc.rad([(0, light), (0.5, mid), (1, dark)], 36, 30, 80)
    ds = suit_shapes(suit)
    # the gradient is in the placed coordinates, so draw the fill untransformed
    inner = []
    if outline:
        inner.append("".join(path(d, fill=INK, stroke=INK, sw=7) for d in ds))
    inner.append("".join(path(d, fill=g) for d in ds))
    out = group(inner, t)
    # a glossy highlight in the upper left lobe
    hl = group(ellipse(32, 30, 13, 8, fill="#ffffff", fop=0.35,
                       extra='transform="rotate(-30 32 30)"'), t)
    return out + hl


def coin(doc, x, y, r):
    g = doc.rad([(0, "#fff6c0"), (0.6, "#f2c030"), (1, "#a06806")], x - r * 0.3, y - r * 0.3, r * 1.3)
    return (circle(x, y, r + 0.7, fill=INK) + circle(x, y, r, fill=g) +
            circle(x, y, r * 0.62, stroke="#a06806", sw=0.7) +
            path(f"M{fmt(x - r * 0.45)},{fmt(y - r * 0.2)} A{fmt(r * 0.5)},{fmt(r * 0.5)} 0 0 1 "
                 f"{fmt(x + r * 0.1)},{fmt(y - r * 0.5)}", stroke="#ffffff", sw=0.7, sop=0.8))


def _coins_deco(doc):
    out = []
    for x in (11.5, 79.5):
        for k, dy in enumerate((6, 1.5, -3)):
            out.append(ellipse(x, 20 + dy + 2.2, 6.2, 2.6, fill=INK))
            out.append(ellipse(x, 20 + dy, 5.6, 2.3, fill="#e9b22c", stroke="#7a4a02", sw=0.5))
    return "".join(out)


def _double_deco(doc):
    out = []
    for i, suit in enumerate(("hearts", "spades", "diamonds", "clubs")):
        out.append(pip(doc, suit, 16 + i * 16.5, 9.5, 12))
    return "".join(out)


def fast_money(words="Fast Money"):
    w, h = 145, 21
    doc = Doc(w, h, prefix="b")
    doc.add(button_face(doc, w, h, "gold", r=5))
    f = font("sans-bold")
    d = centred_d(f, words, w / 2, h / 2 + 0.3, fitted("sans-bold", words, 12.5, 108))
    doc.add(group(path(d, fill="#fff8d8", fop=0.8), "translate(0,0.9)"))
    doc.add(path(d, fill="#4a1c00"))
    doc.add(coin(doc, 13, h / 2, 5.2) + coin(doc, w - 13, h / 2, 5.2))
    return doc.svg(words)


# --- line markers ----------------------------------------------------------------

LINE_COLOURS = [  # the win-line colours, &H00BBGGRR& as in the line table
    "&H00FFFF00&", "&H0000FF00&", "&H00C0C0FF&", "&H00C000C0&", "&H00FF0000&",
    "&H000040C0&", "&H000000FF&", "&H00FFC0C0&", "&H00C00000&", "&H00C0E0FF&",
    "&H00FF00FF&", "&H00808000&", "&H0000C0C0&", "&H00FFC0FF&", "&H00404080&",
    "&H00000080&", "&H00C0C000&", "&H000080FF&", "&H0000FFFF&", "&H00C000C0&"]


def line_marker(n, played):
    """Marker of line n: a gem pointing towards the reels, the line's colour
    when played, muted grey when not."""
    doc = Doc(30, 30, prefix="m")
    right = n <= 10            # lines 1..10 stand left of the reels and point right
    col = bgr(LINE_COLOURS[n - 1]) if played else "#8c8c90"
    cx = 13.6 if right else 16.4
    tip = 29.2 if right else 0.8
    base = cx + (7.5 if right else -7.5)
    shape = (f"M{fmt(base)},{fmt(15 - 7.6)} L{fmt(tip)},15 L{fmt(base)},{fmt(15 + 7.6)} Z")
    ring = doc.lin(GOLD_RIM if played else [(0, "#f0f0f0"), (0.5, "#a8a8ac"), (1, "#5a5a60")],
                   0, 2, 0, 28)
    gem = doc.rad([(0, lighten(col, 0.65)), (0.45, col), (1, darken(col, 0.45))],
                  cx - 3, 11, 13)
    doc.add(path(shape, fill=INK, stroke=INK, sw=2.6))
    doc.add(circle(cx, 15, 12.8, fill=INK))
    doc.add(path(shape, fill=ring))
    doc.add(circle(cx, 15, 11.6, fill=ring))
    doc.add(circle(cx, 15, 9.3, fill=darken(col, 0.55)))
    doc.add(circle(cx, 15, 8.6, fill=gem))
    doc.add(path(f"M{fmt(cx - 6)},{fmt(12)} A6.5,6.5 0 0 1 {fmt(cx + 2)},{fmt(8.2)}",
                 stroke="#ffffff", sw=1.3, sop=0.55 if played else 0.3))
    f = font("sans-bold")
    size = 11.5 if n < 10 else 10.5
    d = centred_d(f, str(n), cx, 15.2, size)
    if not played:
        doc.add(path(d, fill=INK, stroke=INK, sw=2.2, fop=0.6, sop=0.6))
        doc.add(path(d, fill="#d8d8dc"))
    elif luminance(col) > 0.5:
        doc.add(path(d, fill="#ffffff", stroke="#ffffff", sw=2.2, fop=0.55, sop=0.55))
        doc.add(path(d, fill=INK))
    else:
        doc.add(path(d, fill=INK, stroke=INK, sw=2.4))
        doc.add(path(d, fill="#ffffff"))
    return doc.svg(f"Line {n} {'played' if played else 'not played'}")


# --- cards ----------------------------------------------------------------------

SUITS = ("hearts", "clubs", "diamonds", "spades")


def _card_base(doc, w=100, h=153, face=True):
    out = [rect(0.6, 0.6, w - 1.2, h - 1.2, rx=7, fill=INK)]
    if face:
        g = doc.lin([(0, "#fffef8"), (1, "#f1e8d2")], 0, 0, 0, h)
        out.append(rect(1.6, 1.6, w - 3.2, h - 3.2, rx=6.2, fill=g))
        out.append(rect(5, 5, w - 10, h - 10, rx=4, stroke="#d9b25a", sw=0.9))
    return out


def ace(suit):
    doc = Doc(100, 153, prefix="k")
    out = _card_base(doc)
    light, mid, dark = SUIT_COLOURS[suit]
    f = font("serif-bold")
    for rot in (0, 180):
        corner = [path(centred_d(f, "A", 14.5, 19, 22), fill=mid),
                  pip(doc, suit, 7.5, 31, 14, outline=False)]
        out.append(group(corner, f"rotate({rot} 50 76.5)" if rot else None))
    # a gold wreath behind the big pip
    ring = doc.rad([(0, "#fff8e0", 0), (0.7, "#f6d98a", 0.5), (1, "#e0b040", 0)], 50, 76.5, 38)
    out.append(circle(50, 76.5, 38, fill=ring))
    for i in range(24):
        a = math.radians(i * 15)
        x, y = 50 + 33 * math.cos(a), 76.5 + 33 * math.sin(a)
        out.append(ellipse(x, y, 3.4, 1.4, fill="#d9a830", fop=0.8,
                           extra=f'transform="rotate({fmt(i * 15 + 60)} {fmt(x)} {fmt(y)})"'))
    out.append(pip(doc, suit, 23, 49.5, 54))
    doc.add(*out)
    return doc.svg(f"Ace of {suit}")


def joker():
    """The card shown before a draw: a patterned back with the jester."""
    w, h = 100, 153
    doc = Doc(w, h, prefix="k")
    out = _card_base(doc, face=False)
    back = doc.lin([(0, "#b8141a"), (1, "#5e0408")], 0, 0, 0, h)
    out.append(rect(1.6, 1.6, w - 3.2, h - 3.2, rx=6.2, fill=back))
    # lattice of lozenges inside the inner border, clipped by hand to the frame
    x0, y0, x1, y1 = 7, 7, 93, 146
    lat = []
    step = 10
    for k in range(-20, 30):
        c = k * step
        # lines y = x + c and y = -x + c, clipped to the rectangle
        for sgn in (1, -1):
            ptsl = []
            for x in (x0, x1):
                y = sgn * x + c
                if y0 <= y <= y1:
                    ptsl.append((x, y))
            for y in (y0, y1):
                x = (y - c) * sgn
                if x0 <= x <= x1:
                    ptsl.append((x, y))
            ptsl = sorted(set((round(a, 3), round(b, 3)) for a, b in ptsl))
            if len(ptsl) >= 2:
                (ax, ay), (bx, by) = ptsl[0], ptsl[-1]
                lat.append(f"M{fmt(ax)},{fmt(ay)} L{fmt(bx)},{fmt(by)}")
    out.append(path(" ".join(lat), stroke="#e8a830", sw=0.8, sop=0.45))
    out.append(rect(x0, y0, x1 - x0, y1 - y0, rx=4, stroke="#f2c444", sw=1.6))
    out.append(rect(x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, rx=3, stroke="#f2c444", sw=0.7))
    # medallion
    med = doc.rad([(0, "#fff8e0"), (0.8, "#f6e6b8"), (1, "#d9b25a")], 50, 70, 34)
    out.append(ellipse(50, 74, 34, 44, fill=INK))
    out.append(ellipse(50, 74, 32.6, 42.6, fill=doc.lin(GOLD_RIM, 0, 30, 0, 118)))
    out.append(ellipse(50, 74, 29.5, 39.5, fill=med))
    # jester's cap: three horns with bells over a band
    horns = [("M36,84 C30,70 22,62 14,60 C24,58 34,64 42,76 Z", "#7a2cc0"),
             ("M62,84 C70,70 78,62 86,60 C76,58 66,64 58,76 Z", "#1f8a3a"),
             ("M40,80 C40,62 44,50 50,40 C56,50 60,62 60,80 Z", "#d81e22")]
    band = "M34,80 Q50,86 66,80 L66,90 Q50,96 34,90 Z"
    parts = horns + [(band, doc.lin(GOLD_RIM, 0, 80, 0, 94))]
    out.append(sticker(parts, 1.4))
    for x, y in ((14, 60), (86, 60), (50, 40)):
        out.append(circle(x, y, 4.2, fill=INK) + circle(x, y, 3.3, fill=doc.rad(
            [(0, "#fff6c0"), (0.6, "#f2c030"), (1, "#9a5e06")], x - 1, y - 1, 4.4)))
        out.append(path(f"M{fmt(x - 1.6)},{fmt(y + 1)} H{fmt(x + 1.6)}", stroke=INK, sw=0.7))
    for x in (40, 50, 60):
        out.append(circle(x, 88, 1.5, fill="#d81e22", stroke=INK, sw=0.4))
    # JOKER ribbon
    f = font("serif-bold")
    rib = "M22,100 Q50,94 78,100 L78,112 Q50,106 22,112 Z"
    out.append(sticker([(rib, doc.lin([(0, "#ff6a5a"), (1, "#8a0a0e")], 0, 96, 0, 112))], 1.2))
    d = centred_d(f, "JOKER", 50, 104.2, 10.5, spacing=0.6)
    out.append(path(d, fill=INK, stroke=INK, sw=1.6) + path(d, fill="#fff2b0"))
    # corner stars
    for x, y in ((16, 18), (84, 18), (16, 135), (84, 135)):
        out.append(path(poly_d(star_points(x, y, 5, 2.1, 5)), fill="#f2c444", stroke=INK, sw=0.6))
    doc.add(*out)
    return doc.svg("Joker")


def suit_icon(suit):
    doc = Doc(50, 50, prefix="s")
    doc.add(rect(0.5, 0.5, 49, 49, rx=7, fill=INK))
    doc.add(rect(1.5, 1.5, 47, 47, rx=6, fill=doc.lin(GOLD_RIM, 0, 0, 0, 50)))
    doc.add(rect(4, 4, 42, 42, rx=4.5, fill=doc.lin([(0, "#fffef8"), (1, "#efe2c2")], 0, 4, 0, 46)))
    doc.add(pip(doc, suit, 8, 8, 34))
    return doc.svg(suit.capitalize())


# --- every UI picture ---------------------------------------------------------

def all_pictures():
    out = {}
    for n in (1, 5, 10, 15, 20):
        out[f"btn-play{n}"] = button(f"PLAY {n}", 87, 40, "blue", [f"PLAY {n}"], 15)
    for n in (1, 2, 3, 5, 10, 20):
        out[f"btn-bet{n}"] = button(f"BET {n}", 87, 40, "red", [f"BET {n}"], 15)
    out["btn-coins"] = button("COINS", 91, 40, "bronze", ["COINS"], 14.5, deco=_coins_deco)
    out["btn-fastmoney"] = fast_money()
    out["btn-doubleup"] = button("DOUBLE UP", 93, 80, "purple", ["DOUBLE", "UP"], 16,
                                 deco=_double_deco, shift=5)
    out["btn-takewin"] = button("TAKE WIN", 141, 40, "emerald", ["TAKE WIN"], 16)
    out["btn-red"] = button("RED", 68, 30, "red", ["RED"], 13)
    out["btn-black"] = button("BLACK", 68, 30, "black", ["BLACK"], 13)
    out["btn-gambletake"] = button("TAKE WIN", 104, 30, "emerald", ["TAKE WIN"], 13)
    for i, suit in enumerate(SUITS):
        out[f"cards-{i + 1:02d}"] = ace(suit)
        out[f"cards-{i + 6:02d}"] = suit_icon(suit)
    out["cards-05"] = joker()
    for n in range(1, 21):
        out[f"linepics-{n:02d}"] = line_marker(n, True)
        out[f"linepics-{n + 20:02d}"] = line_marker(n, False)
    return out


# The buttons' legends in the other languages the game speaks.
WORDS = {
    "de": {"play": "LINIEN {n}", "bet": "EINSATZ {n}", "coins": "MÜNZEN",
           "fastmoney": "Schnelles Geld", "doubleup": ["RISIKO"], "takewin": "GEWINN NEHMEN",
           "red": "ROT", "black": "SCHWARZ", "gambletake": "NEHMEN"},
    "fr": {"play": "LIGNES {n}", "bet": "MISE {n}", "coins": "PIÈCES",
           "fastmoney": "Argent rapide", "doubleup": ["QUITTE OU", "DOUBLE"],
           "takewin": "ENCAISSER", "red": "ROUGE", "black": "NOIR", "gambletake": "ENCAISSER"},
    "es": {"play": "LÍNEAS {n}", "bet": "APUESTA {n}", "coins": "MONEDAS",
           "fastmoney": "Dinero rápido", "doubleup": ["DOBLE O", "NADA"], "takewin": "COBRAR",
           "red": "ROJO", "black": "NEGRO", "gambletake": "COBRAR"},
}


def local_pictures(lang):
    """The buttons with legends, in lang: name-lang -> SVG text."""
    t = WORDS[lang]
    out = {}
    for n in (1, 5, 10, 15, 20):
        word = t["play"].format(n=n)
        out[f"btn-play{n}"] = button(word, 87, 40, "blue", [word], 15, room=76)
    for n in (1, 2, 3, 5, 10, 20):
        word = t["bet"].format(n=n)
        out[f"btn-bet{n}"] = button(word, 87, 40, "red", [word], 15, room=76)
    out["btn-coins"] = button(t["coins"], 91, 40, "bronze", [t["coins"]], 14.5,
                              deco=_coins_deco, room=46)
    out["btn-fastmoney"] = fast_money(t["fastmoney"])
    out["btn-doubleup"] = button(" ".join(t["doubleup"]), 93, 80, "purple", t["doubleup"], 16,
                                 deco=_double_deco, shift=5, room=80)
    out["btn-takewin"] = button(t["takewin"], 141, 40, "emerald", [t["takewin"]], 16, room=128)
    out["btn-red"] = button(t["red"], 68, 30, "red", [t["red"]], 13, room=58)
    out["btn-black"] = button(t["black"], 68, 30, "black", [t["black"]], 13, room=58)
    out["btn-gambletake"] = button(t["gambletake"], 104, 30, "emerald", [t["gambletake"]], 13,
                                   room=92)
    return {f"{name}-{lang}": svg for name, svg in out.items()}

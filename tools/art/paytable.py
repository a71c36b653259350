# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pay-table picture (496 x 375): the ten line symbols with their pays,
the wild, the scatter with the free spins, and a marked line for the return
to player that the build fills in."""

from svgkit import Doc, path, rect, group, use, fmt, poly_d, rounded_rect_d
from glyphs import font
from ui import INK, legend
from scenery import gold_frame
import symbols as S

# Pays per credit bet per line for 5, 4 and 3 of a kind, in pay-table order.
PAYS = [("Mace", 1000, 250, 50), ("Tent", 500, 125, 25), ("Banner", 300, 75, 15),
        ("Lion", 200, 40, 10), ("Knight", 200, 40, 5), ("Helmet", 175, 35, 5),
        ("King", 150, 30, 5), ("Queen", 100, 30, 5), ("Jack", 75, 15, 5), ("Nine", 30, 10, 5)]
SCATTER_PAYS = [(5, 20), (4, 10), (3, 5), (2, 1)]
FREE_SPINS = 16
CLOSE_BUTTON = (24, 60, 121, 25)   # the window's Close Paytable button lies here
RTP_TEXT = "Return to player: Tight {RTP_TIGHT} \u00b7 Loose {RTP_LOOSE} \u00b7 Looser {RTP_LOOSER}"

CREAM, GOLDTXT = "#fff4d8", "#ffd75a"


def text(d_font, s, x, y, size, fill, anchor="start", spacing=0.0):
    f = font(d_font)
    return path(f.text_d(s, x, y, size, anchor, spacing), fill=fill)


def panel(doc, x, y, w, h):
    return (path(rounded_rect_d(x, y, w, h, 5), fill="#000000", fop=0.32,
                 stroke="#d9a830", sw=1.1) +
            path(rounded_rect_d(x + 2, y + 2, w - 4, h - 4, 4), stroke="#fff2b0", sw=0.5,
                 sop=0.35))


def cell_icon(name, x, y, size):
    return group([use("backdrop"), use(f"sym-{name}")],
                 f"translate({fmt(x)},{fmt(y)}) scale({fmt(size / 100)})")


def paytable():
    W, H = 496, 375
    doc = Doc(W, H, prefix="t")
    doc.define("backdrop", S.backdrop(doc))
    drawings = {"Mace": S.mace, "Tent": S.tent, "Banner": S.banner, "Lion": S.lion,
                "Knight": S.knight, "Helmet": S.helmet, "King": S.king, "Queen": S.queen,
                "Jack": S.jack, "Nine": S.nine, "Castle": S.castle, "Shield": S.shield}
    for name, draw in drawings.items():
        doc.define(f"sym-{name}", draw(doc))
    out = []
    velvet = doc.rad([(0, "#7a1420"), (0.6, "#4a0810"), (1, "#220306")], 248, 170, 330)
    out.append(rect(0, 0, W, H, fill=velvet))
    out.append(gold_frame(doc, 4, 4, W - 8, H - 8, 6, 2.6))
    # title
    out.append(legend(doc, "PAY TABLE", W / 2, 26, 27, "serif-bold", "#fff8d0", "#e9a820",
                      INK, spacing=2.5))
    for x0, x1 in ((70, 160), (336, 426)):
        out.append(path(f"M{x0},26 H{x1}", stroke="#d9a830", sw=1.4))
        for x in (x0, x1):
            out.append(path(poly_d([(x, 22), (x + 4, 26), (x, 30), (x - 4, 26)]), fill="#f2c444",
                            stroke=INK, sw=0.5))
    # left: how lines pay; the close button sits in its upper part
    top, th = 50, 116
    out.append(panel(doc, 12, top, 146, th))
    for i, s in enumerate(("All wins pay left to right", "from the first reel, on the",
                           "lines played. Pays are", "per credit bet per line.")):
        out.append(text("sans-bold", s, 85, 107 + i * 12.5, 9.2, CREAM, "middle"))
    # middle: the wild
    out.append(panel(doc, 164, top, 160, th))
    out.append(cell_icon("Shield", 170, top + 6, 54))
    out.append(text("serif-bold", "WILD", 230, top + 22, 17, GOLDTXT, spacing=1))
    for i, s in enumerate(("Substitutes for", "all symbols except", "the castle.")):
        out.append(text("sans-bold", s, 230, top + 36 + i * 11.5, 9.2, CREAM))
    for i, s in enumerate(("In free spins, a win with a", "wild may be multiplied by",
                           "x2, x3, x5 or x10.")):
        out.append(text("sans-bold", s, 244, top + 79 + i * 11.5, 9.2,
                        GOLDTXT if i == 2 else CREAM, "middle"))
    # right: the scatter and free spins
    out.append(panel(doc, 330, top, 154, th))
    out.append(cell_icon("Castle", 336, top + 6, 54))
    out.append(text("serif-bold", "SCATTER", 396, top + 22, 15.5, GOLDTXT, spacing=0.6))
    for i, (n, m) in enumerate(SCATTER_PAYS):
        x = 397 + (i % 2) * 42
        y = top + 37 + (i // 2) * 12.5
        out.append(text("sans-bold", f"{n}:", x, y, 10, GOLDTXT))
        out.append(text("sans-bold", f"{m}x", x + 31, y, 10, CREAM, "end"))
    out.append(text("sans-bold", "x total bet,", 396, top + 63, 8.8, CREAM))
    out.append(text("sans-bold", "anywhere", 396, top + 73.5, 8.8, CREAM))
    out.append(legend(doc, "3 OR MORE CASTLES", 407, top + 88, 9.8, "sans-bold",
                      "#fffbe8", "#ffd75a", INK, ow=1.3))
    out.append(legend(doc, f"AWARD {FREE_SPINS} FREE SPINS", 407, top + 103, 9.8, "sans-bold",
                      "#fffbe8", "#ffd75a", INK, ow=1.3))
    # the ten line symbols, five to a row
    cw, ch = 92.8, 79
    for i, (name, p5, p4, p3) in enumerate(PAYS):
        cx = 12 + (i % 5) * (cw + 2)
        cy = 172 + (i // 5) * (ch + 4)
        out.append(panel(doc, cx, cy, cw, ch))
        out.append(cell_icon(name, cx + 4, cy + 5, 48))
        for k, (n, v) in enumerate(((5, p5), (4, p4), (3, p3))):
            y = cy + 19 + k * 15
            out.append(text("sans-bold", str(n), cx + 55, y, 10.5, GOLDTXT))
            out.append(text("sans-bold", str(v), cx + cw - 4.5, y, 10.2, CREAM, "end"))
        out.append(text("sans-bold", name.upper(), cx + cw / 2, cy + ch - 8, 9, "#f2c444",
                        "middle", spacing=0.8))
    # the marked line for the return to player
    out.append(path(rounded_rect_d(12, 342, W - 24, 22, 5), fill="#000000", fop=0.35,
                    stroke="#f2c444", sw=1, extra='stroke-dasharray="4,2.5"'))
    out.append(f'<text id="rtp" x="{W / 2}" y="357" text-anchor="middle" '
               f'font-family="Liberation Sans" font-weight="bold" font-size="10.5" '
               f'fill="{CREAM}">{RTP_TEXT}</text>')
    doc.add(*out)
    return doc.svg("Pay table")

# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pay-table picture (496 x 375): the ten line symbols with their pays,
the wild, the scatter with the free spins, and a marked line for the return
to player that the build fills in. One picture per language the game
speaks: paytable.svg in English, paytable-de.svg and so on."""

from svgkit import Doc, path, rect, group, use, fmt, poly_d, rounded_rect_d
from glyphs import font, text_bbox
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

# The picture's words in each language. In rtp, {RTP_TIGHT,} asks the build
# for the figure with a decimal comma.
TEXTS = {
    "en": {
        "title": "PAY TABLE",
        "rules": ("All wins pay left to right", "from the first reel, on the",
                  "lines played. Pays are", "per credit bet per line."),
        "wild": "WILD",
        "wild_lines": ("Substitutes for", "all symbols except", "the castle."),
        "multiplied": ("In free spins, a win with a", "wild may be multiplied by",
                       "x2, x3, x5 or x10."),
        "scatter": "SCATTER",
        "scatter_lines": ("x total bet,", "anywhere"),
        "castles": ("3 OR MORE CASTLES", f"AWARD {FREE_SPINS} FREE SPINS"),
        "names": {},
        "rtp": "Return to player: Tight {RTP_TIGHT} \u00b7 Loose {RTP_LOOSE} \u00b7 Looser {RTP_LOOSER}",
    },
    "de": {
        "title": "GEWINNE",
        "rules": ("Alle Gewinne zählen von links", "nach rechts ab der ersten",
                  "Walze, auf den gespielten", "Linien, je Credit und Linie."),
        "wild": "WILD",
        "wild_lines": ("Ersetzt alle", "Symbole außer", "der Burg."),
        "multiplied": ("In Freispielen kann ein Gewinn", "mit Wild multipliziert werden:",
                       "x2, x3, x5 oder x10."),
        "scatter": "SCATTER",
        "scatter_lines": ("x Gesamteinsatz,", "überall"),
        "castles": ("3 ODER MEHR BURGEN", f"GEBEN {FREE_SPINS} FREISPIELE"),
        "names": {"Mace": "Morgenstern", "Tent": "Zelt", "Banner": "Banner", "Lion": "Löwe",
                  "Knight": "Ritter", "Helmet": "Helm", "King": "König", "Queen": "Dame",
                  "Jack": "Bube", "Nine": "Neun"},
        "rtp": "Auszahlungsquote: Streng {RTP_TIGHT,} \u00b7 Mild {RTP_LOOSE,} \u00b7 Milder {RTP_LOOSER,}",
    },
    "fr": {
        "title": "GAINS",
        "rules": ("Les gains se lisent de gauche", "à droite depuis le premier",
                  "rouleau, sur les lignes jouées,", "par crédit misé par ligne."),
        "wild": "WILD",
        "wild_lines": ("Remplace tous", "les symboles", "sauf le château."),
        "multiplied": ("En tours gratuits, un gain avec", "un wild peut être multiplié par",
                       "x2, x3, x5 ou x10."),
        "scatter": "SCATTER",
        "scatter_lines": ("x mise totale,", "n'importe où"),
        "castles": ("3 CHÂTEAUX OU PLUS", f"OFFRENT {FREE_SPINS} TOURS GRATUITS"),
        "names": {"Mace": "Masse", "Tent": "Tente", "Banner": "Bannière", "Lion": "Lion",
                  "Knight": "Chevalier", "Helmet": "Heaume", "King": "Roi", "Queen": "Dame",
                  "Jack": "Valet", "Nine": "Neuf"},
        "rtp": "Taux de retour\u00a0: Serré {RTP_TIGHT,} \u00b7 Large {RTP_LOOSE,} \u00b7 Plus large {RTP_LOOSER,}",
    },
    "es": {
        "title": "PREMIOS",
        "rules": ("Los premios pagan de izquierda", "a derecha desde el primer",
                  "rodillo, en las líneas jugadas,", "por crédito y por línea."),
        "wild": "WILD",
        "wild_lines": ("Sustituye a", "todos los símbolos", "salvo el castillo."),
        "multiplied": ("En tiradas gratis, un premio con", "comodín puede multiplicarse por",
                       "x2, x3, x5 o x10."),
        "scatter": "SCATTER",
        "scatter_lines": ("x apuesta total,", "en cualquier sitio"),
        "castles": ("3 O MÁS CASTILLOS", f"DAN {FREE_SPINS} TIRADAS GRATIS"),
        "names": {"Mace": "Maza", "Tent": "Tienda", "Banner": "Estandarte", "Lion": "León",
                  "Knight": "Caballero", "Helmet": "Yelmo", "King": "Rey", "Queen": "Reina",
                  "Jack": "Jota", "Nine": "Nueve"},
        "rtp": "Retorno al jugador: Tacaño {RTP_TIGHT,} \u00b7 Suelto {RTP_LOOSE,} \u00b7 Más suelto {RTP_LOOSER,}",
    },
}

CREAM, GOLDTXT = "#fff4d8", "#ffd75a"


def fitted(d_font, s, size, width, spacing=0.0):
    """size, or less where s would be wider than width at it."""
    x0, _, x1, _ = text_bbox(font(d_font), s, size, spacing)
    return size if x1 - x0 <= width else size * width / (x1 - x0)


def text(d_font, s, x, y, size, fill, anchor="start", spacing=0.0, width=None):
    f = font(d_font)
    if width is not None:
        size = fitted(d_font, s, size, width, spacing)
    return path(f.text_d(s, x, y, size, anchor, spacing), fill=fill)


def panel(doc, x, y, w, h):
    return (path(rounded_rect_d(x, y, w, h, 5), fill="#000000", fop=0.32,
                 stroke="#d9a830", sw=1.1) +
            path(rounded_rect_d(x + 2, y + 2, w - 4, h - 4, 4), stroke="#fff2b0", sw=0.5,
                 sop=0.35))


def cell_icon(name, x, y, size):
    return group([use("backdrop"), use(f"sym-{name}")],
                 f"translate({fmt(x)},{fmt(y)}) scale({fmt(size / 100)})")


def paytable(lang="en"):
    T = TEXTS[lang]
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
    out.append(legend(doc, T["title"], W / 2, 26, fitted("serif-bold", T["title"], 27, 166, 2.5),
                      "serif-bold", "#fff8d0", "#e9a820", INK, spacing=2.5))
    for x0, x1 in ((70, 160), (336, 426)):
        out.append(path(f"M{x0},26 H{x1}", stroke="#d9a830", sw=1.4))
        for x in (x0, x1):
            out.append(path(poly_d([(x, 22), (x + 4, 26), (x, 30), (x - 4, 26)]), fill="#f2c444",
                            stroke=INK, sw=0.5))
    # left: how lines pay; the close button sits in its upper part
    top, th = 50, 116
    out.append(panel(doc, 12, top, 146, th))
    for i, s in enumerate(T["rules"]):
        out.append(text("sans-bold", s, 85, 107 + i * 12.5, 9.2, CREAM, "middle", width=138))
    # middle: the wild
    out.append(panel(doc, 164, top, 160, th))
    out.append(cell_icon("Shield", 170, top + 6, 54))
    out.append(text("serif-bold", T["wild"], 230, top + 22, 17, GOLDTXT, spacing=1, width=88))
    for i, s in enumerate(T["wild_lines"]):
        out.append(text("sans-bold", s, 230, top + 36 + i * 11.5, 9.2, CREAM, width=90))
    for i, s in enumerate(T["multiplied"]):
        out.append(text("sans-bold", s, 244, top + 79 + i * 11.5, 9.2,
                        GOLDTXT if i == 2 else CREAM, "middle", width=152))
    # right: the scatter and free spins
    out.append(panel(doc, 330, top, 154, th))
    out.append(cell_icon("Castle", 336, top + 6, 54))
    out.append(text("serif-bold", T["scatter"], 396, top + 22, 15.5, GOLDTXT, spacing=0.6,
                    width=84))
    for i, (n, m) in enumerate(SCATTER_PAYS):
        x = 397 + (i % 2) * 42
        y = top + 37 + (i // 2) * 12.5
        out.append(text("sans-bold", f"{n}:", x, y, 10, GOLDTXT))
        out.append(text("sans-bold", f"{m}x", x + 31, y, 10, CREAM, "end"))
    for i, s in enumerate(T["scatter_lines"]):
        out.append(text("sans-bold", s, 396, top + 63 + i * 10.5, 8.8, CREAM, width=84))
    for i, s in enumerate(T["castles"]):
        out.append(legend(doc, s, 407, top + 88 + i * 15, fitted("sans-bold", s, 9.8, 144),
                          "sans-bold", "#fffbe8", "#ffd75a", INK, ow=1.3))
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
        shown = T["names"].get(name, name).upper()
        out.append(text("sans-bold", shown, cx + cw / 2, cy + ch - 8, 9, "#f2c444",
                        "middle", spacing=0.8, width=cw - 8))
    # the marked line for the return to player
    out.append(path(rounded_rect_d(12, 342, W - 24, 22, 5), fill="#000000", fop=0.35,
                    stroke="#f2c444", sw=1, extra='stroke-dasharray="4,2.5"'))
    out.append(f'<text id="rtp" x="{W / 2}" y="357" text-anchor="middle" '
               f'font-family="Liberation Sans" font-weight="bold" font-size="10.5" '
               f'fill="{CREAM}">{T["rtp"]}</text>')
    doc.add(*out)
    return doc.svg("Pay table")

# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The large pictures: the main window background, the gamble panel and the
WIN / LOSE banners. Coordinates are pixels of the window at scale 1 (the
layout's twips divided by 15)."""

import math
import random

from svgkit import (Doc, path, circle, rect, group, fmt, smooth_d, poly_d, darken,
                    rounded_rect_d)
from style import sticker
from glyphs import font, text_bbox
from ui import INK, GOLD_RIM, legend
import symbols as S

TW = 15.0  # twips per pixel

REELS_X = [800, 2440, 4090, 5750, 7390]
REEL_Y, REEL_W, REEL_H = 790, 1500, 4500
IND_TOPS = [720, 1180, 1650, 2110, 2580, 3040, 3510, 3970, 4440, 4900]
IND_X = (120, 9040)
IND_SIZE = 450


def px(t):
    return t / TW


def wood_grain(doc, x, y, w, h, seed, base=("#4a2a12", "#2a1606"), lines=40):
    """A wooden board: a gradient and fine wavy grain lines."""
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, fill=doc.lin([(0, base[0]), (1, base[1])], 0, y, 0, y + h))]
    d = []
    for i in range(lines):
        yy = y + rnd.uniform(0, h)
        amp = rnd.uniform(0.4, 2.2)
        per = rnd.uniform(40, 140)
        ph = rnd.uniform(0, 6.3)
        ptsl = []
        for k in range(0, int(w) + 12, 12):
            xx = x + min(k, w)
            ptsl.append((xx, max(y, min(y + h, yy + amp * math.sin(ph + xx / per * 6.28)))))
        d.append(smooth_d(ptsl, close=False))
    out.append(path(" ".join(d[: lines // 2]), stroke="#000000", sw=0.6, sop=0.22))
    out.append(path(" ".join(d[lines // 2:]), stroke="#c08850", sw=0.5, sop=0.12))
    return "".join(out)


def parchment(doc, x, y, w, h, r=5, seed=1):
    """A light, quiet plate where dark label text stays legible."""
    rnd = random.Random(seed)
    out = [path(rounded_rect_d(x, y, w, h, r), fill=doc.lin(
        [(0, "#fbf1d6"), (0.5, "#f4e4ba"), (1, "#e6cf98")], 0, y, 0, y + h))]
    # a soft darkening at the ends
    out.append(path(rounded_rect_d(x, y, w, h, r), fill=doc.lin(
        [(0, "#8a5a1a", 0.22), (0.06, "#8a5a1a", 0), (0.94, "#8a5a1a", 0),
         (1, "#8a5a1a", 0.22)], x, 0, x + w, 0)))
    # faint fibres
    d = []
    for i in range(int(w * h / 900)):
        xx, yy = rnd.uniform(x + 4, x + w - 10), rnd.uniform(y + 3, y + h - 3)
        d.append(f"M{fmt(xx)},{fmt(yy)} l{fmt(rnd.uniform(3, 9))},{fmt(rnd.uniform(-0.6, 0.6))}")
    out.append(path(" ".join(d), stroke="#b08a48", sw=0.4, sop=0.18))
    return "".join(out)


def gold_frame(doc, x, y, w, h, r=5, width=2.4):
    """A gold moulding round a rectangle (drawn just outside it)."""
    g = doc.lin(GOLD_RIM, 0, y - width, 0, y + h + width)
    o = width / 2
    return (path(rounded_rect_d(x - o - 0.6, y - o - 0.6, w + 2 * o + 1.2, h + 2 * o + 1.2,
                                r + o + 0.6), stroke=INK, sw=width + 1.8) +
            path(rounded_rect_d(x - o, y - o, w + 2 * o, h + 2 * o, r + o), stroke=g, sw=width) +
            path(rounded_rect_d(x - o * 1.6, y - o * 1.6, w + 3.2 * o, h + 3.2 * o, r + o * 1.6),
                 stroke="#fff6c8", sw=0.6, sop=0.6))


def inner_rule(x, y, w, h):
    """A fine gold rule inside a plate, with a lozenge at each corner."""
    out = [path(rounded_rect_d(x, y, w, h, 3), stroke="#b8862a", sw=0.9, sop=0.8),
           path(rounded_rect_d(x + 1, y + 1, w - 2, h - 2, 2.5), stroke="#fffaf0", sw=0.6,
                sop=0.6)]
    for cx, cy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        out.append(path(poly_d([(cx, cy - 3.2), (cx + 3.2, cy), (cx, cy + 3.2), (cx - 3.2, cy)]),
                        fill="#d9a830", stroke=INK, sw=0.5))
    return "".join(out)


def stud(x, y, r=2.2):
    return (circle(x + 0.4, y + 0.6, r, fill="#000000", fop=0.45) +
            circle(x, y, r, fill="#d9a830", stroke=INK, sw=0.6) +
            circle(x - r * 0.3, y - r * 0.35, r * 0.38, fill="#fff6c8"))


def crest(doc, cx, cy, s):
    """A small heraldic shield: the game's arms, for the cabinet's corners."""
    t = f"translate({fmt(cx)},{fmt(cy)}) scale({fmt(s)}) translate(-50,-52)"
    gold = doc.lin([(0, "#fff4b0"), (0.4, "#f2c030"), (1, "#9a5e06")], 0, 10, 0, 90)
    field = doc.lin([(0, "#e83a30"), (1, "#7a0608")], 0, 15, 0, 85)
    inner = [sticker([(S.SHIELD_OUTER, gold)], 3), path(S.SHIELD_INNER, fill=field)]
    lion = S.lion_parts()
    lg = doc.lin([(0, "#fff2a0"), (1, "#d8960e")], 0, 10, 0, 90)
    inner.append(group(sticker([(d, lg) for d in lion], 2.4, "#5a1a02"),
                       "translate(50,53) scale(0.62) translate(-52,-50)"))
    return group(inner, t)


# The words of the pictures in the other languages the game speaks.
WORDS = {
    "de": {"labels": ("CREDITS", "GEWINN", "GESAMTEINSATZ"), "win": "GEWONNEN", "lose": "VERLOREN"},
    "fr": {"labels": ("CRÉDITS", "GAIN", "MISE TOTALE"), "win": "GAGNÉ", "lose": "PERDU"},
    "es": {"labels": ("CRÉDITOS", "PREMIO", "APUESTA TOTAL"), "win": "GANADO", "lose": "PERDIDO"},
}


def background(labels=("CREDITS", "WIN", "TOTAL BET")):
    W, H = 643, 441
    doc = Doc(W, H, prefix="w")
    out = []
    # cabinet: dark carved wood all over
    out.append(wood_grain(doc, 0, 0, W, H, 11, lines=70))
    # --- top plate for the credit labels ---
    tx, ty, tw, th = 46, 2.5, 538, 43
    out.append(gold_frame(doc, tx, ty, tw, th, 6, 2.2))
    out.append(parchment(doc, tx, ty, tw, th, 6, seed=3))
    cap = font("sans-bold")
    for text, x in zip(labels, (56, 236, 350)):
        d = cap.text_d(text, x, 11.2, 8, spacing=0.6)
        out.append(group(path(d, fill="#fffaf0", fop=0.8), "translate(0,0.7)"))
        out.append(path(d, fill="#8a5a1a"))
    # separators between the three fields
    for x in (226, 340):
        out.append(path(f"M{x},7 V42", stroke="#b08a48", sw=1, sop=0.6))
        out.append(path(f"M{x + 1},7 V42", stroke="#fffaf0", sw=0.8, sop=0.6))
    # --- crests in the top corners ---
    out.append(crest(doc, 22.5, 24, 0.42))
    out.append(crest(doc, 613.5, 24, 0.42))
    # --- the reel bank: plain and dark, framed in gold ---
    bx0, by0 = px(570) - 1, px(REEL_Y) - 5
    bx1, by1 = px(9030) + 1, px(REEL_Y + REEL_H) + 4.5
    out.append(gold_frame(doc, bx0, by0, bx1 - bx0, by1 - by0, 4, 2.4))
    out.append(rect(bx0, by0, bx1 - bx0, by1 - by0, rx=4, fill=doc.lin(
        [(0, "#1a0e06"), (0.5, "#120904"), (1, "#1a0e06")], 0, by0, 0, by1)))
    for x in REELS_X:
        x0, y0 = px(x), px(REEL_Y)
        w, h = px(REEL_W), px(REEL_H)
        out.append(rect(x0 - 1.6, y0 - 1.6, w + 3.2, h + 3.2, rx=1.5, stroke="#000000", sw=1.6,
                        sop=0.8))
        out.append(rect(x0 - 0.9, y0 - 0.9, w + 1.8, h + 1.8, rx=1, stroke=doc.lin(
            GOLD_RIM, 0, y0, 0, y0 + h), sw=1.1))
    # --- indicator columns with a socket under every marker ---
    for col, x in enumerate(IND_X):
        cx0 = px(x) - 4.5
        cw = px(IND_SIZE) + 9
        out.append(gold_frame(doc, cx0, by0, cw, by1 - by0, 4, 1.8))
        out.append(wood_grain(doc, cx0, by0, cw, by1 - by0, 20 + col, ("#5a3418", "#3a1e0a"), 24))
        for t in IND_TOPS:
            mx, my = px(x) + 15, px(t) + 15
            out.append(circle(mx, my, 13.8, fill=doc.rad(
                [(0, "#0a0502"), (0.8, "#1e1008"), (1, "#4a2a12")], mx, my - 2, 14)))
            out.append(circle(mx, my, 14.2, stroke="#c08850", sw=0.7, sop=0.5))
    # --- bottom plate behind the buttons ---
    px0, py0, pw, ph = 4, 358, 635, 80
    out.append(gold_frame(doc, px0, py0, pw, ph, 5, 2.2))
    out.append(parchment(doc, px0, py0, pw, ph, 5, seed=5))
    out.append(inner_rule(px0 + 5, py0 + 5, pw - 10, ph - 10))
    doc.add(*out)
    return doc.svg("Main window background")


# --- gamble panel and banners ---------------------------------------------------

def gamble_panel():
    W, H = 256, 352
    doc = Doc(W, H, prefix="p")
    out = []
    out.append(rect(0, 0, W, H, fill=INK))
    out.append(wood_grain(doc, 1, 1, W - 2, H - 2, 31, ("#5a3418", "#2e1606"), 40))
    ix, iy, iw, ih = 8, 5, 240, 342
    out.append(gold_frame(doc, ix, iy, iw, ih, 6, 2.4))
    out.append(parchment(doc, ix, iy, iw, ih, 6, seed=8))
    out.append(inner_rule(ix + 4, iy + 4, iw - 8, ih - 8))
    # a rule under the labels and one above the history strip
    for y in (64.5, 263):
        out.append(path(f"M22,{y} H234", stroke="#b08a48", sw=1, sop=0.7))
        out.append(path(f"M22,{y + 1} H234", stroke="#fffaf0", sw=0.8, sop=0.7))
        out.append(path(poly_d([(128, y - 3), (131.5, y + 0.5), (128, y + 4), (124.5, y + 0.5)]),
                        fill="#c8962e", stroke=INK, sw=0.5))
    # a felt tray under the card
    cx0, cy0, cw, ch = px(1080) - 3, px(1080) - 3, px(1560) + 6, px(2355) + 6
    out.append(path(rounded_rect_d(cx0, cy0, cw, ch, 5), fill=doc.lin(
        [(0, "#1f6a34"), (1, "#0c3a1a")], 0, cy0, 0, cy0 + ch), stroke="#8a5a1a", sw=1.2))
    # a recessed strip behind the card history
    hx0, hy0 = px(360) - 5, px(3960) - 3
    out.append(path(rounded_rect_d(hx0, hy0, px(2760 + 495 - 360) + 10, px(495) + 6, 4),
                    fill="#000000", fop=0.12, stroke="#b08a48", sw=0.8, sop=0.7))
    # corner ornaments on the frame
    for x, y in ((8, 5), (248, 5), (8, 347), (248, 347)):
        out.append(stud(x, y, 3))
    doc.add(*out)
    return doc.svg("Double-up panel")


def ribbon_banner(word, band, text_fill, ink, title):
    """A ribbon 150 x 30 whose word sits in its upper half."""
    W, H = 150, 30
    doc = Doc(W, H, prefix="n")
    light, mid, dark = band
    tails = ["M4,9 L24,9 L24,26 L4,26 L10.5,17.5 Z", "M146,9 L126,9 L126,26 L146,26 L139.5,17.5 Z"]
    folds = ["M22,20 L30,26 L30,18 Z", "M128,20 L120,26 L120,18 Z"]
    main = "M18,1.5 L132,1.5 L132,20 L18,20 Z"
    parts = ([(t, darken(mid, 0.25)) for t in tails] + [(f, darken(dark, 0.3)) for f in folds] +
             [(main, doc.lin([(0, light), (0.5, mid), (1, dark)], 0, 1.5, 0, 20))])
    out = [sticker(parts, 1.2)]
    out.append(path("M19,3.2 H131", stroke="#ffffff", sw=0.9, sop=0.5))
    x0, _, x1, _ = text_bbox(font("sans-bold"), word, 14, 1.2)
    size = 14 if x1 - x0 <= 104 else 14 * 104 / (x1 - x0)
    out.append(legend(doc, word, W / 2, 10.6, size, "sans-bold", text_fill[0], text_fill[1], ink,
                      spacing=1.2))
    doc.add(*out)
    return doc.svg(title)


def icon(size=64):
    """The window icon: the castle on the game's shield, swords behind."""
    doc = Doc(size, size, vb=(0, 0, 64, 64), prefix="i")
    out = []
    sw_parts, sw_det = S._sword(doc, blade=60, grip_len=5, blade_w=5.2)
    for ang, (x, y) in ((45, (12, 52)), (-45, (52, 52))):
        out.append(group([sticker(sw_parts, 1.5), sw_det], f"translate({x},{y}) rotate({ang})"))
    gold = doc.lin([(0, "#fff4b0"), (0.4, "#f2c030"), (1, "#9a5e06")], 0, 10, 0, 90)
    field = doc.lin([(0, "#4a86f4"), (0.55, "#1e4cc0"), (1, "#0c2470")], 0, 15, 0, 85)
    shield = [sticker([(S.SHIELD_OUTER, gold)], 3.2), path(S.SHIELD_INNER, fill=field)]
    # a white castle on the field
    stone = doc.lin([(0, "#ffffff"), (1, "#b8bcc8")], 0, 30, 0, 78)
    castle = ("M31,74 L31,50 L29,50 L29,44 L33,44 L33,47 L36,47 L36,44 L40,44 L40,36 "
              "L43,36 L43,39 L47,39 L47,36 L53,36 L53,39 L57,39 L57,36 L60,36 L60,44 "
              "L64,44 L64,47 L67,47 L67,44 L71,44 L71,50 L69,50 L69,74 Z")
    shield.append(sticker([(castle, stone)], 1.8))
    shield.append(path("M45,74 L45,64 A5,5 0 0 1 55,64 L55,74 Z", fill="#141018"))
    for x in (44, 56):
        shield.append(path(f"M{x - 1.6},{53} L{x - 1.6},50 A1.6,1.6 0 0 1 {x + 1.6},50 L{x + 1.6},53 Z",
                           fill="#141018"))
    shield.append(path("M50,36 V26 M50,26 L58,28.5 L50,31", stroke=INK, sw=1.6,
                       fill="#d81e22"))
    shield.append(path("M26,19.6 Q38,16.2 48,15.4", stroke="#ffffff", sw=2, sop=0.8))
    out.append(group(shield, "translate(32,31.5) scale(0.7) translate(-50,-50)"))
    doc.add(*out)
    return doc.svg("Zuruv Valdoran")


def all_pictures():
    from paytable import paytable, TEXTS
    pays = {("paytable" if lang == "en" else f"paytable-{lang}"): paytable(lang) for lang in TEXTS}
    local = {}
    for lang, w in WORDS.items():
        local[f"background-{lang}"] = background(w["labels"])
        local[f"banner-win-{lang}"] = ribbon_banner(w["win"], ("#fff0a0", "#f0b428", "#8a5204"),
                                                    ("#ff4a3a", "#a00a0e"), "#3a0404", w["win"])
        local[f"banner-lose-{lang}"] = ribbon_banner(w["lose"], ("#8a8e9a", "#4a4e5a", "#1e2028"),
                                                     ("#ffffff", "#d8dae0"), "#08080c", w["lose"])
    return {
        **pays,
        **local,
        "icon": icon(),
        "background": background(),
        "gamble-panel": gamble_panel(),
        "banner-win": ribbon_banner("WIN", ("#fff0a0", "#f0b428", "#8a5204"),
                                    ("#ff4a3a", "#a00a0e"), "#3a0404", "WIN"),
        "banner-lose": ribbon_banner("LOSE", ("#8a8e9a", "#4a4e5a", "#1e2028"),
                                     ("#ffffff", "#d8dae0"), "#08080c", "LOSE"),
    }

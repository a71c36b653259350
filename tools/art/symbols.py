# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The twelve reel symbols and the cell backdrop, each drawn in a 100 x 100
box. Every function takes the Doc that collects gradients and returns SVG
markup; the figure keeps a margin so that stacked cells never overlap."""

import math

from svgkit import (path, circle, ellipse, rect, line, group, fmt, smooth_d, limb_d,
                    poly_d, star_points, rot_pt, arc_pts, mix, lighten, darken,
                    rounded_rect_d, tr)
from style import OUT, sticker, shadow
from glyphs import font, centred_d


# --- cell backdrop: two crossed swords, subdued, on yellow -------------------

def _sword_outline(length=80, blade_w=7):
    """A sword pointing up, centred on the origin (guard slightly below)."""
    tip = -length * 0.52
    guard = length * 0.26
    hw = blade_w / 2
    blade = poly_d([(0, tip), (hw, tip + blade_w * 1.6), (hw, guard),
                    (-hw, guard), (-hw, tip + blade_w * 1.6)])
    cross = rounded_rect_d(-blade_w * 2.1, guard, blade_w * 4.2, blade_w * 0.7, blade_w * 0.3)
    grip = rect(-blade_w * 0.32, guard + blade_w * 0.7, blade_w * 0.64, length * 0.14)
    pommel_y = guard + blade_w * 0.7 + length * 0.14 + blade_w * 0.45
    return blade, cross, grip, pommel_y


def backdrop(doc):
    g = doc.rad([(0, "#fff7c2"), (0.5, "#fbdb6a"), (0.85, "#efbd3c"), (1, "#dea22a")],
                50, 46, 74)
    out = [rect(0, 0, 100, 100, fill=g)]
    # the swords, embossed faintly into the panel
    for ang in (-42, 42):
        blade, cross, grip, py = _sword_outline(88, 7)
        body = (path(blade, fill="#e2ac34") + path(cross, fill="#e2ac34") + grip.replace(
            'fill="none"', 'fill="#e2ac34"') + circle(0, py, 3.4, fill="#e2ac34"))
        light = (path(poly_d([(0, -44), (0, 22)], False), stroke="#fff0b4", sw=1.1, sop=0.8))
        hi = group([body, light])
        out.append(group(group(hi, "translate(0.6,0.8)").replace("#e2ac34", "#d69a28"),
                         tr(50, 52, r=ang)))
        out.append(group(hi, tr(50, 52, r=ang)))
    # bevelled frame, so that stacked cells read as tiles
    out.append(rect(0.75, 0.75, 98.5, 98.5, rx=3, stroke="#9c6612", sw=1.5))
    out.append(rect(2.4, 2.4, 95.2, 95.2, rx=2, stroke="#fff6cf", sw=1, sop=0.75))
    out.append(rect(3.4, 3.4, 93.2, 93.2, rx=2, stroke="#c98a1e", sw=0.6, sop=0.5))
    return "".join(out)


# --- letters and the figure nine ---------------------------------------------

def _letter(doc, ch, light, mid, dark, size=94, cx=50, cy=51, face="serif-bold"):
    f = font(face)
    d = centred_d(f, ch, cx, cy, size)
    off = "translate(1.4,1.9)"
    grad = doc.lin([(0, light), (0.45, mid), (1, dark)], 0, cy - size * 0.36, 0, cy + size * 0.36)
    shine = doc.lin([(0, "#ffffff", 0.75), (0.42, "#ffffff", 0.12), (0.5, "#ffffff", 0)],
                    0, cy - size * 0.36, 0, cy + size * 0.36)
    out = [shadow([d], 2.4, 3.2, 3.6),
           path(d, fill=OUT, stroke=OUT, sw=7.2),
           group(path(d, fill=OUT, stroke=OUT, sw=7.2), off),
           group(path(d, fill=darken(dark, 0.25)), off),
           path(d, fill=grad),
           path(d, fill=shine),
           path(d, stroke=lighten(mid, 0.55), sw=1.0, sop=0.85)]
    return "".join(out)


def king(doc):
    return _letter(doc, "K", "#ff8a7a", "#e0231c", "#7c0606")


def queen(doc):
    return _letter(doc, "Q", "#fff0a0", "#f2a818", "#8a4200", cy=48)


def jack(doc):
    return _letter(doc, "J", "#9fd8ff", "#2a86ee", "#0a2f8a")


def nine(doc):
    return _letter(doc, "9", "#b8ff9a", "#2fbf2a", "#0b5c0e", size=96)


SYMBOLS = {}


# --- mace --------------------------------------------------------------------

def mace(doc):
    # drawn upright around the head centre, then leant to the right
    hx, hy, ang = 59, 40, 40
    R = 16
    steel_rad = doc.rad([(0, "#ffffff"), (0.22, "#e8edf2"), (0.65, "#8a96a4"), (1, "#3a424e")],
                        -5, -6, 24, -7, -8)
    wood = doc.lin([(0, "#5a300e"), (0.35, "#b87e40"), (0.6, "#8a5222"), (1, "#4a2608")],
                   -5, 0, 5, 0)
    gold = doc.lin([(0, "#8a5a06"), (0.3, "#ffe48a"), (0.55, "#e9b22c"), (1, "#7a4a02")],
                   -8, 0, 8, 0)
    n = 10
    spikes, spike_halves = [], []
    for i in range(n):
        a = i * 360 / n + 18
        b1 = rot_pt((R - 2.5, 0), (0, 0), a - 14)
        b2 = rot_pt((R - 2.5, 0), (0, 0), a + 14)
        bm = rot_pt((R - 1.5, 0), (0, 0), a)
        tip = rot_pt((R + 12.5, 0), (0, 0), a)
        spikes.append(poly_d([b1, tip, b2]))
        # light comes from the upper left of the finished picture
        lit = 0.5 + 0.5 * math.cos(math.radians(a + ang + 135))
        spike_halves.append((poly_d([b1, tip, bm]), mix("#56606e", "#f4f7fa", lit)))
        spike_halves.append((poly_d([bm, tip, b2]), mix("#3a424e", "#c4ccd6", lit * 0.8)))
    shaft = rounded_rect_d(-4, 12, 8, 42, 2)
    collar = rounded_rect_d(-7, 17, 14, 6.5, 2.4)
    grip = rounded_rect_d(-5.2, 32, 10.4, 21, 2.8)
    pommel = smooth_d(arc_pts(0, 58.5, 6.2, 5.6, 0, 360, 10)[:-1])
    head = smooth_d(arc_pts(0, 0, R, R, 0, 360, 12)[:-1])
    parts = ([(s_, "#888") for s_ in spikes] + [(shaft, wood), (collar, gold),
                                                 (grip, "#5a2e10"), (pommel, gold),
                                                 (head, steel_rad)])
    body = [sticker(parts, 2.1)]
    # two-tone spikes over the outline
    body += [path(d, fill=f) for d, f in spike_halves]
    body.append(path(head, fill=steel_rad))
    # leather wrap on the grip
    for k in range(5):
        y = 33.5 + k * 4
        body.append(path(f"M-5.2,{fmt(y + 2.6)} L5.2,{fmt(y)}", stroke="#b0743a", sw=1.5))
        body.append(path(f"M-5.2,{fmt(y + 3.7)} L5.2,{fmt(y + 1.1)}", stroke="#2e1404",
                         sw=0.6, sop=0.8))
    # rivets on the head
    for sx, sy, r in ((-6, -5, 2.4), (6, -4, 2.1), (0, 7, 2.3), (-8, 6, 1.6), (8.5, 6.5, 1.6),
                      (0, -10, 1.7)):
        body.append(circle(sx + 0.6, sy + 0.8, r, fill="#2e3440", fop=0.5))
        body.append(circle(sx, sy, r, fill="#dde3ea", stroke="#4e5866", sw=0.6))
        body.append(circle(sx - r * 0.3, sy - r * 0.35, r * 0.38, fill="#ffffff"))
    body.append(ellipse(-6, -8, 4.5, 2.6, fill="#ffffff", fop=0.75,
                        extra='transform="rotate(-35 -6 -8)"'))
    body.append(path("M-7,20.2 H7", stroke="#7a4a02", sw=0.9))
    body.append(path("M-2,53.4 V48", stroke="#d89a56", sw=1, sop=0))
    body.append(circle(-2, 56.6, 1.8, fill="#fff6c8"))
    t = tr(hx, hy, r=ang, s=1.06)
    return shadow([d for d, _ in parts], inner=t) + group(body, t)


# --- red pavilion tent -------------------------------------------------------

def _quad(p0, c, p1, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0],
            u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1])


def tent(doc):
    RED, RED_D, CREAM, CREAM_D = "#e3262a", "#9c0f12", "#fff4dc", "#e0c9a0"
    apex = (50, 17)
    L, C, Rr = (11, 50), (50, 60), (89, 50)          # roof hem, a curve seen from above
    wl, wc, wr = (16, 88), (50, 96), (84, 88)         # foot of the wall
    out = []
    roof = f"M{fmt(apex[0])},{fmt(apex[1])} L{fmt(L[0])},{fmt(L[1])} Q{fmt(C[0])},{fmt(C[1])} {fmt(Rr[0])},{fmt(Rr[1])} Z"
    wall = (f"M16,52 L84,52 L{fmt(wr[0])},{fmt(wr[1])} Q{fmt(wc[0])},{fmt(wc[1])} "
            f"{fmt(wl[0])},{fmt(wl[1])} Z")
    # scalloped valance under the roof hem
    N = 10
    val = [L]
    for i in range(N):
        a = _quad(L, C, Rr, i / N)
        b = _quad(L, C, Rr, (i + 1) / N)
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 7)
        val.append(m)
        val.append(b)
    val_d = f"M{fmt(L[0])},{fmt(L[1])}"
    for i in range(N):
        a = _quad(L, C, Rr, i / N)
        b = _quad(L, C, Rr, (i + 1) / N)
        m1 = (a[0] + (b[0] - a[0]) * 0.1, a[1] + 8)
        m2 = (b[0] - (b[0] - a[0]) * 0.1, b[1] + 8)
        val_d += f" C{fmt(m1[0])},{fmt(m1[1])} {fmt(m2[0])},{fmt(m2[1])} {fmt(b[0])},{fmt(b[1])}"
    val_d += f" Q{fmt(C[0])},{fmt(C[1] - 4)} {fmt(L[0])},{fmt(L[1])} Z"
    pole = rounded_rect_d(48.6, 7, 2.8, 12, 1)
    flag = smooth_d([(51, 7), (58, 5.5), (66, 8.5), (72, 7), (66, 11.5), (58, 12), (51, 13.5)])
    knob = smooth_d(arc_pts(50, 15.5, 3.3, 3, 0, 360, 8)[:-1])
    sil = [wall, roof, val_d, pole, flag, knob]
    out.append(ellipse(50, 92, 40, 5.5, fill="#c98f1c", fop=0.9))
    out.append(shadow(sil, 2, 1.5))
    out.append(sticker([(wall, RED), (roof, RED), (pole, "#6a3a14"), (flag, "#2a6ad8"),
                        (knob, "#f2c030")], 2.1))
    # wall stripes, narrowing towards the sides like a drum
    M = 7
    xs = [50 - 34 * math.cos(math.pi * i / M) for i in range(M + 1)]
    for i in range(M):
        if i % 2 == 1:
            x0, x1 = xs[i], xs[i + 1]
            y0b = 88 + 8 * (1 - ((x0 - 50) / 34) ** 2)
            y1b = 88 + 8 * (1 - ((x1 - 50) / 34) ** 2)
            out.append(path(poly_d([(x0, 52), (x1, 52), (x1, y1b), (x0, y0b)]), fill=CREAM))
    # roof stripes from the apex
    for i in range(N):
        if i % 2 == 1:
            a = _quad(L, C, Rr, (1 - math.cos(math.pi * i / N)) / 2)
            b = _quad(L, C, Rr, (1 - math.cos(math.pi * (i + 1) / N)) / 2)
            out.append(path(poly_d([apex, a, b]), fill=CREAM))
    # round shading of wall and roof
    sh = doc.lin([(0, "#000000", 0.42), (0.3, "#000000", 0.05), (0.45, "#ffffff", 0.18),
                  (0.62, "#000000", 0.0), (1, "#000000", 0.5)], 16, 0, 84, 0)
    out.append(path(wall, fill=sh))
    shr = doc.lin([(0, "#000000", 0.35), (0.35, "#000000", 0.0), (0.45, "#ffffff", 0.22),
                   (0.6, "#000000", 0.0), (1, "#000000", 0.45)], 11, 0, 89, 0)
    out.append(path(roof, fill=shr))
    # doorway with the flaps tied back
    door = "M50,58 C46,70 42,80 38,92 Q50,97 62,92 C58,80 54,70 50,58 Z"
    out.append(path(door, fill=doc.lin([(0, "#2a0804"), (1, "#5a1408")], 0, 58, 0, 95),
                    stroke=OUT, sw=1.4))
    out.append(path("M50,58 C47,68 45,74 40,80 C43,84 44,88 43,93", fill="none",
                    stroke=OUT, sw=1.2))
    out.append(path("M50,58 C47,68 45,74 40,80 L38,92 Q40,93 43,93 C44,88 43,84 40,80 Z",
                    fill=RED_D))
    out.append(path("M50,58 C53,68 55,74 60,80 L62,92 Q60,93 57,93 C56,88 57,84 60,80 Z",
                    fill=RED_D))
    out.append(path("M38.5,79 Q41,82 44,80 M56,80 Q59,82 61.5,79", stroke="#f2c030", sw=1.6))
    # valance in gold with a red hem
    out.append(path(val_d, fill=doc.lin([(0, "#ffe680"), (0.6, "#e9a820"), (1, "#a86a06")],
                                        0, 48, 0, 66), stroke=OUT, sw=1.6))
    for i in range(N):
        a = _quad(L, C, Rr, (i + 0.5) / N)
        out.append(circle(a[0], a[1] + 3.6, 1.1, fill=RED_D))
    # the pole's finial catches the light
    out.append(circle(49, 14.5, 1.1, fill="#fff6c8"))
    out.append(path("M53,8.5 Q60,7.5 64,9", stroke="#9cc4ff", sw=1.1))
    out.append(path(roof, stroke=OUT, sw=1.2) + path(f"M{fmt(L[0])},{fmt(L[1])} Q{fmt(C[0])},{fmt(C[1])} {fmt(Rr[0])},{fmt(Rr[1])}", stroke=OUT, sw=1.6))
    return "".join(out)


# --- dragon banner -----------------------------------------------------------

def dragon_parts():
    """A dragon rampant facing left, wings raised, in about 40 x 48 units
    around 50, 47: a list of path data, back to front."""
    wing_far = smooth_d([(50, 38), (53, 26), (58, 17), (60, 24), (63, 27), (62, 32),
                         (64, 36), (57, 40)], True, 0.6)
    wing = ("M47,41 C50,33 55,24 67,16 C66,20 66,22 68,25 C65,26 66,28 71,32 "
            "C66,33 66,35 70,40 C65,40 62,41 61,45 C58,42 55,43 53,47 Z")
    tail = limb_d([(54, 63), (63, 69), (70, 63), (68, 55), (63, 54), (61, 58)],
                  [6.5, 5, 4, 3, 2.4, 2])
    tip = poly_d([(61, 58), (57.5, 55), (63.5, 53.5)])
    hind2 = limb_d([(56, 62), (58, 70), (55, 75), (51, 75)], [6, 5, 4, 3.5])
    body = limb_d([(43, 42), (46, 50), (50, 58), (55, 63)], [10, 12, 12, 10])
    hind = limb_d([(50, 60), (45, 67), (41, 68), (37, 70)], [7, 5, 4, 3.6])
    neck = limb_d([(44, 44), (44, 37), (41, 31)], [9, 8, 7])
    head = smooth_d([(41, 25), (47, 19.5), (45, 25.5), (46, 30), (41, 35), (37, 34.5),
                     (30.5, 36.5), (35.5, 32.4), (29, 30), (30.5, 27), (36, 25.5)], True, 0.55)
    fore = limb_d([(44, 43), (38, 44), (34.5, 40.5)], [4.6, 3.6, 3])
    fore2 = limb_d([(46, 48), (40, 51), (35, 49.5)], [4.4, 3.4, 3])
    return [wing_far, tail, tip, hind2, wing, body, hind, neck, head, fore, fore2]


def banner(doc):
    out = []
    PUR, PUR_L, PUR_D = "#7f34b8", "#a765dc", "#3e0f66"
    cloth = ("M27,17 L73,17 C72,38 74,58 72,89 L61,80.5 L50,74 L39,80.5 L28,89 "
             "C26,58 28,38 27,17 Z")
    bar = rounded_rect_d(20, 13.5, 60, 5, 2.4)
    staff = rounded_rect_d(48, 7, 4, 89, 1.8)
    tipd = "M50,0.8 C54,5 54.5,8 52.5,11 L47.5,11 C45.5,8 46,5 50,0.8 Z"
    knobs = [smooth_d(arc_pts(x, 16, 3.6, 3.6, 0, 360, 8)[:-1]) for x in (19.5, 80.5)]
    sil = [cloth, bar, staff, tipd] + knobs
    out.append(shadow(sil, 2.2, 2.6))
    wood = doc.lin([(0, "#5a300e"), (0.4, "#b87e40"), (1, "#4a2608")], 48, 0, 52, 0)
    out.append(sticker([(staff, wood), (tipd, "#e9b22c"), (cloth, PUR), (bar, "#8a5222")]
                       + [(k, "#e9b22c") for k in knobs], 2.0))
    # folds of the cloth
    folds = doc.lin([(0, "#000000", 0.35), (0.16, "#ffffff", 0.16), (0.34, "#000000", 0.22),
                     (0.52, "#ffffff", 0.2), (0.7, "#000000", 0.2), (0.86, "#ffffff", 0.12),
                     (1, "#000000", 0.4)], 27, 0, 73, 0)
    out.append(path(cloth, fill=folds))
    # gold border inside the hem
    trim = ("M30.5,20.5 L69.5,20.5 C68.7,40 70.4,58 69,83 L61,77 L50,70.5 L39,77 L31,83 "
            "C29.6,58 31.3,40 30.5,20.5 Z")
    out.append(path(trim, stroke="#f2c43a", sw=1.6))
    # the dragon, gold on purple
    parts = dragon_parts()
    g = doc.lin([(0, "#fff2a0"), (0.5, "#f2bd2e"), (1, "#b06e06")], 0, 16, 0, 76)
    dz = [(d, g) for d in parts]
    dz[0] = (parts[0], "#c98a16")
    det = [sticker(dz, 1.3, "#2a0c40")]
    # wing bones, eye, belly
    det.append(path("M48,41 C55,31 60,24 66.5,16.8 M49,42 C57,37 64,34 70.5,32 "
                    "M50,43.5 C56,42 62,41 69.5,40", stroke="#8a4a06", sw=0.9))
    det.append(circle(40.4, 28.6, 1.2, fill="#c8160e"))
    det.append(path("M42,39 Q45,46 50,53 Q53,58 56,60", stroke="#fff2a0", sw=1.2, sop=0.8))
    det.append(path("M31.5,29.2 L33.5,29.6", stroke="#2a0c40", sw=0.8))
    out.append(group(det, "translate(52,47) scale(0.93) translate(-50,-46.5)"))
    # the bar's gold ends and the staff tip shine
    out.append(circle(18.6, 15, 1.1, fill="#fff6c8") + circle(79.6, 15, 1.1, fill="#fff6c8"))
    out.append(path("M49.2,3.5 C48,6 48,8 48.6,10", stroke="#fff6c8", sw=0.9))
    # fringe at the tails
    for x0, y0, x1, y1 in ((28, 89, 39, 80.5), (61, 80.5, 72, 89)):
        for k in range(6):
            t = (k + 0.5) / 6
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            out.append(line(x, y, x, y + 3.2, stroke="#e9b22c", sw=1.3))
    return "".join(out)


# --- gold lion rampant -------------------------------------------------------

def lion_parts():
    """A lion rampant facing left: path data, back to front."""
    tail = limb_d([(60, 66), (70, 68), (78, 60), (77, 47), (80, 36), (85, 29)],
                  [6, 5, 4.4, 4, 3.6, 3.2])
    tuft = ("M84,31 C80,27 79,21 83,16 C84,20 86,21 88,19 C88,23 90,24 93,22 "
            "C93,27 89,31 84,31 Z")
    hind_far = limb_d([(58, 63), (48, 70), (40, 71), (33, 74)], [13, 10, 8, 7.4])
    paw_hf = smooth_d(arc_pts(30.5, 74.5, 4.6, 3.8, 0, 360, 8)[:-1])
    fore_far = limb_d([(46, 38), (37, 32), (29, 25), (23, 19)], [11.5, 9, 7.6, 7.4])
    paw_ff = smooth_d(arc_pts(21, 17.5, 4.4, 4, 0, 360, 8)[:-1])
    body = limb_d([(43, 33), (47, 46), (54, 58), (59, 66)], [22, 21, 18, 15])
    hind = limb_d([(58, 60), (55, 73), (60, 81), (54, 88), (46, 90.5)],
                  [18, 12, 8.5, 7.4, 7.4])
    paw_h = smooth_d(arc_pts(43.5, 90.5, 5, 3.8, 0, 360, 8)[:-1])
    mane = smooth_d([(26, 15), (31, 7), (38, 10), (45, 6), (48, 13), (55, 13), (54, 21),
                     (59, 27), (53, 32), (55, 40), (47, 41), (44, 47), (38, 42), (31, 43),
                     (31, 35)], True, 0.8)
    fore = limb_d([(44, 45), (35, 50), (27, 49), (21, 46)], [11.5, 9, 7.6, 7.4])
    paw_f = smooth_d(arc_pts(18.5, 45.5, 4.6, 4, 0, 360, 8)[:-1])
    head = smooth_d([(30, 13), (38, 12.5), (43, 19), (42, 28), (36, 33), (29, 33.5), (27, 31),
                     (21, 31), (24.5, 28.5), (19, 26), (20, 21.5), (23, 17.5)], True, 0.9)
    ear = smooth_d([(33, 14), (35, 8.5), (39.5, 13)], True, 0.5)
    return [tail, tuft, hind_far, paw_hf, fore_far, paw_ff, body, hind, paw_h, mane, fore,
            paw_f, ear, head]


def lion(doc):
    parts = lion_parts()
    g = doc.lin([(0, "#ffe27a"), (0.4, "#f2a81c"), (1, "#a45006")], 20, 8, 70, 92)
    far = doc.lin([(0, "#d88a14"), (1, "#7a3a02")], 20, 8, 70, 92)
    mane_g = doc.rad([(0, "#d8781a"), (0.6, "#a4440a"), (1, "#6a2204")], 40, 24, 24)
    fills = [g, mane_g, far, far, far, far, g, g, g, mane_g, g, g, "#c87a14", g]
    out = [shadow(parts, 2.4, 3)]
    out.append(sticker(list(zip(parts, fills)), 2.0))
    ink = "#5a2e02"
    det = []
    # mane locks, muscles, toes
    det.append(path("M34,41 Q36,37 40,38 M45,38 Q46,34 51,33 M48,22 Q52,23 53,28 "
                    "M44,10 Q44,14 47,15 M38,40 Q41,42 42,45", stroke="#5a2202", sw=1.1))
    det.append(path("M50,50 Q55,54 54,61 M57,73 Q60,77 59,81 M45,30 Q42,32 42,36",
                    stroke=ink, sw=1.0, sop=0.7))
    for x, y in ((21, 17.5), (18.5, 45.5), (30.5, 74.5), (43.5, 90.5)):
        det.append(path(f"M{fmt(x - 3.6)},{fmt(y - 1.8)} l-2.6,-1.2 M{fmt(x - 4.2)},{fmt(y + 0.4)} l-2.8,0.2 "
                        f"M{fmt(x - 3.6)},{fmt(y + 2.4)} l-2.4,1.4", stroke="#c8160e", sw=1.2))
    # face: eye, nose, open mouth with tongue
    det.append(path("M22.5,30.2 Q25,32.5 28,31.5 L23.5,28.8 Z", fill="#c8160e"))
    det.append(path("M23.5,28.8 Q19,27.5 18.3,29.2 Q20,28.6 21,29.6", fill="#d82818",
                    stroke=OUT, sw=0.7))
    det.append(ellipse(31, 20.6, 2.3, 1.3, fill=OUT, extra='transform="rotate(-12 31 20.6)"'))
    det.append(circle(30.4, 20.2, 0.55, fill="#fff6c8"))
    det.append(path("M27.5,18 Q31,16.2 34,18.2", stroke=OUT, sw=1.1))
    det.append(ellipse(20.4, 22.6, 1.5, 1.1, fill=OUT))
    det.append(path("M29,26 Q33,28 37,26", stroke=ink, sw=0.9, sop=0.8))
    # highlight down the back
    det.append(path("M47,42 Q50,52 57,60", stroke="#fff6c8", sw=1.6, sop=0.7))
    out.append("".join(det))
    return "".join(out)


# --- knight's helmet ---------------------------------------------------------

def _feather(base, tip, width, bend):
    """Leaf-shaped plume feather from base to tip, bowed sideways by bend."""
    bx, by = base
    tx, ty = tip
    mx, my = (bx + tx) / 2, (by + ty) / 2
    dx, dy = tx - bx, ty - by
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    cx, cy = mx + nx * bend, my + ny * bend
    a = (cx + nx * width, cy + ny * width)
    b = (cx - nx * width, cy - ny * width)
    return (f"M{fmt(bx)},{fmt(by)} Q{fmt(a[0])},{fmt(a[1])} {fmt(tx)},{fmt(ty)} "
            f"Q{fmt(b[0])},{fmt(b[1])} {fmt(bx)},{fmt(by)} Z",
            f"M{fmt(bx)},{fmt(by)} Q{fmt(cx)},{fmt(cy)} {fmt(tx)},{fmt(ty)}")


def helmet(doc):
    out = []
    helm = ("M27,40 C27,25 73,25 73,40 L74.5,76 Q75.5,82.5 78.5,85 Q50,93 21.5,85 "
            "Q24.5,82.5 25.5,76 Z")
    plume = [_feather((47.5, 27), (24, 10), 5.2, -6), _feather((52.5, 27), (76, 10), 5.2, 6),
             _feather((48.5, 27), (36, 4), 5, -4), _feather((51.5, 27), (64, 4), 5, 4),
             _feather((50, 27), (50, 2.5), 5, 0)]
    pcol = ["#c8161c", "#c8161c", "#fff6ee", "#fff6ee", "#e8262a"]
    tube = rounded_rect_d(45, 22.5, 10, 7, 2)
    parts = [(f, c) for (f, _), c in zip(plume, pcol)] + [(helm, None), (tube, None)]
    steel = doc.lin([(0, "#3c4450"), (0.18, "#aab4c0"), (0.3, "#ffffff"), (0.42, "#d0d8e0"),
                     (0.7, "#7a8492"), (1, "#343c48")], 25, 0, 75, 0)
    gold = doc.lin([(0, "#fff0a0"), (0.5, "#e9b22c"), (1, "#8a5204")], 0, 20, 0, 90)
    parts[5] = (helm, steel)
    parts[6] = (tube, gold)
    out.append(shadow([d for d, _ in parts], 2.4, 3))
    out.append(sticker(parts, 2.1))
    # shading of the feathers and their ribs
    for (f, r), c in zip(plume, pcol):
        out.append(path(r, stroke="#8a0a0e" if c != "#fff6ee" else "#c8b0a0", sw=1.0))
    # top shading of the dome
    dome = doc.lin([(0, "#ffffff", 0.5), (0.25, "#ffffff", 0), (1, "#000000", 0)], 0, 27, 0, 60)
    out.append(path(helm, fill=dome))
    # brass cross: brow band and nasal
    cross = ("M47,29 L53,29 L53,41 L73.2,41 L73.3,47 L53,47 L53,89.3 Q50,89.6 47,89.3 "
             "L47,47 L26.7,47 L26.8,41 L47,41 Z")
    out.append(path(cross, fill=gold, stroke=OUT, sw=1.1))
    out.append(path("M48.4,30 V88 M28,42.2 H72", stroke="#fff6c8", sw=0.8, sop=0.8))
    # eye slits
    for x0, x1 in ((29.5, 45), (55, 70.5)):
        out.append(path(f"M{fmt(x0)},50 L{fmt(x1)},50 L{fmt(x1)},53.6 L{fmt(x0)},53.6 Z",
                        fill="#0e0a08", stroke=OUT, sw=0.8))
        out.append(path(f"M{fmt(x0)},54.6 L{fmt(x1)},54.6", stroke="#ffffff", sw=0.8, sop=0.7))
    # breathing holes
    for cx in (36, 64):
        for dx, dy in ((0, 0), (-4, 4), (4, 4), (0, 8), (-4, 12), (4, 12), (0, 16)):
            out.append(circle(cx + dx, 62 + dy, 1.15, fill="#141010"))
            out.append(circle(cx + dx + 0.3, 62 + dy + 0.9, 0.6, fill="#ffffff", fop=0.6))
    # rivets on the rim and the cross
    for x in (31, 40, 60, 69):
        out.append(circle(x, 44, 1.1, fill="#fff6c8", stroke="#8a5204", sw=0.5))
    for y in (36, 60, 74):
        out.append(circle(50, y, 1.1, fill="#fff6c8", stroke="#8a5204", sw=0.5))
    out.append(path("M23.5,84.4 Q50,91.6 76.5,84.4", stroke="#fff6c8", sw=1.0, sop=0.7))
    return "".join(out)


# --- mounted knight ----------------------------------------------------------

def _dagged(x0, x1, y, n, depth):
    """A dagged hem from x0 to x1 (right to left) as path commands."""
    d = ""
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + step * i
        b = a + step
        d += f" Q{fmt((a + b) / 2)},{fmt(y + depth * 2)} {fmt(b)},{fmt(y)}"
    return d


def knight(doc):
    out = []
    BLUE, BLUE_D = "#2e5fd0", "#16307a"
    # far legs, tail
    fleg1 = limb_d([(36, 70), (38, 80), (34, 88)], [5.6, 4.4, 4])
    fleg2 = limb_d([(74, 70), (80, 79), (86, 84)], [6, 4.6, 4])
    tail = limb_d([(81, 48), (88, 52), (91, 60), (92, 70)], [4, 5.5, 6, 3])
    # near legs: one reaching forward, one pushing back
    leg1 = limb_d([(30, 70), (24, 77), (16, 78)], [6, 4.6, 4.2])
    leg2 = limb_d([(68, 70), (66, 80), (70, 89)], [6.4, 4.8, 4.2])
    hooves = [smooth_d(arc_pts(x, y, 3, 2.3, 0, 360, 8)[:-1])
              for x, y in ((13.6, 78.5), (33.5, 89.5), (71, 90.5), (88.5, 85))]
    cap = ("M23,55 C22,46 30,42 39,43 L69,42 C79,42 84,47 84,55 L85,73" +
           _dagged(85, 21, 73, 8, 2.2) + " C21,66 22,60 23,55 Z")
    neck = "M23,56 C20,46 18,38 18,31 L26,23 C31,29 37,37 41,45 Z"
    # the head is drawn a size up, round the top of the neck, to read at 1x
    face_t = "translate(27,31) scale(1.22) translate(-27,-31)"
    grow = lambda ps: [(27 + (x - 27) * 1.22, 31 + (y - 31) * 1.22) for x, y in ps]
    head = smooth_d(grow([(25, 23), (21, 25), (15, 31), (9, 38), (6.5, 43), (10, 46), (15, 44),
                          (21, 38), (27, 33)]), True, 0.8)
    ear = poly_d(grow([(22, 25), (24.5, 17.5), (26, 25)]))
    # the rider: leg, body, helm, plume, shield, lance
    rleg = limb_d([(58, 42), (50, 52), (52, 61)], [7, 5.6, 5])
    torso = limb_d([(59, 42), (59, 33), (58, 25)], [12, 12.5, 11])
    helm = "M52,13 C52,7 64,7 64,13 L64.5,22 Q58,24.5 51.5,22 Z"
    plume = smooth_d([(58, 9), (66, 4), (76, 6), (82, 12), (75, 10.5), (68, 10), (62, 12)],
                     True, 0.7)
    shield = "M55,29 L70,29 L70,38 C70,45 65,50 62.5,52 C60,50 55,45 55,38 Z"
    lance = poly_d([(4, 20), (50, 30.6), (86, 40.6), (85, 43.8), (49, 35.2)])
    vamp = poly_d([(42, 30), (52, 26), (52, 40), (42, 35)])
    pennon = "M14,22.8 L30,16 L27,22 L33,25 L16,26 Z"
    steel = doc.lin([(0, "#ffffff"), (0.4, "#c6cfd9"), (1, "#5a6470")], 0, 10, 0, 60)
    steel_h = doc.lin([(0, "#ffffff"), (0.5, "#b4bec8"), (1, "#4c5662")], 0, 6, 0, 24)
    capg = doc.lin([(0, "#5a8cf0"), (0.5, BLUE), (1, BLUE_D)], 0, 42, 0, 78)
    wood = doc.lin([(0, "#d8a060"), (1, "#7a4616")], 0, 22, 0, 44)
    coat = doc.lin([(0, "#b87a44"), (1, "#6a3a14")], 0, 22, 0, 46)
    pennon = "M13,22.4 L37,15 L31,20.6 L36.5,24.4 L23,24.7 Z"
    horse = [(fleg1, "#5a3418"), (fleg2, "#5a3418"), (tail, "#3a2210"),
             (leg1, "#8a5428"), (leg2, "#8a5428")] + [(h, "#2a1a10") for h in hooves] + [
             (neck, capg), (cap, capg), (ear, coat), (head, coat)]
    rider = [(plume, "#d81e22"), (rleg, steel), (torso, "#f4f0e6"), (helm, steel_h)]
    arms = [(shield, "#d81e22")]
    spear = [(pennon, "#d81e22"), (lance, wood), (vamp, steel)]
    allp = horse + rider + arms + spear
    out.append(shadow([d for d, _ in allp], 2.2, 2.8))
    out.append(sticker(horse, 1.8))
    # caparison trim, diamonds and shading
    out.append(path("M23.5,57 C23,50 29,46 38,46.5 L69,45.5 C77,45.5 81,49 81.5,55",
                    stroke="#f2c030", sw=1.6))
    out.append(path("M22,70.5 L85,70.5", stroke="#f2c030", sw=1.4))
    for x, y in ((34, 58), (48, 57), (62, 57), (76, 58), (41, 66), (55, 65), (69, 66), (28, 66)):
        out.append(path(f"M{fmt(x)},{fmt(y - 2.4)} L{fmt(x + 1.6)},{fmt(y)} L{fmt(x)},{fmt(y + 2.4)} "
                        f"L{fmt(x - 1.6)},{fmt(y)} Z", fill="#f2c030"))
    # the horse's face: steel chanfron, eye, nostril, bridle
    out.append(group([
        path("M24,25.5 L19,29 L10.5,39.5 L13,41 L21.5,32 L26,28.5 Z", fill=steel, stroke=OUT,
             sw=0.7),
        circle(19.4, 32.6, 1.2, fill="#141010"), circle(9.2, 42.6, 0.8, fill="#141010"),
        path("M13,45 L27,33 M12,41 Q16,45 13.6,45.5", stroke="#3a2210", sw=1)], face_t))
    out.append(sticker(rider, 1.6))
    out.append(path("M59,28 V41 M55.5,33.5 H62.5", stroke="#d81e22", sw=2, cap="butt"))
    out.append(path("M52.3,15.6 H60", stroke="#141010", sw=1.5))
    out.append(path("M58,12 V22", stroke="#e9b22c", sw=1.2))
    out.append(path("M66,6.5 Q73,6 78,9", stroke="#ff8a80", sw=1, sop=0.8))
    out.append(sticker(arms, 1.6))
    out.append(path("M62.5,31 V49 M56.5,36 H68.5", stroke="#f2c030", sw=2.2, cap="butt"))
    out.append(path("M56.5,30.5 H68.6", stroke="#ff8a80", sw=0.9, sop=0.8))
    out.append(sticker(spear, 1.5))
    out.append(path("M5.5,20.8 L48,30.8", stroke="#ffe2b0", sw=0.9, sop=0.9))
    out.append(path("M44,30.4 L51,27.8", stroke="#ffffff", sw=1, sop=0.8))
    out.append(path("M16,22.5 L33,17.5", stroke="#ff8a80", sw=0.9, sop=0.8))
    # nudged right so the horse's muzzle keeps clear of the cell's edge
    return group(out, "translate(1.8,0)")


# --- castle (scatter) --------------------------------------------------------

CASTLE_FLAME_SPOTS = [  # (x, y, size): where the fire takes hold, in order
    (20, 30, 1.0), (80, 30, 1.0), (50, 26, 1.15), (33, 48, 0.75), (67, 48, 0.75),
    (20, 52, 0.6), (80, 52, 0.6), (42, 27, 0.7), (58, 27, 0.7)]


def _merlons(x0, x1, y, h, w, gap):
    """Top edge of a crenellated wall from x0 to x1 (left to right)."""
    d = f"L{fmt(x0)},{fmt(y - h)}"
    x = x0
    while x + w <= x1 + 0.01:
        d += f" L{fmt(x + w)},{fmt(y - h)}"
        x += w
        if x + gap + w <= x1 + 0.01:
            d += f" L{fmt(x)},{fmt(y)} L{fmt(x + gap)},{fmt(y)} L{fmt(x + gap)},{fmt(y - h)}"
            x += gap
        else:
            break
    d += f" L{fmt(x1)},{fmt(y - h)}"
    return d


def castle(doc, scorch=0.0, glow=0.0):
    """The castle; scorch (0..1) blackens the stone and roofs, glow (0..1)
    lights the windows and gate from inside."""
    out = []
    stone_l, stone_d = mix("#efe8d6", "#6a5a4a", scorch * 0.7), mix("#9a9080", "#3a2e26", scorch * 0.7)
    roof_l, roof_d = mix("#5a8cf0", "#3a2a40", scorch * 0.8), mix("#142c70", "#1a1018", scorch * 0.8)
    keep = ("M37,88 L37,30" + _merlons(37, 63, 30, 6, 5, 2.75) + " L63,30 L63,88 Z")
    wall = ("M26,88 L26,52" + _merlons(26, 74, 52, 5, 4.4, 3.13) + " L74,52 L74,88 Z")
    towers, roofs, flags, poles = [], [], [], []
    for cx in (20, 80):
        towers.append(f"M{cx - 10},88 L{cx - 10},38 L{cx + 10},38 L{cx + 10},88 Z")
        roofs.append(f"M{cx - 13},40 L{cx},11 L{cx + 13},40 Q{cx},44 {cx - 13},40 Z")
        poles.append(rounded_rect_d(cx - 0.9, 4, 1.8, 9, 0.6))
        flags.append(smooth_d([(cx + 0.9, 4), (cx + 6, 3.2), (cx + 11, 5.6), (cx + 6, 7.6),
                               (cx + 0.9, 8.6)], True, 0.6))
    ground = "M4,95 C10,86 30,86 50,87 C70,86 90,86 96,95 Z"
    stone_w = doc.lin([(0, stone_l), (1, stone_d)], 0, 30, 0, 92)
    tower_g = doc.lin([(0, stone_d), (0.3, stone_l), (0.55, mix(stone_l, stone_d, 0.25)),
                       (1, stone_d)], 10, 0, 30, 0)
    tower_g2 = doc.lin([(0, stone_d), (0.3, stone_l), (0.55, mix(stone_l, stone_d, 0.25)),
                        (1, stone_d)], 70, 0, 90, 0)
    roof_g = [doc.lin([(0, roof_d), (0.35, roof_l), (0.6, roof_l), (1, roof_d)], cx - 13, 0,
                      cx + 13, 0) for cx in (20, 80)]
    parts = ([(ground, doc.lin([(0, "#6cc040"), (1, "#2e7a1c")], 0, 86, 0, 95))] +
             [(p, "#6a3a14") for p in poles] + [(f, "#d81e22") for f in flags] +
             [(wall, stone_w), (keep, stone_w), (towers[0], tower_g), (towers[1], tower_g2),
              (roofs[0], roof_g[0]), (roofs[1], roof_g[1])])
    out.append(shadow([d for d, _ in parts[1:]], 2, 2.2))
    out.append(sticker(parts, 1.9))
    # stone courses
    joint = mix("#6a6050", "#1a1410", scorch)
    courses = []
    for y in range(44, 88, 6):
        for x0, x1 in ((10.5, 29.5), (70.5, 89.5)):
            courses.append(f"M{x0},{y} H{x1}")
        if y > 54:
            courses.append(f"M26.5,{y} H36.5 M63.5,{y} H73.5")
        if y > 32:
            courses.append(f"M37.5,{y} H62.5")
    for y in range(44, 88, 6):
        off = 3 if (y // 6) % 2 else 0
        for x in (14 + off, 22 + off, 74 + off, 82 + off):
            courses.append(f"M{x},{y} v6")
        for x in range(40 + off, 62, 7):
            if y > 32:
                courses.append(f"M{x},{y} v6")
    out.append(path(" ".join(courses), stroke=joint, sw=0.6, sop=0.55))
    # roof tiles
    for cx in (20, 80):
        for k in range(1, 4):
            y = 11 + k * 7.5
            half = 13 * (y - 11) / 29
            out.append(path(f"M{fmt(cx - half)},{fmt(y)} Q{cx},{fmt(y + 2)} {fmt(cx + half)},{fmt(y)}",
                            stroke=roof_d, sw=0.8, sop=0.8))
        out.append(path(f"M{cx - 2},15 L{cx - 7},36", stroke="#ffffff", sw=1.1, sop=0.45))
    # windows, gate and portcullis
    win = mix("#1a1420", "#ffb020", glow)
    win_in = mix("#3a3040", "#fff0a0", glow)
    for x, y in ((20, 48), (80, 48), (20, 64), (80, 64), (45.5, 38), (54.5, 38)):
        d = f"M{fmt(x - 2.2)},{fmt(y + 5)} L{fmt(x - 2.2)},{fmt(y)} A2.2,2.2 0 0 1 {fmt(x + 2.2)},{fmt(y)} L{fmt(x + 2.2)},{fmt(y + 5)} Z"
        out.append(path(d, fill=win, stroke=OUT, sw=1))
        out.append(path(f"M{fmt(x - 0.9)},{fmt(y + 4.4)} V{fmt(y)}", stroke=win_in, sw=0.9, sop=0.8))
    gate = "M43,88 L43,68 A7,7 0 0 1 57,68 L57,88 Z"
    out.append(path(gate, fill=mix("#1a1210", "#ff9a18", glow * 0.85), stroke=OUT, sw=1.4))
    grid = " ".join(f"M{x},{62.5 if 46 < x < 54 else 64} V88" for x in (45.5, 48.5, 51.5, 54.5))
    grid += " " + " ".join(f"M43.5,{y} H56.5" for y in (70, 75, 80, 85))
    out.append(path(grid, stroke=mix("#8a7a68", "#ffe080", glow), sw=0.9))
    out.append(path("M41.5,88 L41.5,68 A8.5,8.5 0 0 1 58.5,68 L58.5,88", stroke=mix("#f4eee0", "#8a7a68", scorch),
                    sw=1.1, sop=0.9))
    # sunlit edges
    out.append(path("M11.5,39 V87 M71.5,39 V87 M38.5,31 V50", stroke="#ffffff", sw=0.9,
                    sop=0.45 * (1 - scorch)))
    return "".join(out)


# --- shield with crossed swords (wild) ---------------------------------------

def _sword(doc, blade=88, grip_len=10, blade_w=7.6):
    """A sword pointing up with its guard at the origin: (parts, details)."""
    tip = -blade
    hw = blade_w / 2
    blade_d = poly_d([(0, tip), (hw, tip + blade_w * 1.3), (hw, 0), (-hw, 0),
                      (-hw, tip + blade_w * 1.3)])
    guard = smooth_d([(-blade_w * 1.9, -1), (-blade_w * 2.2, -3), (-blade_w * 1.6, -2.2),
                      (0, -2.4), (blade_w * 1.6, -2.2), (blade_w * 2.2, -3),
                      (blade_w * 1.9, -1), (blade_w * 1.6, 2.6), (0, 2.4),
                      (-blade_w * 1.6, 2.6)], True, 0.5)
    grip = rounded_rect_d(-2.1, 2, 4.2, grip_len, 1.2)
    py = 2 + grip_len + 2.4
    pommel = smooth_d(arc_pts(0, py, 3.6, 3.6, 0, 360, 8)[:-1])
    steel = doc.lin([(0, "#5a6470"), (0.45, "#ffffff"), (0.55, "#c8d2dc"), (1, "#4a5462")],
                    -hw, 0, hw, 0)
    gold = doc.lin([(0, "#fff0a0"), (0.5, "#e9b22c"), (1, "#8a5204")], 0, -4, 0, 4)
    parts = [(blade_d, steel), (guard, gold), (grip, "#6a3a14"), (pommel, gold)]
    det = (path(f"M0,{fmt(tip + blade_w * 1.4)} V-2", stroke="#5a6470", sw=0.9) +
           path(f"M-1.2,{fmt(py - 1.2)} a1,1 0 0 1 1,-1", stroke="#fff8d0", sw=0.9))
    return parts, det


SHIELD_OUTER = ("M23,17 Q50,10 77,17 L77,47 C77,69 63,81 50,90 C37,81 23,69 23,47 Z")
SHIELD_INNER = ("M27.5,21 Q50,15 72.5,21 L72.5,47 C72.5,66 60.5,77 50,84.6 "
                "C39.5,77 27.5,66 27.5,47 Z")


RIBBON_BAND = "M15,51 Q50,44 85,51 L85,64 Q50,57 15,64 Z"
SHIELD_SCALE = "translate(50,50) scale(0.9) translate(-50,-50)"


def _inside_shield(x, y, margin=0.0):
    """Whether a point lies inside the shield's field, margin units in."""
    if y < 21 + margin or x < 27.5 + margin or x > 72.5 - margin:
        return False
    if y <= 47:
        return True
    # lower part narrows to the point at 50, 84.6 along roughly circular arcs
    t = (y - 47) / (84.6 - 47)
    half = 22.5 * math.sqrt(max(0.0, 1 - t ** 1.6))
    return abs(x - 50) < half - margin


def shield(doc):
    out = []
    sw_parts, sw_det = _sword(doc)
    placed = []
    for ang, (x, y) in ((42, (22, 80)), (-42, (78, 80))):
        t = tr(x, y, r=ang)
        placed.append(t)
    # shadow of swords and shield together
    out.append(shadow([d for d, _ in sw_parts], 2.2, 2.8, inner=placed[0]))
    out.append(shadow([d for d, _ in sw_parts], 2.2, 2.8, inner=placed[1]))
    out.append(shadow([SHIELD_OUTER], 2.2, 2.8, inner=SHIELD_SCALE))
    for t in placed:
        out.append(group([sticker(sw_parts, 1.7), sw_det], t))
    front = []
    gold = doc.lin([(0, "#fff4b0"), (0.4, "#f2c030"), (1, "#9a5e06")], 0, 10, 0, 90)
    field = doc.lin([(0, "#4a86f4"), (0.55, "#1e4cc0"), (1, "#0c2470")], 0, 15, 0, 85)
    front.append(sticker([(SHIELD_OUTER, gold)], 2.1))
    front.append(path(SHIELD_INNER, fill=field, stroke="#7a4a04", sw=1))
    # diapering on the field: small lozenges on a grid, inside the field only
    for gy in range(25, 84, 7):
        for gx in range(30, 72, 7):
            x = gx + (3.5 if (gy // 7) % 2 else 0)
            if _inside_shield(x, gy, 3.5):
                front.append(path(f"M{fmt(x)},{gy - 1.6} l1.1,1.6 l-1.1,1.6 l-1.1,-1.6 Z",
                                fill="#8ab4ff", fop=0.45))
    # crown above the ribbon
    crown = ("M39,40 L38,28 L43.5,33 L50,25 L56.5,33 L62,28 L61,40 Z")
    front.append(sticker([(crown, gold)], 1.3))
    front.append(path("M39.5,37 H60.5", stroke="#8a5204", sw=0.9))
    for x, y, c in ((38, 27.5, "#d81e22"), (50, 24.5, "#d81e22"), (62, 27.5, "#d81e22"),
                    (44.5, 37.2, "#2a9a3a"), (50, 37.2, "#d81e22"), (55.5, 37.2, "#2a9a3a")):
        front.append(circle(x, y, 1.4, fill=c, stroke=OUT, sw=0.5))
    # ribbon with WILD
    band = RIBBON_BAND
    tails = ["M15,53.5 L6,55 L10,60 L6,66 L15,64 Z", "M85,53.5 L94,55 L90,60 L94,66 L85,64 Z"]
    rib = doc.lin([(0, "#ff6a5a"), (0.5, "#d81e22"), (1, "#7a0608")], 0, 45, 0, 64)
    front.append(sticker([(t_, "#9a0e12") for t_ in tails] + [(band, rib)], 1.5))
    front.append(path("M16,52.6 Q50,45.6 84,52.6", stroke="#ff9a8a", sw=0.9, sop=0.9))
    f = font("serif-bold")
    wd = centred_d(f, "WILD", 50, 54.6, 15.5, spacing=0.8)
    front.append(path(wd, fill=OUT, stroke=OUT, sw=2.2))
    front.append(path(wd, fill=doc.lin([(0, "#fffbe0"), (0.6, "#ffe070"), (1, "#e9a820")],
                                     0, 49, 0, 60)))
    # gold star below
    front.append(sticker([(poly_d(star_points(50, 72, 5.5, 2.4, 5)), gold)], 1.1))
    # shine on the rim
    front.append(path("M26,19.6 Q38,16.2 48,15.4", stroke="#ffffff", sw=1.3, sop=0.8))
    out.append(group(front, SHIELD_SCALE))
    return "".join(out)

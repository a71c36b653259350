# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Animation frames built from the base drawings: the castle catching fire
and burning, the sparkling shield, and the pulsing multiplier badges."""

import math

from svgkit import path, circle, group, fmt, poly_d, star_points, lighten
from style import OUT
from glyphs import font, centred_d
import symbols as S

TAU = 2 * math.pi

# --- the castle on fire --------------------------------------------------------
# Frames 1..11 build the fire up spot by spot; 12..18 are a loop of seven.
# Every moving quantity is a function of the loop phase (frame - 12) mod 7, so
# frame 11 flows into 12 and frame 18 flows back into 12 without a jump.

LOOP0, LOOP_N = 12, 7


def _tongue(x, y, w, h, sway):
    """One flame tongue standing on x, y: width w, height h, tip bent by sway."""
    return (f"M{fmt(x - w / 2)},{fmt(y)} "
            f"C{fmt(x - w / 2)},{fmt(y - h * 0.42)} {fmt(x + sway * 0.35 - w * 0.3)},{fmt(y - h * 0.68)} "
            f"{fmt(x + sway)},{fmt(y - h)} "
            f"C{fmt(x + sway * 0.35 + w * 0.3)},{fmt(y - h * 0.68)} {fmt(x + w / 2)},{fmt(y - h * 0.42)} "
            f"{fmt(x + w / 2)},{fmt(y)} Q{fmt(x)},{fmt(y + w * 0.45)} {fmt(x - w / 2)},{fmt(y)} Z")


def _fire(doc, x, y, size, grow, theta, seed):
    """A burning spot: glow, three tongues in four layers of colour."""
    if grow <= 0:
        return ""
    out = []
    h0 = 21 * size * grow
    w0 = 11 * size * (0.55 + 0.45 * grow)
    ph = seed * 1.7
    glow = doc.rad([(0, "#ffb030", 0.6), (0.45, "#ff7010", 0.28), (1, "#ff5000", 0)],
                   x, y - h0 * 0.35, h0 * 1.05 + 4)
    out.append(circle(x, y - h0 * 0.35, h0 * 1.05 + 4, fill=glow))
    tongues = []
    for k, (dx, hs, ws, lean) in enumerate(((0, 1.0, 1.0, 0), (-w0 * 0.38, 0.62, 0.6, -3.2),
                                             (w0 * 0.38, 0.68, 0.6, 3.2))):
        hk = h0 * hs * (1 + 0.2 * math.sin(theta + ph + k * 2.1))
        sway = lean * size + 2.6 * size * math.sin(2 * theta + ph + k * 1.3)
        tongues.append((x + dx, y, w0 * ws, hk, sway))
    for col, sc in (("#d8220a", 1.0), ("#ff6a0e", 0.8), ("#ffb21a", 0.58), ("#fff2a0", 0.32)):
        for tx, ty, tw, th, tsw in tongues:
            if sc < 0.5 and tx != x:
                continue
            out.append(path(_tongue(tx, ty, tw * sc, th * sc, tsw * sc), fill=col))
    return "".join(out)


def _embers(doc, spots, phase, amount):
    """Sparks rising from the fire, looping with the flames."""
    out = []
    for j in range(10):
        sx, sy, size = spots[j % 3]
        u = ((phase / LOOP_N) + j * 0.37) % 1.0
        x = sx + (j % 5 - 2) * 3.2 + 2.2 * math.sin(TAU * u + j)
        y = sy - 12 - u * 22
        if y < 3:
            continue
        op = amount * (1 - u) * 0.95
        if op <= 0.05:
            continue
        r = 0.7 + 0.6 * (1 - u)
        out.append(circle(x, y, r + 0.8, fill="#ff8a20", fop=op * 0.5))
        out.append(circle(x, y, r, fill="#fff0a0", fop=op))
    return "".join(out)


def _smoke(doc, phase, amount):
    out = []
    for j, (sx, sy) in enumerate(((22, 18), (78, 18), (50, 14))):
        for k in range(2):
            u = ((phase / LOOP_N) + k * 0.5 + j * 0.23) % 1.0
            r = 4 + u * 5
            y = sy - u * 12
            op = amount * 0.5 * math.sin(math.pi * u)
            if y - r < 1 or op <= 0.03:
                continue
            x = sx + 3 * math.sin(TAU * u + j)
            puff = doc.rad([(0, "#4a4244", op), (0.55, "#4a4244", op * 0.6), (1, "#4a4244", 0)],
                           x, y, r)
            out.append(circle(x, y, r, fill=puff))
    return "".join(out)


def castle_fire(doc, frame):
    """Picture `frame` (1..18) of the castle catching fire and burning."""
    phase = (frame - LOOP0) % LOOP_N
    theta = TAU * phase / LOOP_N
    ramp = min(1.0, frame / 11.0)
    out = [S.castle(doc, scorch=0.55 * ramp, glow=ramp)]
    spots = S.CASTLE_FLAME_SPOTS
    out.append(_smoke(doc, phase, ramp))
    # the spots catch one after another and grow over three frames
    fires_back, fires_front = [], []
    for k in range(len(spots)):
        x, y, size = spots[k]
        start = 1 + k * 1.05
        grow = max(0.0, min(1.0, (frame - start + 1) / 3.0)) if frame < LOOP0 else 1.0
        (fires_back if y < 40 else fires_front).append(_fire(doc, x, y, size, grow, theta, k))
    out += fires_back + fires_front
    out.append(_embers(doc, spots, phase, ramp))
    return "".join(out)


# --- the sparkling shield --------------------------------------------------------
# Twelve pictures. A gleam sweeps the shield in 1..8 and each sparkle lives
# for four pictures wholly inside 1..11, so both the 11-picture loop and the
# 12-picture loop restart on a quiet picture without a visible jump.

SPARKLES = [  # (first picture, x, y, size)
    (1, 76, 20, 13), (1, 14, 62, 8), (2, 50, 24, 11), (3, 87, 15, 10), (4, 27, 42, 11),
    (4, 89, 62, 9), (5, 50, 85, 12), (6, 19, 19, 11), (7, 73, 48, 10), (7, 10, 88, 8),
    (8, 62, 60, 11), (8, 90, 88, 8)]
SPARKLE_LIFE = (0.45, 1.0, 0.7, 0.3)


def sparkle(doc, x, y, r, rot=0):
    """A four-pointed twinkle with a soft halo."""
    halo = doc.rad([(0, "#fffbe0", 0.95), (0.3, "#ffe680", 0.55), (1, "#ffd040", 0)], x, y, r * 0.8)
    out = [circle(x, y, r * 0.8, fill=halo)]
    long_ = star_points(x, y, r, r * 0.16, 4, -90 + rot)
    short = star_points(x, y, r * 0.55, r * 0.12, 4, -45 + rot)
    out.append(path(poly_d(short), fill="#fff6c0", fop=0.9))
    out.append(path(poly_d(long_), fill="#fffdf2"))
    out.append(circle(x, y, r * 0.16, fill="#ffffff"))
    return "".join(out)


def shield_sparkle(doc, frame):
    """Picture `frame` (1..12) of the sparkling wild shield."""
    out = [S.shield(doc)]
    if frame <= 8:
        # the gleam: a bright band in a gradient laid over the shield's own
        # shapes, so it never leaves them
        c = -30 + (frame - 1) * 20
        band = doc.lin([(0, "#ffffff", 0), (0.42, "#ffffff", 0), (0.5, "#ffffff", 0.6),
                        (0.58, "#ffffff", 0), (1, "#ffffff", 0)],
                       c - 22, 10, c + 22, 60)
        out.append(group([path(S.SHIELD_OUTER, fill=band), path(S.RIBBON_BAND, fill=band)],
                         S.SHIELD_SCALE))
    for start, x, y, r in SPARKLES:
        k = frame - start
        if 0 <= k < len(SPARKLE_LIFE):
            out.append(sparkle(doc, x, y, r * SPARKLE_LIFE[k], rot=k * 8))
    return "".join(out)


# --- multiplier badges --------------------------------------------------------
# Four pictures each, on a transparent ground, laid over a shield picture.
# The medallion breathes (small, full, large, full) while its ray crown turns
# by an eighth of a turn per loop, which its eight-fold symmetry hides.

BADGES = {2: ("#2fa83a", "#0c5a16"), 3: ("#2a78e8", "#0a2a8a"),
          5: ("#e0282a", "#7a0606"), 10: ("#9a3ad8", "#44106e")}
PULSE = (0.93, 1.0, 1.07, 1.0)


def badge(doc, mult, frame):
    """Picture frame (0..3) of the x<mult> badge."""
    light, dark = BADGES[mult]
    cx, cy = 50, 77
    s = PULSE[frame]
    out = []
    # rays
    rays = []
    for i in range(16):
        a = math.radians(i * 22.5 + frame * 45 / 4)
        w = math.radians(4.5 if i % 2 == 0 else 3)
        rr = 27 if i % 2 == 0 else 22
        rays.append(poly_d([(cx + 12 * math.cos(a - w * 2), cy + 12 * math.sin(a - w * 2)),
                            (cx + rr * math.cos(a), cy + rr * math.sin(a)),
                            (cx + 12 * math.cos(a + w * 2), cy + 12 * math.sin(a + w * 2))]))
    rayg = doc.rad([(0, "#fff4b0", 0.95), (0.6, "#f6c030", 0.8), (1, "#e09010", 0)], cx, cy, 27)
    out.append(path("".join(rays), fill=rayg))
    glow_op = (0.35, 0.55, 0.75, 0.55)[frame]
    glow = doc.rad([(0, "#fff0a0", glow_op), (0.7, "#ffc030", glow_op * 0.5),
                    (1, "#ffa000", 0)], cx, cy, 24)
    out.append(circle(cx, cy, 24, fill=glow))
    # the medallion itself, scaled by the pulse
    med = []
    gold = doc.lin([(0, "#fff4b0"), (0.45, "#f2c030"), (1, "#8a5204")], 0, cy - 18, 0, cy + 18)
    enamel = doc.rad([(0, lighten(light, 0.35)), (0.6, light), (1, dark)], cx - 4, cy - 6, 18)
    med.append(circle(cx, cy, 18.2, fill=OUT))
    med.append(circle(cx, cy, 16.8, fill=gold))
    # milled edge
    for i in range(24):
        a = math.radians(i * 15)
        med.append(circle(cx + 15.2 * math.cos(a), cy + 15.2 * math.sin(a), 0.75,
                          fill="#8a5204", fop=0.8))
    med.append(circle(cx, cy, 13.2, fill=OUT))
    med.append(circle(cx, cy, 12.4, fill=enamel))
    med.append(path(f"M{cx - 9},{cy - 6} A11,11 0 0 1 {cx + 6},{cy - 10.5}", stroke="#fffbe8",
                    sw=1.6, sop=0.55))
    f = font("sans-bold")
    text = f"x{mult}"
    size = 15.5 if mult < 10 else 12.5
    d = centred_d(f, text, cx, cy + 0.5, size)
    med.append(path(d, fill=OUT, stroke=OUT, sw=3))
    med.append(path(d, fill=doc.lin([(0, "#fffbe8"), (0.55, "#fff2b0"), (1, "#f2c030")],
                                    0, cy - 6, 0, cy + 6)))
    out.append(group(med, f"translate({cx},{cy}) scale({fmt(s * 1.12)}) translate({-cx},{-cy})"))
    return "".join(out)

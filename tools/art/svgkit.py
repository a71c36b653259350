# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Small helpers for writing SVG that Qt SVG (Tiny 1.2) draws the same way as
other renderers: plain shapes, paths, linear and radial gradients, <use> of
defs, transforms and per-element opacity. No filters, masks, clip paths or CSS.
"""

import math


def fmt(v):
    """Compact number: at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


# --- colours ---------------------------------------------------------------

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    cl = lambda v: max(0, min(255, int(round(v))))
    return f"#{cl(r):02x}{cl(g):02x}{cl(b):02x}"


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def bgr(vb):
    """A colour written &H00BBGGRR& (blue, green, red bytes) as #rrggbb."""
    v = int(vb.strip("&").replace("&H", "").replace("H", ""), 16)
    return hexc(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF)


def luminance(c):
    r, g, b = (x / 255 for x in rgb(c))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


# --- documents -------------------------------------------------------------

class Doc:
    """One SVG file: a viewBox, a <defs> block with de-duplicated gradients and
    a body. Gradients use user-space coordinates so that they land where the
    shape is, also inside <use> and transformed groups."""

    def __init__(self, w, h, vb=None, prefix="d"):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self._ids = {}
        self._n = 0
        self.prefix = prefix

    def new_id(self, stem="i"):
        self._n += 1
        return f"{self.prefix}{stem}{self._n}"

    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else 1
            a = f' stop-opacity="{fmt(op)}"' if op != 1 else ""
            out.append(f'<stop offset="{fmt(off)}" stop-color="{col}"{a}/>')
        return "".join(out)

    def lin(self, stops, x1, y1, x2, y2, spread=None):
        key = ("l", tuple(map(tuple, stops)), x1, y1, x2, y2, spread)
        if key not in self._ids:
            gid = self.new_id("g")
            sp = f' spreadMethod="{spread}"' if spread else ""
            self.defs.append(
                f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                f'x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}"{sp}>'
                f"{self._stops(stops)}</linearGradient>")
            self._ids[key] = gid
        return f"url(#{self._ids[key]})"

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        key = ("r", tuple(map(tuple, stops)), cx, cy, r, fx, fy)
        if key not in self._ids:
            gid = self.new_id("g")
            self.defs.append(
                f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
                f'cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fx="{fmt(fx)}" fy="{fmt(fy)}">'
                f"{self._stops(stops)}</radialGradient>")
            self._ids[key] = gid
        return f"url(#{self._ids[key]})"

    def define(self, gid, content):
        """A named element in <defs> (a group to <use>)."""
        self.defs.append(f'<g id="{gid}">{content}</g>')

    def add(self, *items):
        self.body.extend(items)

    def svg(self, title=None):
        x, y, w, h = self.vb
        t = f"<title>{title}</title>" if title else ""
        return (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
            f'baseProfile="tiny" width="{fmt(self.w)}" height="{fmt(self.h)}" '
            f'viewBox="{fmt(x)} {fmt(y)} {fmt(w)} {fmt(h)}">'
            f"{t}\n<defs>\n" + "\n".join(self.defs) + "\n</defs>\n"
            + "\n".join(self.body) + "\n</svg>\n")


# --- elements --------------------------------------------------------------

def _paint(fill="none", stroke=None, sw=None, op=None, fop=None, sop=None,
           join="round", cap="round", extra=""):
    a = [f'fill="{fill}"']
    if stroke:
        a.append(f'stroke="{stroke}"')
        a.append(f'stroke-width="{fmt(sw if sw is not None else 1)}"')
        a.append(f'stroke-linejoin="{join}" stroke-linecap="{cap}"')
    if op is not None and op != 1:
        a.append(f'opacity="{fmt(op)}"')
    if fop is not None and fop != 1:
        a.append(f'fill-opacity="{fmt(fop)}"')
    if sop is not None and sop != 1:
        a.append(f'stroke-opacity="{fmt(sop)}"')
    if extra:
        a.append(extra)
    return " ".join(a)


def path(d, **kw):
    return f'<path d="{d}" {_paint(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {_paint(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" '
            f'ry="{fmt(ry)}" {_paint(**kw)}/>')


def rect(x, y, w, h, rx=0, **kw):
    r = f' rx="{fmt(rx)}" ry="{fmt(rx)}"' if rx else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" '
            f'height="{fmt(h)}"{r} {_paint(**kw)}/>')


def polygon(points, **kw):
    return f'<polygon points="{pts(points)}" {_paint(**kw)}/>'


def line(x1, y1, x2, y2, **kw):
    kw.setdefault("fill", "none")
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" '
            f'y2="{fmt(y2)}" {_paint(**kw)}/>')


def group(content, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    if isinstance(content, (list, tuple)):
        content = "".join(content)
    return f"<g{t}{e}>{content}</g>"


def use(ref, transform=None):
    t = f' transform="{transform}"' if transform else ""
    return f'<use xlink:href="#{ref}"{t}/>'


def tr(x=0, y=0, s=None, r=None, sx=None, sy=None):
    """translate, then rotate (degrees), then scale."""
    out = []
    if x or y:
        out.append(f"translate({fmt(x)},{fmt(y)})")
    if r:
        out.append(f"rotate({fmt(r)})")
    if s is not None and s != 1:
        out.append(f"scale({fmt(s)})")
    if sx is not None or sy is not None:
        out.append(f"scale({fmt(sx if sx is not None else 1)},{fmt(sy if sy is not None else 1)})")
    return " ".join(out) or None


# --- path geometry ---------------------------------------------------------

def poly_d(points, close=True):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return d + ("Z" if close else "")


def smooth_d(points, close=True, tension=1.0):
    """Catmull-Rom spline through the points, as cubic Beziers."""
    n = len(points)
    if n < 3:
        return poly_d(points, close)
    P = list(points)
    d = [f"M{fmt(P[0][0])},{fmt(P[0][1])}"]
    segs = n if close else n - 1
    for i in range(segs):
        p0 = P[(i - 1) % n] if (close or i > 0) else P[i]
        p1 = P[i]
        p2 = P[(i + 1) % n]
        p3 = P[(i + 2) % n] if (close or i + 2 < n) else P[(i + 1) % n]
        k = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append(f"C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} "
                 f"{fmt(p2[0])},{fmt(p2[1])}")
    return "".join(d) + ("Z" if close else "")


def limb_points(centre, widths, caps=True):
    """Outline points of a tapered stroke along a centre line."""
    n = len(centre)
    left, right = [], []
    tang = []
    for i in range(n):
        a = centre[max(i - 1, 0)]
        b = centre[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        tang.append((dx / L, dy / L))
    for (x, y), (tx, ty), w in zip(centre, tang, widths):
        nx, ny = -ty, tx
        left.append((x + nx * w / 2, y + ny * w / 2))
        right.append((x - nx * w / 2, y - ny * w / 2))
    out = list(left)
    if caps:
        (x, y), (tx, ty), w = centre[-1], tang[-1], widths[-1]
        out.append((x + tx * w * 0.45, y + ty * w * 0.45))
    out += right[::-1]
    if caps:
        (x, y), (tx, ty), w = centre[0], tang[0], widths[0]
        out.append((x - tx * w * 0.45, y - ty * w * 0.45))
    return out


def limb_d(centre, widths, caps=True, tension=1.0):
    return smooth_d(limb_points(centre, widths, caps), True, tension)


def star_points(cx, cy, r1, r2, n, rot=-90):
    out = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rot_pt(p, c, deg):
    a = math.radians(deg)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a),
            c[1] + x * math.sin(a) + y * math.cos(a))


def arc_pts(cx, cy, rx, ry, a0, a1, n=12):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
            for i in range(n + 1)]


def rounded_rect_d(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} V{fmt(y + h - r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")

# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Outlines of bundled TrueType fonts as SVG path data, so that legends look
the same in every renderer and can take gradients and outlines like any shape.
Reads the glyf, loca, cmap (format 4), hmtx and kern (format 0) tables."""

import os
import struct

from svgkit import fmt

FONT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "fonts")


class Font:
    def __init__(self, filename):
        with open(os.path.join(FONT_DIR, filename), "rb") as f:
            self.data = data = f.read()
        num = struct.unpack(">H", data[4:6])[0]
        self.tables = {}
        for i in range(num):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (off, length)
        head = self.tables["head"][0]
        self.upem = struct.unpack(">H", data[head + 18:head + 20])[0]
        loc_format = struct.unpack(">h", data[head + 50:head + 52])[0]
        maxp = self.tables["maxp"][0]
        self.nglyphs = struct.unpack(">H", data[maxp + 4:maxp + 6])[0]
        loca = self.tables["loca"][0]
        if loc_format == 0:
            self.loca = [2 * v for v in struct.unpack(
                f">{self.nglyphs + 1}H", data[loca:loca + 2 * (self.nglyphs + 1)])]
        else:
            self.loca = list(struct.unpack(
                f">{self.nglyphs + 1}I", data[loca:loca + 4 * (self.nglyphs + 1)]))
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", data[hhea + 4:hhea + 8])
        nhm = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = self.tables["hmtx"][0]
        adv = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(nhm)]
        self.advances = adv + [adv[-1]] * (self.nglyphs - nhm)
        self.cmap = self._read_cmap()
        self.kern = self._read_kern()
        self._cache = {}

    def _read_cmap(self):
        d = self.data
        base = self.tables["cmap"][0]
        n = struct.unpack(">H", d[base + 2:base + 4])[0]
        for i in range(n):
            pid, eid, off = struct.unpack(">HHI", d[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + off
            if pid == 3 and eid == 1 and struct.unpack(">H", d[sub:sub + 2])[0] == 4:
                break
        else:
            raise ValueError("no Unicode BMP cmap")
        segx2 = struct.unpack(">H", d[sub + 6:sub + 8])[0]
        seg = segx2 // 2
        ends = struct.unpack(f">{seg}H", d[sub + 14:sub + 14 + segx2])
        p = sub + 16 + segx2
        starts = struct.unpack(f">{seg}H", d[p:p + segx2])
        deltas = struct.unpack(f">{seg}h", d[p + segx2:p + 2 * segx2])
        ro_base = p + 2 * segx2
        ranges = struct.unpack(f">{seg}H", d[ro_base:ro_base + segx2])
        cmap = {}
        for k in range(seg):
            for c in range(starts[k], ends[k] + 1):
                if c == 0xFFFF:
                    continue
                if ranges[k] == 0:
                    g = (c + deltas[k]) & 0xFFFF
                else:
                    a = ro_base + 2 * k + ranges[k] + 2 * (c - starts[k])
                    g = struct.unpack(">H", d[a:a + 2])[0]
                    if g:
                        g = (g + deltas[k]) & 0xFFFF
                if g:
                    cmap[c] = g
        return cmap

    def _read_kern(self):
        if "kern" not in self.tables:
            return {}
        d = self.data
        base = self.tables["kern"][0]
        ntab = struct.unpack(">H", d[base + 2:base + 4])[0]
        p = base + 4
        out = {}
        for _ in range(ntab):
            _, length, cov = struct.unpack(">HHH", d[p:p + 6])
            if cov >> 8 == 0:
                npairs = struct.unpack(">H", d[p + 6:p + 8])[0]
                for i in range(npairs):
                    l, r, v = struct.unpack(">HHh", d[p + 14 + 6 * i:p + 20 + 6 * i])
                    out[(l, r)] = v
            p += length
        return out

    def _contours(self, gid, depth=0):
        """Glyph outline as contours of (x, y, on_curve) in font units."""
        off, end = self.loca[gid], self.loca[gid + 1]
        if off == end:
            return []
        d = self.data
        g = self.tables["glyf"][0] + off
        nc = struct.unpack(">h", d[g:g + 2])[0]
        if nc >= 0:
            ends = struct.unpack(f">{nc}H", d[g + 10:g + 10 + 2 * nc])
            npts = ends[-1] + 1 if nc else 0
            p = g + 10 + 2 * nc
            ilen = struct.unpack(">H", d[p:p + 2])[0]
            p += 2 + ilen
            flags = []
            while len(flags) < npts:
                f = d[p]
                p += 1
                flags.append(f)
                if f & 8:
                    r = d[p]
                    p += 1
                    flags.extend([f] * r)
            xs, ys = [], []
            for arr, short, same in ((xs, 2, 16), (ys, 4, 32)):
                v = 0
                for f in flags:
                    if f & short:
                        dv = d[p]
                        p += 1
                        v += dv if f & same else -dv
                    elif not f & same:
                        v += struct.unpack(">h", d[p:p + 2])[0]
                        p += 2
                    arr.append(v)
            out, s = [], 0
            for e in ends:
                out.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(s, e + 1)])
                s = e + 1
            return out
        # composite glyph
        out = []
        p = g + 10
        while True:
            flags, cid = struct.unpack(">HH", d[p:p + 4])
            p += 4
            if flags & 1:
                a1, a2 = struct.unpack(">hh", d[p:p + 4])
                p += 4
            else:
                a1, a2 = struct.unpack(">bb", d[p:p + 2])
                p += 2
            a, b, c, dd = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = dd = struct.unpack(">h", d[p:p + 2])[0] / 16384
                p += 2
            elif flags & 0x40:
                a, dd = (v / 16384 for v in struct.unpack(">hh", d[p:p + 4]))
                p += 4
            elif flags & 0x80:
                a, b, c, dd = (v / 16384 for v in struct.unpack(">hhhh", d[p:p + 8]))
                p += 8
            dx, dy = (a1, a2) if flags & 2 else (0, 0)
            for cont in self._contours(cid, depth + 1):
                out.append([(x * a + y * c + dx, x * b + y * dd + dy, on) for x, y, on in cont])
            if not flags & 0x20:
                break
        return out

    def glyph(self, ch):
        return self.cmap.get(ord(ch), 0)

    def width(self, text, size, spacing=0.0):
        s = size / self.upem
        w = 0.0
        gids = [self.glyph(c) for c in text]
        for i, gi in enumerate(gids):
            w += self.advances[gi] * s + (spacing if i < len(gids) - 1 else 0)
            if i + 1 < len(gids):
                w += self.kern.get((gi, gids[i + 1]), 0) * s
        return w

    def glyph_d(self, gid, x0, y0, s):
        """Path data of one glyph with its origin at x0,y0 (baseline)."""
        parts = []
        X = lambda x: fmt(x0 + x * s)
        Y = lambda y: fmt(y0 - y * s)
        for cont in self._contours(gid):
            n = len(cont)
            if n == 0:
                continue
            # start on an on-curve point, synthesising one if needed
            start = next((i for i, p in enumerate(cont) if p[2]), None)
            if start is None:
                a, b = cont[0], cont[1]
                cont = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)] + cont
                start, n = 0, n + 1
            cont = cont[start:] + cont[:start]
            seq = []
            for i in range(n):
                x, y, on = cont[i]
                seq.append((x, y, on))
                nx, ny, non = cont[(i + 1) % n]
                if not on and not non:
                    seq.append(((x + nx) / 2, (y + ny) / 2, True))
            d = [f"M{X(seq[0][0])},{Y(seq[0][1])}"]
            i = 1
            m = len(seq)
            while i <= m:
                x, y, on = seq[i % m]
                if on:
                    d.append(f"L{X(x)},{Y(y)}")
                    i += 1
                else:
                    ex, ey, _ = seq[(i + 1) % m]
                    d.append(f"Q{X(x)},{Y(y)} {X(ex)},{Y(ey)}")
                    i += 2
            parts.append("".join(d) + "Z")
        return "".join(parts)

    def text_d(self, text, x, y, size, anchor="start", spacing=0.0):
        """Path data of a line of text; y is the baseline."""
        w = self.width(text, size, spacing)
        if anchor == "middle":
            x -= w / 2
        elif anchor == "end":
            x -= w
        s = size / self.upem
        gids = [self.glyph(c) for c in text]
        out = []
        for i, gi in enumerate(gids):
            out.append(self.glyph_d(gi, x, y, s))
            x += self.advances[gi] * s + spacing
            if i + 1 < len(gids):
                x += self.kern.get((gi, gids[i + 1]), 0) * s
        return "".join(out)

    def cap_height(self, size):
        """Height of a capital H above the baseline at this size."""
        cont = self._contours(self.glyph("H"))
        top = max(p[1] for c in cont for p in c)
        return top * size / self.upem


_fonts = {}


def font(name):
    """serif, serif-bold, sans, sans-bold, comic, comic-bold."""
    files = {
        "serif": "LiberationSerif-Regular.ttf",
        "serif-bold": "LiberationSerif-Bold.ttf",
        "sans": "LiberationSans-Regular.ttf",
        "sans-bold": "LiberationSans-Bold.ttf",
        "comic": "ComicNeue-Regular.ttf",
        "comic-bold": "ComicNeue-Bold.ttf",
    }
    if name not in _fonts:
        _fonts[name] = Font(files[name])
    return _fonts[name]


def text_bbox(fnt, text, size, spacing=0.0):
    """Ink bounds (x0, y0, x1, y1) of text set at origin 0,0 (y down)."""
    s = size / fnt.upem
    x = 0.0
    xs, ys = [], []
    gids = [fnt.glyph(c) for c in text]
    for i, gi in enumerate(gids):
        for cont in fnt._contours(gi):
            for px, py, _ in cont:
                xs.append(x + px * s)
                ys.append(-py * s)
        x += fnt.advances[gi] * s + spacing
        if i + 1 < len(gids):
            x += fnt.kern.get((gi, gids[i + 1]), 0) * s
    return min(xs), min(ys), max(xs), max(ys)


def centred_d(fnt, text, cx, cy, size, spacing=0.0):
    """Path data of text whose ink box is centred on cx, cy."""
    x0, y0, x1, y1 = text_bbox(fnt, text, size, spacing)
    return fnt.text_d(text, cx - (x0 + x1) / 2, cy - (y0 + y1) / 2, size, spacing=spacing)

# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""House style shared by every picture: palette, outlines, shadows, bevels."""

from svgkit import path, group, fmt

OUT = "#2a1505"        # ink of every outline
SHADOW = "#c98f1c"     # cast shadow on the yellow cell backdrop
SHADOW_EDGE = "#e0b13c"


def sticker(parts, ow=2.2, outline=OUT):
    """Pieces filled over one shared outline, so that overlapping pieces read
    as one figure: parts is a list of (path data, fill)."""
    back = "".join(path(d, fill=outline, stroke=outline, sw=2 * ow) for d, _ in parts)
    front = "".join(path(d, fill=f) for d, f in parts)
    return back + front


def shadow(ds, dx=2.2, dy=2.8, grow=2.2, inner=None):
    """Cast shadow of a figure on the yellow backdrop: its silhouette, offset,
    in two opaque tones (a soft rim and a core), so that overlapping pieces
    never darken each other."""
    out = []
    for w, c in ((grow * 2 + 2.4, SHADOW_EDGE), (grow * 2, SHADOW)):
        out.append("".join(path(d, fill=c, stroke=c, sw=w) for d in ds))
    if inner:
        out = [group(out, inner)]
    return group(out, f"translate({fmt(dx)},{fmt(dy)})")

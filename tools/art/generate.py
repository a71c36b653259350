#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes every picture of the game as SVG into assets/art/, and the desktop
icons into assets/icons/hicolor/.

    python3 tools/art/generate.py [--out DIR] [NAME ...]

The build embeds the SVG files; run this after changing a drawing and commit
its output. Only the Python standard library is used; the PNG desktop icons
are rendered with rsvg-convert (Debian package librsvg2-bin) when it is
installed, since the build machines have no SVG renderer of their own."""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import symbols as S   # noqa: E402
import frames as F    # noqa: E402
import ui             # noqa: E402
import scenery        # noqa: E402
from svgkit import Doc  # noqa: E402

SYMBOL_DRAWINGS = {
    "Mace": S.mace, "Tent": S.tent, "Banner": S.banner, "Lion": S.lion,
    "Knight": S.knight, "Helmet": S.helmet, "King": S.king, "Queen": S.queen,
    "Jack": S.jack, "Nine": S.nine, "Castle": S.castle, "Shield": S.shield,
}

# The reel strips, strip cells 1..24 from the top.
STRIPS = [
    "Castle Jack King Nine Lion Jack Knight Nine Queen Helmet Nine Castle "
    "Jack Helmet Queen Tent Knight Banner King Lion Shield Mace Castle Nine",
    "Nine Shield King Queen Nine Jack Queen Helmet Castle Knight Banner Queen "
    "Jack Tent King Nine Lion Tent Queen Jack Mace Helmet Nine Knight",
    "Castle Nine Queen Lion Banner Jack Knight Lion Helmet Banner Shield Nine "
    "Lion Jack Queen Knight Mace Tent Nine Knight Jack King Banner Nine",
    "Knight Banner Helmet King Nine Helmet Castle Knight Banner Queen Shield Jack "
    "Nine King Lion Nine Jack Mace Tent Nine Knight Queen Lion Banner",
    "Nine Lion King Queen Banner Knight Jack Shield Castle Knight Nine Helmet "
    "Queen Banner Jack Lion Knight Tent Mace Helmet King Jack Nine Lion",
]


def strip_cells(reel):
    """Symbols of picture cells 0..28: cell 0 repeats strip cell 24 and cells
    25..28 repeat strip cells 1..4, so that the moving strip reads as a loop."""
    s = STRIPS[reel - 1].split()
    assert len(s) == 24
    return [s[23]] + s + s[:4]


def reel_svg(reel):
    doc = Doc(100, 2900, prefix="r")
    doc.define("backdrop", S.backdrop(doc))
    cells = strip_cells(reel)
    for name in sorted(set(cells)):
        doc.define(f"sym-{name}", SYMBOL_DRAWINGS[name](doc))
    # One panel under the whole strip, in the colour of the cells' edges:
    # drawn at a size where the cells do not meet on whole pixels, their
    # edges cover a pixel between them only in part, and this shows there
    # rather than the reel window's colour.
    doc.add('<rect x="0" y="0" width="100" height="2900" fill="#dea22a"/>')
    for c, name in enumerate(cells):
        doc.add(f'<g transform="translate(0,{c * 100})">'
                f'<use xlink:href="#backdrop"/>'
                f'<use id="cell-{c:02d}" xlink:href="#sym-{name}"/></g>')
    return doc.svg(f"Reel {reel} strip")


def cell_svg(title, draw):
    doc = Doc(100, 100, prefix="c")
    doc.add(S.backdrop(doc))
    doc.add(draw(doc))
    return doc.svg(title)


def badge_svg(mult, frame):
    doc = Doc(100, 100, prefix="x")
    doc.add(F.badge(doc, mult, frame))
    return doc.svg(f"x{mult} badge {frame + 1}")


def pictures():
    """Every picture: file name without extension -> SVG text."""
    out = {}
    for r in range(1, 6):
        out[f"reel{r}"] = reel_svg(r)
    for f in range(1, 19):
        out[f"imagelist1-{f:02d}"] = cell_svg(
            f"Castle on fire {f}", lambda d, f=f: F.castle_fire(d, f))
    out["imagelist1-19"] = cell_svg("Cell backdrop", lambda d: "")
    for f in range(1, 13):
        out[f"imagelist2-{f:02d}"] = cell_svg(
            f"Sparkling shield {f}", lambda d, f=f: F.shield_sparkle(d, f))
    for i, m in enumerate((2, 3, 5, 10)):
        for k in range(4):
            out[f"imagelist2-{13 + i * 4 + k:02d}"] = badge_svg(m, k)
    out.update(ui.all_pictures())
    for lang in ui.WORDS:
        out.update(ui.local_pictures(lang))
    out.update(scenery.all_pictures())
    return out


ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def write_icons(icon_svg, hicolor):
    """The hicolor theme: the SVG as the scalable icon and PNGs per size."""
    scalable = os.path.join(hicolor, "scalable", "apps")
    os.makedirs(scalable, exist_ok=True)
    shutil.copyfile(icon_svg, os.path.join(scalable, "io.github.zuruv_valdoran.svg"))
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        print("rsvg-convert not found: PNG icons left as they were")
        return
    for n in ICON_SIZES:
        d = os.path.join(hicolor, f"{n}x{n}", "apps")
        os.makedirs(d, exist_ok=True)
        subprocess.run([rsvg, "-w", str(n), "-h", str(n), icon_svg, "-o",
                        os.path.join(d, "io.github.zuruv_valdoran.png")], check=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "art"))
    ap.add_argument("--icons", default=os.path.join(here, "..", "..", "assets", "icons",
                                                   "hicolor"))
    ap.add_argument("only", nargs="*", help="write only these pictures")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    pics = pictures()
    for name, text in sorted(pics.items()):
        if args.only and name not in args.only:
            continue
        with open(os.path.join(args.out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(pics) if not args.only else len(args.only)} pictures to "
          f"{os.path.normpath(args.out)}")
    if not args.only or "icon" in args.only:
        write_icons(os.path.join(args.out, "icon.svg"), args.icons)
        print(f"wrote the desktop icons to {os.path.normpath(args.icons)}")


if __name__ == "__main__":
    main()

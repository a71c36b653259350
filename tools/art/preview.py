# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Review sheets: every symbol on its backdrop side by side (not shipped)."""
import sys
import symbols as S
from svgkit import Doc, group, use

def sheet(names, out, cols=6):
    cols = min(cols, len(names))
    rows = (len(names) + cols - 1) // cols
    doc = Doc(cols * 104, rows * 104)
    doc.define("bk", S.backdrop(doc))
    for i, n in enumerate(names):
        x, y = (i % cols) * 104 + 2, (i // cols) * 104 + 2
        doc.add(group([use("bk"), getattr(S, n)(doc)], f"translate({x},{y})"))
    open(out, "w").write(doc.svg())

if __name__ == "__main__":
    sheet(sys.argv[2:], sys.argv[1])

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader finds in the game's windows: every showing
object of the application on the desktop accessibility bus, with its role,
its name and its description, indented by depth.

    names.py [--press NAME]... [--wait SECONDS]

--press NAME presses the button or menu command of that name through its
accessible action (as a screen reader does), then lists again; a name that
cannot be pressed at that moment is reported and skipped. Needs python3-pyatspi and a
running accessibility bus; tools/accessibility/listing.sh sets both up under
Xvfb."""

import argparse
import sys
import time

import pyatspi

APP = "zuruv-valdoran"


def find_app(wait):
    end = time.time() + wait
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and APP in app.name.lower().replace("_", "-"):
                return app
        time.sleep(0.2)
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def walk(obj, depth, out, names):
    try:
        role = obj.getRoleName()
        name = obj.name or ""
        desc = obj.description or ""
    except Exception:
        return
    if depth > 0 and not showing(obj):
        return
    line = "  " * depth + f"[{role}] {name}"
    if desc:
        line += f"  ({desc})"
    out.append(line)
    names.append((role, name, obj))
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out, names)


def listing(app):
    out, names = [], []
    walk(app, 0, out, names)
    return out, names


def press(names, wanted):
    """Presses the button or menu command of that name, as a screen reader's
    user does; false when there is none or it cannot be pressed now."""
    for role, name, obj in names:
        if name != wanted or role not in ("push button", "menu item"):
            continue
        if not obj.getState().contains(pyatspi.STATE_ENABLED):
            continue
        action = obj.queryAction()
        for i in range(action.nActions):
            if action.getName(i).lower() in ("press", "click", "activate"):
                action.doAction(i)
                return True
    return False


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--press", action="append", default=[])
    ap.add_argument("--wait", type=float, default=20)
    ap.add_argument("--pause", type=float, default=5,
                    help="seconds to let a press play out before listing again")
    args = ap.parse_args()
    app = find_app(args.wait)
    if app is None:
        print("the game is not on the accessibility bus", file=sys.stderr)
        return 1
    out, names = listing(app)
    print("\n".join(out))
    for wanted in args.press:
        if not press(names, wanted):
            print(f"\n--- {wanted}: no such button can be pressed now ---")
            continue
        time.sleep(args.pause)
        print(f"\n--- after pressing {wanted} ---")
        out, names = listing(app)
        print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())

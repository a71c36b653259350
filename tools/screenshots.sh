#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves screenshots of the game at scale 1 and 2 into docs/screenshots, in
# German and French at scale 1, and in full screen.
# Usage: tools/screenshots.sh BUILD_DIR
set -eu
BUILD="${1:-build}"
OUT="$(dirname "$0")/../docs/screenshots"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$BUILD/tools/zuruv-valdoran-shots" "$OUT" 1
"$BUILD/tools/zuruv-valdoran-shots" "$OUT" 2
# The game in German and French, at scale 1.
"$BUILD/tools/zuruv-valdoran-shots" "$OUT" 1 de
"$BUILD/tools/zuruv-valdoran-shots" "$OUT" 1 fr
# Full screen on a screen of 1920 x 1080 and one of 3840 x 2160.
CONFIG=$(mktemp)
trap 'rm -f "$CONFIG"' EXIT
for size in 1920x1080 3840x2160; do
  printf '{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": %s, "height": %s, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }\n' \
    "${size%x*}" "${size#*x}" >"$CONFIG"
  QT_QPA_PLATFORM="offscreen:configfile=$CONFIG" "$BUILD/tools/zuruv-valdoran-shots" "$OUT" fullscreen
done

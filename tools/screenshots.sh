#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves screenshots of the game at scale 1 and 2 into docs/screenshots, and
# in German and French at scale 1.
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

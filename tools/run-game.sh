#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game, or says in one line why it cannot be shown.
BIN="$1"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
  echo "zuruv-valdoran: no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  exit 1
fi
exec "$BIN"

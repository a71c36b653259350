#!/bin/sh
# Starts the game, or says in one line why it cannot be shown.
BIN="$1"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && [ -z "$QT_QPA_PLATFORM" ]; then
  echo "zuruv-valdoran: no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  exit 1
fi
exec "$BIN"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game under Xvfb with the desktop accessibility bus and lists
# what a screen reader finds, as tools/accessibility/names.py prints it;
# then prints the game history the session left.
# Usage: tools/accessibility/listing.sh BUILD_DIR [names.py options]
# Needs (Debian): xvfb at-spi2-core python3-pyatspi dbus-x11.
set -eu
BUILD="${1:-build}"
shift || true
HERE="$(cd "$(dirname "$0")" && pwd)"
DIR=$(mktemp -d)
trap 'kill $GAME $XVFB 2>/dev/null || true; rm -rf "$DIR"' EXIT
Xvfb :57 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
GAME=
export DISPLAY=:57 XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" \
  XDG_RUNTIME_DIR="$DIR" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  SDL_AUDIODRIVER=dummy NO_AT_BRIDGE=0
mkdir -p "$XDG_CONFIG_HOME"
printf '[player1]\nbank=1000\ncurrentplayer=Ann\nmachinepay=1\n' > "$XDG_CONFIG_HOME/sad.ini"
dbus-run-session -- sh -c '
  BIN=$0 LOG=$1 PY=$2
  shift 2
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  "$BIN" >"$LOG" 2>&1 &
  GAME=$!
  RC=0
  /usr/bin/python3 "$PY" "$@" || RC=$?
  kill $GAME
  wait $GAME
  exit $RC
' "$BUILD/zuruv-valdoran" "$DIR/game.log" "$HERE/names.py" "$@" || RC=$?
echo
echo "--- the session's history, $XDG_DATA_HOME/zuruv-valdoran/history/player1.jsonl ---"
cat "$XDG_DATA_HOME/zuruv-valdoran/history/player1.jsonl" 2>/dev/null || echo "(none)"
exit ${RC:-0}

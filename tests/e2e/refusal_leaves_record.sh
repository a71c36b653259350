#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen at 120 logical pixels per inch: the game refuses to run, and a
# SIGTERM while the refusal shows leaves the stored record untouched.
set -eu
BIN="$1"
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
printf '[player1]\nbank=777\ngames=3\ncurrentplayer=kim\n' > "$DIR/sad.ini"
cp "$DIR/sad.ini" "$DIR/expected.ini"
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120
ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
PID=$!
sleep 2
if ! kill -0 $PID 2>/dev/null; then echo "the game should wait on its message"; exit 1; fi
if [ -f "$DIR/started" ]; then echo "the game started at 120 DPI"; exit 1; fi
kill -TERM $PID
wait $PID || true
if ! cmp -s "$DIR/sad.ini" "$DIR/expected.ini"; then
  echo "the stored record changed:"; cat "$DIR/sad.ini"; exit 1
fi
echo "1 passed, 0 failed"

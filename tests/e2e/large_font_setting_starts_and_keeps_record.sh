#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop whose font setting is 120 pixels per inch, Qt's scaling off (a
# setting at which the game used to refuse to run): the game draws its text
# at its layout's size, so it starts without a word, and a SIGTERM saves the
# stored record with its values as they were.
set -eu
BIN="$1"
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
printf '[player1]\nbank=777\ngames=3\ncurrentplayer=kim\n' > "$DIR/sad.ini"
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120 ZV_AUTO_ANSWER=1
ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
PID=$!
i=0
while [ ! -f "$DIR/started" ]; do
  i=$((i + 1))
  if [ $i -gt 300 ] || ! kill -0 $PID 2>/dev/null; then
    echo "the game did not start at 120 pixels per inch:"; cat "$DIR/out.log"; exit 1
  fi
  sleep 0.1
done
if grep -q "^message box:" "$DIR/out.log"; then echo "the game said:"; cat "$DIR/out.log"; exit 1; fi
kill -TERM $PID
wait $PID || { echo "the game did not end cleanly"; exit 1; }
for kv in bank=777 games=3 currentplayer=kim; do
  grep -qx "$kv" "$DIR/sad.ini" || { echo "the saved record lost $kv:"; cat "$DIR/sad.ini"; exit 1; }
done
echo "1 passed, 0 failed"

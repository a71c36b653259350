#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A second copy of the game on the same player file says so and closes
# without touching the file, while the first plays on; once the first is
# killed outright, its lock is gone and the game starts again, and its save
# at the end gives back the file byte for byte.
set -eu
BIN="$1"
DIR=$(mktemp -d)
FIRST= THIRD=
trap 'for p in $FIRST $THIRD; do kill -KILL $p 2>/dev/null; done; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/lib/firstframe.sh"
# Slot 1 as the game saves it, with a name holding ";", and a slot 2 name in
# Latin-1 rather than UTF-8: a save must give back the same bytes.
printf '; kept by hand\n[player1]\nmachinepay=4\nwinroll=0\nreelspeed=1\namountinvested=0\nwager=0\ntotal=0\nbank=777\ngames=3\ncurrentplayer="kim;lee"\n\n[player2]\ncurrentplayer=Ren\351e\n' > "$DIR/sad.ini"
cp "$DIR/sad.ini" "$DIR/expected.ini"
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1


ZV_STARTED_FILE="$DIR/first" "$BIN" >"$DIR/first.log" 2>&1 &
FIRST=$!
started "$DIR/first" $FIRST || { cat "$DIR/first.log"; exit 1; }

ZV_STARTED_FILE="$DIR/second" "$BIN" >"$DIR/second.log" 2>&1 &
SECOND=$!
i=0
while kill -0 $SECOND 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 300 ]; then echo "the second copy did not close"; kill -KILL $SECOND; exit 1; fi
  sleep 0.1
done
wait $SECOND || { echo "the second copy failed"; cat "$DIR/second.log"; exit 1; }
if [ -f "$DIR/second" ]; then echo "the second copy started the game"; exit 1; fi
if ! grep -q "message box: Zuruv_Valdoran: Zuruv_Valdoran is already running" "$DIR/second.log" ||
   ! grep -qF "$DIR/sad.ini" "$DIR/second.log"; then
  echo "the second copy did not say why it closed:"; cat "$DIR/second.log"; exit 1
fi
if [ "$(grep -c '^message box:' "$DIR/second.log")" != 1 ]; then
  echo "more than one message:"; cat "$DIR/second.log"; exit 1
fi
if ! cmp -s "$DIR/sad.ini" "$DIR/expected.ini"; then
  echo "the second copy changed the file:"; cat "$DIR/sad.ini"; exit 1
fi
if ! kill -0 $FIRST 2>/dev/null; then echo "the first copy ended"; exit 1; fi

kill -KILL $FIRST
wait $FIRST 2>/dev/null || true
FIRST=
INODE=$(stat -c %i "$DIR/sad.ini")
ZV_STARTED_FILE="$DIR/third" "$BIN" >"$DIR/third.log" 2>&1 &
THIRD=$!
started "$DIR/third" $THIRD || { echo "after a crash:"; cat "$DIR/third.log"; exit 1; }
kill -TERM $THIRD
wait $THIRD || true
THIRD=
if [ "$(stat -c %i "$DIR/sad.ini")" = "$INODE" ]; then echo "the game did not save at the end"; exit 1; fi
# The same bytes, and the number of the last history entry the record counts
# (none played) after its name.
sed 's/^currentplayer="kim;lee"$/&\nsequence=0/' "$DIR/expected.ini" > "$DIR/saved.ini"
if ! cmp -s "$DIR/sad.ini" "$DIR/saved.ini"; then
  echo "the save did not give back the same bytes:"; od -c "$DIR/sad.ini"; exit 1
fi
echo "1 passed, 0 failed"

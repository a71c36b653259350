#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The history file across crashes: the game plays and is killed with
# SIGKILL; a line of a later version of the game and the start of a line a
# crash cut short are put at the file's end; the game plays again and is
# killed again. Every line that was there stays, byte for byte and in its
# place, the later version's line too; only the line cut short is gone; the
# games since follow, one whole entry a line.
set -eu
BIN="$1"
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; rm -rf "$DIR"' EXIT
printf '[player1]\nmachinepay=1\nwinroll=0\nbank=50000\namountinvested=50000\ncurrentplayer=Ann\n' > "$DIR/sad.ini"
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTOPLAY=4
HISTORY="$DIR/data/zuruv-valdoran/history/player1.jsonl"
lines() { if [ -f "$HISTORY" ]; then wc -l < "$HISTORY"; else echo 0; fi; }
# Plays until the file has at least $1 lines, then kills the game.
playUntil() {
  "$BIN" >"$DIR/out.log" 2>&1 &
  PID=$!
  i=0
  while [ "$(lines)" -lt "$1" ]; do
    i=$((i + 1))
    if [ $i -gt 600 ] || ! kill -0 $PID 2>/dev/null; then
      echo "the history did not reach $1 lines"; cat "$DIR/out.log"; exit 1
    fi
    sleep 0.1
  done
  kill -KILL $PID
  wait $PID 2>/dev/null || true
  PID=
}
playUntil 3
# What a crash left of the last write, if anything, is not the game's to keep.
head -n "$(lines)" "$HISTORY" > "$DIR/kept"
LATER='{"time":"2031-01-01T00:00:00Z","slot":1,"kind":"jackpot","amount":5,"bankAfter":1}'
{ cat "$DIR/kept"; echo "$LATER"; printf '{"time":"2024-05-01T10:00:00Z","slot":1,"kind":"pa'; } > "$HISTORY"
cat "$DIR/kept" > "$DIR/expected"
echo "$LATER" >> "$DIR/expected"
before=$(wc -l < "$DIR/expected")
playUntil $((before + 3))
if [ "$(head -c "$(wc -c < "$DIR/expected")" "$HISTORY")" != "$(cat "$DIR/expected")" ]; then
  echo "the lines before the crash changed:"; diff "$DIR/expected" "$HISTORY" | head; exit 1
fi
if grep -q '"kind":"pa$\|"kind":"pa{' "$HISTORY"; then echo "the line cut short is still there"; exit 1; fi
# The games since: whole entries, but for what the last kill may have cut.
tail -n +$((before + 1)) "$HISTORY" > "$DIR/since"
if [ -n "$(tail -c 1 "$HISTORY")" ]; then sed -i '$d' "$DIR/since"; fi
bad=$(grep -cv '^{"seq":[1-9][0-9]*,"time":"[0-9-]*T[0-9:]*Z","slot":1,"kind":"[a-z]*",.*,"bankAfter":-\{0,1\}[0-9]*}$' "$DIR/since" || true)
if [ "$bad" -ne 0 ]; then echo "$bad of the new lines are not entries:"; cat "$DIR/since"; exit 1; fi
if ls "$DIR/data/zuruv-valdoran/history" | grep -q tmp; then echo "a temporary file was left"; exit 1; fi
echo "$before lines kept through two kills, $(wc -l < "$DIR/since") games added after them"
echo "1 passed, 0 failed"

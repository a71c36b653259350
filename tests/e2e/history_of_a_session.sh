#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game plays by itself for a few seconds with no sound device at
# all and is ended by SIGTERM. The terminal stays quiet about the missing
# device; the slot's history holds one JSON object a line, written whole,
# and its last entry's credits are the credits the record saved.
set -eu
BIN="$1"
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; rm -rf "$DIR"' EXIT
printf '[player1]\nmachinepay=1\nbank=5000\namountinvested=5000\ncurrentplayer=Ann\n' > "$DIR/sad.ini"
# No sound driver named: the sound library tries the machine's own, finds
# none (or whatever this machine has) and must say nothing about it.
unset SDL_AUDIODRIVER AUDIODEV || true
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen ZV_AUTOPLAY=4
HISTORY="$DIR/data/zuruv-valdoran/history/player1.jsonl"
ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
PID=$!
i=0
while [ ! -f "$HISTORY" ] || [ "$(wc -l < "$HISTORY")" -lt 3 ]; do
  i=$((i + 1))
  if [ $i -gt 600 ] || ! kill -0 $PID 2>/dev/null; then
    echo "no history after $((i / 10)) s"; cat "$DIR/out.log"; exit 1
  fi
  sleep 0.1
done
kill -TERM $PID
wait $PID || true
PID=
if grep -qi 'alsa\|audio\|pulse\|jack' "$DIR/out.log"; then
  echo "the terminal was told about sound:"; cat "$DIR/out.log"; exit 1
fi
lines=$(wc -l < "$HISTORY")
bad=$(grep -cv '^{"seq":[1-9][0-9]*,"time":"[0-9-]*T[0-9:]*Z","slot":1,"kind":"[a-z]*",.*,"bankAfter":-\{0,1\}[0-9]*}$' "$HISTORY" || true)
if [ "$bad" -ne 0 ]; then echo "$bad lines are not entries:"; cat "$HISTORY"; exit 1; fi
if [ -n "$(tail -c 1 "$HISTORY")" ]; then echo "the last line is cut short"; exit 1; fi
if ls "$DIR/data/zuruv-valdoran/history" | grep -q tmp; then echo "a temporary file was left"; exit 1; fi
last=$(tail -n 1 "$HISTORY" | sed 's/.*"bankAfter":\(-\{0,1\}[0-9]*\)}$/\1/')
saved=$(sed -n '/^\[player1\]/,/^\[/s/^bank=//p' "$DIR/sad.ini" | head -n 1)
if [ "$last" != "$saved" ]; then
  echo "the history ends at $last credits, the record saved $saved"; tail -n 3 "$HISTORY"; exit 1
fi
echo "$lines entries, the last at $last credits as saved; not a word about sound"
echo "1 passed, 0 failed"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The last save, as the game ends, fails: sad.ini needs two pages of a file
# system that has one left. The game says so on the standard error, naming
# the file, and keeps the record in sad.ini.rescue beside it (one page is
# room enough for that); sad.ini keeps every byte. Runs in a private mount
# namespace; skipped where the system offers none.
set -eu
BIN="$1"
if [ -z "${ZV_IN_NAMESPACE:-}" ]; then
  if [ "$(id -u)" = 0 ]; then NS="unshare -m"; else NS="unshare -rm"; fi
  if ! $NS true 2>/dev/null; then echo "skipped: no private mount namespace here"; exit 77; fi
  ZV_IN_NAMESPACE=1 exec $NS sh "$0" "$@"
fi
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; umount "$DIR/config" 2>/dev/null; rm -rf "$DIR"' EXIT
CFG="$DIR/config"
mkdir "$CFG"
if ! mount -t tmpfs -o size=64k tmpfs "$CFG" 2>/dev/null; then
  echo "skipped: no small file system can be mounted here"; exit 77
fi
fail() { echo "$*"; cat "$DIR/out.log"; exit 1; }
{
  printf '; kept by hand\n'
  i=0
  while [ $i -lt 60 ]; do printf '; %s\n' "---------------------------------------------------------------------------------------------"; i=$((i + 1)); done
  printf '[player1]\nmachinepay=1\nwinroll=0\nreelspeed=1\namountinvested=5000\nwager=0\ntotal=0\nbank=5000\ngames=0\ncurrentplayer=Ann\n'
} > "$CFG/sad.ini"
cp "$CFG/sad.ini" "$DIR/before.ini"
# Every page but one taken.
avail=$(stat -f -c %a "$CFG")
dd if=/dev/zero of="$CFG/filler" bs="$(stat -f -c %S "$CFG")" count=$((avail - 1)) 2>/dev/null
export XDG_CONFIG_HOME="$CFG" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
HISTORY="$DIR/data/zuruv-valdoran/history/player1.jsonl"
ZV_AUTO_ANSWER=1 ZV_AUTOPLAY=1 ZV_AUTOPLAY_GAMES=1 "$BIN" >"$DIR/out.log" 2>&1 &
PID=$!
i=0
until grep -q "could not be saved" "$DIR/out.log" 2>/dev/null && [ -s "$HISTORY" ]; do
  i=$((i + 1))
  if [ $i -gt 600 ] || ! kill -0 $PID 2>/dev/null; then fail "the game's save did not fail at rest"; fi
  sleep 0.1
done
kill -TERM $PID
wait $PID || true
PID=
cmp -s "$CFG/sad.ini" "$DIR/before.ini" || fail "sad.ini changed"
grep -q "^zuruv-valdoran: your credits could not be saved: $CFG/sad.ini: No space left on device\$" "$DIR/out.log" ||
  fail "the standard error does not tell the failed last save"
grep -q "^zuruv-valdoran: they are kept in $CFG/sad.ini.rescue" "$DIR/out.log" ||
  fail "the standard error does not name the rescue file"
kept() { sed -n '/^\[player1\]/,/^\[/s/^'"$1"'=//p' "$CFG/sad.ini.rescue"; }
last=$(tail -n 1 "$HISTORY" | sed 's/.*"bankAfter":\(-\{0,1\}[0-9]*\)}$/\1/')
[ "$(kept games)" = 1 ] && [ "$(kept wager)" = 20 ] && [ "$(kept bank)" = "$last" ] &&
  [ "$(kept currentplayer)" = Ann ] || fail "the rescue file holds: $(cat "$CFG/sad.ini.rescue")"
echo "the failed last save is told and its record kept in sad.ini.rescue"
echo "1 passed, 0 failed"

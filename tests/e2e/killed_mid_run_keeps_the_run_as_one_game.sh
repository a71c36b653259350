#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A free-spin run killed in its middle. Two games play the same draws: BET 1
# on 20 lines, three Castles, free spins that win now and then. One is ended
# by SIGTERM two free spins in, which plays its run out at once and takes it;
# the other is killed with SIGKILL at the same rest. Started again, the
# Options window of the killed one shows the statistics of the one played
# out, less what the rest of its run won: the run's stake charged and its
# game counted.
set -eu
BIN="$1"
DIR=$(mktemp -d)
PIDS=
trap 'for p in $PIDS; do kill -KILL $p 2>/dev/null; done; rm -rf "$DIR"' EXIT
fail() { echo "$*"; for f in "$DIR"/*/out.log; do echo "== $f"; cat "$f"; done; exit 1; }
{
  echo "# the paid spin: Castles on reels 1, 3 and 5, no line win; the win sound"
  echo "1/22 1/22 1/22 1/22 7/22 1/2"
  echo "# a Shield in the pay of line 11, x10; the win sound"
  echo "1/22 1/22 4/22 1/22 1/22 1/25 1/2"
  echo "# three Jacks; the win sound"
  echo "1/22 5/22 5/22 1/22 3/22 25/25 1/2"
  for n in 4 5 6 7 8 9 10 11 12 13 14 15; do
    if [ $n = 9 ]; then
      echo "# a Shield in the pay, x3; the win sound"
      echo "1/22 1/22 4/22 1/22 1/22 6/25 1/2"
    else
      echo "2/22 1/22 3/22 1/22 1/22 25/25"
    fi
  done
  echo "# the last spin: three Jacks"
  echo "1/22 5/22 5/22 1/22 3/22 25/25 1/2"
} > "$DIR/draws"

history() { echo "$DIR/$1/data/zuruv-valdoran/history/player1.jsonl"; }
entries() { if [ -f "$(history "$1")" ]; then wc -l < "$(history "$1")"; else echo 0; fi; }
saved() { sed -n '/^\[player1\]/,/^\[/s/^'"$2"'=//p' "$DIR/$1/sad.ini" | head -n 1; }
lastBank() { tail -n 1 "$(history "$1")" | sed 's/.*"bankAfter":\(-\{0,1\}[0-9]*\)}$/\1/'; }
# The game of one folder, started with more of the environment.
start() {
  name=$1
  shift
  mkdir -p "$DIR/$name"
  env XDG_CONFIG_HOME="$DIR/$name" XDG_DATA_HOME="$DIR/$name/data" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1 "$@" "$BIN" >"$DIR/$name/out.log" 2>&1 &
  PIDS="$PIDS $!"
  eval "pid_$name=$!"
}
for name in out killed; do
  mkdir -p "$DIR/$name"
  printf '[player1]\nmachinepay=1\nwinroll=0\nreelspeed=1\namountinvested=5000\nwager=0\ntotal=0\nbank=5000\ngames=0\ncurrentplayer=Ann\n' > "$DIR/$name/sad.ini"
  start $name ZV_DRAWS="$DIR/draws" ZV_AUTOPLAY=1 ZV_AUTOPLAY_GAMES=1
done
# The rest after the second free spin: the paid spin and two free ones in
# the history, and the record of that rest on disk.
i=0
until [ "$(entries out)" -ge 3 ] && [ "$(entries killed)" -ge 3 ] &&
  [ "$(saved killed bank)" = "$(lastBank killed)" ]; do
  i=$((i + 1))
  [ $i -le 900 ] || fail "the runs did not reach their third spin"
  sleep 0.1
done
eval kill -KILL "\$pid_killed"
eval kill -TERM "\$pid_out"
eval wait "\$pid_out" || true
eval wait "\$pid_killed" 2>/dev/null || true
PIDS=
k=$(entries killed)
[ "$(saved killed bank)" = "$(lastBank killed)" ] || fail "the killed game's record is not of its last rest"
[ "$(entries out)" = 17 ] || fail "the run played out left $(entries out) entries, not 17"
# What the rest of the run won, after the k spins the killed game played.
rest=$(tail -n $((17 - k)) "$(history out)" | sed -n 's/.*"kind":"free".*"win":\([0-9]*\),"bankAfter".*/\1/p' |
  awk '{ s += $1 } END { print s + 0 }')
[ "$rest" -gt 0 ] || fail "the rest of the run won nothing: no test"

# Both started again: the Options window's statistics.
for name in out killed; do start $name ZV_PRINT_STATISTICS=1; done
i=0
until [ "$(grep -c '^Total Invested' "$DIR/out/out.log")" = 1 ] &&
  [ "$(grep -c '^Total Invested' "$DIR/killed/out.log")" = 1 ]; do
  i=$((i + 1))
  [ $i -le 300 ] || fail "no statistics were shown"
  sleep 0.1
done
for p in $PIDS; do kill -TERM $p; wait $p || true; done
PIDS=
# The number at the end of a statistics line.
stat() { sed -n "s/^$2 *%\{0,1\} *\(-\{0,1\}[0-9]*\)\$/\1/p" "$DIR/$1/out.log"; }
for line in "Games Played" "Total Wagered" "Total Won" "Winning\/Losing" "Returned To Player" "Total Invested"; do
  [ -n "$(stat killed "$line")" ] || fail "the killed game shows no number for $line"
done
[ "$(stat killed 'Games Played')" = "$(stat out 'Games Played')" ] || fail "games differ"
[ "$(stat killed 'Total Wagered')" = "$(stat out 'Total Wagered')" ] || fail "wagers differ"
[ "$(stat killed 'Total Invested')" = "$(stat out 'Total Invested')" ] || fail "investments differ"
[ "$(stat killed 'Total Won')" = $(($(stat out 'Total Won') - rest)) ] || fail "totals won differ by more than the rest of the run ($rest)"
[ "$(stat killed 'Winning\/Losing')" = $(($(stat out 'Winning\/Losing') - rest)) ] || fail "balances differ by more than the rest of the run ($rest)"
[ "$(stat killed 'Returned To Player')" = $((100 * $(stat killed 'Total Won') / $(stat killed 'Total Wagered'))) ] ||
  fail "the return shown is not the won over the wagered"
echo "killed after $((k - 1)) of 16 spins: the statistics of the run played out, less the $rest its rest won"
echo "1 passed, 0 failed"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Exit is taken while the reels turn, through a real X server and real
# input: the exit command clicked on the menu bar during a spin, and Alt+E
# during the spin that awards a free-spin run. Each time the spin finishes at
# once, a run plays out and is taken, the game ends, and the record holds
# every game with its books balanced (bank - invested + wager - total).
set -eu
BIN="$1"
DIR=$(mktemp -d)
. "$(dirname "$0")/lib/display.sh"
GAME= XVFB=
trap 'for p in $GAME $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
need Xvfb xdotool

start_xvfb 1280x1024

mkdir -p "$DIR/config"
printf '[player1]\nmachinepay=4\nwinroll=1\nreelspeed=1\namountinvested=5000\nwager=100\ntotal=100\nbank=5000\ngames=5\ncurrentplayer=ann\n' \
  >"$DIR/config/sad.ini"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ZV_AUTO_ANSWER=1 \
  ZV_TRACE_INPUT="$DIR/trace" ZV_DRAWS="$DIR/draws"

fail() {
  echo "FAIL: $*"
  echo "--- the trace's last lines:"; grep -v '^control' "$DIR/trace" | tail -n 12
  echo "--- the game's output:"; cat "$DIR/game.log"
  echo "--- the record:"; cat "$DIR/config/sad.ini"
  exit 1
}
value() { sed -n "/^\[player1\]/,/^\[/s/^$1=//p" "$DIR/config/sad.ini"; }
start() {
  : >"$DIR/trace"
  "$BIN" >"$DIR/game.log" 2>&1 &
  GAME=$!
  await 0 '^menu valdoran mnuexit ' 400 || fail "the game did not show its window"
  await 0 '^rest ' 200 || fail "the game did not come to rest"
}
# Presses BET 1 and waits for its spin to start: the reels turn now.
spin() {
  mark=$(marks)
  # shellcheck disable=SC2046
  xdotool mousemove $(centre valdoran "play(1)") click 1
  await "$mark" '^start [0-9]+ play\(1\) ' 100 || fail "BET 1 was not taken"
  sleep 0.2
}
books() { echo $(( $(value bank) - $(value amountinvested) + $(value wager) - $(value total) )); }

# The exit command clicked while the reels turn. The spin pays three Jacks.
echo "1/22 5/22 5/22 1/22 3/22 0.1" >"$DIR/draws"
start
spin
# shellcheck disable=SC2046
xdotool mousemove $(centre valdoran mnuexit) click 1
game_ends "on the exit command clicked while the reels turned"
[ "$(value games)" = 6 ] || fail "the record holds $(value games) games, not 6"
[ "$(books)" = 0 ] || fail "the books are off by $(books)"
grep -q '^drop [0-9]* mnuexit' "$DIR/trace" && fail "the exit command was dropped"

# Alt+E while the spin that awards a run turns: the run's fifteen free spins
# (no win) play out at once, and the run is taken as one game.
{
  echo "1/22 1/22 1/22 1/22 7/22 0.1 0.1"
  i=0
  while [ $i -lt 15 ]; do echo "2/22 3/22 2/22 2/22 2/22 0.99 0.1"; i=$((i + 1)); done
} >"$DIR/draws"
bank=$(value bank)
start
spin
xdotool key alt+e
# A run that plays out paints its spins, slower under the sanitizers and on
# a busy machine: the game has a minute to end.
game_ends "on Alt+E while the reels turned" 60
[ "$(value games)" = 7 ] || fail "the record holds $(value games) games, not 7"
[ "$(books)" = 0 ] || fail "the books are off by $(books)"
[ "$(value bank)" -gt "$bank" ] || fail "the run was not paid: bank $(value bank), $bank before"
echo "1 passed, 0 failed"

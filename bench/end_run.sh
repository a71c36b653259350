#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ending the game in the middle of a free-spin run: the real game on an X
# server of its own at reel speed 10 (the slowest), its first spin three
# Castles, asked to end with SIGTERM at the first rest of the run, with 15
# free spins still to play. Measured from the signal to the end of the
# process, which plays the run out by the game's rules, takes it and saves
# the record and the history; each run is checked to have kept all sixteen
# spins and the take. LOAD busy loops share the processors meanwhile.
# Usage: bench/end_run.sh BUILD_DIR [RUNS] [LOAD]
set -eu
BIN="$1/zuruv-valdoran"
RUNS="${2:-9}"
LOAD="${3:-0}"
[ -x "$BIN" ] || { echo "$0: no $BIN; build it first (cmake --build $1)" >&2; exit 1; }
DIR=$(mktemp -d)
GAME=
XVFB=
BUSY=
trap 'kill -KILL $GAME $XVFB $BUSY 2>/dev/null || true; rm -rf "$DIR"' EXIT
fail() { echo "$0: $*" >&2; exit 1; }
. "$(dirname "$0")/../tests/e2e/lib/display.sh"
need Xvfb
start_xvfb 1280x1024
export XDG_CONFIG_HOME="$DIR/cfg" XDG_DATA_HOME="$DIR/data" SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1
# Three Castles, then fifteen free spins that win now and then (three Jacks;
# a Shield in the pay, x10) and award no more.
{
  echo "1/22 1/22 1/22 1/22 7/22 1/2"
  for n in 1 2 3 4 5; do
    echo "2/22 1/22 3/22 1/22 1/22 25/25"
    echo "1/22 5/22 5/22 1/22 3/22 25/25 1/2"
    echo "1/22 1/22 4/22 1/22 1/22 1/25 1/2"
  done
} > "$DIR/draws"
for i in $(seq "$LOAD"); do
  sh -c 'while :; do :; done' &
  BUSY="$BUSY $!"
done

: > "$DIR/times"
run=0
while [ $run -lt "$RUNS" ]; do
  run=$((run + 1))
  rm -rf "$DIR/cfg" "$DIR/data"
  mkdir -p "$DIR/cfg"
  printf '[player1]\nmachinepay=1\nwinroll=1\nreelspeed=10\namountinvested=5000\nwager=0\ntotal=0\nbank=5000\ngames=0\ncurrentplayer=Bench\n' \
    > "$DIR/cfg/sad.ini"
  : > "$DIR/trace"
  ZV_TRACE_INPUT="$DIR/trace" ZV_DRAWS="$DIR/draws" ZV_AUTOPLAY=1 ZV_AUTOPLAY_GAMES=1 \
    "$BIN" >"$DIR/out.log" 2>&1 &
  GAME=$!
  # The first rest of the run: the awarding spin settled, 15 spins to come.
  i=0
  until grep -q '^rest .*Timerwincounter\|^rest .*Timerrespin' "$DIR/trace"; do
    i=$((i + 1))
    [ $i -le 1200 ] || fail "the run did not start"
    sleep 0.05
  done
  start=$(date +%s%N)
  kill -TERM $GAME
  wait $GAME || fail "the game ended with status $?"
  end=$(date +%s%N)
  GAME=
  lines=$(wc -l < "$DIR/data/zuruv-valdoran/history/player1.jsonl")
  [ "$lines" -eq 17 ] || fail "the ended run kept $lines entries, not 17"
  grep -q '"kind":"take","from":"freespins"' "$DIR/data/zuruv-valdoran/history/player1.jsonl" ||
    fail "the ended run was not taken"
  echo $(((end - start) / 1000000)) >> "$DIR/times"
done
sort -n "$DIR/times" | awk -v load="$LOAD" '
  { t[NR] = $1 }
  END {
    printf "ending a run with 15 spins to play at reel speed 10, %d busy loops: ", load
    printf "median %d ms, slowest %d ms, fastest %d ms over %d runs\n", t[int((NR + 1) / 2)], t[NR], t[1], NR
  }'

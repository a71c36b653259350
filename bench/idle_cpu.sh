#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real game costs at rest: its CPU time (user + system, from
# /proc/PID/stat) over SECONDS of wall time, as a percentage of one core,
# and how often its main thread wakes (voluntary context switches, from
# /proc/PID/task/PID/status, per second), and which of its other threads
# woke and how often: (a) once it has started, (b) after
# a losing spin, (c) while the lines of a win flash and (d) after spins that
# left a Shield in view; beside (c), (e) a bare program that repaints a box
# on a 50 ms timer, the interval of the game's animations.
# Offscreen by default; QT_QPA_PLATFORM=xcb under xvfb-run measures with a
# real X server, where painting costs what it costs on a desktop:
#   xvfb-run -a env QT_QPA_PLATFORM=xcb bench/idle_cpu.sh build
# Usage: bench/idle_cpu.sh BUILD_DIR [SECONDS]
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [SECONDS]" >&2
  exit 2
fi
BIN="$1/zuruv-valdoran"
SECS="${2:-30}"
[ -x "$BIN" ] || { echo "$0: no game at $BIN; build it first" >&2; exit 1; }
DIR=$(mktemp -d)
PID=
cleanup() {
  if [ -n "$PID" ]; then kill -TERM "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; fi
  rm -rf "$DIR"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
TICKS=$(getconf CLK_TCK)

# CPU ticks (utime + stime) of a process; the name in field 2 may hold blanks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# Voluntary context switches of the main thread of process $1.
wakes() { awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$1/task/$1/status"; }

# Every other thread of process $1: "id name switches", one a line.
thread_wakes() {
  for t in /proc/"$1"/task/*; do
    id=${t##*/}
    [ "$id" = "$1" ] && continue
    v=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$t/status" 2>/dev/null) || continue
    [ -n "$v" ] && echo "$id $(tr ' ' _ <"$t/comm" 2>/dev/null) $v"
  done
}

# Percent of one core used by process $1 over the next SECS seconds, the
# wake-ups per second of its main thread, and those of every other thread
# that woke at all (one started meanwhile counts from its start).
measure() {
  t0=$(cpu_ticks "$1")
  v0=$(wakes "$1")
  thread_wakes "$1" >"$DIR/threads0"
  w0=$(date +%s%N)
  sleep "$SECS"
  t1=$(cpu_ticks "$1")
  v1=$(wakes "$1")
  thread_wakes "$1" >"$DIR/threads1"
  w1=$(date +%s%N)
  others=$(awk -v s="$(((w1 - w0) / 1000000))" 'NR == FNR { v0[$1] = $3; next }
    $3 > v0[$1] { printf "%s%s %.1f/s", sep, $2, ($3 - v0[$1]) * 1000 / s; sep = ", " }' \
    "$DIR/threads0" "$DIR/threads1")
  awk -v t="$((t1 - t0))" -v hz="$TICKS" -v ns="$((w1 - w0))" -v v="$((v1 - v0))" \
    -v others="${others:-none}" -v n="$(wc -l <"$DIR/threads1")" \
    'BEGIN { printf "%.2f %% of one core, %.1f wake-ups/s of the main thread; of its %d other threads awake: %s", 100 * (t / hz) / (ns / 1e9), v / (ns / 1e9), n, others }'
}

# The game on a record of 5000 credits that plays one spin at BET 1 with
# the stops of $1 (then a draw for the win sound, if any) and rests; the
# measure once that spin is in the history.
afterSpin() {
  rm -rf "$DIR/sad.ini" "$DIR/data"
  printf '[player1]\nmachinepay=1\nwinroll=0\nreelspeed=1\namountinvested=5000\nwager=0\ntotal=0\nbank=5000\ngames=0\ncurrentplayer=Ann\n' >"$DIR/sad.ini"
  echo "$1 1/2" >"$DIR/draws"
  ZV_DRAWS="$DIR/draws" ZV_AUTOPLAY=1 ZV_AUTOPLAY_GAMES=1 "$BIN" >/dev/null 2>&1 </dev/null &
  PID=$!
  n=0
  until [ -s "$DIR/data/zuruv-valdoran/history/player1.jsonl" ]; do
    if ! kill -0 "$PID" 2>/dev/null; then echo "$0: the game ended early" >&2; exit 1; fi
    n=$((n + 1))
    if [ "$n" -gt 1200 ]; then echo "$0: the spin did not end" >&2; exit 1; fi
    sleep 0.05
  done
  sleep 5  # its sounds are over and the sound device rests
  measure "$PID"
  kill -TERM "$PID"; wait "$PID" 2>/dev/null || true
  PID=
}

# Waits (up to $2 seconds) for file $1 to hold line $3.
wait_for() {
  n=0
  until grep -qx "$3" "$1" 2>/dev/null; do
    if ! kill -0 "$PID" 2>/dev/null; then echo "$0: the game ended early" >&2; exit 1; fi
    n=$((n + 1))
    if [ "$n" -gt $(($2 * 20)) ]; then echo "$0: gave up waiting for '$3'" >&2; exit 1; fi
    sleep 0.05
  done
}

# (a) Started, nothing touched.
ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out-a" 2>/dev/null </dev/null &
PID=$!
wait_for "$DIR/started" 30 started
sleep 5  # the first frame and the start-up sound are behind it, the device rests
a=$(measure "$PID")
kill -TERM "$PID"; wait "$PID" 2>/dev/null || true
PID=

# (b) After a losing spin; (c) while lines 3 and 12 of a win flash.
b=$(afterSpin "2/22 3/22 3/22 3/22 3/22")
c=$(afterSpin "13/22 5/22 13/22 1/22 1/22")

# (d) After spins that left a Shield in view, at rest.
rm -rf "$DIR/sad.ini" "$DIR/data"
ZV_SPIN_UNTIL_SHIELD=1 "$BIN" >"$DIR/out-b" 2>/dev/null </dev/null &
PID=$!
wait_for "$DIR/out-b" 600 shield-in-view
sleep 5  # a win counted up, its sounds are over and the device rests
d=$(measure "$PID")
kill -TERM "$PID"; wait "$PID" 2>/dev/null || true
PID=

# (e) The yardstick of (c): a bare program repainting a box on a 50 ms timer.
BARE="$(dirname "$BIN")/bench/idle/zv_bare_repaint"
e="(not built: $BARE)"
if [ -x "$BARE" ]; then
  "$BARE" >/dev/null 2>&1 </dev/null &
  PID=$!
  sleep 2
  e=$(measure "$PID")
  kill -TERM "$PID"; wait "$PID" 2>/dev/null || true
  PID=
fi

echo "platform: $QT_QPA_PLATFORM, ${SECS} s at rest"
echo "after start-up: $a"
echo "after a losing spin: $b"
echo "while a line flashes: $c"
echo "a bare program repainting on a 50 ms timer: $e"
echo "with a Shield in view: $d ($(sed -n 's/^running timer //p' "$DIR/out-b" | tr '\n' ' ')running)"

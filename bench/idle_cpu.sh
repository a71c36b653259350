#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real game costs at rest: its CPU time (user + system, from
# /proc/PID/stat) over SECONDS of wall time, as a percentage of one core,
# (a) once it has started and (b) after spins that left a Shield in view.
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
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" SDL_AUDIODRIVER=dummy
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
TICKS=$(getconf CLK_TCK)

# CPU ticks (utime + stime) of a process; the name in field 2 may hold blanks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# Percent of one core used by process $1 over the next SECS seconds.
measure() {
  t0=$(cpu_ticks "$1")
  w0=$(date +%s%N)
  sleep "$SECS"
  t1=$(cpu_ticks "$1")
  w1=$(date +%s%N)
  awk -v t="$((t1 - t0))" -v hz="$TICKS" -v ns="$((w1 - w0))" \
    'BEGIN { printf "%.2f", 100 * (t / hz) / (ns / 1e9) }'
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
sleep 2  # the first frame and the start-up sound are behind it
a=$(measure "$PID")
kill -TERM "$PID"; wait "$PID" 2>/dev/null || true
PID=

# (b) After spins that left a Shield in view, at rest.
rm -rf "$DIR/sad.ini" "$DIR/data"
ZV_SPIN_UNTIL_SHIELD=1 "$BIN" >"$DIR/out-b" 2>/dev/null </dev/null &
PID=$!
wait_for "$DIR/out-b" 600 shield-in-view
sleep 2  # a win counted up and its sounds are over
b=$(measure "$PID")
kill -TERM "$PID"; wait "$PID" 2>/dev/null || true
PID=

echo "platform: $QT_QPA_PLATFORM, ${SECS} s at rest"
echo "idle CPU after start-up: $a % of one core"
echo "idle CPU with a Shield in view: $b % of one core ($(sed -n 's/^running timer //p' "$DIR/out-b" | tr '\n' ' ')running)"

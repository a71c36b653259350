#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the real game to its first painted frame, and its peak memory,
# offscreen at the game's natural size, side by side with the least Qt
# Widgets window (bench/minimal_window.cpp) started the same way; the ratios
# say what the game adds. Cold starts find no pictures kept from an earlier
# run (an empty cache folder) and draw them all; warm ones find every picture
# the first frame needs. With PLAYER_FILE the game starts on a copy of that
# file as its sad.ini (a large one, say), else on none.
# Usage: bench/startup.sh BUILD_DIR [RUNS] [PLAYER_FILE]
set -eu
BIN="$1/zuruv-valdoran"
MIN="$1/bench/startup/zv_minimal_window"
RUNS="${2:-21}"
for b in "$BIN" "$MIN"; do
  [ -x "$b" ] || { echo "$0: no $b; build it first (cmake --build $1)" >&2; exit 1; }
done
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
if [ -n "${3:-}" ]; then cp "$3" "$DIR/sad.ini"; fi
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$BIN" >/dev/null 2>&1 </dev/null &  # warm the file cache once
sleep 2; kill $! 2>/dev/null || true; wait 2>/dev/null || true
"$MIN" >/dev/null 2>&1 </dev/null || true

# One start of program $1 to its first frame: microseconds into $2.us, peak
# kilobytes into $2.kb.
run() {
  start=$(date +%s%N)
  out=$(ZV_EXIT_AFTER_FIRST_FRAME=1 "$1" 2>/dev/null </dev/null)
  frame=$(echo "$out" | awk '/^first-frame-ns/ {print $2}')
  [ -n "$frame" ] || { echo "$0: $1 printed no first frame" >&2; exit 1; }
  echo $(( (frame - start) / 1000 )) >> "$DIR/$2.us"
  echo "$out" | awk '/^VmHWM:/ {print $2}' >> "$DIR/$2.kb"
}
: > "$DIR/game.us"; : > "$DIR/game.kb"; : > "$DIR/warm.us"; : > "$DIR/warm.kb"
: > "$DIR/min.us"; : > "$DIR/min.kb"
i=0
while [ $i -lt "$RUNS" ]; do  # taken in turns, so that both see the same machine
  rm -rf "$DIR/cache"
  run "$BIN" game
  run "$MIN" min
  i=$((i + 1))
done
# Peak memory while playing: a started game that has drawn its window. It
# keeps its pictures for the warm starts.
rm -rf "$DIR/cache"
ZV_STARTED_FILE="$DIR/started" "$BIN" >/dev/null 2>&1 &
PID=$!
while [ ! -f "$DIR/started" ]; do sleep 0.05; done
sleep 2
play_kb=$(awk '/^VmHWM:/ {print $2}' /proc/$PID/status)
kill -TERM $PID; wait $PID || true
kept=$(ls "$DIR/cache/zuruv-valdoran" 2>/dev/null | wc -l)
i=0
while [ $i -lt "$RUNS" ]; do
  run "$BIN" warm
  run "$MIN" min
  i=$((i + 1))
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { sort -n "$1" | awk -v what="$2" -v runs="$RUNS" '
  { v[NR] = $1 }
  END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%s to first frame: median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n", what, m / 1000, v[1] / 1000, v[NR] / 1000, runs
  }'; }
spread "$DIR/game.us" "cold start (nothing kept)"
spread "$DIR/warm.us" "warm start ($kept pictures kept)"
spread "$DIR/min.us" "minimal window"
game_kb=$(sort -n "$DIR/game.kb" | tail -1)
warm_kb=$(sort -n "$DIR/warm.kb" | tail -1)
min_kb=$(sort -n "$DIR/min.kb" | tail -1)
echo "$game_kb" | awk '{ printf "peak memory at first frame, cold: %.1f MB\n", $1 / 1024 }'
echo "$warm_kb" | awk '{ printf "peak memory at first frame, warm: %.1f MB\n", $1 / 1024 }'
echo "$min_kb" | awk '{ printf "peak memory of the minimal window: %.1f MB\n", $1 / 1024 }'
echo "$play_kb" | awk '{ printf "peak memory of a started game: %.1f MB\n", $1 / 1024 }'
for kind in game warm; do
  k=$(sort -n "$DIR/$kind.kb" | tail -1)
  awk -v what="$([ $kind = game ] && echo cold || echo warm)" -v g="$(median "$DIR/$kind.us")" \
    -v m="$(median "$DIR/min.us")" -v gk="$k" -v mk="$min_kb" \
    'BEGIN { printf "%s start / minimal window: time to first frame %.2fx, peak memory %.2fx\n", what, g / m, gk / mk }'
done

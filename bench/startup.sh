#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the real game to its first painted frame, and its peak memory,
# offscreen at the game's natural size. With PLAYER_FILE the game starts on a
# copy of that file as its sad.ini (a large one, say), else on none.
# Usage: bench/startup.sh BUILD_DIR [RUNS] [PLAYER_FILE]
set -eu
BIN="$1/zuruv-valdoran"
RUNS="${2:-21}"
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
if [ -n "${3:-}" ]; then cp "$3" "$DIR/sad.ini"; fi
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
"$BIN" >/dev/null 2>&1 </dev/null &  # warm the file cache once
sleep 2; kill $! 2>/dev/null || true; wait 2>/dev/null || true
: > "$DIR/ms"
: > "$DIR/kb"
i=0
while [ $i -lt "$RUNS" ]; do
  start=$(date +%s%N)
  out=$(ZV_EXIT_AFTER_FIRST_FRAME=1 "$BIN" 2>/dev/null)
  frame=$(echo "$out" | awk '/^first-frame-ns/ {print $2}')
  echo $(( (frame - start) / 1000 )) >> "$DIR/ms"
  echo "$out" | awk '/^VmHWM:/ {print $2}' >> "$DIR/kb"
  i=$((i + 1))
done
# Peak memory while playing: a started game that has drawn its window.
ZV_STARTED_FILE="$DIR/started" "$BIN" >/dev/null 2>&1 &
PID=$!
while [ ! -f "$DIR/started" ]; do sleep 0.05; done
sleep 1
play_kb=$(awk '/^VmHWM:/ {print $2}' /proc/$PID/status)
kill -TERM $PID; wait $PID || true
sort -n "$DIR/ms" | awk -v runs="$RUNS" '
  { v[NR] = $1 }
  END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "startup to first frame: median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n", m / 1000, v[1] / 1000, v[NR] / 1000, runs
  }'
sort -n "$DIR/kb" | tail -1 | awk '{ printf "peak memory at first frame: %.1f MB\n", $1 / 1024 }'
echo "$play_kb" | awk '{ printf "peak memory of a started game: %.1f MB\n", $1 / 1024 }'

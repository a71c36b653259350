#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a spin of the real window lasts against the pauses it is made
# of, on a real X server (Xvfb) the size of which sets the scale the game
# picks: 800 x 600 (scale 1), 1600 x 1200 (2), 2160 x 1620 (2.7) and
# 3840 x 2160 (3.6, a 4K screen). At each, the game plays SPINS losing spins
# by itself at reel speed level 1 (the fastest, reelspeed 1: 113 frames) and
# at level 5 (reelspeed 10: 477 frames); a spin's wall time runs from its
# press starting to the game's rest (ZV_TRACE_INPUT). Its pauses are what
# the game asks for, counted on the virtual platform (bench/spin_pauses.cpp).
# The aim: a spin lasts at most 1.05 times its pauses.
# Usage: bench/spin_pace.sh BUILD_DIR [SPINS] [SCALES] [SPEEDS]
#   e.g. bench/spin_pace.sh build 5 "1 3.6" "1"
set -eu
BIN="$1/zuruv-valdoran"
PAUSES="$1/bench/pace/zv_spin_pauses"
SPINS="${2:-5}"
SCALES="${3:-1 2 2.7 3.6}"
SPEEDS="${4:-1 10}"
for b in "$BIN" "$PAUSES"; do
  [ -x "$b" ] || { echo "$0: no $b; build it first (cmake --build $1)" >&2; exit 1; }
done
command -v Xvfb >/dev/null 2>&1 || { echo "$0: Xvfb is not installed (tools/install-deps.sh)" >&2; exit 1; }
DIR=$(mktemp -d)
GAME= XVFB=
trap 'for p in $GAME $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/../tests/e2e/lib/display.sh"
fail() { echo "$0: $*" >&2; exit 1; }

STOPS="2 3 3 3 3"  # a losing spin: nothing flashes or counts after it
screen_for() {
  case "$1" in
    1) echo 800x600 ;; 2) echo 1600x1200 ;; 2.7) echo 2160x1620 ;; 3.6) echo 3840x2160 ;;
    *) fail "no screen size for scale $1" ;;
  esac
}

for scale in $SCALES; do
  start_xvfb "$(screen_for "$scale")"
  for speed in $SPEEDS; do
    set -- $("$PAUSES" "$speed" $STOPS)
    frames=$2 pauses=$4
    rm -rf "$DIR/config" "$DIR/data" "$DIR/cache"
    mkdir -p "$DIR/config"
    printf '[player1]\nmachinepay=1\nwinroll=0\nreelspeed=%s\namountinvested=5000\nwager=0\ntotal=0\nbank=5000\ngames=0\ncurrentplayer=Ann\n' \
      "$speed" >"$DIR/config/sad.ini"
    : >"$DIR/draws"
    i=0
    while [ $i -lt "$SPINS" ]; do
      for s in $STOPS; do printf '%s/22 ' "$s" >>"$DIR/draws"; done
      i=$((i + 1))
    done
    : >"$DIR/trace"
    XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
      SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ZV_TRACE_INPUT="$DIR/trace" ZV_DRAWS="$DIR/draws" \
      ZV_AUTOPLAY=1 ZV_AUTOPLAY_GAMES="$SPINS" "$BIN" >"$DIR/game.log" 2>&1 </dev/null &
    GAME=$!
    n=0
    # Each spin: its press starts, then the game rests.
    until [ "$(awk '$1 == "start" { s = 1 } $1 == "rest" && s { d++; s = 0 } END { print d + 0 }' "$DIR/trace")" -ge "$SPINS" ]; do
      kill -0 $GAME 2>/dev/null || { cat "$DIR/game.log"; fail "the game ended early"; }
      n=$((n + 1))
      [ $n -le 6000 ] || fail "the spins did not end"
      sleep 0.1
    done
    kill -TERM $GAME; wait $GAME 2>/dev/null || true
    GAME=
    # The scale the game picked, from where it put BET 6 (91 pixels wide at 1).
    picked=$(awk '$1 == "control" && $3 == "play(6)" { w = $6 } END { printf "%.2f", w / 91 }' "$DIR/trace")
    awk -v scale="$scale" -v picked="$picked" -v speed="$speed" -v frames="$frames" -v pauses="$pauses" '
      $1 == "start" { t = $2 }
      $1 == "rest" && t { ms[++n] = ($2 - t) / 1e6; t = 0 }
      END {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (ms[j] < ms[i]) { x = ms[i]; ms[i] = ms[j]; ms[j] = x }
        m = (n % 2) ? ms[(n + 1) / 2] : (ms[n / 2] + ms[n / 2 + 1]) / 2
        printf "scale %s (picked %s), reelspeed %s: %d frames, pauses %d ms, spin median %.0f ms (min %.0f, max %.0f, %d spins), spin / pauses %.3fx\n",
          scale, picked, speed, frames, pauses, m, ms[1], ms[n], n, m / pauses
      }' "$DIR/trace"
  done
  kill -TERM $XVFB 2>/dev/null || true; wait $XVFB 2>/dev/null || true
  XVFB=
done

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How late the next spin of a free-spin run comes after the count of the
# last one ends (Timerrespin, due 4000 ms after): the real game on a real X
# server (Xvfb) plays a run of losing spins by itself under strace, and the
# respin delay runs from the game's rest with Timerrespin running (the count
# has ended; ZV_TRACE_INPUT) to the first request its main thread sends the X
# server for the next spin's first frame.
# A coarse timer may fire up to 5 % early or late: 3800 to 4200 ms.
# Usage: bench/respin_delay.sh BUILD_DIR [RESPINS]
set -eu
BIN="$1/zuruv-valdoran"
SPINS="${2:-10}"
[ -x "$BIN" ] || { echo "$0: no game at $BIN; build it first" >&2; exit 1; }
for tool in Xvfb strace; do
  command -v $tool >/dev/null 2>&1 || { echo "$0: $tool is not installed (tools/install-deps.sh)" >&2; exit 1; }
done
DIR=$(mktemp -d)
GAME= XVFB=
trap 'for p in $GAME $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/../tests/e2e/lib/display.sh"
fail() { echo "$0: $*" >&2; exit 1; }
start_xvfb 800x600

mkdir -p "$DIR/config"
printf '[player1]\nmachinepay=1\nwinroll=0\nreelspeed=1\namountinvested=5000\nwager=0\ntotal=0\nbank=5000\ngames=0\ncurrentplayer=Ann\n' \
  >"$DIR/config/sad.ini"
# Three Castles award the run; its spins lose (five stops, then the
# multiplier's draw).
echo "1/22 1/22 1/22 1/22 7/22" >"$DIR/draws"
i=0
while [ $i -lt 20 ]; do echo "2/22 3/22 3/22 3/22 3/22 1/2" >>"$DIR/draws"; i=$((i + 1)); done
: >"$DIR/trace"
XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ZV_TRACE_INPUT="$DIR/trace" ZV_DRAWS="$DIR/draws" \
  ZV_AUTOPLAY=1 ZV_AUTOPLAY_GAMES=1 \
  strace -f -ttt -e trace=writev,sendmsg,write -o "$DIR/strace" "$BIN" >"$DIR/game.log" 2>&1 </dev/null &
GAME=$!
# The count's end is the rest at which Timerrespin is running; the respin
# is the first request the main thread sends the X server 3.5 s or more
# after it (the first frame of the next spin).
n=0
until [ "$(grep -c ' Timerrespin ' "$DIR/trace")" -gt "$((SPINS + 1))" ]; do
  kill -0 $GAME 2>/dev/null || { cat "$DIR/game.log"; fail "the game ended early"; }
  n=$((n + 1))
  [ $n -le 1800 ] || fail "the run did not come to $SPINS respins"
  sleep 0.1
done
# The game itself, under strace: its first line is the game's start.
main=$(head -n 1 "$DIR/strace" | awk '{ print $1 }')
kill -TERM "$main"; wait $GAME 2>/dev/null || true
GAME=
{ awk '$1 == "rest" && / Timerrespin / { printf "count %.6f\n", $2 / 1e9 }' "$DIR/trace"
  awk -v m="$main" '$1 == m && $3 ~ /^(writev|sendmsg)\(/ { printf "x %s\n", $2 }' "$DIR/strace"; } |
  sort -k2,2n | awk -v spins="$SPINS" '
    $1 == "count" { t = $2; next }
    # The first follows the award, whose Castles still burn: not counted.
    $1 == "x" && t && $2 - t >= 3.5 { if (seen++) d[++n] = ($2 - t) * 1000; t = 0 }
    END {
      if (n > spins) n = spins
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (d[j] < d[i]) { x = d[i]; d[i] = d[j]; d[j] = x }
      printf "respin after the count ends: median %.1f ms, min %.1f ms, max %.1f ms over %d respins (due at 4000 ms)\n",
        (n % 2) ? d[(n + 1) / 2] : (d[n / 2] + d[n / 2 + 1]) / 2, d[1], d[n], n
    }'

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game answers every press made at rest, through a real X server and
# real X input: after winning spins (lines flashing, Shields sparkling, the
# win counter counting), BET, the space bar, DOUBLE UP and its Take Win,
# PLAY, and the Paytable, History and Options menus with their windows'
# close buttons are pressed at random moments of rest, fifty presses or so;
# then a free-spin run whose last spin pays a line, and TAKE WIN pressed
# while that line flashes. Every press must start its handler; the time from
# sending a press to its handler starting is reported (p50 and p99, while a
# line flashes and otherwise). Then the game is left by its menu, and the
# record holds every game played.
set -eu
BIN="$1"
PRESSES=${ZV_PRESSES:-50}
DIR=$(mktemp -d)
. "$(dirname "$0")/lib/display.sh"
GAME= XVFB=
trap 'for p in $GAME $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
need Xvfb xdotool

start_xvfb 1280x1024

# Slot 1 with credits to play and the win counter on. Its books are not new,
# so every spin draws its five stops and the payout level's check.
mkdir -p "$DIR/config"
printf '[player1]\nmachinepay=4\nwinroll=1\nreelspeed=1\namountinvested=5000\nwager=100\ntotal=100\nbank=5000\ngames=5\ncurrentplayer=ann\n' \
  >"$DIR/config/sad.ini"
: >"$DIR/draws"
: >"$DIR/trace"
# Under the address sanitizer the X and font libraries' own allocations at
# exit are not this test's matter: leaks are checked offscreen elsewhere.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ZV_AUTO_ANSWER=1 \
  ZV_TRACE_INPUT="$DIR/trace" ZV_DRAWS="$DIR/draws"
"$BIN" >"$DIR/game.log" 2>&1 &
GAME=$!

fail() {
  echo "FAIL: $*"
  echo "--- the trace's last lines:"; tail -n 25 "$DIR/trace"
  echo "--- the game's output:"; cat "$DIR/game.log"
  exit 1
}

# Random numbers from a seed that is printed, so that a run can be repeated.
SEED=${ZV_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
echo "seed $SEED"
echo 0 >"$DIR/counter"
random() {  # random N: a number in 0..N-1 (the count lives in a file: $(...) is a subshell)
  c=$(($(cat "$DIR/counter") + 1))
  echo $c >"$DIR/counter"
  awk -v s="$SEED" -v c="$c" -v n="$1" 'BEGIN { srand(s % 1000003 + c * 7919); rand(); print int(rand() * n) }'
}
pause() {  # a random moment: between $1 and $2 milliseconds
  ms=$(( $1 + $(random $(( $2 - $1 + 1 ))) ))
  sleep "$(awk -v m="$ms" 'BEGIN { printf "%.3f", m / 1000 }')"
}

now() { date +%s%N; }
# Waits (at most $3 times 50 ms) for a line matching $2 after line $1 of
# the trace; prints its number and the line.
await() {
  i=0
  while :; do
    found=$(tail -n +"$(($1 + 1))" "$DIR/trace" | grep -n -m 1 -E "$2" || true)
    if [ -n "$found" ]; then
      echo "$(( $1 + ${found%%:*} )) ${found#*:}"
      return 0
    fi
    i=$((i + 1))
    if [ $i -gt "${3:-100}" ]; then return 1; fi
    kill -0 $GAME 2>/dev/null || return 1
    sleep 0.05
  done
}
state() { grep '^rest ' "$DIR/trace" | tail -n 1; }
running() { state | awk -v t="$1" '{ for (i = 3; i <= NF && $i != "|"; ++i) if ($i == t) f = 1 } END { exit !f }'; }
usable() { state | awk -v c="$1" '{ for (i = NF; i > 2 && $i != "|"; --i) if ($i == c) f = 1 } END { exit !f }'; }

# The window is up once the menu bar has been placed.
await 0 '^menu valdoran mnuhistory ' 400 >/dev/null || fail "the game did not show its window"
await 0 '^rest ' 200 >/dev/null || fail "the game did not come to rest"
MAIN=$(xdotool search --sync --name '^Current Player' | head -n 1)

PRESSED=0
: >"$DIR/latency"
# press WHAT FORM NAME: moves to the control (or menu command) and clicks it,
# or with FORM "key" types NAME; the handler WHAT must start.
press() {
  what=$1
  flashing=0
  running Timer1 && flashing=1
  mark=$(marks)
  if [ "$2" = key ]; then
    # No window manager gives the main window the focus back when another
    # window closes: the keys go where the pointer is, over the reels.
    xdotool mousemove --window "$MAIN" 500 330
    sent=$(now)
    xdotool key "$3"
  else
    at=$(centre "$2" "$3")
    [ -n "$at" ] || fail "no place known for $2 $3"
    # shellcheck disable=SC2086
    xdotool mousemove $at
    sent=$(now)
    xdotool click 1
  fi
  started=$(await "$mark" "^start [0-9]+ $(echo "$what" | sed 's/[()]/\\&/g') " 60) ||
    fail "press $PRESSED ($what, lines flashing: $flashing) made at rest was not taken"
  at_ns=$(echo "$started" | awk '{ print $3 }')
  echo "$(( (at_ns - sent) / 1000 )) $flashing $what" >>"$DIR/latency"
  PRESSED=$((PRESSED + 1))
  # The handler is done once the game rests again.
  await "${started%% *}" '^rest ' 400 >/dev/null || fail "the game did not come to rest after $what"
}

SPINS=0
WINNING="1/22 5/22 5/22 1/22 3/22 0.1"  # line 1 pays three Jacks; the win stands
spin_draws() { echo "$WINNING" >>"$DIR/draws"; SPINS=$((SPINS + 1)); }

# Opens a window from the menu bar, waits for it, and closes it by its button.
window() {  # MENU FORM CLOSE
  pause 150 1200
  opened=$(marks)
  press "$1" valdoran "$1"
  await "$opened" "^control $2 $3 " 100 >/dev/null || fail "the window $2 did not open"
  pause 150 1200
  press "$3" "$2" "$3"
}

spin_draws
press "play(1)" valdoran "play(1)"
while [ $PRESSED -lt "$PRESSES" ]; do
  pause 100 900
  if usable cancelbet; then
    press cancelbet valdoran cancelbet
    continue
  fi
  case $(random 10) in
    0 | 1)
      spin_draws
      press "play(1)" valdoran "play(1)" ;;
    2 | 3)
      spin_draws
      press "key_32" key space ;;
    4)
      k=$((1 + $(random 5)))
      press "payline($k)" valdoran "payline($k)" ;;
    5)
      if usable doublebutton; then press doublebutton valdoran doublebutton; fi ;;
    6) window mnuptble valdoranpays btnunloadpays ;;
    7) window mnuhistory frmhistory btnclose ;;
    8) window mnuplayer frmvaldoranoptions btnokplayer ;;
    9)
      spin_draws
      press "play(2)" valdoran "play(2)" ;;
  esac
done
# The last press may have opened the gamble: its Take Win ends it.
if usable cancelbet; then
  pause 100 900
  press cancelbet valdoran cancelbet
fi

# A free-spin run: three Castles, fourteen free spins that pay nothing, and a
# last one whose line 1 pays. Draws: the awarding spin's stops, its check and
# its win sound; each free spin's stops, multiplier, check (and win sound).
pause 150 800
{
  echo "1/22 1/22 1/22 1/22 7/22 0.1 0.1"
  i=0
  while [ $i -lt 14 ]; do echo "2/22 3/22 2/22 2/22 2/22 0.99 0.1"; i=$((i + 1)); done
  echo "1/22 5/22 5/22 1/22 3/22 0.99 0.1 0.1"
} >>"$DIR/draws"
SPINS=$((SPINS + 1))
press "play(1)" valdoran "play(1)"
mark=$(marks)
await "$mark" '^rest .*Timer1.*\| .*takewin' 2400 >/dev/null ||
  fail "the run did not end with its last spin's line flashing and TAKE WIN to press"
pause 150 1200
running Timer1 || fail "the last spin's line no longer flashes"
press takewin valdoran takewin
usable takewin && fail "TAKE WIN did not take the run"

# Left by the menu: the record holds every game.
pause 100 300
xdotool mousemove $(centre valdoran mnuexit) click 1
game_ends "from its menu"
GAMES=$(sed -n 's/^games=//p' "$DIR/config/sad.ini")
[ "$GAMES" = $((5 + SPINS)) ] || fail "the record holds $GAMES games, not $((5 + SPINS))"

# The answer times, from sending the press to its handler starting.
report() {  # LABEL FILTER
  sort -n "$DIR/latency" | awk -v want="$2" '
    want == "all" || $2 == want { v[n++] = $1 }
    END {
      if (n == 0) { printf "none"; exit }
      p50 = v[int((n - 1) * 0.50)]; p99 = v[int((n - 1) * 0.99 + 0.5)]
      printf "%d presses, p50 %.1f ms, p99 %.1f ms, max %.1f ms", n, p50 / 1000, p99 / 1000, v[n - 1] / 1000
    }'
}
echo "presses taken: $PRESSED of $PRESSED ($SPINS games, the run among them)"
echo "answer while a line flashes: $(report flashing 1)"
echo "answer otherwise:            $(report other 0)"
echo "answer, all presses:         $(report all all)"
echo "slowest: $(sort -rn "$DIR/latency" | head -n 3 | awk '{ printf "%s%s %.1f ms", (NR > 1 ? ", " : ""), $3, $1 / 1000 }')"
echo "by press:"
awk '{ n[$3]++ } END { for (w in n) printf "  %s %d\n", w, n[w] }' "$DIR/latency" | sort

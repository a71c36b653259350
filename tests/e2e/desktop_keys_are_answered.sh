#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The keys every desktop program answers, pressed for real (xdotool) under
# an X server with a window manager (openbox): F1 opens the Help window over
# the main window and Escape closes it; Escape closes the pay table; F11
# puts the main window in full screen (the whole screen, remembered in
# settings.ini) and F11 or Escape leaves it; F11 pressed while the reels
# turn is dropped as every press then is; Ctrl+Q ends the game as exit
# does (at rest, while the reels turn, with the pay table open), and the
# next start is in full screen again.
set -eu
BIN="$1"
DIR=$(mktemp -d)
. "$(dirname "$0")/lib/display.sh"
GAME= XVFB= WM=
trap 'for p in $GAME $WM $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
need Xvfb xdotool xprop openbox

fail() {
  echo "FAIL: $*"
  echo "--- the trace's last lines:"; grep -v '^control' "$DIR/trace" | tail -n 8
  echo "--- the game's output:"; cat "$DIR/game.log"
  exit 1
}

start_xvfb 1920x1080
: >"$DIR/draws"
start_openbox

export XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ZV_TRACE_INPUT="$DIR/trace" ZV_COMMANDS="$DIR/commands" \
  ZV_DRAWS="$DIR/draws"
SETTINGS="$DIR/config/zuruv-valdoran/settings.ini"

start() {
  : >"$DIR/trace"
  : >"$DIR/commands"
  "$BIN" >"$DIR/game.log" 2>&1 &
  GAME=$!
  await 0 '^menu valdoran mnuhistory ' 400 || fail "the game did not show its window"
  await 0 '^rest ' 200 || fail "the game did not come to rest"
  MAIN=$(xdotool search --sync --name '^Current Player' | head -n 1)
  focused valdoran || fail "the main window did not open with the focus"
}
key() {  # KEY...: pressed on the window that has the focus
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.3
  done
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
states() { xprop -id "$MAIN" _NET_WM_STATE; }
full() {  # whether the main window fills the screen
  states | grep -q _NET_WM_STATE_FULLSCREEN || return 1
  eval "$(xdotool getwindowgeometry --shell "$MAIN")"
  [ "$X" = 0 ] && [ "$Y" = 0 ] && [ "$WIDTH" = 1920 ] && [ "$HEIGHT" = 1080 ]
}
settled() {  # PATTERN: settings.ini comes to hold PATTERN
  i=0
  until grep -q -x "$1" "$SETTINGS" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt 40 ] && fail "settings.ini does not hold $1: $(cat "$SETTINGS" 2>/dev/null)"
    sleep 0.05
  done
}

start

# F1: the Help window, over the main window, with the focus; Escape closes it.
key F1
HELP=$(xdotool search --sync --onlyvisible --name '^Zuruv Valdoran Help$' | head -n 1)
xprop -id "$HELP" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$MAIN")" ||
  fail "the Help window is not transient for the main window"
[ "$(xdotool getactivewindow)" = "$HELP" ] || fail "the Help window does not have the focus"
key Escape
[ -z "$(visible '^Zuruv Valdoran Help$')" ] || fail "Escape did not close the Help window"

# Escape closes the pay table, as its close button does.
key alt+p
xdotool search --sync --onlyvisible --name '^PAYTABLE$' >/dev/null
mark=$(marks)
key Escape
await "$mark" '^rest ' 100 || fail "the game did not come to rest after Escape"
sleep 0.3
[ -z "$(visible '^PAYTABLE$')" ] || fail "Escape did not close the pay table"
grep -q '^start [0-9]+ mnuexit' "$DIR/trace" && fail "Escape reached the exit command"

# F11 fills the screen and is remembered; Escape leaves full screen.
key F11
sleep 0.5
full || fail "F11 did not fill the screen: $(states), ${WIDTH}x$HEIGHT at $X,$Y"
settled 'fullscreen=true'
# The game still answers in full screen.
mark=$(marks)
echo "press valdoran cmdfastmoney" >>"$DIR/commands"
await "$mark" '^start [0-9]+ cmdfastmoney ' || fail "Fast Money was not taken in full screen"
key Escape
sleep 0.5
full && fail "Escape did not leave full screen"
settled 'fullscreen=false'
key F11
sleep 0.5
full || fail "F11 did not fill the screen a second time"
key F11
sleep 0.5
full && fail "F11 did not leave full screen"

# F11 while the reels turn is dropped, as every press inside a spin is
# (the slowest reel speed keeps them turning for a while).
echo "2/22 3/22 2/22 2/22 2/22" >>"$DIR/draws"
mark=$(marks)
echo "press valdoran play(1)" >>"$DIR/commands"
await "$mark" '^start [0-9]+ play\(1\) ' || fail "BET 1 was not taken"
xdotool key F11
await "$mark" '^(drop [0-9]+ mnufullscreen|start [0-9]+ mnufullscreen)' 100 ||
  fail "F11 during the spin was not seen by the game"
tail -n +"$((mark + 1))" "$DIR/trace" | grep -q -E '^drop [0-9]+ mnufullscreen' ||
  fail "F11 during the spin was not dropped"
await "$mark" '^rest ' 200 || fail "the spin did not come to rest"
sleep 0.3
full && fail "F11 during the spin put the window in full screen"

# Ctrl+Q in full screen ends the game as exit does; the next start fills
# the screen again.
key F11
sleep 0.5
full || fail "F11 did not fill the screen before Ctrl+Q"
key ctrl+q
game_ends "on Ctrl+Q"
GAMES=$(sed -n '/^\[player1\]/,/^\[/s/^games=//p' "$DIR/config/sad.ini")
[ "$GAMES" = 1 ] || fail "the record holds $GAMES games, not 1"
start
full || fail "the game did not start in full screen: $(states)"
# Ctrl+Q while the reels turn: the spin finishes at once, is booked, and
# the game ends.
echo "2/22 3/22 2/22 2/22 2/22" >>"$DIR/draws"
mark=$(marks)
echo "press valdoran play(1)" >>"$DIR/commands"
await "$mark" '^start [0-9]+ play\(1\) ' || fail "BET 1 was not taken"
xdotool key ctrl+q
game_ends "on Ctrl+Q while the reels turned"
GAMES=$(sed -n '/^\[player1\]/,/^\[/s/^games=//p' "$DIR/config/sad.ini")
[ "$GAMES" = 2 ] || fail "the record holds $GAMES games after Ctrl+Q in a spin, not 2"
# And with the pay table holding the main window.
start
key alt+p
xdotool search --sync --onlyvisible --name '^PAYTABLE$' >/dev/null
key ctrl+q
game_ends "on Ctrl+Q with the pay table open"
echo "1 passed, 0 failed"

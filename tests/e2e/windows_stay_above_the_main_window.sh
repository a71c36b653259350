#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real X server with a window manager (openbox): the window manager
# places the main window, and every secondary window (the pay table, the
# About, the Options, the History and a message box) opens centred on the
# main window, transient for it, modal and off the taskbar. A click on the
# main window while one is open leaves that one on top and active, and the
# game still answers once it is closed.
set -eu
BIN="$1"
DIR=$(mktemp -d)
. "$(dirname "$0")/lib/display.sh"
GAME= XVFB= WM=
trap 'for p in $GAME $WM $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
need Xvfb xdotool xprop openbox

fail() {
  echo "FAIL: $*"
  [ -f "$DIR/wm.log" ] && { echo "--- openbox:"; tail -n 5 "$DIR/wm.log"; }
  echo "--- the trace's last lines:"; grep -v '^control' "$DIR/trace" | tail -n 8
  echo "--- the game's output:"; cat "$DIR/game.log"
  exit 1
}

start_xvfb 1280x1024
: >"$DIR/trace"
: >"$DIR/commands"
start_openbox

export XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ZV_TRACE_INPUT="$DIR/trace" ZV_COMMANDS="$DIR/commands"
"$BIN" >"$DIR/game.log" 2>&1 &
GAME=$!

await 0 '^menu valdoran mnuhistory ' 400 || fail "the game did not show its window"
MAIN=$(xdotool search --sync --name '^Current Player' | head -n 1)

# WINDOW: its frame's geometry as X Y W H, frame included (openbox's
# _NET_FRAME_EXTENTS around the client's own geometry).
frame() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$ext" ] || ext="0 0 0 0"
  # shellcheck disable=SC2086
  set -- $ext
  echo "$((X - $1)) $((Y - $3)) $((WIDTH + $1 + $2)) $((HEIGHT + $3 + $4))"
}
centre_of() { frame "$1" | awk '{ print $1 + int($3 / 2), $2 + int($4 / 2) }'; }

# The window manager placed the main window: openbox puts a first window
# at the top-left of the screen's free space, under its frame.
sleep 0.5
set -- $(frame "$MAIN")
[ "$1" -ge 0 ] && [ "$2" -ge 0 ] || fail "the main window stands at $1,$2, off the screen"

# TITLE PATTERN OPENED-BY...: opens a window, checks how it stands, clicks
# the main window and checks it stays on top.
check() {
  title=$1
  shift
  "$@"
  SHOWN=$(xdotool search --sync --onlyvisible --name "$title" | head -n 1)
  [ -n "$SHOWN" ] || fail "no window $title"
  sleep 0.4
  xprop -id "$SHOWN" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$MAIN")" ||
    fail "$title is not transient for the main window: $(xprop -id "$SHOWN" WM_TRANSIENT_FOR)"
  state=$(xprop -id "$SHOWN" _NET_WM_STATE)
  for s in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_MODAL; do
    echo "$state" | grep -q "$s" || fail "$title has no $s: $state"
  done
  # Centred on the main window, within a few pixels (or as near as the
  # screen allows).
  set -- $(centre_of "$MAIN") $(centre_of "$SHOWN")
  dx=$(($1 - $3)) dy=$(($2 - $4))
  [ ${dx#-} -le 4 ] && [ ${dy#-} -le 4 ] || fail "$title is not centred on the main window ($3,$4 against $1,$2)"
  # A click on the main window, where no secondary window covers it (its
  # bottom-left corner: the reels' frame).
  eval "$(xdotool getwindowgeometry --shell "$MAIN")"
  xdotool mousemove --window "$MAIN" 12 $((HEIGHT - 12)) click 1
  sleep 0.5
  active=$(xdotool getactivewindow 2>&1 || true)
  [ "$active" = "$SHOWN" ] ||
    fail "after a click on the main window, $title ($SHOWN) is not the active window: $active"
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ,)
  above=$(for w in $stacking; do printf '%d\n' "$w"; done | grep -n -x -e "$MAIN" -e "$SHOWN" |
    tail -n 1 | cut -d: -f2)
  [ "$above" = "$SHOWN" ] || fail "after a click on the main window, $title is under it"
}
menu() { echo "menu $1" >>"$DIR/commands"; }

# The game answers: a press of COINS runs and the game comes to rest.
answers() {
  mark=$(marks)
  echo "press valdoran COINSIN" >>"$DIR/commands"
  await "$mark" '^start [0-9]+ COINSIN ' || fail "COINS was not taken after $1"
  await "$mark" '^rest ' 200 || fail "the game did not come to rest after $1"
}
closes() {  # FORM CONTROL
  mark=$(marks)
  echo "press $1 $2" >>"$DIR/commands"
  await "$mark" "^start [0-9]+ $2 " || fail "$2 of $1 was not taken"
  sleep 0.3
}

check '^PAYTABLE$' menu mnuptble
closes valdoranpays btnunloadpays
answers "the pay table"
check '^About ' menu mnuabout
closes aboutvaldoran cmdOK
answers "the About window"
check '^Valdoran Options$' menu mnuplayer
closes frmvaldoranoptions btnokplayer
answers "the Options"
check '^Game History' menu mnuhistory
closes frmhistory btnclose
answers "the History window"

# A message box: Fast Money past its limit (COINS gave 60 credits so far, nine
# Fast Money 45000 more; the tenth would pass 50000).
i=0
while [ $i -lt 9 ]; do echo "press valdoran cmdfastmoney" >>"$DIR/commands"; i=$((i + 1)); done
sleep 1
fastmoney() { echo "press valdoran cmdfastmoney" >>"$DIR/commands"; }
check '^ZURUV_VALDORAN$' fastmoney
xdotool key Return
sleep 0.3
answers "the message box"

kill -TERM $GAME
game_ends "on SIGTERM"
echo "1 passed, 0 failed"

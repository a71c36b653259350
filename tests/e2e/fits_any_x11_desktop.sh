#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real X server (Xvfb) with a panel along the top (the work area the
# desktop leaves, as a window manager announces it): the game starts at the
# desktop's font settings that used to make it refuse (Xft.dpi 144 with
# Qt's scaling off, 120 and 144 with the scale rounded), and its window
# stands inside the work area; "640 X 480 Large" in the options draws it
# larger and still inside, on this screen and on an 800 x 600 one, and keeps
# that size while the History window, drawn smaller to fit, opens and
# closes. The
# window's class is the desktop entry's StartupWMClass, and its icon comes
# at every size from 16 to 256 pixels. Then the desktop's own tests of
# seams, text and space run on this X server at twice the pixel size.
set -eu
BIN="$1"
DIR=$(mktemp -d)
. "$(dirname "$0")/lib/display.sh"
GAME= XVFB=
trap 'for p in $GAME $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
need Xvfb xdotool xprop
ENTRY="$(dirname "$0")/../../assets/io.github.zuruv_valdoran.desktop"

fail() {
  echo "FAIL: $*"
  [ -f "$DIR/game.log" ] && { echo "--- the game's output:"; cat "$DIR/game.log"; }
  exit 1
}

# A display of the size given, with a panel of 40 pixels along the top.
display() {  # WIDTH HEIGHT
  [ -n "$XVFB" ] && { kill $XVFB; wait $XVFB 2>/dev/null || true; }
  # -noreset: the root window keeps the properties set here while no client is connected.
  start_xvfb "$1x$2" -noreset
  AREA_X=0 AREA_Y=40 AREA_W=$1 AREA_H=$(($2 - 40))
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$AREA_X, $AREA_Y, $AREA_W, $AREA_H"
}
unset WAYLAND_DISPLAY QT_SCALE_FACTOR

# Starts the game with the environment given and waits for its window.
start() {  # VAR=VALUE...
  rm -f "$DIR/started" "$DIR/commands" "$DIR/trace"
  : >"$DIR/commands"
  : >"$DIR/trace"
  env XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
    SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ZV_AUTO_ANSWER=1 ZV_STARTED_FILE="$DIR/started" \
    ZV_COMMANDS="$DIR/commands" ZV_TRACE_INPUT="$DIR/trace" "$@" "$BIN" >"$DIR/game.log" 2>&1 &
  GAME=$!
  i=0
  while [ ! -f "$DIR/started" ]; do
    i=$((i + 1))
    if [ $i -gt 300 ] || ! kill -0 $GAME 2>/dev/null; then fail "the game did not start with $*"; fi
    sleep 0.1
  done
  grep -q "^message box:" "$DIR/game.log" && fail "the game said something as it started with $*"
  WINDOW=$(xdotool search --sync --name "^Current Player" | head -n 1)
}
stop() {
  kill -TERM $GAME
  wait $GAME || fail "the game did not end cleanly"
  GAME=
}
# The main window, as it stands a moment after a change: inside the work area.
inside() {  # WHAT
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  # shellcheck disable=SC2153
  SHOWN="${WIDTH}x$HEIGHT at $X,$Y"
  if [ "$X" -lt $AREA_X ] || [ "$Y" -lt $AREA_Y ] || [ $((X + WIDTH)) -gt $((AREA_X + AREA_W)) ] ||
     [ $((Y + HEIGHT)) -gt $((AREA_Y + AREA_H)) ]; then
    fail "$1: the window ($SHOWN) is not inside the work area (${AREA_W}x$AREA_H at $AREA_X,$AREA_Y)"
  fi
  echo "$1: $SHOWN"
}
# Opens the options from the menu bar and chooses a screen size.
screen_size() {  # OPTION
  echo "menu mnuplayer" >>"$DIR/commands"
  i=0
  until grep -q "^control frmvaldoranoptions $1 " "$DIR/trace"; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "the options did not open"; sleep 0.05
  done
  echo "press frmvaldoranoptions $1" >>"$DIR/commands"
}

display 1280 1024
# The font settings that made the game refuse to start.
for setting in "144 QT_ENABLE_HIGHDPI_SCALING=0" "120 QT_SCALE_FACTOR_ROUNDING_POLICY=Round" \
               "144 QT_SCALE_FACTOR_ROUNDING_POLICY=Round" "96 QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough"; do
  dpi=${setting%% *}
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi
"
  start "${setting#* }"
  inside "Xft.dpi $setting"
  stop
done
xprop -root -remove RESOURCE_MANAGER

start
inside "1280 x 1024, 800 x 600 Small"
SMALL=$WIDTH
[ "$(xprop -id "$WINDOW" WM_CLASS | sed 's/.*", "//; s/"$//')" = \
  "$(sed -n 's/^StartupWMClass=//p' "$ENTRY")" ] || fail "the window's class is not the desktop entry's StartupWMClass"
sizes=$(xprop -len 1000000 -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for s in 16 22 24 32 48 64 128 256; do
  case "$sizes" in *"($s x $s)"*) ;; *) fail "the window icon has no $s x $s picture: $sizes" ;; esac
done
screen_size SSOption2
inside "1280 x 1024, 640 x 480 Large"
[ "$WIDTH" -gt "$SMALL" ] || fail "640 x 480 Large did not draw the window larger"
LARGE=$SHOWN
# The History window is the largest: opened, it is inside too, drawn smaller
# than the main window, which keeps its size while it is open and after.
for round in 1 2; do
  echo "menu mnuhistory" >>"$DIR/commands"
  HISTORY=$(xdotool search --sync --name "History" | head -n 1)
  sleep 0.5
  MAIN=$WINDOW
  eval "$(xdotool getwindowgeometry --shell "$HISTORY")"
  [ $((Y + HEIGHT)) -le $((AREA_Y + AREA_H)) ] && [ $((X + WIDTH)) -le $((AREA_X + AREA_W)) ] ||
    fail "the History window (${WIDTH}x$HEIGHT at $X,$Y) is not inside the work area"
  WINDOW=$MAIN
  inside "History open"
  [ "$SHOWN" = "$LARGE" ] || fail "the main window went from $LARGE to $SHOWN as History opened"
  echo "close frmhistory" >>"$DIR/commands"
  inside "History closed"
  [ "$SHOWN" = "$LARGE" ] || fail "the main window went from $LARGE to $SHOWN once History closed"
done
stop

display 800 600
start
screen_size SSOption2
inside "800 x 600, 640 x 480 Large"
stop

# The desktop's tests of seams, text and space, on this X server at twice
# the pixel size.
TESTS="$(dirname "$BIN")/tests/desktop/zv_desktop_tests"
if [ -x "$TESTS" ]; then
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$TESTS" --gtest_filter='Seams.*:Text.*:Windows.*' \
    >"$DIR/tests.log" 2>&1 || { cat "$DIR/tests.log"; fail "the desktop tests failed on X11"; }
fi
echo "1 passed, 0 failed"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland compositor of its own (weston, headless, no input
# devices): with a Wayland session and an X display nowhere, it starts
# natively on Wayland by itself, its app id the desktop file's name. Its
# windows open from the menu bar (About, Paytable, History, Options with a
# message box, the Sound menu) and answer presses; the gamble panel opens
# after a win and takes it back. A maximise request, as the maximise button
# of Qt's title bar sends, to the main window and to two dialogs is taken
# back before the compositor answers it, which would otherwise end the game
# with a protocol error; one that the compositor hears and answers first is
# taken on for a moment and undone, the window back to its own size. The
# game then ends by its menu and its record holds the game played.
set -eu
BIN="$1"
DIR=$(mktemp -d)
. "$(dirname "$0")/lib/display.sh"
GAME= WESTON=
trap 'for p in $GAME $WESTON; do kill -KILL $p 2>/dev/null || true; done; [ -n "${KEEP:-}" ] && cp -r "$DIR" "$KEEP"; rm -rf "$DIR"' EXIT
need weston
mkdir -m 700 "$DIR/run"
export XDG_RUNTIME_DIR="$DIR/run"
SOCKET=zv-wayland
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 --idle-time=0 \
  --socket=$SOCKET --no-config --log="$DIR/weston.log" >/dev/null 2>&1 &
WESTON=$!
i=0
while [ ! -S "$XDG_RUNTIME_DIR/$SOCKET" ]; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 $WESTON 2>/dev/null; then
    echo "skipped: the compositor (weston, headless) did not start:"; cat "$DIR/weston.log"; exit 77
  fi
  sleep 0.1
done

fail() {
  echo "FAIL: $*"
  kill -0 $GAME 2>/dev/null || echo "(the game has ended)"
  echo "--- the trace's last lines:"; tail -n 15 "$DIR/trace"
  echo "--- the game's output:"; tail -n 20 "$DIR/game.log"
  echo "--- its Wayland requests, the last:"; grep ' -> ' "$DIR/wayland.log" | tail -n 15
  exit 1
}

# The first spin pays line 1 (three Jacks), and nothing else.
echo "1/22 5/22 5/22 1/22 3/22 0.1" >"$DIR/draws"
: >"$DIR/commands"
: >"$DIR/trace"
env -u DISPLAY -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR XDG_SESSION_TYPE=wayland \
  WAYLAND_DISPLAY=$SOCKET WAYLAND_DEBUG=client \
  XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1 ZV_DRAWS="$DIR/draws" ZV_COMMANDS="$DIR/commands" \
  ZV_TRACE_INPUT="$DIR/trace" "$BIN" >"$DIR/game.log" 2>"$DIR/wayland.log" &
GAME=$!

say() { echo "$*" >>"$DIR/commands"; }
# A press that must be taken: its handler starts, and the game comes to rest.
press() {  # FORM CONTROL
  mark=$(marks)
  say press "$1" "$2"
  await "$mark" "^start [0-9]+ $(echo "$2" | sed 's/[()]/\\&/g') " 100 ||
    fail "the press of $2 on $1 was not taken"
  await "$mark" '^rest ' 200 || fail "the game did not come to rest after $2"
}
# A maximise request, then a press in that window, which draws it anew: the
# game is still there a moment later, and answers.
maximise() {  # FORM CONTROL [VERB]
  say "${3:-maximise}" "$1"
  sleep 0.3
  press "$1" "$2"
  sleep 0.3
  say say "answering after maximising $1"
  await 0 "^answering after maximising $1\$" 100 "$DIR/game.log" ||
    fail "the game ended, or stopped answering, after a maximise request to $1"
}
# Opens a window from the menu bar, asks for it to be maximised, and closes
# it with its button.
window() {  # MENU FORM CLOSE
  mark=$(marks)
  say menu "$1"
  await "$mark" "^control $2 $3 " 100 || fail "$1 did not open its window $2"
  maximise "$2" "$3"
}

await 0 '^menu valdoran mnuhistory ' 400 || fail "the game did not show its window"
grep -q 'libQt6WaylandClient' "/proc/$GAME/maps" || fail "the game is not a Wayland client"
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("io.github.zuruv_valdoran")' "$DIR/wayland.log" ||
  fail "the main window's app id is not the desktop file's name"

maximise valdoran cmdfastmoney
# The compositor may hear the request alone and answer it before its
# take-back arrives: the window then takes the maximised size for a moment,
# and is back to its own size once the compositor has put it back.
geometry() { grep -o 'xdg_surface@[0-9]*\.set_window_geometry([^)]*)' "$DIR/wayland.log" | head -n "$1" | tail -n 1; }
own=$(geometry 1)
maximise valdoran cmdfastmoney maximise-late
grep -q "xdg_toplevel@[0-9]*\.configure([1-9][0-9]*, [1-9][0-9]*, " "$DIR/wayland.log" ||
  fail "the compositor never answered with a state (the test did not reach the case it is for)"
sleep 2.5
[ "$(grep -o 'xdg_surface@[0-9]*\.set_window_geometry([^)]*)' "$DIR/wayland.log" | grep -F "${own%%.*}." | tail -n 1)" = "$own" ] ||
  fail "the main window did not come back to its own size: $own, then $(grep -F "${own%%.*}." "$DIR/wayland.log" | grep -o 'set_window_geometry([^)]*)' | tail -n 1)"
window mnuabout aboutvaldoran cmdOK
window mnuptble valdoranpays btnunloadpays
window mnuhistory frmhistory btnclose
# Options, and in it the reset's question, answered No, which closes it.
mark=$(marks)
say menu mnuplayer
await "$mark" "^control frmvaldoranoptions Btndeletedetails " 100 || fail "the options did not open"
press frmvaldoranoptions Btndeletedetails
grep -q "^message box: Zuruv_Valdoran: Are you sure" "$DIR/wayland.log" || fail "no question was shown"
# The Sound menu: muting is remembered.
say menu mnumute
say say "muted"
await 0 '^muted$' 100 "$DIR/game.log" || fail "the Sound menu did not answer"

# Full screen, asked for by the game, is kept: the compositor answers with
# the screen's size and the game goes on answering; then back again.
say menu mnufullscreen
sleep 0.5
grep -q 'xdg_toplevel@[0-9]*\.set_fullscreen(' "$DIR/wayland.log" || fail "full screen was not asked for"
press valdoran cmdfastmoney
grep -q 'xdg_toplevel@[0-9]*\.unset_fullscreen()' "$DIR/wayland.log" &&
  fail "the game took its own full screen back"
grep -q '^fullscreen=true' "$DIR/config/zuruv-valdoran/settings.ini" || fail "full screen was not kept"
say menu mnufullscreen
sleep 0.5
grep -q 'xdg_toplevel@[0-9]*\.unset_fullscreen()' "$DIR/wayland.log" || fail "full screen was not left"
press valdoran cmdfastmoney

# A winning spin, then the gamble panel and its Take Win.
press valdoran "play(1)"
press valdoran doublebutton
press valdoran cancelbet
kill -0 $GAME 2>/dev/null || fail "the game ended"

# Every maximise request was taken back at once, as it went out.
asked=$(grep -c 'xdg_toplevel@[0-9]*\.set_maximized()' "$DIR/wayland.log" || true)
takenback=$(grep -c 'xdg_toplevel@[0-9]*\.unset_maximized()' "$DIR/wayland.log" || true)
[ "$asked" -ge 3 ] || fail "$asked maximise requests went to the compositor, not 3"
[ "$takenback" -ge "$asked" ] || fail "only $takenback of $asked maximise requests were taken back"
if grep -q 'protocol error\|error@\|wl_display@1\.error' "$DIR/wayland.log" "$DIR/game.log"; then
  fail "the compositor reported an error"
fi

say menu mnuexit
game_ends "from its menu"
value() { sed -n "/^\[player1\]/,/^\[/s/^$1=//p" "$DIR/config/sad.ini"; }
[ "$(value games)" = 1 ] || fail "the record holds $(value games) games, not 1"
[ "$(value bank)" = 19985 ] || fail "the record holds $(value bank) credits, not 19985 (4 x 5000 - 20 + 5)"
[ "$(value amountinvested)" = 20000 ] || fail "the record holds $(value amountinvested) invested, not 20000"
grep -q '^muted=true' "$DIR/config/zuruv-valdoran/settings.ini" || fail "muting was not kept"
echo "1 passed, 0 failed"

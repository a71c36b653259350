#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt plus the underlined letter of a menu opens it or runs its command,
# through a real X server and real key presses: Alt+P the pay table, Alt+H
# the History, Alt+A the About window, Alt+S the Sound menu and M in it
# muting. F10, or Alt pressed and released alone, reaches the menu bar: the
# arrow keys go from command to command and Enter runs one. None of these
# keys reaches the game as a character, and the space bar still repeats the
# last bet. Alt+E ends the game, and the record holds the games played.
set -eu
BIN="$1"
DIR=$(mktemp -d)
. "$(dirname "$0")/lib/display.sh"
GAME= XVFB=
trap 'for p in $GAME $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
need Xvfb xdotool

start_xvfb 1280x1024

# Spins that win nothing.
i=0
while [ $i -lt 4 ]; do echo "2/22 3/22 2/22 2/22 2/22" >>"$DIR/draws"; i=$((i + 1)); done
: >"$DIR/trace"
export XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb ZV_AUTO_ANSWER=1 \
  ZV_TRACE_INPUT="$DIR/trace" ZV_DRAWS="$DIR/draws"
"$BIN" >"$DIR/game.log" 2>&1 &
GAME=$!

fail() {
  echo "FAIL: $*"
  echo "--- the trace's last lines:"; grep -v '^control' "$DIR/trace" | tail -n 12
  echo "--- the game's output:"; cat "$DIR/game.log"
  exit 1
}
click() {  # FORM NAME: clicks a control; its handler must run
  at=$(centre "$1" "$2")
  [ -n "$at" ] || fail "no place known for $1 $2"
  mark=$(marks)
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
  await "$mark" "^start [0-9]+ $(echo "$2" | sed 's/[()]/\\&/g') " || fail "the click on $2 was not taken"
  await "$mark" '^rest ' 200 || fail "the game did not come to rest after $2"
}
# KEYS... must run the command NAME (and show FORM with its control CLOSE,
# which is then clicked).
keys() {  # NAME FORM CLOSE KEYS...
  name=$1 form=$2 close=$3
  shift 3
  mark=$(marks)
  focus_main || fail "the main window did not take the focus"
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.2
  done
  await "$mark" "^start [0-9]+ $name " || fail "$* did not run $name"
  if [ "$form" != - ]; then
    await "$mark" "^control $form $close " || fail "$* did not open $form"
    click "$form" "$close"
  fi
}

await 0 '^menu valdoran mnuhistory ' 400 || fail "the game did not show its window"
MAIN=$(xdotool search --sync --name '^Current Player' | head -n 1)

keys mnuptble valdoranpays btnunloadpays alt+p
keys mnuhistory frmhistory btnclose alt+h
keys mnuabout aboutvaldoran cmdOK alt+a
keys mnumute - - alt+s m
grep -q '^muted=true' "$DIR/config/zuruv-valdoran/settings.ini" || fail "Alt+S, M did not mute"
# The menu bar: about, Paytable, Options, exit, History, Sound.
keys mnuabout aboutvaldoran cmdOK alt Return
keys mnuhistory frmhistory btnclose F10 Right Right Right Right Return
keys mnuptble valdoranpays btnunloadpays F10 Right Escape F10 Right Return

# The game's own key: a bet, then the space bar repeats it.
click valdoran cmdfastmoney
click valdoran "play(1)"
mark=$(marks)
xdotool mousemove --window "$MAIN" 500 330 key space
await "$mark" '^start [0-9]+ key_32 ' || fail "the space bar was not taken"
await "$mark" '^rest ' 400 || fail "the game did not come to rest after the space bar"
if grep -E '^start [0-9]+ key_' "$DIR/trace" | grep -qv ' key_32 '; then
  fail "a menu's letter reached the game as a character: $(grep -E '^start [0-9]+ key_' "$DIR/trace")"
fi

xdotool mousemove --window "$MAIN" 500 330 key alt+e
game_ends "on Alt+E"
GAMES=$(sed -n '/^\[player1\]/,/^\[/s/^games=//p' "$DIR/config/sad.ini")
[ "$GAMES" = 2 ] || fail "the record holds $GAMES games, not 2"
echo "1 passed, 0 failed"

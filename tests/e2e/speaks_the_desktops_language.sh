#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in the desktop's language, through a real X server: with
# LANGUAGE=de its title bar, its menus and what a screen reader reads of
# its buttons are German, the German Alt letter of the History (V, for
# Verlauf) opens it under its German title, and Alt+B ends the game. With
# an Arabic desktop, which the game has no translation for, the main window
# and the Options window say and stand exactly as in the C locale, left to
# right.
set -eu
BIN="$1"
DIR=$(mktemp -d)
. "$(dirname "$0")/lib/display.sh"
GAME= XVFB=
trap 'for p in $GAME $XVFB; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
need Xvfb xdotool

start_xvfb 1280x1024

fail() {
  echo "FAIL: $*"
  echo "--- the trace:"; grep -v '^control' "$DIR/trace" | tail -n 40
  echo "--- the game's output:"; cat "$DIR/game.log"
  exit 1
}
has() {  # LINE: the trace holds exactly this line
  grep -qxF "$1" "$DIR/trace" || fail "the trace has no line \"$1\""
}
# start NAME ENV...: starts the game with a fresh player file under the
# given locale settings, its trace in $DIR/NAME.trace.
start() {
  name=$1
  shift
  rm -rf "$DIR/config" "$DIR/data"
  mkdir -p "$DIR/config"
  printf '[player1]\nbank=1000\ncurrentplayer=Ann\n' >"$DIR/config/sad.ini"
  : >"$DIR/$name.trace"
  ln -sf "$DIR/$name.trace" "$DIR/trace"
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE XDG_CONFIG_HOME="$DIR/config" \
    XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" SDL_AUDIODRIVER=dummy \
    QT_QPA_PLATFORM=xcb ZV_AUTO_ANSWER=1 ZV_TRACE_INPUT="$DIR/$name.trace" "$@" \
    "$BIN" >"$DIR/game.log" 2>&1 &
  GAME=$!
  await 0 '^menutext valdoran mnuhistory ' 400 || fail "the game did not show its window ($name)"
  # The main window, the one window of the game on screen now.
  MAIN=$(xdotool search --sync --onlyvisible --pid "$GAME" | head -n 1)
}
# The Options window from its command on the menu bar, clicked.
options() {
  at=$(awk '$1 == "menu" && $2 == "valdoran" && $3 == "mnuplayer" {
      print $4 + int($6 / 2), $5 + int($7 / 2) }' "$DIR/trace" | tail -n 1)
  [ -n "$at" ] || fail "no place known for the Options command"
  mark=$(marks)
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
  await "$mark" '^title frmvaldoranoptions ' 200 || fail "the Options window did not show"
  sleep 0.3
  # Closed with its O.K. button.
  at=$(awk '$1 == "control" && $2 == "frmvaldoranoptions" && $3 == "btnokplayer" {
      print $4 + int($6 / 2), $5 + int($7 / 2) }' "$DIR/trace" | tail -n 1)
  mark=$(marks)
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
  await "$mark" '^start [0-9]+ btnokplayer ' 200 || fail "the Options window's O.K. was not taken"
  await "$mark" '^rest ' 200 || fail "the game did not come to rest after the Options window"
}
ends() {  # KEY: ends the game with KEY
  focus_main || fail "the main window did not take the focus"
  xdotool key "$1"
  game_ends "on $1"
}

# German.
start de LANG=C.UTF-8 LANGUAGE=de
has "title valdoran Spieler       Ann"
has "menutext valdoran mnuptble &Gewinntabelle"
has "menutext valdoran mnuhistory &Verlauf"
has "says valdoran play(1) EINSATZ 1"
has "says valdoran doublebutton RISIKO"
has "says valdoran payline(5) LINIEN 20"
mark=$(marks)
focus_main || fail "the main window did not take the focus"
xdotool key alt+v
await "$mark" '^start [0-9]+ mnuhistory ' || fail "Alt+V did not open the history"
await "$mark" '^title frmhistory Spielverlauf - ANN$' 200 || fail "the history's title is not German"
has "says frmhistory btnclose Schließen"
xdotool key Escape
await "$mark" '^rest ' 200 || fail "the game did not come to rest after the history"
ends alt+b

# The C locale, then Arabic: the same English windows in the same places.
start c LANG=C.UTF-8
has "title valdoran Current Player       Ann"
has "says valdoran play(1) BET 1"
options
ends alt+e
start ar LANG=ar_EG.UTF-8 LANGUAGE=ar
options
ends alt+e
shown() { grep -E '^(title|says|menutext|control|menu) (valdoran|frmvaldoranoptions) ' "$DIR/$1.trace"; }
shown c >"$DIR/c.shown"
shown ar >"$DIR/ar.shown"
[ "$(grep -c '^control frmvaldoranoptions ' "$DIR/c.shown")" -gt 10 ] || fail "the Options window's controls were not traced"
diff "$DIR/c.shown" "$DIR/ar.shown" >"$DIR/diff" ||
  fail "an Arabic desktop changes the windows: $(head -n 20 "$DIR/diff")"
echo "1 passed, 0 failed"

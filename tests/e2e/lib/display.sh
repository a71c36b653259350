# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests that drive the game on a display of their
# own. Sourced after DIR (a scratch folder) is set; they define fail().

# need TOOL...: skips the test (77) when a tool is missing.
need() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed (tools/install-deps.sh installs it)"
      exit 77
    fi
  done
}

# start_xvfb WIDTHxHEIGHT [OPTION...]: an X server of its own; sets XVFB and
# DISPLAY, and skips the test (77) when the server does not start.
start_xvfb() {
  size=$1
  shift
  rm -f "$DIR/display"
  Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp "$@" 5>"$DIR/display" 2>"$DIR/xvfb.log" &
  XVFB=$!
  i=0
  while [ ! -s "$DIR/display" ]; do
    i=$((i + 1))
    if [ $i -gt 100 ] || ! kill -0 $XVFB 2>/dev/null; then
      echo "skipped: the X server did not start"; cat "$DIR/xvfb.log"; exit 77
    fi
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$DIR/display")"
  unset WAYLAND_DISPLAY
  # No session bus comes with this display. Left unset, the D-Bus library
  # would start one from inside each program (forking a helper from a
  # program whose threads run on, which can hang a sanitizer build's child
  # for ever, and leaves a bus behind): the programs are told of one that
  # is not there, and go without.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$DIR/no-session-bus"
}

# game_ends HOW [SECONDS]: waits up to SECONDS (10 unless told) for the game
# ($GAME) to end after HOW, and fails unless it ended with status 0.
game_ends() {
  i=0
  while kill -0 $GAME 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt $((${2:-10} * 20)) ] && fail "the game did not end $1"
    sleep 0.05
  done
  STATUS=0
  wait $GAME || STATUS=$?
  GAME=
  [ $STATUS -eq 0 ] || fail "the game ended with status $STATUS"
}

# The input trace ($DIR/trace) of the game ($GAME):
# marks: how many lines it holds so far;
# await AFTER PATTERN [TRIES [FILE]]: waits for a line matching PATTERN after
# line AFTER (of FILE, the trace unless told), and fails (returns 1) after
# TRIES looks 50 ms apart (100 unless told) or when the game has ended.
marks() { wc -l <"$DIR/trace"; }
await() {
  i=0
  while ! tail -n +"$(($1 + 1))" "${4:-$DIR/trace}" | grep -q -E "$2"; do
    i=$((i + 1))
    if [ $i -gt "${3:-100}" ] || ! kill -0 $GAME 2>/dev/null; then return 1; fi
    sleep 0.05
  done
}
# centre FORM NAME: where a control or a menu command was last placed, its
# centre (nothing when it has not been placed).
centre() {
  awk -v f="$1" -v n="$2" '($1 == "control" || $1 == "menu") && $2 == f && $3 == n {
      x = $4 + int($6 / 2); y = $5 + int($7 / 2) } END { if (x != "") print x, y }' "$DIR/trace"
}

# start_openbox: starts the window manager on the display ($WM its process)
# and waits until it has taken the screen.
start_openbox() {
  openbox --sm-disable >"$DIR/wm.log" 2>&1 &
  WM=$!
  i=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "openbox did not start"
    sleep 0.1
  done
}

# focused WINDOW [TRIES]: waits until the trace's last focus line names
# WINDOW (a form's name): the game holds that window active, so keys typed
# now reach it.
focused() {
  i=0
  until [ "$(grep '^focus ' "$DIR/trace" | tail -n 1)" = "focus $1" ]; do
    i=$((i + 1))
    if [ $i -gt "${2:-200}" ] || ! kill -0 $GAME 2>/dev/null; then return 1; fi
    sleep 0.05
  done
}

# focus_main: with no window manager to give the main window ($MAIN) the
# focus back when another window closes, a click on its menu bar does, at
# its right end, past the last menu in any language (a click on a menu's
# title would open it, and the menu would take the keys); the pointer then
# rests over the reels. X refuses a focus asked for with the time of a
# click that came before the other window went, so a click made while the
# game was still closing it is lost: like a player, the test clicks again.
focus_main() {
  eval "$(xdotool getwindowgeometry --shell "$MAIN")"
  n=0
  while :; do
    xdotool mousemove --window "$MAIN" $((WIDTH - 12)) 10 click 1 mousemove --window "$MAIN" 500 330
    focused valdoran 20 && return 0
    n=$((n + 1))
    [ $n -ge 10 ] && return 1
  done
}

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start of the game on a Wayland compositor with the activation
# protocol (sway, headless, set to give the focus to a window activated with
# a valid token) brings the running game's window to the front: a launcher
# asks the compositor for a token and starts the second copy with it in
# XDG_ACTIVATION_TOKEN; the second copy hands it to the running one, which
# asks the compositor to activate its window with it. Another program's
# window has the focus meanwhile, and keeps it when the second copy starts
# without a token: the compositor lets no window take the focus unasked.
set -eu
BIN="$1"
HERE=$(dirname "$0")
DIR=$(mktemp -d)
. "$HERE/lib/display.sh"
FIRST= OTHER= SWAY=
trap 'for p in $FIRST $OTHER $SWAY; do kill -KILL $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
need sway swaymsg cc wayland-scanner pkg-config
PROTOCOL=$(pkg-config --variable=pkgdatadir wayland-protocols 2>/dev/null || true)/staging/xdg-activation/xdg-activation-v1.xml
if [ ! -f "$PROTOCOL" ] || ! pkg-config --exists wayland-client; then
  echo "skipped: wayland-protocols and libwayland-dev are not installed"; exit 77
fi

# The launcher's part: a client that asks the compositor for a token.
wayland-scanner client-header "$PROTOCOL" "$DIR/xdg-activation-v1-client.h"
wayland-scanner private-code "$PROTOCOL" "$DIR/xdg-activation-v1.c"
# shellcheck disable=SC2046
cc -o "$DIR/activation_token" -I"$DIR" "$HERE/lib/activation_token.c" "$DIR/xdg-activation-v1.c" \
  $(pkg-config --cflags --libs wayland-client)

# sway will not run as root: there it runs as nobody, in folders of its own.
chmod 755 "$DIR"
mkdir -m 700 "$DIR/run"
printf 'focus_on_window_activation focus\n' >"$DIR/sway.conf"
AS=""
if [ "$(id -u)" = 0 ]; then
  need setpriv
  chown nobody "$DIR/run"
  AS="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
# shellcheck disable=SC2086  # $AS: a command and its options, or nothing
env -i PATH="$PATH" HOME="$DIR" XDG_RUNTIME_DIR="$DIR/run" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman $AS sway -c "$DIR/sway.conf" >"$DIR/sway.log" 2>&1 &
SWAY=$!
export XDG_RUNTIME_DIR="$DIR/run"
i=0
while ! ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock >/dev/null 2>&1 ||
      ! ls "$XDG_RUNTIME_DIR"/wayland-* >/dev/null 2>&1; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 $SWAY 2>/dev/null; then
    echo "skipped: the compositor (sway, headless) did not start:"; tail -n 5 "$DIR/sway.log"; exit 77
  fi
  sleep 0.1
done
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
for socket in "$XDG_RUNTIME_DIR"/wayland-*; do
  case $socket in *.lock) ;; *) WAYLAND_DISPLAY=$(basename "$socket") ;; esac
done
export SWAYSOCK WAYLAND_DISPLAY
unset DISPLAY

fail() {
  echo "FAIL: $*"
  echo "--- the windows:"; swaymsg -t get_tree | grep -E '"(app_id|pid|focused)"' || true
  for log in first other second-without second-with; do
    [ -f "$DIR/$log.log" ] && { echo "--- $log:"; tail -n 10 "$DIR/$log.log"; }
  done
  exit 1
}
has_focus() {  # PID: the window of that process has the focus
  swaymsg "[pid=$1 con_id=__focused__] nop" >/dev/null 2>&1
}
awaits_focus() {  # PID
  i=0
  while ! has_focus "$1"; do
    i=$((i + 1))
    [ $i -gt 100 ] && return 1
    sleep 0.1
  done
}
game() {  # RECORDS: the game, natively on Wayland, on the player records in RECORDS
  exec env XDG_CONFIG_HOME="$DIR/$1/config" XDG_DATA_HOME="$DIR/$1/data" XDG_CACHE_HOME="$DIR/$1/cache" \
    QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1 "$BIN"
}

game game >"$DIR/first.log" 2>&1 &
FIRST=$!
awaits_focus $FIRST || fail "the game's window did not open with the focus"
# Another program (the game on records of its own) takes the focus.
game other >"$DIR/other.log" 2>&1 &
OTHER=$!
awaits_focus $OTHER || fail "the other program's window did not take the focus"

(game game) >"$DIR/second-without.log" 2>&1 || fail "the second copy failed"
grep -q "already running" "$DIR/second-without.log" || fail "the second copy did not find the first"
sleep 0.5
has_focus $OTHER || fail "a second start without a token took the focus from the other program"

TOKEN=$("$DIR/activation_token" zuruv-valdoran) || fail "the compositor gave no token"
(export XDG_ACTIVATION_TOKEN="$TOKEN"; game game) >"$DIR/second-with.log" 2>&1 || fail "the second copy failed"
awaits_focus $FIRST || fail "the running game's window did not come to the front with the token"

kill -TERM $FIRST
wait $FIRST || fail "the game did not end cleanly"
FIRST=
echo "1 passed, 0 failed"

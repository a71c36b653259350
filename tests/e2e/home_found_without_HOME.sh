#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the game is found by one rule: the XDG folders, else HOME,
# else the account's home. With HOME unset the record, the history and the
# settings all go to the XDG folders, and the one-copy lock holds there;
# with no home at all (an account whose home does not exist, HOME unset)
# the game refuses to start and says why, rather than lose every save.
set -eu
BIN="$1"
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/lib/firstframe.sh"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1
passed=0

mkdir -p "$DIR/config" "$DIR/data"
printf '[player1]\nbank=4920\ngames=7\n' > "$DIR/config/sad.ini"
env -u HOME XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
PID=$!
started "$DIR/started" || { cat "$DIR/out.log"; exit 1; }
env -u HOME XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  ZV_STARTED_FILE="$DIR/second" timeout 60 "$BIN" >"$DIR/second.log" 2>&1 || true
terminate
if [ -f "$DIR/second" ]; then echo "two copies ran with HOME unset"; exit 1; fi
if ! grep -q '^bank=4920$' "$DIR/config/sad.ini" || ! grep -q '^machinepay=' "$DIR/config/sad.ini"; then
  echo "the record was not saved in XDG_CONFIG_HOME:"; cat "$DIR/config/sad.ini"; cat "$DIR/out.log"; exit 1
fi
if grep -q "could not" "$DIR/out.log"; then echo "a save failed:"; cat "$DIR/out.log"; exit 1; fi
passed=$((passed + 1))

# An account with no home: only the superuser can run the game as one.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null 2>&1 && getent passwd nobody >/dev/null; then
  home=$(getent passwd nobody | cut -d: -f6)
  if [ ! -d "$home" ]; then
    chmod 755 "$DIR"
    rc=0
    env -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME ZV_STARTED_FILE="$DIR/nobody" \
      timeout 60 setpriv --reuid=nobody --regid=nogroup --clear-groups "$BIN" >"$DIR/nobody.log" 2>&1 || rc=$?
    if [ -f "$DIR/nobody" ] || [ $rc -ne 1 ] || ! grep -q "no home folder" "$DIR/nobody.log"; then
      echo "with no home at all the game did not refuse to start (status $rc):"; cat "$DIR/nobody.log"; exit 1
    fi
    passed=$((passed + 1))
  fi
fi
echo "$passed passed, 0 failed"

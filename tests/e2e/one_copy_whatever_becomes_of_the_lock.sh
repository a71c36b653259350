#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One copy of the game per player file, whatever becomes of its lock file:
# deleted or replaced while a game runs, or a folder or a FIFO in its place
# before the game starts, a second copy still finds the first, says so and
# closes without touching the file.
set -eu
BIN="$1"
DIR=$(mktemp -d)
FIRST=
trap '[ -n "$FIRST" ] && kill -KILL $FIRST 2>/dev/null; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/lib/firstframe.sh"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1


passed=0 failed=0
for fault in deleted replaced folder fifo; do
  HERE="$DIR/$fault"
  mkdir -p "$HERE/data"
  export XDG_CONFIG_HOME="$HERE" XDG_DATA_HOME="$HERE/data" XDG_CACHE_HOME="$HERE/cache"
  printf '[player1]\nbank=777\ngames=3\n' > "$HERE/sad.ini"
  cp "$HERE/sad.ini" "$HERE/expected.ini"
  before=$failed
  case $fault in
    folder) mkdir "$HERE/sad.ini.lock" ;;
    fifo) mkfifo "$HERE/sad.ini.lock" ;;
  esac
  ZV_STARTED_FILE="$HERE/first" "$BIN" >"$HERE/first.log" 2>&1 &
  FIRST=$!
  started "$HERE/first" $FIRST || { cat "$HERE/first.log"; exit 1; }
  case $fault in
    deleted) rm "$HERE/sad.ini.lock" ;;
    replaced) rm "$HERE/sad.ini.lock"; : > "$HERE/sad.ini.lock" ;;
  esac
  ZV_STARTED_FILE="$HERE/second" timeout 60 "$BIN" >"$HERE/second.log" 2>&1 || true
  if [ -f "$HERE/second" ] ||
     ! grep -q "message box: Zuruv_Valdoran: Zuruv_Valdoran is already running" "$HERE/second.log"; then
    echo "$fault lock: a second copy played beside the first:"; cat "$HERE/second.log"
    failed=$((failed + 1))
  fi
  if ! cmp -s "$HERE/sad.ini" "$HERE/expected.ini"; then
    echo "$fault lock: the second copy changed the file:"; cat "$HERE/sad.ini"
    failed=$((failed + 1))
  fi
  if ! kill -0 $FIRST 2>/dev/null; then echo "$fault lock: the first copy ended"; failed=$((failed + 1)); fi
  kill -TERM $FIRST
  wait $FIRST || true
  FIRST=
  if ! grep -q '^bank=777$' "$HERE/sad.ini"; then
    echo "$fault lock: the first copy's save was lost:"; cat "$HERE/sad.ini"; failed=$((failed + 1))
  fi
  [ $failed -eq $before ] && passed=$((passed + 1))
done
echo "$passed passed, $((4 - passed)) failed"
[ $passed -eq 4 ]

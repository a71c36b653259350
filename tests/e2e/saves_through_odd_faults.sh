#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves that meet faults which do not lose the record: a folder that cannot
# be synced once the new file is in place (the save stands, and nothing
# says the credits were lost or could not be kept aside), an fsync cut short
# by a signal (done again), and a folder where the file being written goes
# (stepped around). Run as the superuser, a player file made read-only by
# its mode is not replaced.
set -eu
BIN="$1"
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/lib/firstframe.sh"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1
# The fault library is preloaded ahead of everything, also of the address
# sanitizer's runtime in a sanitized build; the sanitizer works all the same.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
CC=${CC:-cc}
command -v "$CC" >/dev/null || { echo "a C compiler is needed"; exit 77; }
"$CC" -shared -fPIC -O2 -o "$DIR/faults.so" "$(dirname "$0")/lib/fsync_faults.c" -ldl

# Starts the game on folder $1 with more of the environment, waits for its
# first frame and ends it with SIGTERM, which saves the record.
play() {
  folder=$1
  shift
  mkdir -p "$folder"
  printf '[player1]\nmachinepay=4\nwinroll=0\nreelspeed=1\namountinvested=0\nwager=0\ntotal=0\nbank=100\ngames=0\ncurrentplayer=Ann\n' > "$folder/sad.ini"
  [ -n "${PREPARE:-}" ] && eval "$PREPARE"
  stat -c %i "$folder/sad.ini" > "$folder/inode"
  env XDG_CONFIG_HOME="$folder" XDG_DATA_HOME="$folder/data" XDG_CACHE_HOME="$DIR/cache" \
    ZV_STARTED_FILE="$folder/started" "$@" "$BIN" >"$folder/out.log" 2>&1 &
  PID=$!
  started "$folder/started" || { cat "$folder/out.log"; return 1; }
  terminate
}
passed=0 failed=0
verdict() { if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "$1: failed"; cat "$3/out.log"; fi; }

play "$DIR/nosync" LD_PRELOAD="$DIR/faults.so" ZV_FAULT_FOLDER_SYNC=1
ok=0
saved() { [ "$(stat -c %i "$1/sad.ini")" != "$(cat "$1/inode")" ] && grep -q '^bank=100$' "$1/sad.ini"; }
saved "$DIR/nosync" || ok=1
grep -q 'could not be saved\|nor could they be kept\|could not be kept' "$DIR/nosync/out.log" && ok=1
[ -e "$DIR/nosync/sad.ini.rescue" ] && ok=1
grep -q 'is saved, but its folder could not be made durable' "$DIR/nosync/out.log" || ok=1
verdict "a folder that cannot be synced" $ok "$DIR/nosync"

play "$DIR/eintr" LD_PRELOAD="$DIR/faults.so" ZV_FAULT_FSYNC_EINTR=1
ok=0
grep -q 'could not' "$DIR/eintr/out.log" && ok=1
[ -e "$DIR/eintr/sad.ini.rescue" ] && ok=1
saved "$DIR/eintr" || ok=1
verdict "an fsync cut short by a signal" $ok "$DIR/eintr"

PREPARE='mkdir -p "$folder/sad.ini.saving/kept"' play "$DIR/folder"
ok=0
grep -q 'could not\|File exists' "$DIR/folder/out.log" && ok=1
[ -d "$DIR/folder/sad.ini.saving/kept" ] || ok=1
[ "$(ls "$DIR/folder" | grep -c '^sad.ini.saving')" = 1 ] || ok=1
saved "$DIR/folder" || ok=1
verdict "a folder at sad.ini.saving" $ok "$DIR/folder"

if [ "$(id -u)" = 0 ]; then
  PREPARE='chmod 444 "$folder/sad.ini"; cp "$folder/sad.ini" "$folder/before"' play "$DIR/readonly"
  ok=0
  cmp -s "$DIR/readonly/sad.ini" "$DIR/readonly/before" || ok=1
  grep -q 'Permission denied' "$DIR/readonly/out.log" || ok=1
  verdict "a read-only file, as the superuser" $ok "$DIR/readonly"
fi
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]

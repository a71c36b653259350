#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Anyone who can write the picture cache can put a FIFO where a kept picture
# was: the game starts all the same, drawing that picture afresh, and a
# SIGTERM ends it. The same for a FIFO given as the scripted draws.
set -eu
BIN="$1"
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/lib/firstframe.sh"
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" XDG_CACHE_HOME="$DIR/cache" \
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1

run() {  # starts the game, waits for its first frame, ends it with SIGTERM
  rm -f "$DIR/started"
  ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
  PID=$!
  started "$DIR/started" $PID 30 || { echo "on $1"; cat "$DIR/out.log"; return 1; }
  terminate 10 || { echo "on $1"; return 1; }
}

run "a first start" || exit 1
# The pictures are written beside the game: wait until they are there.
i=0
while [ "$(find "$DIR/cache" -name '*.pict' 2>/dev/null | wc -l)" -eq 0 ]; do
  i=$((i + 1)); [ $i -gt 100 ] && { echo "no picture was kept"; exit 1; }; sleep 0.1
done
for f in "$DIR"/cache/zuruv-valdoran/*.pict; do
  rm "$f"; mkfifo "$f"
done
run "FIFOs in the cache" || exit 1
for f in "$DIR"/cache/zuruv-valdoran/*.pict; do
  [ -p "$f" ] || [ -f "$f" ] || { echo "$f: neither a FIFO nor a picture"; exit 1; }
done

mkfifo "$DIR/draws"
rc=0
ZV_DRAWS="$DIR/draws" timeout 30 "$BIN" >"$DIR/draws.log" 2>&1 || rc=$?
if [ $rc -ne 2 ] || ! grep -q "not a regular file" "$DIR/draws.log"; then
  echo "a FIFO as the draws was not refused at once (status $rc):"; cat "$DIR/draws.log"; exit 1
fi
echo "2 passed, 0 failed"

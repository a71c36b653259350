#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A FIFO named sad.ini: the game starts as if no record were stored, a
# SIGTERM still ends it, and the FIFO is left as it was.
set -eu
BIN="$1"
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/lib/firstframe.sh"
mkfifo "$DIR/sad.ini"
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1
ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
PID=$!
started "$DIR/started" $PID 30 || { echo "with sad.ini a FIFO"; cat "$DIR/out.log"; exit 1; }
terminate 10 || { cat "$DIR/out.log"; exit 1; }
if [ ! -p "$DIR/sad.ini" ]; then echo "sad.ini is no longer the FIFO"; ls -l "$DIR"; exit 1; fi
echo "1 passed, 0 failed"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The configuration folder on a full file system: the save at the end, which
# adds the keys slot 1 lacks and so needs more room than the old file held,
# fails, and sad.ini keeps every byte it had (a writer that truncates or
# removes the old file first would leave it cut short or gone). Runs in a
# private mount namespace; skipped where the system offers none.
set -eu
BIN="$1"
if [ -z "${ZV_IN_NAMESPACE:-}" ]; then
  if [ "$(id -u)" = 0 ]; then NS="unshare -m"; else NS="unshare -rm"; fi
  if ! $NS true 2>/dev/null; then echo "skipped: no private mount namespace here"; exit 77; fi
  ZV_IN_NAMESPACE=1 exec $NS sh "$0" "$@"
fi
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; umount "$DIR/config" 2>/dev/null; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/lib/firstframe.sh"
mkdir "$DIR/config"
if ! mount -t tmpfs -o size=32k tmpfs "$DIR/config" 2>/dev/null; then
  echo "skipped: no small file system can be mounted here"; exit 77
fi
{
  printf '[player1]\nbank=16555\n\n'
  for n in 2 3 4 5 6; do
    printf '[player%s]\nmachinepay=4\nwinroll=1\nreelspeed=2\namountinvested=125000\nwager=4311960\ntotal=4203515\nbank=16555\ngames=215598\ncurrentplayer=Player %s\n\n' $n $n
  done
} > "$DIR/body.ini"
# Just under a page of the file system, so that the saved file needs two.
pad=$((4050 - $(wc -c < "$DIR/body.ini")))
{ printf '; '; printf '%*s' $pad '' | tr ' ' '-'; printf '\n'; cat "$DIR/body.ini"; } > "$DIR/config/sad.ini"
cp "$DIR/config/sad.ini" "$DIR/expected.ini"
dd if=/dev/zero of="$DIR/config/filler" bs=1k count=64 2>/dev/null || true
export XDG_CONFIG_HOME="$DIR/config" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1
ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
PID=$!
started "$DIR/started" || { cat "$DIR/out.log"; exit 1; }
terminate
if ! cmp -s "$DIR/config/sad.ini" "$DIR/expected.ini"; then
  echo "sad.ini changed on a full disk:"; ls -l "$DIR/config"; exit 1
fi
if [ -e "$DIR/config/sad.ini.saving" ]; then echo "the failed save was left behind"; exit 1; fi
echo "1 passed, 0 failed"

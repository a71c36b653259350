#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One game played while sad.ini cannot be saved: its file system is full, or
# mounted read-only. The failure is told once and sad.ini keeps every byte.
# Then room is made (the file system made writable) and nobody presses
# anything: the game's own retry puts the game on disk within seconds, so
# that a kill -9 loses nothing. Runs in a private mount namespace; skipped
# where the system offers none.
set -eu
BIN="$1"
if [ -z "${ZV_IN_NAMESPACE:-}" ]; then
  if [ "$(id -u)" = 0 ]; then NS="unshare -m"; else NS="unshare -rm"; fi
  if ! $NS true 2>/dev/null; then echo "skipped: no private mount namespace here"; exit 77; fi
  ZV_IN_NAMESPACE=1 exec $NS sh "$0" "$@"
fi
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; for m in "$DIR"/*/config; do umount "$m" 2>/dev/null; done; rm -rf "$DIR"' EXIT
fail() { echo "$how: $*"; [ -f "$CASE/out.log" ] && cat "$CASE/out.log"; exit 1; }
# Waits up to $1 tenths of a second for the command in the other words.
waitfor() {
  limit=$1
  shift
  i=0
  until "$@"; do
    i=$((i + 1))
    [ $i -le "$limit" ] || return 1
    kill -0 $PID 2>/dev/null || fail "the game ended"
    sleep 0.1
  done
}
saved() { sed -n '/^\[player1\]/,/^\[/s/^'"$1"'=//p' "$CFG/sad.ini" | head -n 1; }
told() {
  n=$(grep -c 'could not be saved' "$CASE/out.log" 2>/dev/null || true)
  echo "${n:-0}"
}
isTold() { [ "$(told)" -ge 1 ]; }
gameSaved() { [ "$(saved games)" = 1 ]; }

passed=0
for how in full read-only; do
  CASE="$DIR/$how"
  CFG="$CASE/config"
  mkdir -p "$CFG"
  if ! mount -t tmpfs -o size=64k tmpfs "$CFG" 2>/dev/null; then
    echo "skipped: no small file system can be mounted here"; exit 77
  fi
  printf '[player1]\nmachinepay=1\nwinroll=0\nreelspeed=1\namountinvested=5000\nwager=0\ntotal=0\nbank=5000\ngames=0\ncurrentplayer=Ann\n' > "$CFG/sad.ini"
  cp "$CFG/sad.ini" "$CASE/before.ini"
  case $how in
    full) dd if=/dev/zero of="$CFG/filler" bs=4k 2>/dev/null || true ;;
    read-only) mount -o remount,ro "$CFG" ;;
  esac
  XDG_CONFIG_HOME="$CFG" XDG_DATA_HOME="$CASE/data" QT_QPA_PLATFORM=offscreen \
    SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1 ZV_AUTOPLAY=1 ZV_AUTOPLAY_GAMES=1 \
    "$BIN" >"$CASE/out.log" 2>&1 &
  PID=$!
  waitfor 600 isTold || fail "no failure was told"
  sleep 1
  cmp -s "$CFG/sad.ini" "$CASE/before.ini" || fail "sad.ini changed while it could not be saved"
  case $how in
    full) rm "$CFG/filler" ;;
    read-only) mount -o remount,rw "$CFG" ;;
  esac
  waitfor 200 gameSaved || fail "the game never reached sad.ini: $(cat "$CFG/sad.ini")"
  kill -KILL $PID
  wait $PID 2>/dev/null || true
  PID=
  [ "$(saved wager)" = 20 ] || fail "wager $(saved wager) saved, not 20"
  last=$(tail -n 1 "$CASE/data/zuruv-valdoran/history/player1.jsonl" | sed 's/.*"bankAfter":\(-\{0,1\}[0-9]*\)}$/\1/')
  [ "$(saved bank)" = "$last" ] || fail "bank $(saved bank) saved, the game ended at $last"
  [ "$(told)" = 1 ] || fail "told $(told) times"
  [ ! -e "$CFG/sad.ini.saving" ] || fail "a failed save was left behind"
  echo "$how: the game reached sad.ini once there was room, with no press"
  passed=$((passed + 1))
done
echo "$passed passed, 0 failed"

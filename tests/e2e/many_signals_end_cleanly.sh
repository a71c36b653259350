#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game started offscreen with a stored record, then sent thousands of
# requests to end, faster than it reads them: it still ends, at once and
# cleanly, with the record saved.
set -eu
BIN="$1"
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
cat > "$DIR/sad.ini" <<'INI'
[player1]
machinepay=2
winroll=1
reelspeed=8
amountinvested=5000
wager=1200
total=1100
bank=4900
games=60
currentplayer=Ann Bo
INI
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
PID=$!
i=0
while [ ! -f "$DIR/started" ]; do
  i=$((i + 1))
  if [ $i -gt 600 ]; then echo "the game did not start"; kill -KILL $PID; cat "$DIR/out.log"; exit 1; fi
  if ! kill -0 $PID 2>/dev/null; then echo "the game ended early"; cat "$DIR/out.log"; exit 1; fi
  sleep 0.1
done
printf '[player1]\n' > "$DIR/sad.ini"
# Each signal is caught as it comes; while the game saves and ends, the
# later ones pile up unread.
n=0
while [ $n -lt 5000 ] && kill -HUP $PID 2>/dev/null; do n=$((n + 1)); done
i=0
while kill -0 $PID 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 300 ]; then
    echo "the game did not end after $n signals"; kill -KILL $PID; cat "$DIR/out.log"; exit 1
  fi
  sleep 0.1
done
rc=0
wait $PID || rc=$?
[ $rc -eq 0 ] || { echo "the game ended with status $rc after $n signals"; cat "$DIR/out.log"; exit 1; }
for kv in machinepay=2 winroll=1 reelspeed=8 amountinvested=5000 wager=1200 total=1100 \
          bank=4900 games=60 "currentplayer=Ann Bo"; do
  if ! grep -qx "$kv" "$DIR/sad.ini"; then
    echo "missing after $n signals: $kv"; cat "$DIR/sad.ini"; exit 1
  fi
done
echo "1 passed, 0 failed ($n signals)"

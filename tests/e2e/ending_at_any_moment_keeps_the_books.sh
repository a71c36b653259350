#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game plays by itself (BET 20 on 20 lines, Fast Money when short,
# TAKE WIN after a run) and is ended at random moments: by SIGTERM, which
# settles what is in progress, and by kill -9, which cannot. Every time the
# file left behind is complete and its books balance:
# bank - invested + wager - total = 0 (nothing here gambles).
set -eu
BIN="$1"
TERMS=${TERMS:-8}
KILLS=${KILLS:-20}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
cat > "$DIR/sad.ini" <<'INI'
[player1]
machinepay=2
winroll=1
reelspeed=1
amountinvested=5000
wager=0
total=0
bank=5000
games=0
currentplayer=Monkey
INI
export XDG_CONFIG_HOME="$DIR" XDG_DATA_HOME="$DIR/data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTOPLAY=6
SEED=${SEED:-$$}
echo "seed $SEED"
n=0
value() { sed -n "/^\[player1\]/,/^\[/s/^$1=//p" "$DIR/sad.ini" | head -n 1; }
check() {
  for key in machinepay winroll reelspeed amountinvested wager total bank games currentplayer; do
    if ! sed -n '/^\[player1\]/,/^\[/p' "$DIR/sad.ini" | grep -q "^$key="; then
      echo "after $1: key $key missing"; cat "$DIR/sad.ini"; exit 1
    fi
  done
  books=$(( $(value bank) - $(value amountinvested) + $(value wager) - $(value total) ))
  if [ "$books" -ne 0 ]; then
    echo "after $1: books off by $books"; cat "$DIR/sad.ini"; exit 1
  fi
}
run() {  # signal
  n=$((n + 1))
  rm -f "$DIR/started"
  ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
  pid=$!
  i=0
  while [ ! -f "$DIR/started" ]; do
    i=$((i + 1))
    if [ $i -gt 600 ]; then echo "the game did not start"; kill -9 $pid; cat "$DIR/out.log"; exit 1; fi
    sleep 0.05
  done
  wait_ms=$(awk -v s="$SEED" -v n="$n" 'BEGIN { srand(s * 1000 + n); printf "%.2f", 0.2 + rand() * 2.3 }')
  sleep "$wait_ms"
  kill "-$1" $pid
  i=0
  while kill -0 $pid 2>/dev/null; do
    i=$((i + 1))
    if [ $i -gt 200 ]; then echo "SIGTERM did not end the game within 10 s"; kill -9 $pid; exit 1; fi
    sleep 0.05
  done
  wait $pid 2>/dev/null || true
  check "$1 after $wait_ms s"
}
t=0
while [ $t -lt "$TERMS" ]; do run TERM; t=$((t + 1)); done
games_after_terms=$(value games)
kills=0
while [ $kills -lt "$KILLS" ]; do run KILL; kills=$((kills + 1)); done
games=$(value games)
if [ "$games" -le 0 ]; then echo "no game was played"; exit 1; fi
echo "$TERMS SIGTERM and $KILLS kill -9 ends: books balanced every time;" \
     "games: $games_after_terms after the SIGTERMs, $games in all"
echo "1 passed, 0 failed"

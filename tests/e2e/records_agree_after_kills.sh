#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The player record and the game history agree however the game is killed.
# Round after round the game plays by itself on a display of its own (BET 1
# on 20 lines, DOUBLE UP after every win, red, black or Take Win at random)
# and is killed with SIGKILL: a few milliseconds after it comes to rest,
# while a gamble card is shown, or in the middle of a free-spin run. Started
# again, its sad.ini and its history must tell the same story: the games,
# the wager and the amount won that the history adds up to, the credits
# after its last entry, and the books' identity (credits - inserted +
# wagered - won is minus the wins staked on gambles that were lost). A card still on screen when the
# game was killed must be in both.
# ZV_KILL_ROUNDS sets the number of rounds (4 by default; make soak: 200),
# ZV_KILL_MODES the kinds of moment taken in turn ("rest card run").
set -eu
BIN="$1"
ROUNDS=${ZV_KILL_ROUNDS:-4}
MODES=${ZV_KILL_MODES:-rest card run}
DIR=$(mktemp -d)
GAME=
XVFB=
trap 'kill -KILL $GAME $XVFB 2>/dev/null || true; rm -rf "$DIR"' EXIT
fail() {
  echo "round $round ($mode): $*"
  echo "== sad.ini"; cat "$DIR/cfg/sad.ini" 2>/dev/null || true
  echo "== history (last lines)"; tail -n 12 "$HISTORY" 2>/dev/null || true
  echo "== game"; cat "$DIR/out.log" 2>/dev/null || true
  exit 1
}
. "$(dirname "$0")/lib/display.sh"
need Xvfb awk tail
start_xvfb 1024x768
HISTORY="$DIR/data/zuruv-valdoran/history/player1.jsonl"
export XDG_CONFIG_HOME="$DIR/cfg" XDG_DATA_HOME="$DIR/data" SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1
# A fresh slot 1: Looser pays often; plenty of credits, so that Fast Money,
# which the history does not show, is never needed.
fresh() {
  rm -rf "$DIR/cfg" "$DIR/data"
  mkdir -p "$DIR/cfg"
  printf '[player1]\nmachinepay=1\nwinroll=0\nreelspeed=1\namountinvested=1000000\nwager=0\ntotal=0\nbank=1000000\ngames=0\ncurrentplayer=Kim\n' \
    > "$DIR/cfg/sad.ini"
}
saved() { sed -n '/^\[player1\]/,/^\[/s/^'"$1"'=//p' "$DIR/cfg/sad.ini" | head -n 1; }
# Random whole numbers from the kernel.
rand() { od -An -N2 -tu2 /dev/urandom | tr -d ' '; }

# Started with a trace of its rests and presses.
play() {
  : > "$DIR/trace"
  ZV_TRACE_INPUT="$DIR/trace" ZV_DRAWS="$DIR/draws" ZV_AUTOPLAY=1 ZV_AUTOPLAY_GAMBLE=1 \
    "$BIN" >"$DIR/out.log" 2>&1 &
  GAME=$!
}
killed() {
  kill -KILL $GAME 2>/dev/null || true
  wait $GAME 2>/dev/null || true
  GAME=
}
# Waits until the trace holds a line matching $1, for at most $2 tenths of a second.
await() {
  i=0
  until grep -q "$1" "$DIR/trace"; do
    i=$((i + 1))
    [ $i -le "$2" ] || return 1
    kill -0 $GAME 2>/dev/null || fail "the game ended by itself"
    sleep 0.1
  done
}
# Started again and ended as a player ends it: the record and the history
# as a new run of the game finds them.
restart() {
  rm -f "$DIR/started"
  ZV_STARTED_FILE="$DIR/started" "$BIN" >"$DIR/out.log" 2>&1 &
  GAME=$!
  i=0
  until [ -f "$DIR/started" ]; do
    i=$((i + 1))
    [ $i -le 300 ] || fail "the game did not start again"
    kill -0 $GAME 2>/dev/null || fail "the game ended while starting again"
    sleep 0.1
  done
  kill -TERM $GAME
  game_ends "after SIGTERM"
}

# Both files, held to each other.
check() {
  [ -f "$HISTORY" ] || : > "$HISTORY"
  awk -v games="$(saved games)" -v wager="$(saved wager)" -v total="$(saved total)" \
    -v bank="$(saved bank)" -v invested="$(saved amountinvested)" -v seq="$(saved sequence)" \
    -v lastcard="$1" '
    function num(key,   m) {
      if (match($0, "\"" key "\":-?[0-9]+")) return substr($0, RSTART + length(key) + 3, RLENGTH - length(key) - 3) + 0
      return ""
    }
    function text(key) {
      if (match($0, "\"" key "\":\"[a-z]*\"")) return substr($0, RSTART + length(key) + 4, RLENGTH - length(key) - 5)
      return ""
    }
    BEGIN { after = 1000000 }
    # A win left on the gamble panel by a game that was killed counts as
    # Take Win would pay it, as the record saved it.
    function unfinished() { if (prev == "gamble" && lastafter > 0) won += lastafter - atstake }
    {
      kind = text("kind"); n++
      if (kind != "gamble" && kind != "take") unfinished()
      if (kind == "paid") { paid++; staked += num("stake") }
      if (kind == "paid" || kind == "free") won += num("win")
      if (kind == "gamble") {
        if (prev != "gamble") atstake = num("before")
        # A lost card takes the win that was staked: it had been counted as
        # won, and left the credits at Double Up.
        if (num("after") == 0) lost += atstake
      }
      if (kind == "take" && text("from") == "gamble" && prev == "gamble") won += num("amount") - atstake
      after = num("bankAfter"); lastafter = num("after"); lastseq = num("seq")
      prev = kind
    }
    END {
      bad = ""
      unfinished()
      if (total != won + 0) bad = bad " total " total " but " won + 0 " won;"
      if (games != paid + 0) bad = bad " games " games " but " paid + 0 " paid spins;"
      if (wager != staked + 0) bad = bad " wager " wager " but " staked + 0 " staked;"
      if (bank != after) bad = bad " bank " bank " but " after " after the last entry;"
      if (bank - invested + wager - total != -lost) bad = bad " the books lost " (invested - bank - wager + total) " but gambles lost " lost + 0 ";"
      if (seq != "" && n > 0 && seq != lastseq) bad = bad " the record counts entry " seq " but the history ends at " lastseq ";"
      if (lastcard && prev != "gamble") bad = bad " the card on screen is not in the history (it ends with a " prev ");"
      if (bad != "") { print bad; exit 1 }
      print n " entries, " paid + 0 " games"
    }' "$HISTORY"
}

fresh
round=0
while [ $round -lt "$ROUNDS" ]; do
  round=$((round + 1))
  # Each slot plays forty rounds: the history keeps the newest 1,000 entries.
  [ $(((round - 1) % 40)) -eq 0 ] && fresh
  set -- $MODES
  shift $(((round - 1) % $#))
  mode=$1
  : > "$DIR/draws"
  # A run: the first spin shows three Castles; the rest is random.
  [ $mode = run ] && echo "1/22 1/22 1/22 1/22 7/22 1/2" > "$DIR/draws"
  card=0
  play
  case $mode in
    rest)
      # Killed 0 to 4 ms after the n-th spin of this round comes to rest.
      n=$(($(rand) % 3 + 1))
      ms=$(($(rand) % 5))
      tail -n +1 -F --pid=$GAME "$DIR/trace" 2>/dev/null | awk -v n=$n -v ms=$ms -v pid=$GAME '
        $1 == "start" && $3 ~ /^play\(/ { spins++ }
        $1 == "rest" && spins >= n && !done { system("sleep 0.00" ms "; kill -KILL " pid); done = 1 }' || true
      killed
      ;;
    card)
      # A card bet, then a pause of 0.4 to 2.4 s: unless the game came to
      # rest meanwhile, the card was lost and its LOSE is on screen.
      if await '^start [0-9]* bet\(red\|black\) ' 600; then
        at=$(grep -n '^start [0-9]* bet\(red\|black\) ' "$DIR/trace" | head -n 1 | cut -d: -f1)
        sleep "$(($(rand) % 3)).$(($(rand) % 6 + 4))"
        tail -n +$((at + 1)) "$DIR/trace" | grep -q '^rest ' || card=1
      fi
      killed
      ;;
    run)
      # Anywhere in the first eight seconds of the run: the awarding spin,
      # its pause, and the first free spins.
      await '^start [0-9]* play(1) ' 300 || fail "no spin started"
      sleep "$(($(rand) % 8)).$(($(rand) % 10))"
      killed
      ;;
  esac
  restart
  why=$(check $card) || fail "$why"
  echo "round $round ($mode$([ $card = 1 ] && echo ', card on screen')): $why"
done
echo "$ROUNDS rounds: the record and the history agreed after every kill"
echo "1 passed, 0 failed"

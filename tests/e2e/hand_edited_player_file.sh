#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Player files as hand editing and other programs leave them: CR line ends
# alone, UTF-16 with its byte-order mark, a million sections of someone
# else's, and a value that is no number. The game reads the record in each
# (the save at the end writes the credits it read, in their place, and adds
# no second copy of the record), writes the file back in the form it came
# in, and tells the player which key it could not read.
set -eu
BIN="$1"
DIR=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -KILL $PID 2>/dev/null; rm -rf "$DIR"' EXIT
. "$(dirname "$0")/lib/firstframe.sh"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ZV_AUTO_ANSWER=1
command -v iconv >/dev/null || { echo "iconv is needed"; exit 77; }

play() {  # starts the game on folder $1, waits for its first frame, ends it with SIGTERM
  export XDG_CONFIG_HOME="$1" XDG_DATA_HOME="$1/data" XDG_CACHE_HOME="$DIR/cache"
  ZV_STARTED_FILE="$1/started" "$BIN" >"$1/out.log" 2>&1 &
  PID=$!
  started "$1/started" || { cat "$1/out.log"; return 1; }
  terminate
}
passed=0 failed=0
verdict() {  # name, then 0 when it held
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "$1: failed"; fi
}
once() { [ "$(grep -c "$1" "$2")" = 1 ]; }

RECORD='[player1]\nmachinepay=4\nwinroll=0\nreelspeed=1\namountinvested=5000\nwager=80\ntotal=0\nbank=4920\ngames=7\ncurrentplayer=Zo\303\253\n'

# CR line ends alone.
mkdir -p "$DIR/cr"
printf "; kept by hand\n$RECORD" | tr '\n' '\r' > "$DIR/cr/sad.ini"
play "$DIR/cr"
tr '\r' '\n' < "$DIR/cr/sad.ini" > "$DIR/cr/lines"
ok=0
[ "$(tr -cd '\n' < "$DIR/cr/sad.ini" | wc -c)" = 0 ] || { echo "line feeds were added"; ok=1; }
once '^bank=4920$' "$DIR/cr/lines" && once '^\[player1\]$' "$DIR/cr/lines" || { echo "CR file:"; cat "$DIR/cr/lines"; ok=1; }
verdict "CR line ends" $ok

# UTF-16, little end first, with its byte-order mark.
mkdir -p "$DIR/utf16"
{ printf '\377\376'; printf "$RECORD" | sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE; } > "$DIR/utf16/sad.ini"
play "$DIR/utf16"
ok=0
[ "$(head -c 2 "$DIR/utf16/sad.ini" | od -An -tx1 | tr -d ' ')" = fffe ] || { echo "the byte-order mark went"; ok=1; }
tail -c +3 "$DIR/utf16/sad.ini" > "$DIR/utf16/raw"
iconv -f UTF-16LE -t UTF-8 "$DIR/utf16/raw" > "$DIR/utf16/decoded" || { echo "no longer UTF-16"; ok=1; }
# A record written as UTF-8 after the text would show as plain bytes.
if grep -a -q 'machinepay=' "$DIR/utf16/raw"; then echo "UTF-8 added to the UTF-16 text"; ok=1; fi
tr -d '\r' < "$DIR/utf16/decoded" > "$DIR/utf16/lines"
once '^bank=4920$' "$DIR/utf16/lines" && once '^\[player1\]$' "$DIR/utf16/lines" &&
  once '^machinepay=' "$DIR/utf16/lines" &&
  once "^currentplayer=Zo$(printf '\303\253')\$" "$DIR/utf16/lines" || { echo "UTF-16 file:"; cat "$DIR/utf16/lines"; ok=1; }
verdict "UTF-16" $ok

# A million sections of someone else's around the record.
mkdir -p "$DIR/many"
{ awk 'BEGIN { for (i = 0; i < 500000; i++) printf "[s%d]\nk=1\n", i }'; printf "$RECORD"
  awk 'BEGIN { for (i = 500000; i < 1000000; i++) printf "[s%d]\nk=1\n", i }'; } > "$DIR/many/sad.ini"
cp "$DIR/many/sad.ini" "$DIR/many/before"
play "$DIR/many"
ok=0
[ "$(grep -c '^\[s' "$DIR/many/sad.ini")" = 1000000 ] || { echo "sections were lost"; ok=1; }
once '^bank=4920$' "$DIR/many/sad.ini" && once '^\[player1\]$' "$DIR/many/sad.ini" || { echo "the record was not read"; ok=1; }
# Byte for byte as it was, but for the history number the record gains.
grep -v '^sequence=' "$DIR/many/sad.ini" | cmp -s - "$DIR/many/before" || { echo "the file changed"; ok=1; }
verdict "a million sections" $ok

# A value that is no number: told, naming the file and the key, before the
# save writes the game's own value there.
mkdir -p "$DIR/junk"
printf "$RECORD" | sed 's/^games=7$/games=7\x00junk/' > "$DIR/junk/sad.ini"
play "$DIR/junk"
ok=0
tr '\r' '\n' < "$DIR/junk/out.log" > "$DIR/junk/told"
grep -a -q "^message box: .*$DIR/junk/sad.ini" "$DIR/junk/told" && grep -a -q '^\[player1\] games$' "$DIR/junk/told" ||
  { echo "not told:"; cat "$DIR/junk/out.log"; ok=1; }
[ "$(grep -a -c '^message box:' "$DIR/junk/out.log")" = 1 ] || ok=1
once '^bank=4920$' "$DIR/junk/sad.ini" || ok=1
verdict "a value that is no number" $ok

echo "$passed passed, $failed failed"
[ $failed -eq 0 ]

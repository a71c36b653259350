#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version answer with no display at all and leave the player's
# folders untouched; a mistyped option is refused in one line with status 2,
# before any window or record, with what it was given quoted on that line;
# Qt's own options still reach Qt, written -option value or -option=value.
set -u
BIN="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$T/home" \
    XDG_CONFIG_HOME="$T/config" XDG_DATA_HOME="$T/data" XDG_RUNTIME_DIR="$T/run" \
    timeout 20 "$BIN" "$@" >"$T/out" 2>"$T/err"
}
mkdir -p "$T/home" "$T/run"
chmod 700 "$T/run"

for opt in --help --version; do
  run $opt; rc=$?
  [ $rc -eq 0 ] || fail "$opt exited with $rc: $(cat "$T/err")"
  [ -s "$T/out" ] || fail "$opt printed nothing"
  [ ! -s "$T/err" ] || fail "$opt wrote to the error stream: $(cat "$T/err")"
done
run --help; grep -q "^Usage: zuruv-valdoran \[OPTION\]" "$T/out" || fail "--help shows no usage"

run --frobnicate; rc=$?
[ $rc -eq 2 ] || fail "an unknown option exited with $rc"
[ "$(wc -l <"$T/err")" -eq 1 ] || fail "an unknown option said more than one line: $(cat "$T/err")"
grep -q "unknown option '--frobnicate'" "$T/err" || fail "the refusal does not name the option"
[ ! -s "$T/out" ] || fail "a refusal printed to the output"

# An argument with a line break in it is quoted with the break escaped:
# the refusal stays one line.
run "$(printf 'x\ny')"; rc=$?
[ $rc -eq 2 ] || fail "an argument with a line break exited with $rc"
[ "$(wc -l <"$T/err")" -eq 1 ] || fail "the refusal of a line break took more than one line: $(cat "$T/err")"
grep -qF "unexpected argument 'x\ny'" "$T/err" || fail "the line break is not escaped: $(cat "$T/err")"

# Nothing was created: no player file, no lock, no history, no socket.
left=$(find "$T/home" "$T/run" -mindepth 1; ls -d "$T/config" "$T/data" 2>/dev/null)
[ -z "$left" ] || fail "answering the command line touched the player's folders: $left"

# The par-sheet tool beside the game keeps the same manners.
PAR="$(dirname "$BIN")/tools/zuruv-valdoran-par"
if [ -x "$PAR" ]; then
  "$PAR" --help >"$T/out" 2>"$T/err" && grep -q "^Usage: zuruv-valdoran-par" "$T/out" ||
    fail "zuruv-valdoran-par --help: $(cat "$T/err")"
  "$PAR" --version >"$T/out" 2>"$T/err" && grep -q "^zuruv-valdoran-par [0-9]" "$T/out" ||
    fail "zuruv-valdoran-par --version: $(cat "$T/err")"
  for bad in --frobnicate "--lines" "--bet 4"; do
    # shellcheck disable=SC2086
    "$PAR" $bad >"$T/out" 2>"$T/err"; rc=$?
    [ $rc -eq 2 ] && [ "$(wc -l <"$T/err")" -eq 1 ] && [ ! -s "$T/out" ] ||
      fail "zuruv-valdoran-par $bad: status $rc, said: $(cat "$T/err" "$T/out")"
  done
fi

# A Qt option with its value passes through to Qt and the game plays, with
# no display but the one the option names: written -option value or
# -option=value.
plays() {
  rm -rf "$T/config"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$T/home" \
    XDG_CONFIG_HOME="$T/config" XDG_DATA_HOME="$T/data" XDG_RUNTIME_DIR="$T/run" \
    SDL_AUDIODRIVER=dummy "$BIN" "$@" >"$T/out" 2>"$T/err" &
  pid=$!
  i=0
  while [ $i -lt 100 ] && [ ! -f "$T/config/sad.ini.lock" ]; do sleep 0.1; i=$((i + 1)); done
  kill -TERM $pid 2>/dev/null
  wait $pid; rc=$?
  [ -f "$T/config/sad.ini.lock" ] || fail "the game did not start with $*: $(cat "$T/err")"
  [ $rc -eq 0 ] || fail "the game started with $* ended with $rc: $(cat "$T/err")"
}
plays -platform offscreen -style Fusion --geometry 640x480
plays -platform=offscreen -style=Fusion
plays --platform=offscreen
echo ok

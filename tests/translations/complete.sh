#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: complete.sh LUPDATE LRELEASE SOURCE_DIR TS_FILE...
# Fails, naming the language, when a translation has an unfinished text,
# or when the sources have a text it lacks or it has one they lack.
set -eu
LUPDATE=$1 LRELEASE=$2 SRC=$3
shift 3
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
status=0
for ts in "$@"; do
  lang=$(basename "$ts" .ts)
  "$LRELEASE" "$ts" -qm "$DIR/$lang.qm" >"$DIR/release.log" 2>&1
  # "Generated 189 translation(s) (189 finished and 0 unfinished)"
  if ! grep -q ' finished and 0 unfinished)' "$DIR/release.log" ||
    grep -q -i 'ignored\|untranslated' "$DIR/release.log"; then
    echo "FAIL: $lang has unfinished texts:"; cat "$DIR/release.log"; status=1
  fi
  cp "$ts" "$DIR/$lang.ts"
  # The .ts file as lupdate leaves it after reading every source, obsolete
  # texts kept so that they show.
  "$LUPDATE" -locations none -tr-function-alias "$ZV_LUPDATE_ALIASES" "$SRC" \
    -ts "$DIR/$lang.ts" >"$DIR/update.log" 2>&1
  # "Found 189 source text(s) (0 new and 189 already existing)"
  if ! grep -q '(0 new and ' "$DIR/update.log" || grep -q -i 'obsolete' "$DIR/update.log" ||
    grep -q -E 'type="(obsolete|vanished|unfinished)"' "$DIR/$lang.ts"; then
    echo "FAIL: $lang does not match the texts of the sources" \
      "(cmake --build build --target update_translations, then translate):"
    cat "$DIR/update.log"; grep -B3 -E 'type="(obsolete|vanished|unfinished)"' "$DIR/$lang.ts" | head -40
    status=1
  fi
  if ! cmp -s "$ts" "$DIR/$lang.ts"; then
    echo "FAIL: $lang is not as lupdate writes it:"; diff "$ts" "$DIR/$lang.ts" | head -20; status=1
  fi
  [ $status -ne 0 ] || echo "$lang: $(grep -o 'Generated.*' "$DIR/release.log")"
done
exit $status

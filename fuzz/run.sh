#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target built in BUILD_DIR for SECONDS each, one after the
# other, from its seeds (fuzz/corpus/<target>) and what earlier runs found
# (BUILD_DIR/fuzz-corpus/<target>), and sums each run up: the inputs tried,
# the coverage reached. A crash, a leak or a hang fails the run; the input
# that caused it is kept in BUILD_DIR/fuzz-crashes.
#   sh fuzz/run.sh BUILD_DIR [SECONDS]
set -u
BUILD="$1"
SECS="${2:-60}"
HERE=$(cd "$(dirname "$0")" && pwd)
found=0
failed=0
for bin in "$BUILD"/fuzz/zv_fuzz_*; do
  [ -f "$bin" ] && [ -x "$bin" ] || continue
  found=$((found + 1))
  name=${bin##*/zv_fuzz_}
  work="$BUILD/fuzz-corpus/$name"
  crashes="$BUILD/fuzz-crashes"
  log="$BUILD/fuzz-$name.log"
  mkdir -p "$work" "$crashes"
  "$bin" -max_total_time="$SECS" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$crashes/$name-" "$work" "$HERE/corpus/$name" >"$log" 2>&1
  rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)
  cov=$(printf '%s\n' "$last" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
  ft=$(printf '%s\n' "$last" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
  corp=$(printf '%s\n' "$last" | sed -n 's/.* corp: \([0-9]*\).*/\1/p')
  if [ $rc -eq 0 ]; then
    echo "$name: ${runs:-?} runs in ${SECS} s, coverage ${cov:-?} edges (${ft:-?} features), corpus ${corp:-?} inputs"
  else
    failed=$((failed + 1))
    echo "$name: FAILED after ${runs:-?} runs (status $rc); the log: $log" >&2
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*_fuzz: |artifact_prefix|Test unit written)' "$log" | head -n 20 >&2
    # The input itself, for a machine whose build folder is thrown away.
    for f in "$crashes/$name"-*; do
      [ -f "$f" ] || continue
      echo "$f:" >&2
      od -A d -t x1z "$f" | head -n 32 >&2
    done
  fi
done
if [ $found -eq 0 ]; then
  echo "no fuzz target in $BUILD/fuzz" >&2
  exit 1
fi
[ $failed -eq 0 ]

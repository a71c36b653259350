#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The par sheet as its reader waits for it, from start to the last line:
# zuruv-valdoran-par at one thread and at its default threads, the median of
# RUNS starts each, taken in turns, and the ratio of the two. PAR names
# another build of the tool to measure (an older one, say).
# Usage: bench/par_sheet.sh BUILD_DIR [RUNS]
set -eu
PAR="${PAR:-$1/tools/zuruv-valdoran-par}"
RUNS="${2:-31}"
[ -x "$PAR" ] || { echo "$0: no $PAR; build it first (cmake --build $1)" >&2; exit 1; }
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT

# One run of the tool with the given options; its wall time in microseconds
# is added to $DIR/$1.
run() {
  name="$1"
  shift
  start=$(date +%s%N)
  "$PAR" "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000)) >>"$DIR/$name"
}
median() { sort -n "$DIR/$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

"$PAR" >/dev/null  # the file cache warmed once
i=0
while [ "$i" -lt "$RUNS" ]; do
  run one --threads 1
  run default
  i=$((i + 1))
done
one=$(median one)
default=$(median default)
threads=$("$PAR" | sed -n 's/.* on \([0-9]*\) threads\{0,1\})\.$/\1/p')
awk -v one="$one" -v d="$default" -v t="$threads" -v runs="$RUNS" 'BEGIN {
  printf "par sheet, every level and line count (median of %d runs)\n", runs
  printf "  --threads 1:            %7.1f ms\n", one / 1000
  printf "  default (%2d threads):   %7.1f ms\n", t, d / 1000
  printf "  default / --threads 1:  %7.2f\n", d / one
}'

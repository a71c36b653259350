#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole-game simulation (zuruv-valdoran-par --simulate N): paid spins a
# second and peak memory (/usr/bin/time -v) at each N, on one core (the
# three payout levels at 20 lines, one after another) and on all cores
# (every level and line count, one simulation per core). A game's memory
# should not grow with N. PAR names another build of the tool to measure.
# Usage: bench/simulate.sh BUILD_DIR [N...]   (default 10000 100000 1000000)
set -eu
PAR="${PAR:-$1/tools/zuruv-valdoran-par}"
shift
[ -x "$PAR" ] || { echo "$0: no $PAR; build it first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "$0: needs /usr/bin/time (Debian package time)" >&2; exit 1; }
[ $# -gt 0 ] || set -- 10000 100000 1000000
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT

# measure LABEL SIMULATIONS N OPTION...: one run; prints its figures.
measure() {
  label="$1" sims="$2" n="$3"
  shift 3
  start=$(date +%s%N)
  /usr/bin/time -v -o "$DIR/time" "$PAR" --simulate "$n" "$@" >"$DIR/out"
  end=$(date +%s%N)
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$DIR/time")
  grep -q "paid spins" "$DIR/out" || { echo "$0: no simulation in the output" >&2; exit 1; }
  awk -v label="$label" -v sims="$sims" -v n="$n" -v ns=$((end - start)) -v kb="$kb" 'BEGIN {
    s = ns / 1e9
    printf "  %-26s %9d spins  %8.2f s  %9.0f paid spins/s  peak RSS %7.1f MB\n",
           label, sims * n, s, sims * n / s, kb / 1024
  }'
}

echo "whole-game simulation, seed 1, bet 1"
for n in "$@"; do
  echo "N = $n paid spins a simulation"
  measure "one core (3 x 20 lines)" 3 "$n" --lines 20 --threads 1
  measure "all cores (15 simulations)" 15 "$n"
done

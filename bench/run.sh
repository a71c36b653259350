#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark executable in <build dir>/bench, then the par sheet's
# and the whole-game simulation's timings (par_sheet.sh, simulate.sh), and
# prints their results; where Xvfb (and strace) are installed, also the pace
# of a spin on a real X server at four scales (bench/spin_pace.sh, SPIN_PACE_SPINS spins each, 3 by
# default) and how late a free-spin run's respin comes (bench/respin_delay.sh).
# Usage: bench/run.sh BUILD_DIR [benchmark options...]
set -u
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [benchmark options...]" >&2
  exit 2
fi
build="$1"
dir="$1/bench"
shift
if [ ! -d "$dir" ]; then
  echo "$0: no benchmarks in $dir; build them first (cmake --build $(dirname "$dir"))" >&2
  exit 1
fi

status=0
found=0
for exe in "$dir"/*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  found=1
  echo "== $(basename "$exe")"
  if ! "$exe" "$@"; then
    echo "$0: $(basename "$exe") failed" >&2
    status=1
  fi
  echo
done
if [ "$found" -eq 0 ]; then
  echo "$0: no benchmark executables in $dir" >&2
  exit 1
fi

# The tools timed as a whole, start to end.
here=$(dirname "$0")
for script in par_sheet.sh simulate.sh; do
  echo "== $script"
  if ! sh "$here/$script" "$build"; then
    echo "$0: $script failed" >&2
    status=1
  fi
  echo
done
if command -v Xvfb >/dev/null 2>&1; then
  echo "== spin_pace.sh"
  sh "$here/spin_pace.sh" "$build" "${SPIN_PACE_SPINS:-3}" || { echo "$0: spin_pace.sh failed" >&2; status=1; }
  echo
  if command -v strace >/dev/null 2>&1; then
    echo "== respin_delay.sh"
    sh "$here/respin_delay.sh" "$build" || { echo "$0: respin_delay.sh failed" >&2; status=1; }
    echo
  fi
else
  echo "(spin_pace.sh and respin_delay.sh need Xvfb: skipped)"
fi
exit $status

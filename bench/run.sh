#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark executable in <build dir>/bench, then the par sheet's
# and the whole-game simulation's timings (par_sheet.sh, simulate.sh), and
# prints their results.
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
exit $status

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark executable in <build dir>/bench and prints its results.
# Usage: bench/run.sh BUILD_DIR [benchmark options...]
set -u
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [benchmark options...]" >&2
  exit 2
fi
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
exit $status

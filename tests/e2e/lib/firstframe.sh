# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests that start the game, let it show its first
# frame and end it, to see what it saved.

# started FILE [PROCESS [SECONDS]]: waits up to SECONDS (60 unless told) for
# the game (PROCESS, $PID unless told) to show its first frame: it writes
# FILE, given to it as ZV_STARTED_FILE. Returns 1, saying which, when the
# game ends first or the frame does not come in time.
started() {
  i=0
  while [ ! -f "$1" ]; do
    i=$((i + 1))
    if ! kill -0 "${2:-$PID}" 2>/dev/null; then echo "the game ended before its first frame ($1)"; return 1; fi
    if [ $i -gt $((${3:-60} * 10)) ]; then echo "start-up hangs: no first frame in ${3:-60} s ($1)"; return 1; fi
    sleep 0.1
  done
}

# terminate [SECONDS]: ends the game ($PID) with SIGTERM, which saves the
# record, and waits for it to be gone; given SECONDS, returns 1 when it is
# still there after them.
terminate() {
  kill -TERM $PID
  if [ -n "${1:-}" ]; then
    i=0
    while kill -0 $PID 2>/dev/null; do
      i=$((i + 1))
      if [ $i -gt $(($1 * 10)) ]; then echo "SIGTERM did not end the game in $1 s"; return 1; fi
      sleep 0.1
    done
  fi
  wait $PID || true
  PID=
}

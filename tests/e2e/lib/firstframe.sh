# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests that start the game, let it show its first
# frame and end it, to see what it saved.

# started FILE [PROCESS]: waits up to 60 s for the game (PROCESS, $PID unless
# told) to show its first frame: it writes FILE, given to it as
# ZV_STARTED_FILE. Returns 1 when the game ends or the frame does not come.
started() {
  i=0
  while [ ! -f "$1" ]; do
    i=$((i + 1))
    if [ $i -gt 600 ] || ! kill -0 "${2:-$PID}" 2>/dev/null; then echo "the game did not start ($1 did not come)"; return 1; fi
    sleep 0.1
  done
}

# terminate: ends the game ($PID) with SIGTERM, which saves the record, and
# waits for it to be gone.
terminate() {
  kill -TERM $PID
  wait $PID || true
  PID=
}

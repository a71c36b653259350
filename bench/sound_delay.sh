#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a sound takes from `playsound` to the loudspeaker, on a real
# sound server: a PulseAudio of its own with a null sink, whose monitor
# parec hands to the game's sound service (build/bench/sound/zv_sound_delay).
# Each try plays a sound with the device open, lets the device rest, and
# plays it again; the medians of both delays, and the sounds never heard.
# The delays include the monitor's own latency, the same in both cases.
# Skips (exit 0, with a message) where PulseAudio cannot be started.
# Usage: bench/sound_delay.sh BUILD_DIR [TRIES] [REST_MS]
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [TRIES] [REST_MS]" >&2
  exit 2
fi
PROBE="$1/bench/sound/zv_sound_delay"
TRIES="${2:-9}"
REST_MS="${3:-1000}"
[ -x "$PROBE" ] || { echo "$0: no $PROBE; build the target zv_sound_delay first" >&2; exit 1; }
for tool in pulseaudio parec pactl; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$0: skipped: no $tool (Debian: pulseaudio, pulseaudio-utils)"
    exit 0
  fi
done

DIR=$(mktemp -d)
PA=
cleanup() {
  if [ -n "$PA" ]; then kill -TERM "$PA" 2>/dev/null || true; wait "$PA" 2>/dev/null || true; fi
  rm -rf "$DIR"
}
trap cleanup EXIT
# A server of its own: its socket, cookie and settings in DIR.
export HOME="$DIR" XDG_RUNTIME_DIR="$DIR" XDG_CONFIG_HOME="$DIR/config" PULSE_SERVER="unix:$DIR/native"
unset DISPLAY WAYLAND_DISPLAY
pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no \
  --load="module-native-protocol-unix socket=$DIR/native auth-anonymous=1" \
  --load="module-null-sink sink_name=zv_null rate=44100" \
  --load="module-always-sink" >"$DIR/server.log" 2>&1 &
PA=$!
n=0
until pactl info >/dev/null 2>&1; do
  n=$((n + 1))
  if [ "$n" -gt 100 ] || ! kill -0 "$PA" 2>/dev/null; then
    echo "$0: skipped: PulseAudio did not start:"
    sed 's/^/  /' "$DIR/server.log" | tail -n 5
    exit 0
  fi
  sleep 0.05
done
pactl set-default-sink zv_null

echo "PulseAudio $(pactl info | sed -n 's/^Server Version: //p'), null sink, $TRIES tries, rest after $REST_MS ms"
parec -d zv_null.monitor --raw --format=s16le --channels=1 --rate=44100 --latency-msec=5 \
  2>"$DIR/parec.log" | SDL_AUDIODRIVER=pulseaudio "$PROBE" "$TRIES" "$REST_MS"

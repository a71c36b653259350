#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the game's main window on Wayland, as a compositor shows
# it: weston's headless desktop of 1024 x 768 at scale 1 and at scale 2,
# written to docs/screenshots/wayland.png and wayland@2x.png.
#
#     sh tools/wayland-screenshots.sh BUILD_DIR
set -eu
BUILD=${1:-build}
OUT="$(cd "$(dirname "$0")/.." && pwd)/docs/screenshots"
DIR=$(mktemp -d)
WESTON= GAME=
trap 'for p in $GAME $WESTON; do kill $p 2>/dev/null || true; done; rm -rf "$DIR"' EXIT
mkdir -m 700 "$DIR/run"
export XDG_RUNTIME_DIR="$DIR/run"

shot() {  # SCALE FILE
  # --debug lets weston's screenshot client take the picture.
  weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --scale="$1" --idle-time=0 --socket=zv-shots --no-config --debug --log="$DIR/weston.log" \
    >/dev/null 2>&1 &
  WESTON=$!
  while [ ! -S "$XDG_RUNTIME_DIR/zv-shots" ]; do sleep 0.1; done
  rm -rf "$DIR/home"
  printf '[player1]\nmachinepay=4\nwinroll=1\nreelspeed=1\namountinvested=5000\nwager=0\ntotal=0\nbank=5000\ngames=0\ncurrentplayer=ann\n' \
    >"$DIR/sad.ini"
  mkdir -p "$DIR/home/config"
  cp "$DIR/sad.ini" "$DIR/home/config/sad.ini"
  env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=zv-shots XDG_CONFIG_HOME="$DIR/home/config" \
    XDG_DATA_HOME="$DIR/home/data" XDG_CACHE_HOME="$DIR/home/cache" SDL_AUDIODRIVER=dummy \
    ZV_STARTED_FILE="$DIR/started" "$BUILD/zuruv-valdoran" >/dev/null 2>&1 &
  GAME=$!
  while [ ! -f "$DIR/started" ]; do sleep 0.1; done
  sleep 2  # the first frame, the icon and the title bar
  (cd "$DIR" && rm -f wayland-screenshot-*.png && WAYLAND_DISPLAY=zv-shots timeout 10 weston-screenshooter)
  mv "$DIR"/wayland-screenshot-*.png "$OUT/$2"
  kill $GAME; wait $GAME 2>/dev/null || true
  kill $WESTON; wait $WESTON 2>/dev/null || true
  GAME= WESTON=
  rm -f "$DIR/started" "$XDG_RUNTIME_DIR/zv-shots"
  echo "wrote $OUT/$2"
}
shot 1 wayland.png
shot 2 wayland@2x.png

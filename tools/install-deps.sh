#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game needs to build, run and test,
# but only those that are missing, so a second run costs a moment.
set -e
PACKAGES="g++ make cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev \
libsdl2-mixer-dev libgl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev xdg-utils \
dpkg-dev file lintian xvfb xdotool clang libclang-rt-14-dev weston qt6-wayland x11-utils \
sway wayland-protocols libwayland-dev pulseaudio pulseaudio-utils \
qt6-l10n-tools qt6-tools-dev qt6-translations-l10n appstream desktop-file-utils locales time \
libxcb1-dev openbox nlohmann-json3-dev"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "These packages are missing and this is not a Debian system:$missing" >&2
  exit 1
fi
SUDO=""
if [ "$(id -u)" != "0" ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "Missing packages:$missing; run as root or install sudo." >&2
    exit 1
  fi
fi
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing

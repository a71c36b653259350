#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package holds a whole game: unpacked into a scratch folder, far
# from the build tree, the game starts offscreen and draws its first frame,
# the par-sheet tool computes, the menu entry names a program and an icon
# the package holds, one id names the menu entry, the icon and the AppStream
# component, the menu entry and the software-centre description are valid
# and say it in German, French and Spanish too, every program has its
# manual page, and lintian finds nothing in it.
# Usage: unpacks_and_starts.sh BUILD_DIR VERSION
set -eu
BUILD="$1"
VERSION="$2"
DEB=$(ls "$BUILD"/zuruv-valdoran_"$VERSION"_*.deb 2>/dev/null | head -1 || true)
if [ -z "$DEB" ]; then
  echo "no zuruv-valdoran_${VERSION}_*.deb in $BUILD: build it with 'make package'" >&2
  exit 77
fi
if ! command -v dpkg-deb >/dev/null 2>&1; then
  echo "dpkg-deb is not installed" >&2
  exit 77
fi
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
ROOT="$T/root"
dpkg-deb -x "$DEB" "$ROOT"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The menu entry starts a program of the package and shows its icon.
ID=io.github.zuruv_valdoran
desktop="$ROOT/usr/share/applications/$ID.desktop"
[ -f "$desktop" ] || fail "no menu entry in the package"
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$ROOT/usr/games/$exec_cmd" ] || [ -x "$ROOT/usr/bin/$exec_cmd" ] ||
  fail "the menu entry starts '$exec_cmd', which the package does not hold"
icon=$(sed -n 's/^Icon=//p' "$desktop")
ls "$ROOT"/usr/share/icons/hicolor/*/apps/"$icon".png >/dev/null 2>&1 ||
  fail "the menu entry's icon '$icon' is not in the package"
[ "$icon" = "$ID" ] || fail "the menu entry's icon is '$icon', not the id $ID"
[ "$(sed -n 's/^StartupWMClass=//p' "$desktop")" = "$ID" ] ||
  fail "the menu entry's window class is not the id $ID"
metainfo="$ROOT/usr/share/metainfo/$ID.metainfo.xml"
[ -f "$metainfo" ] || fail "no $ID.metainfo.xml in the package"
grep -q "<id>$ID</id>" "$metainfo" || fail "the AppStream id is not $ID"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the menu entry"
grep -q '<release version="'"$VERSION"'" date="[0-9-]*">' "$metainfo" ||
  fail "the metainfo has no release $VERSION"
[ "$(grep -c '<caption>' "$metainfo")" -eq "$(grep -c -E '<screenshot( |>)' "$metainfo")" ] ||
  fail "a screenshot of the metainfo has no caption"
grep -q "<project_license>GPL-3.0-or-later</project_license>" \
  "$ROOT"/usr/share/metainfo/*.metainfo.xml || fail "the metainfo does not state the licence"
[ -f "$ROOT/usr/share/doc/zuruv-valdoran/copyright" ] || fail "no copyright file"
for tool in desktop-file-validate appstreamcli; do
  command -v $tool >/dev/null 2>&1 || fail "$tool is not installed (tools/install-deps.sh installs it)"
done
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate finds fault with the menu entry: $out"
[ -z "$out" ] || fail "desktop-file-validate has something to say of the menu entry: $out"
appstreamcli validate --pedantic --no-net "$ROOT"/usr/share/metainfo/*.metainfo.xml ||
  fail "appstreamcli finds fault with the metainfo"
for lang in de fr es; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$desktop" || fail "the menu entry has no $key in $lang"
  done
  for tag in name summary p li; do
    grep -q "<$tag xml:lang=\"$lang\">" "$ROOT"/usr/share/metainfo/*.metainfo.xml ||
      fail "the metainfo has no $tag in $lang"
  done
done

# The sound library, loaded only once the window shows, is a dependency.
dpkg-deb -f "$DEB" Depends | grep -q "libsdl2-mixer-2.0-0" ||
  fail "the package does not depend on the sound library the game loads"

# Every program answers --version and has its manual page.
for prog in zuruv-valdoran zuruv-valdoran-par; do
  bin="$ROOT/usr/games/$prog"
  [ -x "$bin" ] || fail "$prog is not in /usr/games"
  first=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --version | head -1)
  [ "$first" = "$prog $VERSION" ] || fail "$prog --version says '$first'"
  [ -f "$ROOT/usr/share/man/man6/$prog.6.gz" ] || fail "no manual page for $prog"
  gzip -dc "$ROOT/usr/share/man/man6/$prog.6.gz" | grep -q "^\.SH OPTIONS" ||
    fail "the manual page of $prog has no options"
done

# The unpacked game starts on a fresh home and draws its first frame.
HOME_DIR="$T/home"
mkdir -p "$HOME_DIR"
out=$(cd "$T" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$HOME_DIR" \
  XDG_CONFIG_HOME="$HOME_DIR/.config" XDG_DATA_HOME="$HOME_DIR/.local/share" \
  XDG_RUNTIME_DIR="$T" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  ZV_EXIT_AFTER_FIRST_FRAME=1 timeout 60 "$ROOT/usr/games/zuruv-valdoran" 2>"$T/stderr") ||
  { cat "$T/stderr" >&2; fail "the unpacked game did not start"; }
echo "$out" | grep -q '^first-frame-ns ' || { cat "$T/stderr" >&2; fail "the unpacked game drew no frame"; }
if grep -qi "could not\|cannot\|failed\|not found" "$T/stderr"; then
  cat "$T/stderr" >&2
  fail "the unpacked game complained while starting"
fi

# The unpacked par-sheet tool computes the game's return.
"$ROOT/usr/games/zuruv-valdoran-par" --lines 20 | grep -q "^Return to player  *[0-9]" ||
  fail "the unpacked par-sheet tool printed no return to player"

# Lintian, where it is installed, finds nothing: no error, no warning.
if command -v lintian >/dev/null 2>&1; then
  lintian "$DEB" >"$T/lintian" 2>/dev/null || true
  cat "$T/lintian"
  if grep -q "^[EW]: " "$T/lintian"; then fail "lintian found something to say"; fi
else
  echo "lintian is not installed; the package was not checked by it"
fi
echo "ok: $(basename "$DEB")"

#!/usr/bin/env bash
# The Debian package as a user gets it: built with cpack, accepted by lintian, its desktop entry
# and AppStream file valid, every file of a desktop program in place; the program unpacked from
# it, started from a fresh home, keeps its records in the XDG data folder and nowhere else.
source "$(dirname "$0")/lib.sh"
BUILD=$(dirname "$PELKO")

(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1) ||
  { cat "$WORK/cpack.log"; fail "cpack did not build the package"; }
deb=$(find "$WORK" -maxdepth 1 -name 'pelko_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no package was built"

dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no library dependencies"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-ipafont-gothic' || fail "no Japanese font dependency"
lintian --fail-on error "$deb" >"$WORK/lintian.log" 2>&1 ||
  { cat "$WORK/lintian.log"; fail "lintian reports errors"; }

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/pelko usr/share/applications/pelko.desktop \
  usr/share/metainfo/io.github.pelko.Pelko.metainfo.xml usr/share/man/man1/pelko.1.gz \
  usr/share/icons/hicolor/scalable/apps/pelko.svg usr/share/doc/pelko/copyright \
  usr/share/doc/pelko/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/pelko.png" ] || fail "no ${size}px icon"
done
desktop-file-validate "$root/usr/share/applications/pelko.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.pelko.Pelko.metainfo.xml" ||
  fail "appstreamcli rejects the metainfo file"

start_xvfb
unset PELKO_DATA_DIR XDG_DATA_HOME
export HOME="$WORK/fresh-home"
mkdir -p "$HOME"
open_and_close "$root/usr/bin/pelko" "$WORK/cwd"
[ -f "$HOME/.local/share/pelko/pelk.par" ] || fail "no records file in ~/.local/share/pelko"
others=$(find "$WORK" -name pelk.par -not -path "$HOME/.local/share/pelko/pelk.par")
[ -z "$others" ] || fail "records written elsewhere too: $others"

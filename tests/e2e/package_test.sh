#!/usr/bin/env bash
# The Debian packages that scripts/package made in FOLDER, as a maintainer and a user get them:
# lintian finds nothing, the program has every hardening flag, the versions agree, the desktop
# entry and AppStream file are valid, every file of a desktop program is in place, a minimal
# Debian 12 gets no development package and no needless plugin from it, and the program
# unpacked from it, started from a fresh home, keeps its records in the XDG data folder only.
# Run by scripts/test after the package is built: bash package_test.sh FOLDER
source "$(dirname "$0")/lib.sh"
FOLDER=$(realpath "$1")
deb=$(find "$FOLDER" -maxdepth 1 -name 'pelko_*.deb' | head -n 1)
[ -n "$deb" ] || fail "no package in $FOLDER"

# Every tag, down to pedantic and informational ones; an override in debian/ says why.
lintian --pedantic -I --fail-on error,warning,info,pedantic "$FOLDER"/pelko_*.changes \
  >"$WORK/lintian.log" 2>&1 || { cat "$WORK/lintian.log"; fail "lintian reports tags"; }
grep -v 'root privileges' "$WORK/lintian.log" || true

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/pelko usr/share/applications/pelko.desktop \
  usr/share/metainfo/io.github.pelko.pelko.metainfo.xml usr/share/man/man1/pelko.1.gz \
  usr/share/icons/hicolor/scalable/apps/pelko.svg usr/share/doc/pelko/copyright \
  usr/share/doc/pelko/changelog.gz; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/pelko.png" ] || fail "no ${size}px icon"
done

# Debian 12's dpkg-buildflags has no control-flow protection to give, and the Qt libraries are
# built without it, so the process could not have it whatever the program's own flags.
hardening-check --nocfprotection "$root/usr/bin/pelko" || fail "the program lacks hardening"

depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libqt6widgets6* ]] || fail "no library dependencies: $depends"
[[ "$depends" == *fonts-ipafont-gothic* ]] || fail "no Japanese font: $depends"
[[ "$depends" != *qt6-qpa-plugins* ]] || fail "depends on qt6-qpa-plugins: $depends"
[[ "$(dpkg-deb -f "$deb" Recommends)" == *fonts-liberation* ]] ||
  fail "does not recommend the narrow Latin font of the En key"
# The X11 platform plugin the window needs ships in the library, not in qt6-qpa-plugins.
[ "$(dpkg -S '*/qt6/plugins/platforms/libqxcb.so' | cut -d: -f1)" = libqt6gui6 ] ||
  fail "the X11 platform plugin is not in libqt6gui6"

version=$(dpkg-deb -f "$deb" Version)
[ "$version" = "$(sed -n '1s/^pelko (\([^)]*\)).*/\1/p' "$HERE/../../debian/changelog")" ] ||
  fail "the package's version $version is not the changelog's"
bash "$HERE/../scripts/versions_test.sh" --tree "$root"

desktop-file-validate "$root/usr/share/applications/pelko.desktop" ||
  fail "desktop-file-validate rejects the desktop entry"
# With the network: the project's own web addresses cannot be reached until it has a public
# page, and nothing else may be reported.
appstream_rc=0
appstreamcli validate --pedantic --no-color \
  "$root/usr/share/metainfo/io.github.pelko.pelko.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
  appstream_rc=$?
tags=$(sed -nE 's/^([EWIP]): [^ ]+:[0-9]+: ([a-z-]+).*/\1 \2/p' "$WORK/appstream.log")
strangers=$(grep -oE 'https?://[^ ]+' "$WORK/appstream.log" | grep -v '^https://pelko\.github\.io/' ||
  true)
if { [ "$appstream_rc" -ne 0 ] && [ -z "$tags" ]; } || [ -n "$strangers" ] ||
  { [ -n "$tags" ] && grep -qvE '^W (url-not-reachable|screenshot-image-not-found)$' <<<"$tags"; }; then
  cat "$WORK/appstream.log"
  fail "appstreamcli reports more than the project's own web addresses"
fi
echo "AppStream: valid but for the project's own web addresses (${tags//$'\n'/, })"

# A minimal Debian 12 (the Essential and required packages of the machine's package lists)
# gets the program and the libraries it links, and no development package or needless plugin.
apt-get indextargets --format '$(FILENAME)' 'Created-By: Packages' |
  xargs /usr/lib/apt/apt-helper cat-file | python3 "$HERE/../package/minimal_status.py" \
  >"$WORK/status"
[ -s "$WORK/status" ] || fail "no package lists to simulate with (apt-get update)"
for recommends in --no-install-recommends --install-recommends; do
  apt-get install "$recommends" --simulate -o Dir::State::status="$WORK/status" "$deb" \
    >"$WORK/simulate.log" 2>&1 || { cat "$WORK/simulate.log"; fail "apt-get cannot install it"; }
  pulled=$(awk '/^Inst /{print $2}' "$WORK/simulate.log")
  echo "A minimal Debian 12 installs $(wc -l <<<"$pulled") packages ($recommends)"
  grep -qx pelko <<<"$pulled" || fail "the simulation does not install pelko"
  ! grep -E -- '-dev$' <<<"$pulled" || fail "a development package is pulled"
  # With recommendations, libqt6gui6's own brings qt6-qpa-plugins: Qt's choice, which a user
  # may decline; Pelko's package neither needs nor asks for it.
  if [ "$recommends" = --no-install-recommends ] && grep -qx qt6-qpa-plugins <<<"$pulled"; then
    fail "qt6-qpa-plugins is pulled"
  fi
done

start_xvfb
unset PELKO_DATA_DIR XDG_DATA_HOME
export HOME="$WORK/fresh-home"
mkdir -p "$HOME"
open_and_close "$root/usr/bin/pelko" "$WORK/cwd"
[ -f "$HOME/.local/share/pelko/pelk.par" ] || fail "no records file in ~/.local/share/pelko"
others=$(find "$WORK" -name pelk.par -not -path "$HOME/.local/share/pelko/pelk.par")
[ -z "$others" ] || fail "records written elsewhere too: $others"
echo "The package: clean, hardened, of one version, and it runs from a fresh home"

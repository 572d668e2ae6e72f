#!/usr/bin/env bash
# The version is said once, in the top entry of debian/changelog: the program's --version, its
# help box, the manual page, the AppStream release and the packaged changelog all show that
# version and date. Checks an installed tree: --tree FOLDER (an unpacked package) or
# --build FOLDER (what `cmake --install` puts in place from that build folder).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case "${1:-}" in
  --tree) tree=$2 ;;
  --build)
    tree=$(mktemp -d)
    trap 'rm -rf "$tree"' EXIT
    DESTDIR="$tree" cmake --install "$2" --prefix /usr >/dev/null
    ;;
  *) fail "usage: $0 --tree FOLDER | --build FOLDER" ;;
esac

changelog=$ROOT/debian/changelog
version=$(sed -n '1s/^pelko (\([^)]*\)).*/\1/p' "$changelog")
[ -n "$version" ] || fail "debian/changelog does not begin with pelko's version"
# Read with date(1), apart from the build's own reading of the same line.
released=$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)
iso_date=$(date -u -d "$released" +%F)
manual_date=$(LC_ALL=C date -u -d "$released" '+%B %Y')

shown=$("$tree/usr/bin/pelko" --version)
[ "$shown" = "pelko $version" ] || fail "pelko --version says '$shown', the changelog $version"

python3 - "$tree/usr/bin/pelko" "$version" <<'PYTHON' || fail "the help box does not say version $version"
import sys
text = "バージョン " + sys.argv[2]
sys.exit(0 if text.encode("utf-16-le") in open(sys.argv[1], "rb").read() else 1)
PYTHON

title=$(zcat -f "$tree"/usr/share/man/man1/pelko.1* | grep '^\.TH')
[ "$title" = ".TH PELKO 1 \"$manual_date\" \"Pelko $version\" \"User Commands\"" ] ||
  fail "the manual page's title line is $title"

release=$(grep -o '<release [^>]*>' "$tree"/usr/share/metainfo/*.metainfo.xml)
[ "$release" = "<release version=\"$version\" date=\"$iso_date\"/>" ] ||
  fail "the AppStream release is $release"

if [ -f "$tree/usr/share/doc/pelko/changelog.gz" ]; then
  zcat "$tree/usr/share/doc/pelko/changelog.gz" | cmp -s - "$changelog" ||
    fail "the packaged changelog is not debian/changelog"
fi
echo "Every place shows version $version of $iso_date"

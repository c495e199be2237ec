#!/usr/bin/env bash
# Checks what an installation brings: the desktop entry and the AppStream metadata pass
# their validators, and the .deb holds exactly the expected files and dependencies and
# passes lintian without errors.
# Usage: check-package.sh [BUILD_FOLDER]   (built first; default build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
bash "$root/scripts/build.sh" "$build" >/dev/null
work="$(mktemp -d "${TMPDIR:-/tmp}/tesseram-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$work"/dest/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$work"/dest/usr/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$work/dest/usr" >/dev/null

# The desktop entry names the window class the program's windows carry (app/main.cpp), so
# that docks match the two.
desktop="$work/dest/usr/share/applications/$(sed -n 's/^TESS_APP_ID:STRING=//p' "$build/CMakeCache.txt").desktop"
grep -qx 'StartupWMClass=Tesseram' "$desktop" || fail "the desktop entry has no StartupWMClass=Tesseram"
# "Open with" offers text and the pictures the import reads (the window tests load a sample of
# each image type listed); each a type of the desktop's MIME database under its own name, not an alias.
mime="$(sed -n 's/^MimeType=//p' "$desktop")"
[ "$mime" = "text/plain;image/png;image/jpeg;image/gif;image/bmp;image/webp;image/tiff;" ] ||
  fail "the desktop entry's MimeType is '$mime'"
for t in ${mime//;/ }; do
  [ -f "/usr/share/mime/$t.xml" ] || fail "$t in MimeType is not a type of the MIME database"
done

# Every icon is as large as its folder says, and nothing is painted outside its rounded frame.
for png in "$work"/dest/usr/share/icons/hicolor/*x*/apps/tesseram.png; do
  size="$(basename "$(dirname "$(dirname "$png")")")"
  [ "$(identify -format '%wx%h' "$png")" = "$size" ] || fail "$png is not $size"
  corners="$(convert "$png" -format '%[fx:p{0,0}.a+p{w-1,0}.a+p{0,h-1}.a+p{w-1,h-1}.a]' info:)"
  [ "$corners" = "0" ] || fail "$png paints its corners (alpha $corners)"
done

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb="$(ls "$work"/deb/tesseram_*.deb)"
id="$(sed -n 's/^TESS_APP_ID:STRING=//p' "$build/CMakeCache.txt")"
expected="./usr/bin/tesseram
./usr/share/applications/$id.desktop
./usr/share/doc/tesseram/changelog.gz
./usr/share/doc/tesseram/copyright
./usr/share/icons/hicolor/128x128/apps/tesseram.png
./usr/share/icons/hicolor/16x16/apps/tesseram.png
./usr/share/icons/hicolor/22x22/apps/tesseram.png
./usr/share/icons/hicolor/24x24/apps/tesseram.png
./usr/share/icons/hicolor/256x256/apps/tesseram.png
./usr/share/icons/hicolor/32x32/apps/tesseram.png
./usr/share/icons/hicolor/48x48/apps/tesseram.png
./usr/share/icons/hicolor/64x64/apps/tesseram.png
./usr/share/icons/hicolor/scalable/apps/tesseram.svg
./usr/share/man/man1/tesseram.1.gz
./usr/share/metainfo/$id.metainfo.xml
./usr/share/tesseram/TESSERAM.HLP"
actual="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)"
[ "$actual" = "$expected" ] || { diff <(echo "$expected") <(echo "$actual") >&2; fail "unexpected files in $(basename "$deb")"; }
depends="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6widgets6 libqt6gui6 libqt6core6 fonts-ipafont-gothic fonts-liberation2 fonts-konatu fonts-motoya-l-maruberi \
  qt6-image-formats-plugins; do # the WebP and TIFF readers are plug-ins
  grep -qE "(^|, )$p( |,|\$)" <<<"$depends" || fail "the .deb does not depend on $p: $depends"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/tesseram >"$work/program"
file -b "$work/program" | grep -q ', stripped' || fail "the program in the .deb is not stripped"
lintian --fail-on error "$deb" 2>/dev/null || fail "lintian found errors in $(basename "$deb")"
echo "package: $(basename "$deb") ok, depends on: $depends"

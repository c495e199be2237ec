#!/usr/bin/env bash
# Installs into a throw-away prefix and checks where each way of living keeps its files:
# an installed copy in the user's XDG folders and nothing under its prefix, a portable copy
# beside itself, a portable copy in a folder it may not write in the XDG folders.
# Usage: test_install.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build="$1"
export LC_ALL=C.UTF-8
work="$(mktemp -d "${TMPDIR:-/tmp}/tesseram-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
folders=("ﾊﾟｰﾂﾘｽﾄ" "ﾃﾞｻﾞｲﾝ" "ﾃｷｽﾄ" "Character" "Information")

DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/dest/usr"
[ -x "$prefix/bin/tesseram" ] || fail "no installed program"
[ -f "$prefix/share/tesseram/TESSERAM.HLP" ] || fail "no installed help document"

# The program runs as a user without special rights. CI's checkout may be closed to others,
# so that user runs only what lies under $work. Root runs it as nobody, with a prefix that
# nobody could write: rights are not what keeps the program out of it.
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown -R 65534:65534 "$prefix"
fi

# run FOLDER TAG [WRAPPER...]: starts FOLDER/tesseram, opens the design window (which writes the
# settings) and ends, with user folders under $work/TAG.
run() {
  local folder="$1" tag="$2"
  shift 2
  mkdir -p "$work/$tag/home"
  [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$work/$tag"
  (cd "$work/$tag/home" && env -i PATH="$PATH" LC_ALL=C.UTF-8 HOME="$work/$tag/home" \
     XDG_CONFIG_HOME="$work/$tag/config" XDG_DATA_HOME="$work/$tag/data" XDG_RUNTIME_DIR="$work/$tag/home" \
     QT_QPA_PLATFORM=offscreen TESSERAM_TEST_OPEN_DESIGN_THEN_END=1 \
     timeout 60 "$@" "$folder/tesseram" >"$work/$tag.log" 2>&1) ||
    { cat "$work/$tag.log" >&2; fail "$tag: the program did not start and end cleanly"; }
}

# expect_files_in SETTINGS_FOLDER DATA_FOLDER TAG
expect_files_in() {
  grep -q '^\[Language\]' "$1/TESSERAM.INI" 2>/dev/null || fail "$3: no settings file in $1"
  for f in "${folders[@]}"; do
    [ -d "$2/$f" ] || fail "$3: no folder $f in $2"
  done
}

tree() { find "$1" -printf '%p %s %T@ %m\n' | sort; }

# An installed copy, as the unprivileged user.
before="$(tree "$prefix")"
run "$prefix/bin" installed "${as_user[@]}"
expect_files_in "$work/installed/config/tesseram" "$work/installed/data/tesseram" installed
[ "$(ls -A "$work/installed/data")" = tesseram ] || fail "installed: other folders in XDG_DATA_HOME: $(ls -A "$work/installed/data")"
[ "$(ls -A "$work/installed/config")" = tesseram ] || fail "installed: other folders in XDG_CONFIG_HOME"
# Folder times show files that came and went again, too.
[ "$(tree "$prefix")" = "$before" ] || { diff <(echo "$before") <(tree "$prefix") >&2; fail "installed: wrote under the prefix"; }

# The same copy run by the one who installed it (root in CI): still nothing under the prefix.
if [ ${#as_user[@]} -gt 0 ]; then
  run "$prefix/bin" installed-root
  expect_files_in "$work/installed-root/config/tesseram" "$work/installed-root/data/tesseram" installed-root
  [ "$(tree "$prefix")" = "$before" ] || { diff <(echo "$before") <(tree "$prefix") >&2; fail "installed, as root: wrote under the prefix"; }
fi

# A portable copy in a folder of its own keeps everything beside itself.
copy="$work/copies/portable"
mkdir -p "$copy"
cp "$prefix/bin/tesseram" "$prefix/share/tesseram/TESSERAM.HLP" "$copy/"
[ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$copy"
run "$copy" portable "${as_user[@]}"
expect_files_in "$copy" "$copy" portable
[ -z "$(ls -A "$work/portable/home")" ] || fail "portable: wrote into HOME"
[ ! -e "$work/portable/config" ] && [ ! -e "$work/portable/data" ] || fail "portable: made XDG folders"

# A portable copy whose folder it may not write in falls back to the XDG folders.
copy="$work/copies/readonly"
mkdir -p "$copy"
cp "$prefix/bin/tesseram" "$copy/"
chmod 555 "$copy"
if [ ${#as_user[@]} -gt 0 ] || [ ! -w "$copy" ]; then
  run "$copy" readonly "${as_user[@]}"
  expect_files_in "$work/readonly/config/tesseram" "$work/readonly/data/tesseram" readonly
  [ "$(ls -A "$copy")" = tesseram ] || fail "readonly: files appeared beside the program"
else
  echo "readonly: skipped, this user may write anywhere"
fi
chmod 755 "$copy"
echo "install: ok"

#!/usr/bin/env bash
# --help and --version answer without a display and without touching a file; an unknown
# option, or --help / --version with anything else, is refused with status 2. Any other
# argument is a file to import: the program starts. Usage: test_command_line.sh PROGRAM VERSION
set -euo pipefail
program="$1" version="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/tesseram-args.XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A portable copy in a folder it may write, with user folders of its own: any file the
# program made would show up in one of them.
mkdir -p "$work/copy" "$work/home" "$work/config" "$work/data"
cp "$program" "$work/copy/tesseram"
snapshot() { find "$work" -path "$work/out" -prune -o -printf '%p %s %T@\n' | sort; }
mkdir "$work/out"
before="$(snapshot)"

# With the xcb platform forced and no display, any attempt at a window ends the program.
run() {
  local rc=0
  (cd "$work/copy" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$work/home" \
     XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
     timeout 20 ./tesseram "$@" >"$work/out/stdout" 2>"$work/out/stderr") || rc=$?
  echo "$rc"
}

check() { # ARGS... -- STATUS STDOUT-PATTERN STDERR-PATTERN
  local args=() rc
  while [ "$1" != "--" ]; do args+=("$1"); shift; done
  shift
  rc="$(run "${args[@]}")"
  [ "$rc" = "$1" ] || fail "tesseram ${args[*]}: status $rc, expected $1 (stderr: $(cat "$work/out/stderr"))"
  if [ -n "$2" ]; then grep -qE "$2" "$work/out/stdout" || fail "tesseram ${args[*]}: stdout lacks /$2/"
  else [ ! -s "$work/out/stdout" ] || fail "tesseram ${args[*]}: unexpected stdout"; fi
  if [ -n "$3" ]; then grep -qE "$3" "$work/out/stderr" || fail "tesseram ${args[*]}: stderr lacks /$3/"
  else [ ! -s "$work/out/stderr" ] || fail "tesseram ${args[*]}: unexpected stderr: $(cat "$work/out/stderr")"; fi
}

check --help -- 0 '^Usage: tesseram .*--version' ''
grep -q 'XDG_CONFIG_HOME' "$work/out/stdout" || fail "--help does not say where files go"
grep -q 'a picture (PNG, JPEG' "$work/out/stdout" || fail "--help does not say that pictures import"
check --version -- 0 "^tesseram ${version//./\\.}\$" ''
check --bogus -- 2 '' "unexpected argument '--bogus'"
check --help --bogus -- 2 '' "unexpected argument '--bogus'"
check --version --help -- 2 '' "unexpected argument '--help'"
check --help design.txt -- 2 '' "unexpected argument '--help'"
check design.txt --bogus -- 2 '' "unexpected argument '--bogus'"

[ "$(snapshot)" = "$before" ] || { diff <(echo "$before") <(snapshot) >&2; fail "the program touched files"; }

# Without an argument it does try to open its window: the checks above mean something.
rc="$(run)"
[ "$rc" != 0 ] || fail "with no display and no argument the program started anyway"
# A file (even one named like an option, after --) is no argument error: the program starts,
# and here finds no display.
for args in "design.txt" "picture.png" "-- --design.txt" "-"; do
  # shellcheck disable=SC2086
  rc="$(run $args)"
  [ "$rc" != 0 ] && [ "$rc" != 2 ] || fail "tesseram $args: status $rc, expected a start that finds no display"
  grep -q 'unexpected argument' "$work/out/stderr" && fail "tesseram $args: refused as an argument"
done
echo "command line: ok"

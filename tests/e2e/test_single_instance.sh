#!/usr/bin/env bash
# One running copy per settings file, and files from the command line: a second start with a
# text file or a picture hands it to the running copy within a second and ends; the running copy
# shows the imported Design, or the picture import's dialog. A copy with a settings file of its
# own (another folder) is a program of its own: it starts, with its file imported.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
command -v import >/dev/null 2>&1 || { echo "SKIP: no import (bash scripts/setup.sh installs it)"; exit 0; }

prog="$E2E_PROG_DIR"
printf 'AB C\n' >"$E2E_WORK/first.txt"
printf ' D\n' >"$E2E_WORK/second.txt"

e2e_start_xvfb
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN"

# A relative name, from another folder: the running copy reads it from where it was given.
second_start() { # FILE: the status of a start with FILE, from the work folder, within a second
  local rc=0
  (cd "$E2E_WORK" && timeout 1 "$prog/tesseram" "$1" >"$E2E_WORK/second.log" 2>&1) || rc=$?
  echo "$rc"
}
rc="$(second_start first.txt)"
[ "$rc" = 0 ] || e2e_fail "the second start did not end at once with status 0 (status $rc: $(cat "$E2E_WORK/second.log"))"
e2e_alive || e2e_fail "the running copy ended"
e2e_expect_block 0 0 0,0,0 "A, handed over"
e2e_expect_block 1 0 0,0,0 "B"
e2e_expect_block 2 0 255,255,255 "the space"
e2e_expect_block 3 0 0,0,0 "C"
[ "$(xdotool search --onlyvisible --name '^(デザイン)$' | wc -l)" = 1 ] || e2e_fail "a second design window appeared"

# The Design on screen is as it was imported, with nothing unsaved: the next file takes its
# place without a question (unsaved work is asked for first, as the window tests show).
rc="$(second_start "$E2E_WORK/second.txt")"
[ "$rc" = 0 ] || e2e_fail "the third start did not end at once (status $rc)"
e2e_expect_block 1 0 0,0,0 "D, the second file"
e2e_expect_block 0 0 255,255,255 "the space before D"
[ "$(xdotool search --onlyvisible --name '^(デザイン)$' | wc -l)" = 1 ] || e2e_fail "an unchanged Design was asked for"

# A picture, handed over as text is: the running copy shows the picture import's dialog, and
# its OK makes the Design (of empty blocks: no character table is open to draw with).
convert -size 24x24 xc:red "$E2E_WORK/picture.png"
rc="$(second_start picture.png)"
[ "$rc" = 0 ] || e2e_fail "a start with a picture did not end at once (status $rc: $(cat "$E2E_WORK/second.log"))"
dialog="$(e2e_wait_window '画像からﾃﾞｻﾞｲﾝを作成')" || e2e_fail "the running copy showed no picture dialog"
e2e_expect_block 1 0 0,0,0 "D, while the dialog is open"
e2e_keys "$dialog" Return
e2e_wait_hidden '画像からﾃﾞｻﾞｲﾝを作成' || e2e_fail "Enter did not take the picture dialog's OK"
e2e_expect_block 1 0 255,255,255 "the picture's empty block in place of D"

# Another folder, another settings file: its own program, with its file imported.
other="$E2E_WORK/other"
mkdir -p "$other"
cp "$prog/tesseram" "$prog/TESSERAM.HLP" "$other/"
(cd "$other" && exec ./tesseram "$E2E_WORK/second.txt" >"$E2E_WORK/other.log" 2>&1) &
other_pid=$!
end=$((SECONDS + E2E_TIMEOUT))
while [ "$(xdotool search --onlyvisible --name '^(デザイン)$' 2>/dev/null | wc -l)" -lt 2 ]; do
  kill -0 "$other_pid" 2>/dev/null || e2e_fail "a copy with its own settings ended: $(cat "$E2E_WORK/other.log")"
  [ $SECONDS -le $end ] || { kill "$other_pid"; e2e_fail "the copy in another folder showed no design window"; }
  sleep 0.2
done
E2E_DESIGN="$(xdotool search --onlyvisible --name '^(デザイン)$' | grep -vx "$design" | head -n 1)"
# D first: an empty canvas is white too.
e2e_expect_block 1 0 0,0,0 "the other copy's own file: D"
e2e_expect_block 0 0 255,255,255 "the other copy's own file: a space"
kill "$other_pid" 2>/dev/null
wait "$other_pid" 2>/dev/null
e2e_alive || e2e_fail "the first copy ended"
echo "single instance: ok"

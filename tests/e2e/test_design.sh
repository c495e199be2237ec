#!/usr/bin/env bash
# The design window by hand: switch to English and Auto Close from the menus (both written to
# the settings file), Set a 10 x 3 Design, draw a Shift run of a full-width character, copy it
# and paste it two rows down, undo the paste, and answer the close question No, then Yes.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
command -v import >/dev/null 2>&1 || { echo "SKIP: no import (ImageMagick) to read the canvas"; exit 0; }

prog="$E2E_PROG_DIR"
ini="$prog/TESSERAM.INI"
mkdir -p "$prog/Character"
printf '[Char]\r\n1=\x82\xa0\r\n' >"$prog/Character/t" # slot 1: あ, drawn blue

rgb() {
  import -window "$1" "$E2E_WORK/pixel.png" 2>/dev/null || e2e_fail "cannot read window $1"
  convert "$E2E_WORK/pixel.png" -crop "1x1+$2+$3" -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}
# Block (c, r) of the canvas in pixels of the design window: the frame is at (60, 480) twips
# under the menu bar; a block is 10 x 20 pixels.
block_x() { echo $((60 / E2E_TPP + $1 * 10 + 5)); }
block_y() { echo $((menubar + 480 / E2E_TPP + $1 * 20 + 10)); }
expect_block() { # c r colour what
  local got
  got="$(rgb "$design" "$(block_x "$1")" "$(block_y "$2")")"
  [ "$got" = "$3" ] || e2e_fail "block ($1, $2) is $got, not $3: $4"
}
click_px() { xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 click 1; }
dclick_px() { xdotool mousemove --window "$1" "$2" "$3" sleep 0.2 click --repeat 2 --delay 80 1; }
# drag_px WINDOW X1 Y1 X2 Y2 [KEY]: the left button from one pixel to another, KEY held.
drag_px() {
  local key="${6:-}"
  xdotool mousemove --window "$1" "$2" "$3" sleep 0.2
  [ -n "$key" ] && xdotool keydown "$key"
  xdotool mousedown 1 sleep 0.2 mousemove --window "$1" $(( ($2 + $4) / 2 )) $(( ($3 + $5) / 2 )) sleep 0.1 \
    mousemove --window "$1" "$4" "$5" sleep 0.2 mouseup 1 sleep 0.2
  [ -n "$key" ] && xdotool keyup "$key"
  sleep 0.3
}
setting() { tr -d '\r' <"$ini" | awk -v s="[$1]" -v k="$2" '$0==s{on=1;next} /^\[/{on=0} on && index($0,k"=")==1{print substr($0,length(k)+2)}'; }

e2e_start_xvfb
e2e_start_program
start="$(e2e_wait_window Tesseram)" || e2e_fail "no start window"
e2e_click_twips "$start" $((680 + 960)) $((2160 + 780))
design="$(e2e_wait_window 'デザイン')" || e2e_fail "no Japanese design window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$design")"
menubar=$((HEIGHT - 5400 / E2E_TPP))
[ "$menubar" -ge 0 ] && [ "$menubar" -lt 60 ] || e2e_fail "unexpected design window height $HEIGHT"
[ "$(setting Language Mode)" = Japanese ] || e2e_fail "opening did not write the language"

# --- Option > Language > English, then Auto Close with F9
e2e_keys "$design" alt+o l e
e2e_wait_window Design 5 >/dev/null || e2e_fail "the window caption did not turn English"
[ "$(setting Language Mode)" = English ] || e2e_fail "the language switch was not written"
e2e_keys "$design" F9
sleep 0.3
[ "$(setting AutoClose Mode)" = YES ] || e2e_fail "F9 did not write Auto Close"

# --- Set 10 x 3, pick あ from the table
click_px "$design" $((630 / E2E_TPP + 10)) $((menubar + 90 / E2E_TPP + 10))
xdotool type --delay 80 '10'
xdotool type --delay 80 '3'
xdotool key Return
tables="$(e2e_wait_window 'Open Character Table')" || e2e_fail "no table dialog after Set"
dclick_px "$tables" $((120 / E2E_TPP + 20)) $((240 / E2E_TPP + 9))
palette="$(e2e_wait_window 'Character')" || e2e_fail "the table did not open"
sleep 0.5
click_px "$palette" $((600 / E2E_TPP + 12)) $((480 / E2E_TPP + 8))
sleep 0.3

# --- Shift run from block 1 to block 4 of row 0: two whole pairs, no repair message
drag_px "$design" "$(block_x 1)" "$(block_y 0)" "$(block_x 4)" "$(block_y 0)" shift
e2e_window_visible '横連続Draw' && e2e_fail "an even run was repaired"
for c in 1 2 3 4; do expect_block "$c" 0 0,0,255 "the Shift run"; done
expect_block 0 0 255,255,255 "left of the run"
expect_block 5 0 255,255,255 "right of the run"
expect_block 1 1 255,255,255 "below the run"
e2e_screenshot "$design" design-shift-run

# --- Copy the run, paste it two rows down
e2e_keys "$design" ctrl+c
drag_px "$design" $(( $(block_x 1) - 3 )) $(( $(block_y 0) - 8 )) $(( $(block_x 4) + 2 )) $(( $(block_y 0) + 5 ))
e2e_keys "$design" ctrl+v
drag_px "$design" $(( $(block_x 1) - 1 )) $(( $(block_y 0) - 6 )) $(( $(block_x 1) - 1 )) $(( $(block_y 2) - 6 ))
e2e_screenshot "$design" design-paste
for c in 1 2 3 4; do expect_block "$c" 2 0,0,255 "the paste"; done
expect_block 5 2 255,255,255 "right of the paste"
expect_block 1 0 0,0,255 "the copied run"

# --- Undo takes the paste back, and only the paste
e2e_keys "$design" ctrl+z
sleep 0.3
expect_block 1 2 255,255,255 "after Undo"
expect_block 1 0 0,0,255 "the run after Undo"

# --- The close question: No keeps the window, Yes hands back to the start window
e2e_keys "$design" alt+f w
e2e_answer 'Design Window を閉じる' Escape || e2e_fail "no close question"
sleep 0.5
e2e_window_visible Design || e2e_fail "No closed the design window"
expect_block 1 0 0,0,255 "the Design after No"
e2e_keys "$design" alt+f w
e2e_answer 'Design Window を閉じる' Return || e2e_fail "no close question the second time"
e2e_wait_hidden Design 10 || e2e_fail "Yes did not close the design window"
e2e_wait_window Tesseram 10 >/dev/null || e2e_fail "the start window did not come back"
e2e_window_visible 'Character' && e2e_fail "the Character Table stayed open"
echo "e2e design: passed"

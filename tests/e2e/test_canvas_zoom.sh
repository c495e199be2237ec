#!/usr/bin/env bash
# The same strokes at 10 x 20, 5 x 10 and 20 x 40 (the zoom read from the settings file): a
# click, a Shift run of a full-width character, a copy pasted two rows down, a Ctrl run; each
# run saves its design, and the three record files must be byte for byte the same.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_need_import

prog="$E2E_PROG_DIR"
ini="$prog/TESSERAM.INI"
e2e_put_table t '1=\x82\xa0' '2=A' # slot 1: あ in blue, slot 2: A in navy

e2e_start_xvfb

for width in 10 5 20; do
  export E2E_BLOCK_W=$width
  printf '[Language]\r\nMode=English\r\n[View]\r\nZoom=%s\r\n' "$width" >"$ini"
  e2e_start_program
  e2e_open_design Design
  design="$E2E_DESIGN"
  e2e_set_design 10 4 'Open Character Table'
  palette="$E2E_PALETTE"
  slot_x=$((600 / E2E_TPP + 12))

  e2e_click_px "$palette" "$slot_x" $((480 / E2E_TPP + 8)) # あ
  e2e_drag_px "$design" "$(e2e_block_x 1)" "$(e2e_block_y 0)" "$(e2e_block_x 4)" "$(e2e_block_y 0)" shift
  for c in 1 2 3 4; do e2e_expect_block "$c" 0 0,0,255 "the Shift run at $width"; done
  e2e_expect_block 5 0 255,255,255 "right of the run at $width"

  e2e_keys "$design" ctrl+c
  e2e_drag_px "$design" "$(e2e_block_x 1)" "$(e2e_block_y 0)" "$(e2e_block_x 4)" "$(e2e_block_y 0)"
  e2e_keys "$design" ctrl+v
  e2e_drag_px "$design" "$(e2e_block_x 2)" "$(e2e_block_y 0)" "$(e2e_block_x 3)" "$(e2e_block_y 2)"
  for c in 2 3 4 5; do e2e_expect_block "$c" 2 0,0,255 "the paste at $width"; done

  e2e_click_px "$palette" "$slot_x" $((780 / E2E_TPP + 8)) # A
  e2e_drag_px "$design" "$(e2e_block_x 8)" "$(e2e_block_y 0)" "$(e2e_block_x 8)" "$(e2e_block_y 3)" ctrl
  e2e_click_px "$design" "$(e2e_block_x 0)" "$(e2e_block_y 3)"
  for r in 0 1 2 3; do e2e_expect_block 8 "$r" 0,0,128 "the Ctrl run at $width"; done
  e2e_expect_block 0 3 0,0,128 "the click at $width"
  e2e_screenshot "$design" "canvas-zoom-$width"

  e2e_keys "$design" alt+f s
  dialog="$(e2e_wait_window 'Save Design file')" || e2e_fail "no save dialog at $width"
  e2e_click_twips "$dialog" $((120 + 1000)) $((3240 + 165)) # the name box
  xdotool type --delay 80 "z$width"
  e2e_click_twips "$dialog" $((6480 + 600)) $((3240 + 175)) # Save
  e2e_wait_written "$prog/ﾃﾞｻﾞｲﾝ/z$width" || e2e_fail "Save wrote no record file at $width"
  grep -q 'Zoom=' "$ini" || e2e_fail "the zoom setting was lost at $width"
  kill "$E2E_PID"
  wait "$E2E_PID" 2>/dev/null
done

cmp "$prog/ﾃﾞｻﾞｲﾝ/z10" "$prog/ﾃﾞｻﾞｲﾝ/z5" || e2e_fail "5 x 10 gave another record file than 10 x 20"
cmp "$prog/ﾃﾞｻﾞｲﾝ/z10" "$prog/ﾃﾞｻﾞｲﾝ/z20" || e2e_fail "20 x 40 gave another record file than 10 x 20"
echo "e2e canvas zoom: passed"

#!/usr/bin/env bash
# Draw a small design with a character table, save it, start the program again in the same
# folder, open the design and write it back unchanged; then open a design file written by
# hand, byte by byte. Both palettes are open all the while. E2E_SCREEN and E2E_WM choose the
# screen and the window manager (the dialog's buttons must not lie under a palette).
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_need_import

prog="$E2E_PROG_DIR"
e2e_put_table t '1=A' '2=B'

# The bytes of one record: kind, glyph and colour as stored.
rec_empty() { printf '\x00\x00\x64\x00\x01\x00\x20\xff\xff\xff\x00\x00'; }
rec_blue_a() { printf '\x00\x00\x00\x00\x01\x00\x41\x00\x00\xff\x00\x00'; }
rec_navy_b() { printf '\x00\x00\x00\x00\x01\x00\x42\x00\x00\x80\x00\x00'; }
rec_red_full_a() { printf '\x00\x00\xff\xff\x02\x00\x82\xa0\xff\x00\x00\x00'; }

# From the start window's picture to the design window; sets $design and $menubar.
open_design_window() {
  e2e_open_design
  design="$E2E_DESIGN" menubar="$E2E_MENUBAR"
}

# The design file dialog from the File menu: o opens, s saves. Prints its window id.
file_dialog() {
  local title
  [ "$1" = o ] && title='Design file を開く|Open Design file' || title='Design file の保存|Save Design file'
  e2e_keys "$design" alt+f "$1"
  e2e_wait_window "$title"
}

e2e_start_xvfb

# --- 1. draw and save
e2e_start_program
open_design_window
e2e_set_design 12 2
palette="$E2E_PALETTE"
# Both palettes stay open (top-most) while the design file dialog is used.
e2e_design_button 4260 675 # 罫線
e2e_wait_window '罫線表|Line Table' >/dev/null || e2e_fail "the 罫線 button showed no Line Table"
slot_x=$((600 / E2E_TPP + 12))
e2e_click_px "$palette" "$slot_x" $((480 / E2E_TPP + 8)) # slot 1: A in blue
e2e_click_px "$design" "$(e2e_block_x 0)" "$(e2e_block_y 0)"
e2e_click_px "$design" "$(e2e_block_x 5)" "$(e2e_block_y 1)"
e2e_click_px "$palette" "$slot_x" $((780 / E2E_TPP + 8)) # slot 2: B in navy
e2e_click_px "$design" "$(e2e_block_x 11)" "$(e2e_block_y 0)"

dialog="$(file_dialog s)" || e2e_fail "no save dialog"
e2e_click_twips "$dialog" $((120 + 1000)) $((3240 + 165)) # the name box
xdotool type --delay 80 'mine'
e2e_click_twips "$dialog" $((6480 + 600)) $((3240 + 175)) # Save
e2e_wait_written "$prog/ﾃﾞｻﾞｲﾝ/mine" || e2e_fail "Save wrote no record file"

{
  rec_blue_a
  for _ in $(seq 10); do rec_empty; done
  rec_navy_b
  for _ in $(seq 5); do rec_empty; done
  rec_blue_a
  for _ in $(seq 6); do rec_empty; done
} >"$E2E_WORK/expected"
cmp "$E2E_WORK/expected" "$prog/ﾃﾞｻﾞｲﾝ/mine" || e2e_fail "the saved record file is not the drawn design"
printf '[Design]\r\nMaxRecord=23\r\nXSize=12\r\nYSize=2\r\nCharFile=%s\r\nRecordCheck=%s\r\n' "$prog/Character/t" "$(e2e_record_check "$E2E_WORK/expected")" >"$E2E_WORK/expected-info"
cmp "$E2E_WORK/expected-info" "$prog/Information/mine" || e2e_fail "the information file is not as expected"
cp "$prog/ﾃﾞｻﾞｲﾝ/mine" "$E2E_WORK/saved"
kill "$E2E_PID"
wait "$E2E_PID" 2>/dev/null

# --- 2. start again, open it, write it back
e2e_start_program
open_design_window
dialog="$(file_dialog o)" || e2e_fail "no open dialog"
e2e_dclick_px "$dialog" $((120 / E2E_TPP + 20)) $((240 / E2E_TPP + 9)) # mine, the only design
e2e_wait_hidden 'Design file を開く|Open Design file' 5 || e2e_fail "a double-click did not close the dialog"
e2e_wait_window '文字表|Character' >/dev/null || e2e_fail "the design's table was not loaded"
e2e_design_button 4260 675 # 罫線: both palettes again for the next dialog
e2e_wait_window '罫線表|Line Table' >/dev/null || e2e_fail "the 罫線 button showed no Line Table"
e2e_expect_block 0 0 0,0,255 "the opened design's A"
e2e_expect_block 11 0 0,0,128 "the opened design's B"
e2e_expect_block 1 0 255,255,255 "an empty block of the opened design"
e2e_screenshot_area design-opened "$design" "$(e2e_wait_window '文字表|Character')" # the table stands over the window

# Save over write must write the file again, exactly as it was read.
rm "$prog/ﾃﾞｻﾞｲﾝ/mine"
e2e_keys "$design" ctrl+s
e2e_wait_written "$prog/ﾃﾞｻﾞｲﾝ/mine" || e2e_fail "Save over write wrote no record file"
cmp "$E2E_WORK/saved" "$prog/ﾃﾞｻﾞｲﾝ/mine" || e2e_fail "Save over write changed the record file"

# --- 3. a design written by hand: a red full-width あ over both blocks of a 2 x 1 design
printf '[Design]\r\nMaxRecord=1\r\nXSize=2\r\nYSize=1\r\nCharFile=%s\r\n' "$prog/Character/t" >"$prog/Information/a-hand"
{ rec_red_full_a; rec_red_full_a; } >"$prog/ﾃﾞｻﾞｲﾝ/a-hand"
dialog="$(file_dialog o)" || e2e_fail "no open dialog the second time"
e2e_dclick_px "$dialog" $((120 / E2E_TPP + 20)) $((240 / E2E_TPP + 9)) # a-hand sorts first
e2e_wait_hidden 'Design file を開く|Open Design file' 5 || e2e_fail "the dialog stayed open"
e2e_expect_block 0 0 255,0,0 "the hand-made design's first block"
e2e_expect_block 1 0 255,0,0 "the hand-made design's second block"
e2e_screenshot "$design" design-hand-made
e2e_alive || e2e_fail "the program ended"
echo "e2e design files: passed"

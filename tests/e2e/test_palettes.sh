#!/usr/bin/env bash
# Set a 10 x 5 Design, pick the table that Set asks for, draw three full-width characters from
# the Character Table and one from the Line Table, and save the design: every block must hold
# the character and the colour of the entry it was drawn with.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"

prog="$E2E_PROG_DIR"
mkdir -p "$prog/Character"
# Slots 1 あ (blue), 2 ■ (navy), 3 ● (cyan), 5 ★ (yellow), 9 A (red).
printf '[Char]\r\n1=\x82\xa0\r\n2=\x81\xa1\r\n3=\x81\x9c\r\n5=\x81\x9a\r\n9=A\r\n' >"$prog/Character/shapes"

# The 12-byte records of the blocks drawn here, and of an empty one.
rec_empty() { printf '\x00\x00\x64\x00\x01\x00\x20\xff\xff\xff\x00\x00'; }
rec_blue_a() { printf '\x00\x00\xff\xff\x02\x00\x82\xa0\x00\x00\xff\x00'; }   # あ, 0x00FF0000
rec_black_cross() { printf '\x00\x00\xff\xff\x02\x00\x84\xa9\x00\x00\x00\x00'; } # ┼, 0x00000000
empties() { local i; for ((i = 0; i < $1; i++)); do rec_empty; done; }

e2e_start_xvfb
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN"

# --- Set 10 x 5 and the only table
e2e_set_design 10 5 '文字表を開く'
chars="$E2E_PALETTE"

# --- あ from slot 1 (its character box at x 600, top 480), three clicks on the canvas
e2e_click_px "$chars" $((600 / E2E_TPP + 12)) $((480 / E2E_TPP + 8))
e2e_expect_current 0,0,255 "after あ was picked"
e2e_click_block 0 0
e2e_click_block 4 1
e2e_click_block 8 4

# --- ┼ from the Line Table (Label1 26 at 360, 1920), one click
e2e_design_button 4260 675 # 罫線
lines="$(e2e_wait_window '罫線表')" || e2e_fail "the Line button did not open the Line Table"
e2e_click_px "$lines" $(((360 + 135) / E2E_TPP)) $(((1920 + 135) / E2E_TPP))
e2e_expect_current 0,0,0 "after ┼ was picked"
e2e_click_block 2 3
e2e_alive || e2e_fail "the program ended while drawing"

e2e_screenshot_area palettes "$design" "$chars" "$lines"
# The palettes stand over the design window's right edge: move them aside for the canvas alone.
xdotool windowmove "$lines" 850 0 windowmove "$chars" 940 0
e2e_screenshot_area design-grid "$design"

# --- Save Design file from the File menu, under the name drawn
e2e_keys "$design" alt+f s
dialog="$(e2e_wait_window 'Design file の保存')" || e2e_fail "no design save dialog"
e2e_click_twips "$dialog" $((120 + 1000)) $((3240 + 165)) # the name box
xdotool type --delay 80 'drawn'
e2e_click_twips "$dialog" $((6480 + 600)) $((3240 + 175)) # Save
e2e_wait_written "$prog/ﾃﾞｻﾞｲﾝ/drawn" || e2e_fail "the design was not saved"
e2e_wait_written "$prog/Information/drawn" || e2e_fail "the design's information file was not written"

{
  rec_blue_a; rec_blue_a; empties 8                  # row 0: あ at 0-1
  empties 4; rec_blue_a; rec_blue_a; empties 4       # row 1: あ at 4-5
  empties 10                                         # row 2
  empties 2; rec_black_cross; rec_black_cross; empties 6 # row 3: ┼ at 2-3
  empties 8; rec_blue_a; rec_blue_a                  # row 4: あ at 8-9
} >"$E2E_WORK/expected"
if ! cmp "$E2E_WORK/expected" "$prog/ﾃﾞｻﾞｲﾝ/drawn"; then
  xxd -c 12 "$prog/ﾃﾞｻﾞｲﾝ/drawn" | head -n 50 >&2
  e2e_fail "the saved blocks are not the ones drawn from the palettes"
fi
printf '[Design]\r\nMaxRecord=49\r\nXSize=10\r\nYSize=5\r\nCharFile=%s\r\nRecordCheck=%s\r\n' "$prog/Character/shapes" "$(e2e_record_check "$E2E_WORK/expected")" >"$E2E_WORK/expected-info"
cmp "$E2E_WORK/expected-info" "$prog/Information/drawn" || e2e_fail "the design does not name the table it was drawn with"
echo "e2e palettes: passed"

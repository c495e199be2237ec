#!/usr/bin/env bash
# The keyboard's way through a first design: Enter in the start window, the sizes typed and
# Set pressed with Enter, the table opened with Down and Enter in the table dialog, one block
# drawn with the mouse (a slot of the palette picked with it too: the palette has no keys),
# then Alt+F S, a name typed into the name box that has the focus, and Enter. The record file
# must hold exactly the drawn block.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_need_import

prog="$E2E_PROG_DIR"
# A table of our own, so that the folder holds exactly one, whatever a first start adds.
e2e_put_table t '1=A'

e2e_start_xvfb
e2e_start_program

start="$(e2e_wait_window Tesseram)" || e2e_fail "no start window"
e2e_keys "$start" Return
e2e_design_shown
design="$E2E_DESIGN"
e2e_wait_hidden Tesseram 5 || e2e_fail "Enter did not leave the start window"

# X is in the focus when the window opens; two digits move it on to Y, Enter presses Set.
e2e_keys "$design" 1 2 1 Return
tables="$(e2e_wait_window '文字表を開く|Open Character Table')" || e2e_fail "no table dialog after Set"
e2e_keys "$tables" Down Return
palette="$(e2e_wait_window '文字表|Character')" || e2e_fail "Down and Enter did not open the table"

e2e_click_px "$palette" $((600 / E2E_TPP + 12)) $((480 / E2E_TPP + 8)) # slot 1: A in blue
e2e_click_block 0 0
e2e_expect_block 0 0 0,0,255 "the drawn block"

e2e_keys "$design" alt+f s
saving="$(e2e_wait_window 'Design file の保存|Save Design file')" || e2e_fail "Alt+F S showed no save dialog"
xdotool type --delay 80 'kb'
xdotool key Return
e2e_wait_written "$prog/ﾃﾞｻﾞｲﾝ/kb" || e2e_fail "Enter in the name box saved nothing"
e2e_window_visible 'Design file の保存|Save Design file' || e2e_fail "the save dialog closed without Auto Close"

# 12 x 1 blocks: A in blue (kind 0, one byte, colour 0x00FF0000), then eleven empty blocks.
{
  printf '\x00\x00\x00\x00\x01\x00\x41\x00\x00\xff\x00\x00'
  for _ in $(seq 11); do printf '\x00\x00\x64\x00\x01\x00\x20\xff\xff\xff\x00\x00'; done
} >"$E2E_WORK/expected"
cmp "$E2E_WORK/expected" "$prog/ﾃﾞｻﾞｲﾝ/kb" || e2e_fail "the saved record file is not the drawn design"
[ "$(tr -d '\r' <"$prog/Information/kb" | grep '^CharFile=')" = "CharFile=$prog/Character/t" ] ||
  e2e_fail "the design does not name its table"

# Esc closes the dialog.
e2e_keys "$saving" Escape
e2e_wait_hidden 'Design file の保存|Save Design file' 5 || e2e_fail "Esc did not close the save dialog"
e2e_alive || e2e_fail "the program ended"
echo "e2e keyboard: passed"

#!/usr/bin/env bash
# Text transmission by hand: type a text of half-width and full-width characters into the
# text input window, transmit it, drag the yellow label onto the canvas and let it go; then
# View the Design and save its text from the viewer, and read the bytes of that file.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_need_import

prog="$E2E_PROG_DIR"
e2e_put_table t '1=A'

e2e_start_xvfb
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN" menubar="$E2E_MENUBAR"

# --- Set 10 x 3; the table only so that the dialog is gone
e2e_set_design 10 3 '文字表を開く'
palette="$E2E_PALETTE"

# --- Input (tool button Command4: 615 x 300 twips at (4920, 90) under the menu bar)
xdotool mousemove --window "$design" $(( (4920 + 307) / E2E_TPP )) $((menubar + (90 + 150) / E2E_TPP)) click 1
input="$(e2e_wait_window '入力用テキストの編集')" || e2e_fail "Input opened no text input window"
e2e_click_twips "$input" $((60 + 3800)) $((60 + 300)) # the text box
xdotool type --delay 120 'Aあｱい'
e2e_click_twips "$input" $((120 + 787)) $((750 + 150)) # Transmission

# The label stands at the corner of the visible canvas, one row high and six blocks (59
# pixels) wide. Its corners are read, clear of the centred text.
e2e_expect_pixel "$design" "$(e2e_canvas_x 2)" "$(e2e_canvas_y 2)" 255,255,128 "canvas pixel (2, 2), the label's left end"
e2e_expect_pixel "$design" "$(e2e_canvas_x 56)" "$(e2e_canvas_y 16)" 255,255,128 "canvas pixel (56, 16), the label's right end"
e2e_expect_pixel "$design" "$(e2e_canvas_x 65)" "$(e2e_canvas_y 10)" 255,255,255 "canvas pixel (65, 10), right of the label"

# Drag it by a point inside, 30 pixels right and 20 down: its corner lands in block (3, 1).
grab_x="$(e2e_canvas_x 4)" grab_y="$(e2e_canvas_y 9)"
e2e_drag_px "$design" "$grab_x" "$grab_y" $((grab_x + 30)) $((grab_y + 20))
# A, the pair あ, ｱ and the pair い from (3, 1) on, all light yellow; nothing beside them.
for c in 3 4 5 6 7 8; do e2e_expect_block "$c" 1 255,255,128 "the dropped text"; done
e2e_expect_block 2 1 255,255,255 "left of the dropped text"
e2e_expect_block 9 1 255,255,255 "right of the dropped text"
e2e_expect_block 0 0 255,255,255 "where the label stood"
e2e_expect_block 3 2 255,255,255 "below the dropped text"

# The input window stands over the design window's tool row: Close it (its text has done
# its work once the label is dropped).
e2e_click_twips "$input" $((6840 + 427)) $((750 + 150))
e2e_wait_hidden '入力用テキストの編集' 5 || e2e_fail "Close did not close the text input window"
e2e_screenshot_area transmission-dropped "$design" "$palette"

# --- View (tool button Command5: 615 x 300 twips at (6960, 90)), then save the viewer's text
xdotool mousemove --window "$design" $(( (6960 + 307) / E2E_TPP )) $((menubar + (90 + 150) / E2E_TPP)) click 1
viewer="$(e2e_wait_window 'ﾃｷｽﾄﾌｧｲﾙﾋﾞｭｰﾜｰ')" || e2e_fail "View showed no viewer (was the Design refused?)"
e2e_keys "$viewer" ctrl+s
dialog="$(e2e_wait_window 'テキストファイルの保存')" || e2e_fail "no text save dialog"
e2e_click_twips "$dialog" $((120 + 2600)) $((3000 + 165)) # the name box
xdotool type --delay 80 'sent'
e2e_click_twips "$dialog" $((5760 + 547)) $((3000 + 175)) # Save
e2e_wait_written "$prog/ﾃｷｽﾄ/sent" || e2e_fail "the text was not saved"

# Three lines of ten bytes, each with CR LF, and the CR LF that saving adds: the middle line
# holds three spaces, A, あ (82 A0), ｱ (B1), い (82 A2) and one space.
{
  printf '          \r\n'
  printf '   A\x82\xa0\xb1\x82\xa2 \r\n'
  printf '          \r\n'
  printf '\r\n'
} >"$E2E_WORK/expected-text"
cmp "$E2E_WORK/expected-text" "$prog/ﾃｷｽﾄ/sent" || {
  od -An -c "$prog/ﾃｷｽﾄ/sent" >&2
  e2e_fail "the saved text is not the Design with the dropped text"
}
e2e_alive || e2e_fail "the program ended"
echo "e2e transmission: passed"

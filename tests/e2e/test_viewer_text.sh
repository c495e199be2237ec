#!/usr/bin/env bash
# Draw full- and half-width characters (half-width katakana too) on an 8 x 3 Design, View it,
# and save the text from the Text File Viewer through its text file dialog: the file must hold
# the Design's lines as CP932, each 8 bytes and CR LF, and the CR LF that saving adds. Then a
# text file opened in the viewer shows in each of its three font items.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"

prog="$E2E_PROG_DIR"
mkdir -p "$prog/Character"
# Slots 1 あ, 2 ■, 3 ｱ (one byte, B1), 9 A.
printf '[Char]\r\n1=\x82\xa0\r\n2=\x81\xa1\r\n3=\xb1\r\n9=A\r\n' >"$prog/Character/mixed"

# For the faces at the end: Greek and Cyrillic, ※ and ・, and the signs of the starter tables,
# 30 cells each between two rulers (the open dialog lists the folder as it loads).
mkdir -p "$prog/ﾃｷｽﾄ"
printf '%s\r\n' '123456789012345678901234567890|' 'ΑΒΓΔΕΖΗ абвгдеж |' '※※※※※※※※※※※※※※※|' \
  '・・・・・・・・・・・・・・・|' '´¨°±×÷§¶（´Д｀）    |' '123456789012345678901234567890|' |
  iconv -f UTF-8 -t CP932 >"$prog/ﾃｷｽﾄ/faces" || e2e_fail "iconv wrote no CP932"
e2e_start_xvfb
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN"

e2e_set_design 8 3 '文字表を開く' # one digit stays in X: Y is clicked
chars="$E2E_PALETTE"

# slot SLOT_TOP C R: pick the slot whose character box has that top edge, click block (c, r).
draw() {
  e2e_click_px "$chars" $((600 / E2E_TPP + 12)) $(($1 / E2E_TPP + 8))
  e2e_click_block "$2" "$3"
}
draw 480 0 0  # あ
draw 3480 7 0 # A in the last column
draw 780 5 1  # ■
draw 1380 3 2 # ｱ

e2e_design_button 6960 615 # 表示
viewer="$(e2e_wait_window 'ﾃｷｽﾄﾌｧｲﾙﾋﾞｭｰﾜｰ')" || e2e_fail "View did not show the Text File Viewer"

# The viewer beside the canvas, not over it.
xdotool windowsize "$viewer" 420 300 windowmove "$viewer" 0 0
xdotool windowmove "$design" $((1024 - $(xdotool getwindowgeometry --shell "$design" | sed -n 's/^WIDTH=//p'))) 0
e2e_screenshot_area viewer "$viewer" "$design"

# --- Save from the viewer (Ctrl+S) under a name
e2e_keys "$viewer" ctrl+s
dialog="$(e2e_wait_window 'テキストファイルの保存')" || e2e_fail "Ctrl+S in the viewer opened no save dialog"
xdotool windowmove "$dialog" 0 400 # clear of the palettes
e2e_click_twips "$dialog" $((120 + 1000)) $((3000 + 165)) # the name box
xdotool type --delay 80 'picture'
e2e_click_twips "$dialog" $((5760 + 547)) $((3000 + 175)) # Save
e2e_wait_written "$prog/ﾃｷｽﾄ/picture" || e2e_fail "the text was not saved"

{
  printf '\x82\xa0     A\r\n'
  printf '     \x81\xa1 \r\n'
  printf '   \xb1    \r\n'
  printf '\r\n'
} >"$E2E_WORK/expected"
if ! cmp "$E2E_WORK/expected" "$prog/ﾃｷｽﾄ/picture"; then
  xxd "$prog/ﾃｷｽﾄ/picture" >&2
  e2e_fail "the saved text is not the Design's lines"
fi
e2e_window_visible 'テキストファイルの保存' || e2e_fail "the dialog closed after saving without Auto Close"

# --- The three faces, each keeping the cell grid, on the text written above, opened through
# the viewer's own dialog (docs/viewer-font-*.png with TESS_E2E_SCREENSHOTS=1).
e2e_keys "$viewer" ctrl+o
dialog="$(e2e_wait_window 'テキストファイルを開く')" || e2e_fail "Ctrl+O in the viewer showed no open dialog"
e2e_dclick_px "$dialog" 40 16 # faces, the first name of the list
e2e_keys "$dialog" Escape
e2e_wait_hidden 'テキストファイルを開く' || e2e_fail "Esc did not close the open dialog"
xdotool windowsize "$viewer" 420 250
shots=()
for face in 1:ms-gothic 2:terminal 3:system; do
  e2e_click_px "$viewer" 137 9 # the font menu
  for ((i = 0; i < ${face%%:*}; i++)); do xdotool key Down; done
  xdotool key Return
  e2e_screenshot "$viewer" "viewer-font-${face#*:}"
  shots+=("$(e2e_pixels "$viewer")")
done
[ "$(printf '%s\n' "${shots[@]}" | sort -u | wc -l)" = 3 ] || e2e_fail "the three font items do not show three faces"
echo "e2e viewer text: passed"

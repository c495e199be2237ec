#!/usr/bin/env bash
# A part by hand: draw a full-width あ and two A's, select them as a parts area, save the part
# into a group made on the way, read the part file's records; then load the part, drag its
# preview to another place, double-click it, and read the Design back from a saved design file.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_need_import

prog="$E2E_PROG_DIR"
e2e_put_table t '1=\x82\xa0' '2=A' # slot 1: あ in blue, slot 2: A in navy

hex() { od -An -v -tx1 "$@" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# Record k (from 1) of a part file, without its padding: the 10 bytes before the glyph, the
# glyph and the colour.
part_record() { # file k
  local len
  len=$(od -An -tu2 --endian=little -j $(( ($2 - 1) * 16 + 8 )) -N 2 "$1" | tr -d ' ')
  hex -j $(( ($2 - 1) * 16 )) -N $((10 + len + 4)) "$1"
}

# The 12-byte records of the design file, as stored.
rec_empty() { printf '\x00\x00\x64\x00\x01\x00\x20\xff\xff\xff\x00\x00'; }
rec_blue_full_a() { printf '\x00\x00\xff\xff\x02\x00\x82\xa0\x00\x00\xff\x00'; }
rec_navy_a() { printf '\x00\x00\x00\x00\x01\x00\x41\x00\x00\x80\x00\x00'; }
empties() { for _ in $(seq "$1"); do rec_empty; done; }


e2e_start_xvfb
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN" menubar="$E2E_MENUBAR"

# --- Set 10 x 4 and pick the table
e2e_set_design 10 4 '文字表を開く'
palette="$E2E_PALETTE"
slot_x=$((600 / E2E_TPP + 12))

# --- あ over blocks (1, 0) and (2, 0), A in (3, 0) and (1, 1)
e2e_click_px "$palette" "$slot_x" $((480 / E2E_TPP + 8))
e2e_click_px "$design" "$(e2e_block_x 1)" "$(e2e_block_y 0)"
e2e_click_px "$palette" "$slot_x" $((780 / E2E_TPP + 8))
e2e_click_px "$design" "$(e2e_block_x 3)" "$(e2e_block_y 0)"
e2e_click_px "$design" "$(e2e_block_x 1)" "$(e2e_block_y 1)"
e2e_expect_block 2 0 0,0,255 "the right half of あ"
e2e_expect_block 3 0 0,0,128 "the first A"

# --- Select Parts Area (F6), drag from (1, 0) to (3, 1), Save to file (F7)
e2e_keys "$design" F6
e2e_drag_px "$design" "$(e2e_block_x 1)" "$(e2e_block_y 0)" "$(e2e_block_x 3)" "$(e2e_block_y 1)"
e2e_keys "$design" F7
plist="$(e2e_wait_window 'パーツリストの保存')" || e2e_fail "Save to file did not open the Parts List in save mode"

# --- No group yet: Make Group, name the first slot, Save
e2e_click_twips "$plist" $((5520 + 667)) $((60 + 172))
groups="$(e2e_wait_window 'パーツグループの設定')" || e2e_fail "Make Group opened no group window"
e2e_click_twips "$groups" $((360 + 1800)) $((120 + 165))
xdotool type --delay 80 'shapes'
e2e_click_twips "$groups" $((480 + 487)) $((3840 + 187))
e2e_wait_hidden 'パーツグループの設定' 5 || e2e_fail "the group window stayed open after Save"
[ -d "$prog/ﾊﾟｰﾂﾘｽﾄ/shapes" ] || e2e_fail "no folder for the new group"
printf '[PartsListGroup]\r\n0=shapes\r\n1=\r\n2=\r\n3=\r\n4=\r\n5=\r\n6=\r\n7=\r\n8=\r\n9=\r\n' >"$E2E_WORK/expected-index"
cmp "$E2E_WORK/expected-index" "$prog/ﾊﾟｰﾂﾘｽﾄ/ｸﾞﾙｰﾌﾟﾃﾞｰﾀ" || e2e_fail "the group index is not as expected"

# --- The part's name, Save
e2e_click_twips "$plist" $((60 + 2600)) $((3480 + 165))
xdotool type --delay 80 'piece'
e2e_click_twips "$plist" $((5640 + 547)) $((3480 + 165))
part="$prog/ﾊﾟｰﾂﾘｽﾄ/shapes/piece"
e2e_wait_written "$part" || e2e_fail "the part was not saved"
[ ! -e "$part\$\$\$" ] || e2e_fail "the temporary file was left behind"

# Six records: (1, 0) and (2, 0) the pair あ in blue, (3, 0) and (1, 1) A in navy, (2, 1) and
# (3, 1) empty; each starts with last index 5, width 3, height 2.
size="$(stat -c %s "$part")"
[ "$size" = 96 ] || [ "$size" = 95 ] || e2e_fail "the part file has $size bytes, not six records"
head='05 00 03 00 02 00'
full_a="$head ff ff 02 00 82 a0 00 00 ff 00"
navy_a="$head 00 00 01 00 41 00 00 80 00"
empty="$head 64 00 01 00 20 ff ff ff 00"
k=1
for want in "$full_a" "$full_a" "$navy_a" "$navy_a" "$empty" "$empty"; do
  got="$(part_record "$part" $k)"
  [ "$got" = "$want" ] || e2e_fail "part record $k is [$got], not [$want]"
  k=$((k + 1))
done
e2e_log "part file: six records as drawn"

# --- Load it again: a double-click on its name shows the preview at the canvas's corner,
# which is then dragged 40 pixels right and down.
e2e_dclick_px "$plist" $((60 / E2E_TPP + 20)) $((480 / E2E_TPP + 9))
# The Parts List stands over the lower rows of the canvas; closing it keeps the preview.
e2e_click_twips "$plist" $((5640 + 547)) $((2160 + 187))
e2e_wait_hidden 'パーツリストの保存' 5 || e2e_fail "Close did not close the Parts List"
preview_x=$((60 / E2E_TPP + 5)) preview_y=$((menubar + 480 / E2E_TPP + 10)) # block (0, 0) of the preview
e2e_expect_block 0 0 0,0,255 "the preview's first block"
e2e_expect_block 3 0 0,0,128 "the canvas right of the preview"
e2e_drag_px "$design" "$preview_x" "$preview_y" $((preview_x + 40)) $((preview_y + 40))
e2e_expect_block 0 0 255,255,255 "where the preview stood before the drag"
e2e_expect_block 4 2 0,0,255 "the dragged preview"
e2e_dclick_px "$design" $((preview_x + 40)) $((preview_y + 40))
e2e_screenshot_area parts-placed "$design" "$palette"

# The part landed with its top-left block at (4, 2).
e2e_save_design placed
{
  rec_empty; rec_blue_full_a; rec_blue_full_a; rec_navy_a; empties 6
  rec_empty; rec_navy_a; empties 8
  empties 4; rec_blue_full_a; rec_blue_full_a; rec_navy_a; empties 3
  empties 4; rec_navy_a; empties 5
} >"$E2E_WORK/expected-placed"
cmp "$E2E_WORK/expected-placed" "$prog/ﾃﾞｻﾞｲﾝ/placed" || e2e_fail "the Design after placement is not the drawing with the part at (4, 2)"

# Undo goes back to the Design before the placement: the release of the placing double-click
# took no snapshot.
e2e_keys "$design" ctrl+z
e2e_save_design undone
{
  rec_empty; rec_blue_full_a; rec_blue_full_a; rec_navy_a; empties 6
  rec_empty; rec_navy_a; empties 8
  empties 20
} >"$E2E_WORK/expected-undone"
cmp "$E2E_WORK/expected-undone" "$prog/ﾃﾞｻﾞｲﾝ/undone" || e2e_fail "Undo did not bring back the Design before the placement"

# The placement emptied the character box: a click on the canvas draws nothing.
e2e_click_px "$design" "$(e2e_block_x 9)" "$(e2e_block_y 3)"
sleep 0.5 # what is checked is that nothing is drawn: no sign to wait for
e2e_expect_block 9 3 255,255,255 "a click after the placement"
e2e_alive || e2e_fail "the program ended"
echo "e2e parts: passed"

#!/usr/bin/env bash
# A UTF-8 text picture on the clipboard (xclip) becomes a Design with Paste Text as Design
# (Ctrl+Shift+V); View and a save from the viewer give its lines back as CP932; the exports
# write the same text as UTF-8 and Shift_JIS and the two pictures at their sizes and colours, through Qt's
# file dialog. A second picture then replaces the first after the question, coloured by the open
# Character Table; its HTML export, read back, holds View's text on the block colours. Paste Text
# into Design and a drop at block (3, 2) write the records of that block, which Undo takes back;
# a clipboard holding only a copied file (text/uri-list) imports that file.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
for t in xclip import convert identify iconv; do
  command -v "$t" >/dev/null 2>&1 || { echo "SKIP: no $t (bash scripts/setup.sh installs it)"; exit 0; }
done

prog="$E2E_PROG_DIR"
out="$E2E_WORK/out"
mkdir -p "$prog/Character"
# ～ 1 blue, □ 3 cyan, ★ 5 yellow, ┃ 6 olive (before the Line Table's grey), ● 8 green, ◆ 9 red, ■ 10 maroon
printf '[Char]\r\n1=\x81\x60\r\n3=\x81\xa0\r\n5=\x81\x9a\r\n6=\x84\xab\r\n8=\x81\x9c\r\n9=\x81\x9f\r\n10=\x81\xa1\r\n' \
  >"$prog/Character/house"
mkdir -p "$out" "$E2E_WORK/home"
export HOME="$E2E_WORK/home" # the export dialog starts here

# Ten blocks a line: line-table characters, half-width katakana, ～ (81 60), a space.
printf '┏━━━┓\n┃ｱ～ A ┃\n┗━━━┛\n' >"$E2E_WORK/picture.txt"
iconv -f UTF-8 -t CP932 "$E2E_WORK/picture.txt" | sed 's/$/\r/' >"$E2E_WORK/picture.sjis"
grep -q $'\x81\x60' "$E2E_WORK/picture.sjis" || e2e_fail "iconv did not give ～ as 81 60"

e2e_start_xvfb
xclip -selection clipboard -i "$E2E_WORK/picture.txt" || e2e_fail "xclip could not take the clipboard"
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN"

# --- Paste Text as Design: no Design yet, so no question
e2e_keys "$design" ctrl+shift+v
e2e_expect_block 0 0 0,0,0 "┏ (Line Table black)"
e2e_expect_block 2 0 64,64,64 "━ (Line Table grey)"
e2e_expect_block 2 1 0,0,0 "ｱ (no table: black)"
e2e_expect_block 5 1 255,255,255 "the space"
e2e_expect_block 9 2 0,0,0 "┛"
e2e_window_visible '文字表を開く' && e2e_fail "an import asked for a character table as Set does"

# --- View and save the text from the viewer: the CP932 of the input, and the CR LF saving adds
e2e_design_button 6960 615 # 表示
viewer="$(e2e_wait_window 'ﾃｷｽﾄﾌｧｲﾙﾋﾞｭｰﾜｰ')" || e2e_fail "View did not show the Text File Viewer"
e2e_keys "$viewer" ctrl+s
dialog="$(e2e_wait_window 'テキストファイルの保存')" || e2e_fail "Ctrl+S in the viewer opened no save dialog"
e2e_click_twips "$dialog" $((120 + 1000)) $((3000 + 165)) # the name box
xdotool type --delay 80 'imported'
e2e_click_twips "$dialog" $((5760 + 547)) $((3000 + 175)) # Save
e2e_wait_written "$prog/ﾃｷｽﾄ/imported" || e2e_fail "the viewer did not save the text"
{ cat "$E2E_WORK/picture.sjis"; printf '\r\n'; } >"$E2E_WORK/expected"
cmp "$E2E_WORK/expected" "$prog/ﾃｷｽﾄ/imported" || { xxd "$prog/ﾃｷｽﾄ/imported" >&2; e2e_fail "View did not give the input back"; }
xdotool windowclose "$dialog" 2>/dev/null
xdotool windowclose "$viewer" 2>/dev/null
e2e_wait_hidden 'テキストファイルの保存' || e2e_fail "the text save dialog did not close"
e2e_wait_hidden 'ﾃｷｽﾄﾌｧｲﾙﾋﾞｭｰﾜｰ' || e2e_fail "the viewer did not close"

# export N TITLE NAME: File > Export > the Nth item, and the path typed into Qt's dialog.
export_as() {
  local downs=() i chooser
  for ((i = 1; i < $1; i++)); do downs+=(Down); done
  e2e_keys "$design" alt+f e "${downs[@]}" Return
  chooser="$(e2e_wait_window "$2")" || e2e_fail "File > Export > $2 opened no file dialog"
  e2e_wait_focus "$chooser" # what is typed goes to its name box
  xdotool type --delay 30 "$out/$3"
  xdotool key Return
}

export_as 1 'ﾃｷｽﾄ \(UTF-8\)' picture
e2e_wait_written "$out/picture.txt" || e2e_fail "the UTF-8 export wrote nothing"
cmp "$E2E_WORK/picture.txt" "$out/picture.txt" || { xxd "$out/picture.txt" >&2; e2e_fail "the UTF-8 export is not the input"; }

export_as 2 'ﾃｷｽﾄ \(Shift_JIS\)' picture-sjis
e2e_wait_written "$out/picture-sjis.txt" || e2e_fail "the Shift_JIS export wrote nothing"
cmp "$E2E_WORK/picture.sjis" "$out/picture-sjis.txt" || e2e_fail "the Shift_JIS export is not what View gives"

export_as 4 'ﾌﾞﾛｯｸの画像 \(PNG\)' blocks
e2e_wait_written "$out/blocks.png" || e2e_fail "the block picture was not written"
[ "$(identify -format '%w %h' "$out/blocks.png")" = "101 61" ] || e2e_fail "the block picture is $(identify -format '%w %h' "$out/blocks.png"), not 101 61"
png_rgb() { convert "$1" -crop "1x1+$2+$3" -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:; }
for probe in "25 10 64,64,64 ━" "5 30 64,64,64 ┃" "55 30 255,255,255 space" "25 30 0,0,0 ｱ" "0 0 128,128,128 grid" "100 60 128,128,128 grid"; do
  set -- $probe
  [ "$(png_rgb "$out/blocks.png" "$1" "$2")" = "$3" ] || e2e_fail "block picture at $1,$2 ($4) is $(png_rgb "$out/blocks.png" "$1" "$2")"
done

export_as 3 'ﾃｷｽﾄの画像 \(PNG\)' text
e2e_wait_written "$out/text.png" || e2e_fail "the text picture was not written"
[ "$(identify -format '%w %h' "$out/text.png")" = "80 48" ] || e2e_fail "the text picture is $(identify -format '%w %h' "$out/text.png"), not 80 48"

# The folder of the exports is remembered.
tr -d '\r' <"$prog/TESSERAM.INI" | grep -qx "ExportFolder=$out" || e2e_fail "the export folder was not written"

# --- A second picture replaces the first, coloured by the open table
e2e_design_button 3240 1035 # 文字表: the table file dialog
tables="$(e2e_wait_window '文字表')" || e2e_fail "the 文字表 button opened no table dialog"
e2e_dclick_px "$tables" $((120 / E2E_TPP + 20)) $((240 / E2E_TPP + 9)) # the one table
# The Character Table has the dialog's title: the dialog gone, a window of that title is it.
palette_instead() { ! xdotool search --onlyvisible --name '^文字表$' | grep -qx "$tables" && e2e_window_visible '文字表'; }
e2e_wait_until palette_instead || e2e_fail "the table did not open the Character Table"
for id in $(xdotool search --onlyvisible --name '^文字表$'); do xdotool windowmove "$id" 940 0; done
{
  printf '          ★                \n'
  printf '        ◆◆◆        ●●  \n'
  printf '      ◆◆◆◆◆    ●●●●\n'
  printf '    ◆◆◆◆◆◆◆  ●●●●\n'
  printf '    ■■■■■■■    ┃┃  \n'
  printf '    ■■□□□■■    ┃┃  \n'
  printf '    ■■□□□■■    ┃┃  \n'
  printf '～～～～～～～～～～～～～～\n'
} >"$E2E_WORK/house.txt"
xclip -selection clipboard -i "$E2E_WORK/house.txt" || e2e_fail "xclip could not take the clipboard"
e2e_keys "$design" ctrl+shift+v
e2e_expect_block 10 0 255,255,0 "★ (slot 5)"
e2e_expect_block 4 4 128,0,0 "■ (slot 10)"
e2e_expect_block 22 4 128,128,0 "┃ (slot 6, not the Line Table's grey)"
e2e_expect_block 0 7 0,0,255 "～ (slot 1)"
e2e_expect_block 0 0 255,255,255 "a space"
# The first picture was as it was imported: nothing unsaved, so nothing was asked.
[ "$(xdotool search --onlyvisible --name '^デザイン$' | wc -l)" -le 1 ] || e2e_fail "pasting over an unchanged Design asked"
export_as 4 'ﾌﾞﾛｯｸの画像 \(PNG\)' house-blocks
e2e_wait_written "$out/house-blocks.png" || e2e_fail "the second block picture was not written"
[ "$(identify -format '%w %h' "$out/house-blocks.png")" = "281 161" ] || e2e_fail "the second block picture has the wrong size"
[ "$(png_rgb "$out/house-blocks.png" 105 10)" = 255,255,0 ] || e2e_fail "★ is not yellow in the block picture"
export_as 3 'ﾃｷｽﾄの画像 \(PNG\)' house-text
e2e_wait_written "$out/house-text.png" || e2e_fail "the second text picture was not written"

# The canvas beside its exported pictures, for the README.
e2e_wait_steady "$design" || e2e_log "the design window was still changing for screenshot import-export"
import -window "$design" "$E2E_WORK/canvas.png" || e2e_fail "no screenshot of the design window"
convert "$E2E_WORK/canvas.png" \( "$out/house-blocks.png" -bordercolor white -border 20 \) \
  \( "$out/house-text.png" -bordercolor white -border 20 \) -background white -gravity center +append \
  "$E2E_SHOTS/import-export.png" || e2e_fail "screenshot import-export"
[ "${TESS_E2E_SCREENSHOTS:-}" = 1 ] && cp "$E2E_SHOTS/import-export.png" "$E2E_SRC/docs/import-export.png"
# --- The HTML export, read back: its text is View's, its spans carry the block colours
export_as 2 'ﾃｷｽﾄ \(Shift_JIS\)' house-view
e2e_wait_written "$out/house-view.txt" || e2e_fail "the Shift_JIS export of the house was not written"
export_as 6 'HTML \(色とﾃｷｽﾄ\)' house-page
e2e_wait_written "$out/house-page.html" || e2e_fail "the HTML export was not written"
sed -n '/<pre>/,/<\/pre>/p' "$out/house-page.html" | sed '1s/.*<pre>//; $s/<\/pre>.*//' |
  sed 's/<[^>]*>//g; s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&amp;/\&/g' >"$E2E_WORK/page-text"
iconv -f CP932 -t UTF-8 "$out/house-view.txt" | tr -d '\r' >"$E2E_WORK/view-text"
cmp "$E2E_WORK/view-text" "$E2E_WORK/page-text" || { diff "$E2E_WORK/view-text" "$E2E_WORK/page-text" >&2; e2e_fail "the HTML page's text is not View's"; }
grep -q '<span style="background-color: #ffff00">★</span>' "$out/house-page.html" || e2e_fail "★ is not on yellow in the HTML page"
grep -q '<span style="background-color: #800000">■■■■■■■</span>' "$out/house-page.html" || e2e_fail "the maroon run is not one span"
grep -q 'IPAGothic' "$out/house-page.html" || e2e_fail "the HTML page names no Japanese fixed-pitch font"

# --- Paste Text into Design, then a drop at block (3, 2): the records of that block say so
record() { # file column row: the 12-byte record of block (column, row) of the 28-wide house, in hex
  od -An -tx1 -j $(( ($3 * 28 + $2) * 12 )) -N 12 "$1" | tr -d ' \n'
}
printf '★' | xclip -selection clipboard -i || e2e_fail "xclip could not take the clipboard"
e2e_keys "$design" ctrl+alt+v
e2e_drag_px "$design" "$(e2e_block_x 0)" "$(e2e_block_y 0)" "$(e2e_block_x 3)" "$(e2e_block_y 2)"
e2e_expect_block 3 2 255,255,0 "the pasted ★ (slot 5)"
e2e_expect_block 4 2 255,255,0 "the pasted ★'s second block"
e2e_save_design pasted
star=0000ffff0200819affff0000
[ "$(record "$prog/ﾃﾞｻﾞｲﾝ/pasted" 3 2)" = "$star" ] || e2e_fail "block (3, 2) holds $(record "$prog/ﾃﾞｻﾞｲﾝ/pasted" 3 2), not the pasted ★"
[ "$(record "$prog/ﾃﾞｻﾞｲﾝ/pasted" 4 2)" = "$star" ] || e2e_fail "block (4, 2) is not the ★'s second block"
[ "$(record "$prog/ﾃﾞｻﾞｲﾝ/pasted" 2 2)" = 00006400010020ffffff0000 ] || e2e_fail "the paste reached block (2, 2)"
e2e_keys "$design" ctrl+z
e2e_expect_block 3 2 255,255,255 "block (3, 2) after Undo"

# --- A clipboard that holds only a copied file (text/uri-list) imports the file
printf 'file://%s\r\n' "$E2E_WORK/picture.txt" | xclip -selection clipboard -t text/uri-list -i ||
  e2e_fail "xclip could not take the clipboard"
e2e_keys "$design" ctrl+shift+v
# Undo left the Design unlike its saved file: the design window asks (the box carries its title).
box="$(e2e_wait_box 'デザイン' "$design")" || e2e_fail "pasting a copied file over unsaved work asked nothing"
e2e_keys "$box" Return
e2e_expect_block 2 0 64,64,64 "━ of the copied file"
e2e_expect_block 9 2 0,0,0 "┛ of the copied file"

echo "e2e text exchange: passed"

#!/usr/bin/env bash
# Switch to English from the menu, close the design window, say Bye, and start again in the
# same folder: the design window and the windows opened after it must come up in English.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"

prog="$E2E_PROG_DIR"
ini="$prog/TESSERAM.INI"
e2e_put_table letters '1=\x82\xa0' '9=A'
setting() { tr -d '\r' <"$ini" | awk -v s="[$1]" -v k="$2" '$0==s{on=1;next} /^\[/{on=0} on && index($0,k"=")==1{print substr($0,length(k)+2)}'; }

e2e_start_xvfb

# --- 1. Japanese at first; Option > Language > English; close; Bye
e2e_start_program
e2e_open_design 'デザイン'
e2e_keys "$E2E_DESIGN" alt+o l e
e2e_wait_window Design 5 >/dev/null || e2e_fail "the caption did not turn English"
e2e_keys "$E2E_DESIGN" alt+f w
e2e_answer 'Design Window を閉じる' Return || e2e_fail "closing the design window asked nothing"
e2e_wait_hidden Design 10 || e2e_fail "Yes did not close the design window"
start="$(e2e_wait_window Tesseram 10)" || e2e_fail "the start window did not come back"
e2e_click_twips "$start" $((4800 + 495)) $((3240 + 240)) # "  Bye  "
e2e_answer 'Good bye!' Return || e2e_fail "no exit question"
status="$(e2e_wait_exit 10)" || e2e_fail "the program did not end after Yes"
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"
[ "$(setting Language Mode)" = English ] || e2e_fail "the settings file does not hold [Language] Mode=English"

# --- 2. the same folder again
e2e_start_program
e2e_open_design 'デザイン|Design'
[ "$(xdotool getwindowname "$E2E_DESIGN")" = Design ] ||
  e2e_fail "the design window opened as \"$(xdotool getwindowname "$E2E_DESIGN")\", not Design"
[ "$(setting Language Mode)" = English ] || e2e_fail "opening in English did not keep the setting"

# A window opened from the English design window takes the language too.
e2e_keys "$E2E_DESIGN" alt+f v
viewer="$(e2e_wait_window 'Text File Viewer|ﾃｷｽﾄﾌｧｲﾙﾋﾞｭｰﾜｰ')" || e2e_fail "File > Text File Viewer showed nothing"
[ "$(xdotool getwindowname "$viewer")" = 'Text File Viewer' ] || e2e_fail "the viewer opened in Japanese"
e2e_keys "$viewer" alt+f w
e2e_wait_hidden 'Text File Viewer' 5 || e2e_fail "the viewer's Close this Window did not close it"

# Set asks for the table in English, and the Character Table opens in English.
e2e_set_design 24 6 'Open Character Table' # not 文字表を開く
chars="$E2E_PALETTE"
[ "$(xdotool getwindowname "$chars")" = Character ] || e2e_fail "the Character Table opened in Japanese"

# A few blocks, so that the picture shows a Design.
e2e_click_px "$chars" $((600 / E2E_TPP + 12)) $((480 / E2E_TPP + 8)) # あ
for c in 2 6 10; do e2e_click_block "$c" 1; done
e2e_click_px "$chars" $((600 / E2E_TPP + 12)) $((3480 / E2E_TPP + 8)) # A
for c in 3 7 11; do e2e_click_block "$c" 3; done
e2e_screenshot_area design-english "$E2E_DESIGN" "$chars"

# With a Design the English View and Parts buttons are enabled, and share their access keys
# with the View and Parts menus: the keys still open the menus.
e2e_keys "$E2E_DESIGN" alt+v i
e2e_wait_window 'Edit Text for Input' >/dev/null || e2e_fail "Alt+V I did not open the text input window"
e2e_keys "$E2E_DESIGN" alt+p Return
e2e_wait_window 'Open Parts List' >/dev/null || e2e_fail "Alt+P Enter did not open the Parts List"
e2e_alive || e2e_fail "the program ended"
echo "e2e language: passed"

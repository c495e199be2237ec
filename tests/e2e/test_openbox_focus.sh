#!/usr/bin/env bash
# Under a real window manager (openbox), after a message box the window that showed it is the
# active one again, so that typing goes on where it was: the table dialog's Save with no name,
# the group window's Save with box 1 empty, No to the text dialog's overwrite question, the end
# of Replace All, and a refused transmission. Each box is answered from the keyboard; where the
# typing after it has a visible effect, that is checked too.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_require_openbox
e2e_need_import

prog="$E2E_PROG_DIR"
e2e_put_table t '1=A' '2=B'
E2E_WM=openbox e2e_start_xvfb
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN"
e2e_set_design 10 3
palette="$E2E_PALETTE"

# answered WINDOW TITLE KEY WHAT: the message box titled TITLE that WINDOW showed is answered
# with KEY; then WINDOW must be active again.
answered() {
  local win="$1" box
  box="$(e2e_wait_box "$2" "$win")" || e2e_fail "$4: no message box \"$2\""
  e2e_wait_until e2e_is_active "$box" || e2e_fail "$4: the message box was not active"
  xdotool key "$3"
  e2e_wait_until e2e_gone "$box" || e2e_fail "$4: $3 did not answer the message box"
  e2e_wait_until e2e_is_active "$win" ||
    e2e_fail "$4: after the message box $(e2e_active) ($(xdotool getwindowname "$(e2e_active)" 2>/dev/null)) is active, not $win ($(xdotool getwindowname "$win"))"
  e2e_log "$4: active again after the message box"
}

# --- The table dialog in save mode (the Character Table's 保 存), Save with no name
e2e_activate "$palette"
e2e_click_twips "$palette" $((120 + 287)) $((5950 + 150))
tables="$(e2e_wait_window '文字表の保存')" || e2e_fail "the Character Table's 保 存 showed no save dialog"
e2e_wait_until e2e_is_active "$tables" || e2e_fail "the table save dialog did not become active"
xdotool key alt+s
answered "$tables" 'Character Table のファイル保存' Return "the table dialog's Save with no name"
xdotool type --delay 80 'kept' # into the name box, which has the focus back
xdotool key alt+s
e2e_wait_written "$prog/Character/kept" || e2e_fail "the name typed after the message did not reach the name box"
xdotool windowclose "$tables"
e2e_wait_until e2e_gone "$tables" || e2e_fail "the table save dialog did not close"

# --- The group window from the Parts List (F5, 設 定), Save with box 1 empty
e2e_activate "$design"
xdotool key F5
plist="$(e2e_wait_window 'パーツリストを開く')" || e2e_fail "F5 showed no Parts List"
e2e_activate "$plist"
xdotool key alt+p
groups="$(e2e_wait_window 'パーツグループの設定')" || e2e_fail "設 定 showed no group window"
e2e_wait_until e2e_is_active "$groups" || e2e_fail "the group window did not become active"
xdotool key alt+s
answered "$groups" 'ﾊﾟｰﾂﾘｽﾄｸﾞﾙｰﾌﾟのファイル保存' Return "the group window's Save with box 1 empty"
xdotool type --delay 80 'grp' # into box 1
xdotool key alt+s
has_group() { [ -d "$prog/ﾊﾟｰﾂﾘｽﾄ/grp" ]; }
e2e_wait_until has_group || e2e_fail "the group name typed after the message did not reach box 1"
xdotool windowclose "$plist"
e2e_wait_until e2e_gone "$plist" || e2e_fail "the Parts List did not close"

# --- The text dialog: a name saved once, saved again, and No to the overwrite question
e2e_activate "$design"
xdotool key alt+f v
viewer="$(e2e_wait_window 'ﾃｷｽﾄﾌｧｲﾙﾋﾞｭｰﾜｰ')" || e2e_fail "File > Text File Viewer showed no viewer"
e2e_activate "$viewer"
xdotool type --delay 80 'abab'
xdotool key ctrl+s
texts="$(e2e_wait_window 'テキストファイルの保存')" || e2e_fail "Ctrl+S in the viewer showed no text save dialog"
e2e_wait_until e2e_is_active "$texts" || e2e_fail "the text save dialog did not become active"
xdotool type --delay 80 't1'
xdotool key alt+s
e2e_wait_written "$prog/ﾃｷｽﾄ/t1" || e2e_fail "the text dialog did not save t1"
xdotool key alt+s
answered "$texts" 'ファイル保存' Escape "No to the text dialog's overwrite question"
xdotool key ctrl+a
xdotool type --delay 80 't2'
xdotool key alt+s
e2e_wait_written "$prog/ﾃｷｽﾄ/t2" || e2e_fail "the name typed after No did not reach the name box"
xdotool windowclose "$texts"
e2e_wait_until e2e_gone "$texts" || e2e_fail "the text save dialog did not close"

# --- Replace All in the viewer's replace dialog, and its end message
e2e_activate "$viewer"
xdotool key ctrl+r
replace="$(e2e_wait_window '文字列の置換')" || e2e_fail "Ctrl+R in the viewer showed no replace dialog"
e2e_wait_until e2e_is_active "$replace" || e2e_fail "the replace dialog did not become active"
xdotool key alt+n
xdotool type --delay 80 'a'
xdotool key alt+p
xdotool type --delay 80 'x'
xdotool key alt+a
answered "$replace" '文字列の置換' Return "the end of Replace All"
xdotool windowclose "$replace"
e2e_wait_until e2e_gone "$replace" || e2e_fail "the replace dialog did not close"
xdotool windowclose "$viewer"
e2e_wait_until e2e_gone "$viewer" || e2e_fail "the viewer did not close"

# --- The text input window (入力): Transmission with no text is refused
e2e_activate "$design"
e2e_design_button 4920 615
input="$(e2e_wait_window '入力用テキストの編集')" || e2e_fail "the 入力 button showed no text input window"
e2e_activate "$input" # shown and raised, not activated: it stands beside the design window
xdotool key alt+t
answered "$input" '文字列の転送' Return "a refused transmission"
xdotool type --delay 80 'AB' # into the text box
xdotool key alt+t
e2e_expect_pixel "$design" "$(e2e_canvas_x 2)" "$(e2e_canvas_y 2)" 255,255,128 \
  "the canvas corner after the text typed after the message was transmitted (the label)"

e2e_alive || e2e_fail "the program ended"
echo "e2e openbox focus: passed"

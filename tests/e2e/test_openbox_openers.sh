#!/usr/bin/env bash
# Under a real window manager (openbox) every palette and the text input window can be
# minimised, and they are off the task bar: their opener must bring them back. Each is minimised
# with the window manager's own command, then its opener used; the window must be shown again,
# not hidden (no _NET_WM_STATE_HIDDEN) and active.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_require_openbox
e2e_need_import

e2e_put_table t '1=A' '2=B'
E2E_WM=openbox e2e_start_xvfb
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN"
e2e_set_design 10 3
palette="$E2E_PALETTE"

# back WINDOW WHAT OPENER...: minimises the window, runs the opener, and checks it came back.
back() {
  local win="$1" what="$2"
  shift 2
  # As a user would: minimised once it stands on the screen, painted.
  e2e_wait_steady "$win" || e2e_fail "$what kept changing"
  e2e_minimise "$win" "$what"
  # The window manager hands the activation on; a click meant for the opener while the program
  # still takes that in can be lost on a busy machine.
  other_active() { [ -n "$(e2e_active)" ] && ! e2e_is_active "$win"; }
  e2e_wait_until other_active || e2e_fail "no window took the activation from $what"
  "$@"
  e2e_wait_until e2e_restored "$win" ||
    e2e_fail "$what stayed minimised after its opener: state [$(e2e_wm_states "$win")]"
  e2e_wait_until e2e_is_active "$win" ||
    e2e_fail "$what came back but $(e2e_active) ($(xdotool getwindowname "$(e2e_active)" 2>/dev/null)) is active"
  e2e_log "$what: back after its opener"
}

# activated WINDOW: activates it and waits until it has painted what that changes.
activated() { e2e_activate "$1" && e2e_wait_steady "$1"; }
menu_char_table() { activated "$design" && xdotool key alt+v c; }
button() { activated "$design" && e2e_design_button "$1" "$2"; }

# --- The Character Table: the menu's 文字表 (Open Character Table)
back "$palette" "the Character Table" menu_char_table

# --- The table dialog that the 文字表 button shows (its title is the palette's)
button 3240 1035
dialog="$(e2e_wait_box '文字表' "$palette")" || e2e_fail "the 文字表 button showed no table dialog"
back "$dialog" "the table dialog" button 3240 1035
xdotool windowclose "$dialog"
e2e_wait_until e2e_gone "$dialog" || e2e_fail "the table dialog did not close"

# --- The Line Table: the 罫線 button
button 4260 675
lines="$(e2e_wait_window '罫線表')" || e2e_fail "the 罫線 button showed no Line Table"
back "$lines" "the Line Table" button 4260 675

# --- The text input window: the 入力 button
button 4920 615
input="$(e2e_wait_window '入力用テキストの編集')" || e2e_fail "the 入力 button showed no text input window"
back "$input" "the text input window" button 4920 615

# --- Regist Character: a double-click on a slot of the Character Table, its swatch and its box
slot() { activated "$palette" && e2e_dclick_px "$palette" "$1" $((480 / E2E_TPP + 8)); }
slot $((600 / E2E_TPP + 12))
regist="$(e2e_wait_window '文字の登録')" || e2e_fail "a double-click on a slot showed no Regist Character"
back "$regist" "Regist Character (the slot's box)" slot $((600 / E2E_TPP + 12))
back "$regist" "Regist Character (the slot's swatch)" slot $((120 / E2E_TPP + 10))

e2e_alive || e2e_fail "the program ended"
echo "e2e openbox openers: passed"

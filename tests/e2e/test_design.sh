#!/usr/bin/env bash
# The design window by hand: switch to English and Auto Close from the menus (both written to
# the settings file), Set a 10 x 3 Design, draw a Shift run of a full-width character, copy it
# and paste it two rows down, undo the paste, and answer the close question No, then Yes.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
command -v import >/dev/null 2>&1 || { echo "SKIP: no import (ImageMagick) to read the canvas"; exit 0; }

prog="$E2E_PROG_DIR"
ini="$prog/TESSERAM.INI"
e2e_put_table t '1=\x82\xa0' # slot 1: あ, drawn blue

setting() { tr -d '\r' <"$ini" | awk -v s="[$1]" -v k="$2" '$0==s{on=1;next} /^\[/{on=0} on && index($0,k"=")==1{print substr($0,length(k)+2)}'; }

e2e_start_xvfb
e2e_start_program
e2e_open_design 'デザイン'
design="$E2E_DESIGN"
[ "$(setting Language Mode)" = Japanese ] || e2e_fail "opening did not write the language"

# --- Option > Language > English, then Auto Close with F9
e2e_keys "$design" alt+o l e
e2e_wait_window Design 5 >/dev/null || e2e_fail "the window caption did not turn English"
[ "$(setting Language Mode)" = English ] || e2e_fail "the language switch was not written"
e2e_keys "$design" F9
auto_close_on() { [ "$(setting AutoClose Mode)" = YES ]; }
e2e_wait_until auto_close_on || e2e_fail "F9 did not write Auto Close"

# --- Set 10 x 3, pick あ from the table
e2e_set_design 10 3 'Open Character Table'
palette="$E2E_PALETTE"
e2e_click_px "$palette" $((600 / E2E_TPP + 12)) $((480 / E2E_TPP + 8))
e2e_expect_current 0,0,255 "after あ was picked"

# --- Shift run from block 1 to block 4 of row 0: two whole pairs, no repair message
e2e_drag_px "$design" "$(e2e_block_x 1)" "$(e2e_block_y 0)" "$(e2e_block_x 4)" "$(e2e_block_y 0)" shift
for c in 1 2 3 4; do e2e_expect_block "$c" 0 0,0,255 "the Shift run"; done
# The run is drawn once the release has been handled, and a repair would have asked first.
e2e_window_visible '横連続Draw' && e2e_fail "an even run was repaired"
e2e_expect_block 0 0 255,255,255 "left of the run"
e2e_expect_block 5 0 255,255,255 "right of the run"
e2e_expect_block 1 1 255,255,255 "below the run"
e2e_screenshot "$design" design-shift-run

# --- Copy the run, paste it two rows down
e2e_keys "$design" ctrl+c
e2e_drag_px "$design" $(( $(e2e_block_x 1) - 3 )) $(( $(e2e_block_y 0) - 8 )) $(( $(e2e_block_x 4) + 2 )) $(( $(e2e_block_y 0) + 5 ))
e2e_keys "$design" ctrl+v
e2e_drag_px "$design" $(( $(e2e_block_x 1) - 1 )) $(( $(e2e_block_y 0) - 6 )) $(( $(e2e_block_x 1) - 1 )) $(( $(e2e_block_y 2) - 6 ))
e2e_screenshot "$design" design-paste
for c in 1 2 3 4; do e2e_expect_block "$c" 2 0,0,255 "the paste"; done
e2e_expect_block 5 2 255,255,255 "right of the paste"
e2e_expect_block 1 0 0,0,255 "the copied run"

# --- Undo takes the paste back, and only the paste
e2e_keys "$design" ctrl+z
e2e_expect_block 1 2 255,255,255 "after Undo"
e2e_expect_block 1 0 0,0,255 "the run after Undo"

# --- The close question: No keeps the window, Yes hands back to the start window
e2e_keys "$design" alt+f w
e2e_answer 'Design Window を閉じる' Escape || e2e_fail "no close question"
e2e_wait_hidden 'Design Window を閉じる' || e2e_fail "Esc did not answer the close question"
e2e_window_visible Design || e2e_fail "No closed the design window"
e2e_expect_block 1 0 0,0,255 "the Design after No"
e2e_keys "$design" alt+f w
e2e_answer 'Design Window を閉じる' Return || e2e_fail "no close question the second time"
e2e_wait_hidden Design 10 || e2e_fail "Yes did not close the design window"
e2e_wait_window Tesseram 10 >/dev/null || e2e_fail "the start window did not come back"
e2e_window_visible 'Character' && e2e_fail "the Character Table stayed open"
echo "e2e design: passed"

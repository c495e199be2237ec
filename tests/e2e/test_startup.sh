#!/usr/bin/env bash
# Start, open the design window from the start window's picture, close it, say Bye.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_start_xvfb
e2e_start_program

start="$(e2e_wait_window Tesseram)" || e2e_fail "no start window"
e2e_screenshot "$start" start-window
# The window class is what the desktop entry's StartupWMClass names: docks match the two by it.
class="$(sed -n 's/^StartupWMClass=//p' "$E2E_SRC/packaging/tesseram.desktop")"
xprop -id "$start" WM_CLASS | grep -q "\"$class\"\$" || e2e_fail "WM_CLASS is not $class: $(xprop -id "$start" WM_CLASS)"

# The start picture: 1920 x 1560 twips at (680, 2160).
e2e_click_twips "$start" $((680 + 960)) $((2160 + 780))
design="$(e2e_wait_window 'デザイン|Design')" || e2e_fail "no design window after the picture was clicked"
e2e_wait_hidden Tesseram 5 || e2e_fail "the start window is still shown while the design window is open"
e2e_screenshot "$design" design-window

# Close this Window from the File menu, in either language; then its question, if it asks.
e2e_keys "$design" alt+f w
if e2e_answer 'Design Window を閉じる' Return 5; then
  e2e_log "answered the design window's question"
fi
e2e_wait_hidden 'デザイン|Design' 10 || e2e_fail "the design window did not close"
start="$(e2e_wait_window Tesseram 10)" || e2e_fail "the start window did not come back"

# F1 in the start window opens the help viewer at its contents; it may stay open to the end.
e2e_keys "$start" F1
help="$(e2e_wait_window 'Tesseram ヘルプ.*' 10)" || e2e_fail "F1 opened no help viewer"
e2e_screenshot "$help" help-viewer

# "  Bye  ": 990 x 480 twips at (4800, 3240); then Yes.
xdotool windowraise "$start"
e2e_click_twips "$start" $((4800 + 495)) $((3240 + 240))
e2e_answer 'Good bye!' Return || e2e_fail "no exit question"
status="$(e2e_wait_exit 10)" || e2e_fail "the program did not end after Yes"
[ "$status" = 0 ] || e2e_fail "the program ended with status $status"

for f in 'ﾊﾟｰﾂﾘｽﾄ' 'ﾃﾞｻﾞｲﾝ' 'ﾃｷｽﾄ' Character Information; do
  [ -d "$E2E_PROG_DIR/$f" ] || e2e_fail "no data folder $f"
done
echo "e2e startup: passed"

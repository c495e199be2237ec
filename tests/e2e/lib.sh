#!/usr/bin/env bash
# Helpers for end-to-end runs of the real program in a throw-away program folder under Xvfb.
# A script sources this file, calls e2e_init "$1" "$2" and then drives the program.

# Window names, file names and typed text are UTF-8 whatever locale the caller has.
export LC_ALL=C.UTF-8

E2E_TPP=15          # twips per pixel at the 96 DPI the X server is started with
E2E_TIMEOUT=${E2E_TIMEOUT:-20}

e2e_log() { echo "e2e: $*" >&2; }
e2e_fail() {
  e2e_log "FAIL: $*"
  [ -n "${E2E_WORK:-}" ] && [ -f "$E2E_WORK/program.log" ] && sed 's/^/  program: /' "$E2E_WORK/program.log" >&2
  exit 1
}

# Exit 0 with a message when the X tools are missing (scripts/setup.sh installs them).
e2e_require_tools() {
  local t missing=()
  for t in Xvfb xdotool; do
    command -v "$t" >/dev/null 2>&1 || missing+=("$t")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: ${missing[*]} not installed (bash scripts/setup.sh installs them)"
    exit 0
  fi
}

e2e_cleanup() {
  [ -n "${E2E_PID:-}" ] && kill "$E2E_PID" 2>/dev/null
  [ -n "${E2E_WM_PID:-}" ] && kill "$E2E_WM_PID" 2>/dev/null
  [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  [ -n "${E2E_WORK:-}" ] && rm -rf "$E2E_WORK"
}

# Fails the run when ImageMagick's import, which reads the canvas's pixels, is missing.
e2e_need_import() {
  command -v import >/dev/null 2>&1 || e2e_fail "no import (ImageMagick) to read the canvas: bash scripts/setup.sh installs it"
}

# Writes a character table NAME into the throw-away Character folder; the rest of the
# arguments are its lines after [Char], in CP932 (printf escapes allowed).
e2e_put_table() {
  local name="$1" body="[Char]\r\n" line
  shift
  for line in "$@"; do body="$body$line\r\n"; done
  mkdir -p "$E2E_PROG_DIR/Character"
  printf "$body" >"$E2E_PROG_DIR/Character/$name"
}

# e2e_init PROGRAM SOURCE_FOLDER: copies the program and its help document into a new folder.
e2e_init() {
  E2E_PROGRAM_BUILT="$1"
  E2E_SRC="$2"
  [ -x "$E2E_PROGRAM_BUILT" ] || e2e_fail "no program at $E2E_PROGRAM_BUILT"
  e2e_require_tools
  E2E_WORK="$(mktemp -d "${TMPDIR:-/tmp}/tesseram-e2e.XXXXXX")"
  trap e2e_cleanup EXIT
  E2E_PROG_DIR="$E2E_WORK/program"
  mkdir -p "$E2E_PROG_DIR"
  cp "$E2E_PROGRAM_BUILT" "$E2E_PROG_DIR/tesseram"
  cp "$E2E_SRC/help/TESSERAM.HLP" "$E2E_PROG_DIR/TESSERAM.HLP"
  # Screenshots always go to the build folder; into docs/ only when asked for.
  E2E_SHOTS="$(cd "$(dirname "$E2E_PROGRAM_BUILT")/.." && pwd)/e2e-screenshots"
  mkdir -p "$E2E_SHOTS"
}

# e2e_start_xvfb [WIDTHxHEIGHT]: starts Xvfb on a free display (it picks the number itself) and
# exports DISPLAY. The screen is E2E_SCREEN (1024x768 by default) unless given; with
# E2E_WM=openbox a window manager runs on it too.
e2e_start_xvfb() {
  local fifo="$E2E_WORK/display" n
  E2E_SCREEN="${1:-${E2E_SCREEN:-1024x768}}"
  [[ "$E2E_SCREEN" =~ ^[0-9]+x[0-9]+$ ]] || e2e_fail "screen size $E2E_SCREEN is not WIDTHxHEIGHT"
  mkfifo "$fifo"
  # -noreset: the server would otherwise reset when a script's program ends, its last client, and a
  # program started again at that moment can find no display.
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -dpi 96 -nolisten tcp -noreset 3>"$fifo" >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  read -r -t 10 n <"$fifo" || e2e_fail "Xvfb did not start"
  export DISPLAY=":$n"
  e2e_log "Xvfb on $DISPLAY, $E2E_SCREEN"
  case "${E2E_WM:-}" in
  '') ;;
  openbox) e2e_start_openbox ;;
  *) e2e_fail "no window manager $E2E_WM known here (openbox is)" ;;
  esac
}

# Exit 0 with a message when openbox is missing (scripts/setup.sh installs it).
e2e_require_openbox() {
  command -v openbox >/dev/null 2>&1 || { echo "SKIP: openbox not installed (bash scripts/setup.sh installs it)"; exit 0; }
  local t
  for t in xprop xwininfo; do
    command -v "$t" >/dev/null 2>&1 || { echo "SKIP: $t not installed (bash scripts/setup.sh installs it)"; exit 0; }
  done
}

# The window manager's own window once it manages the screen: the EWMH check window that the
# root names and that names itself.
e2e_wm_ready() {
  local id
  id="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')"
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$id"
}

# Starts openbox on the display with its stock settings (none of the user's) and waits until it
# manages windows.
e2e_start_openbox() {
  e2e_require_openbox
  mkdir -p "$E2E_WORK/wm"
  XDG_CONFIG_HOME="$E2E_WORK/wm" XDG_CACHE_HOME="$E2E_WORK/wm" XDG_DATA_HOME="$E2E_WORK/wm" \
    openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  e2e_wait_until e2e_wm_ready || { cat "$E2E_WORK/openbox.log" >&2; e2e_fail "openbox did not take the screen"; }
  e2e_log "openbox manages $DISPLAY"
}

e2e_start_program() {
  unset QT_QPA_PLATFORM
  (cd "$E2E_PROG_DIR" && exec ./tesseram >"$E2E_WORK/program.log" 2>&1) &
  E2E_PID=$!
}

# e2e_wait_window NAME [TIMEOUT]: prints the id of the visible window whose title is exactly
# NAME; 1 after the timeout.
e2e_wait_window() { E2E_TIMEOUT="${2:-$E2E_TIMEOUT}" e2e_wait_box "$1"; }

# e2e_wait_box TITLE ID...: the same for a window titled TITLE that is none of the given ones
# (a message box may carry its dialog's title).
e2e_wait_box() {
  local title="$1" id other skip end=$((SECONDS + E2E_TIMEOUT))
  shift
  while [ $SECONDS -le $end ]; do
    for id in $(xdotool search --onlyvisible --name "^(${title})\$" 2>/dev/null); do
      skip=
      for other in "$@"; do [ "$id" = "$other" ] && skip=1; done
      [ -z "$skip" ] && echo "$id" && return 0
    done
    e2e_alive || e2e_fail "the program ended while waiting for \"$title\""
    sleep 0.2
  done
  return 1
}

# True while a visible window titled exactly NAME exists.
e2e_window_visible() { [ -n "$(xdotool search --onlyvisible --name "^($1)\$" 2>/dev/null)" ]; }

# Waits until no visible window is titled NAME.
e2e_wait_hidden() {
  local end=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while [ $SECONDS -le $end ]; do
    e2e_window_visible "$1" || return 0
    sleep 0.2
  done
  return 1
}

e2e_alive() { kill -0 "$E2E_PID" 2>/dev/null; }

# Input needs no pauses between its steps: the X server handles a move of the pointer, a
# press and a change of the focus in the order they are sent, and the program gets their
# events in that order, after those of every window it showed before. What a script waits for
# is what it sees: a window, a file, a pixel.

# e2e_click_twips WINDOW X Y [BUTTON]: a click at a place in the window's client area, in twips.
e2e_click_twips() {
  local win="$1" x=$(( ($2 + E2E_TPP / 2) / E2E_TPP )) y=$(( ($3 + E2E_TPP / 2) / E2E_TPP ))
  xdotool mousemove --window "$win" "$x" "$y" click "${4:-1}"
}

# True while WINDOW has the keyboard focus.
e2e_has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# e2e_wait_focus WINDOW: waits until the window has the keyboard focus (a dialog takes it when
# it opens); fails after the timeout.
e2e_wait_focus() { e2e_wait_until e2e_has_focus "$1" || e2e_fail "window $1 did not get the keyboard focus"; }

# e2e_focus WINDOW: gives the window the keyboard focus and waits until it has it.
e2e_focus() {
  local end=$((SECONDS + E2E_TIMEOUT))
  until e2e_has_focus "$1"; do
    [ $SECONDS -ge $end ] && e2e_fail "window $1 did not take the keyboard focus"
    xdotool windowfocus "$1" 2>/dev/null
    sleep 0.1
  done
}

# e2e_keys WINDOW KEY...: gives the window the keyboard focus and presses the keys.
e2e_keys() {
  local win="$1"
  shift
  e2e_focus "$win"
  xdotool key --delay 150 "$@"
}

# e2e_answer TITLE KEY [TIMEOUT]: answers the message box titled TITLE; 1 when none came.
e2e_answer() {
  local box
  box="$(e2e_wait_window "$1" "${3:-$E2E_TIMEOUT}")" || return 1
  e2e_keys "$box" "$2"
}

# The pixels a window shows now, as one line (empty when the window cannot be read).
e2e_pixels() { import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

# e2e_wait_steady WINDOW...: waits until each window shows the same pixels twice in a row (it
# has finished painting); 1 when one still changed at the timeout.
e2e_wait_steady() {
  local w before now end=$((SECONDS + E2E_TIMEOUT))
  for w in "$@"; do
    before=""
    while :; do
      now="$(e2e_pixels "$w")"
      [ -n "$before" ] && [ "$now" = "$before" ] && break
      [ $SECONDS -ge $end ] && return 1
      before="$now"
      sleep 0.1
    done
  done
}

# e2e_screenshot WINDOW NAME: into the build folder, and into docs/ when TESS_E2E_SCREENSHOTS=1.
e2e_screenshot() {
  command -v import >/dev/null 2>&1 || { e2e_log "no import, no screenshot"; return 0; }
  e2e_wait_steady "$1" || e2e_log "window $1 was still changing for screenshot $2"
  import -window "$1" "$E2E_SHOTS/$2.png" || e2e_fail "screenshot $2"
  if [ "${TESS_E2E_SCREENSHOTS:-}" = 1 ]; then
    cp "$E2E_SHOTS/$2.png" "$E2E_SRC/docs/$2.png"
  fi
  e2e_log "screenshot $E2E_SHOTS/$2.png"
}

# Waits for the program to end; prints its exit status.
e2e_wait_exit() {
  local end=$((SECONDS + ${1:-$E2E_TIMEOUT}))
  while [ $SECONDS -le $end ]; do
    if ! e2e_alive; then
      wait "$E2E_PID"
      echo $?
      E2E_PID=
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# e2e_click_px / e2e_dclick_px WINDOW X Y: a click or a double-click at a pixel of the window.
e2e_click_px() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
e2e_dclick_px() { xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 80 1; }

# e2e_wait_file PATH [TIMEOUT]: waits until the file exists; 1 when it did not come.
e2e_wait_file() {
  local end=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while [ $SECONDS -le $end ]; do
    [ -f "$1" ] && return 0
    sleep 0.2
  done
  return 1
}

# e2e_record_check FILE: the RecordCheck value a design's information file gives for its
# record file FILE: the length, a comma and the CRC-32 in upper-case hex (gzip's trailer
# holds the same CRC, little-endian).
e2e_record_check() {
  printf '%d,%08X' "$(stat -c %s "$1")" "0x$(gzip -c "$1" | tail -c 8 | head -c 4 | od -An -tx4 | tr -d ' ')"
}

# e2e_open_design [TITLE]: from the start window's picture to the design window. Sets
# E2E_DESIGN (its id) and E2E_MENUBAR (the menu bar's height: before a Design the window has
# its designed client height, 5400 twips, under the menu bar).
e2e_open_design() {
  local start
  start="$(e2e_wait_window Tesseram)" || e2e_fail "no start window"
  e2e_click_twips "$start" $((680 + 960)) $((2160 + 780))
  e2e_design_shown "${1:-}"
}

# e2e_design_shown [TITLE]: waits for the design window however it was opened; sets E2E_DESIGN
# and E2E_MENUBAR as e2e_open_design does.
e2e_design_shown() {
  local HEIGHT
  E2E_DESIGN="$(e2e_wait_window "${1:-デザイン|Design}")" || e2e_fail "no design window (${1:-either language})"
  # Its size is final once it has been painted.
  e2e_wait_steady "$E2E_DESIGN" || e2e_fail "the design window kept changing"
  eval "$(xdotool getwindowgeometry --shell "$E2E_DESIGN")"
  E2E_MENUBAR=$((HEIGHT - 5400 / E2E_TPP))
  [ "$E2E_MENUBAR" -ge 0 ] && [ "$E2E_MENUBAR" -lt 60 ] || e2e_fail "unexpected design window height $HEIGHT"
}

# e2e_click_block C R: a click on canvas block (c, r) of the design window. The canvas frame
# stands at (60, 480) twips under the menu bar; a block is 10 x 20 pixels.
e2e_click_block() {
  e2e_click_px "$E2E_DESIGN" $((60 / E2E_TPP + $1 * 10 + 5)) $((E2E_MENUBAR + 480 / E2E_TPP + $2 * 20 + 10))
}

# e2e_save_design NAME: File > Save Design file under NAME in the design file dialog, which is
# then closed; fails unless the record file is written.
e2e_save_design() {
  local dialog
  e2e_keys "$E2E_DESIGN" alt+f s
  dialog="$(e2e_wait_window 'Design file の保存')" || e2e_fail "no design save dialog"
  e2e_click_twips "$dialog" $((120 + 1000)) $((3240 + 165)) # the name box
  xdotool key ctrl+a
  xdotool type --delay 80 "$1"
  e2e_click_twips "$dialog" $((6480 + 600)) $((3240 + 175)) # Save
  e2e_wait_written "$E2E_PROG_DIR/ﾃﾞｻﾞｲﾝ/$1" || e2e_fail "the design $1 was not saved"
  e2e_keys "$dialog" Escape
  e2e_wait_hidden 'Design file の保存' 5 || e2e_fail "the design save dialog stayed open"
}

# e2e_design_button X W: a click on the design window's tool button at X twips, W twips wide.
e2e_design_button() {
  e2e_click_px "$E2E_DESIGN" $(( ($1 + $2 / 2) / E2E_TPP )) $((E2E_MENUBAR + (90 + 150) / E2E_TPP))
}

# e2e_screenshot_area NAME WINDOW...: the smallest part of the screen that holds every window
# given, so that windows standing over or beside one another are caught together.
e2e_screenshot_area() {
  command -v import >/dev/null 2>&1 || { e2e_log "no import, no screenshot"; return 0; }
  local name="$1" w x0=100000 y0=100000 x1=0 y1=0 X Y WIDTH HEIGHT
  shift
  for w in "$@"; do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$X" -lt "$x0" ] && x0=$X
    [ "$Y" -lt "$y0" ] && y0=$Y
    [ $((X + WIDTH)) -gt "$x1" ] && x1=$((X + WIDTH))
    [ $((Y + HEIGHT)) -gt "$y1" ] && y1=$((Y + HEIGHT))
  done
  e2e_wait_steady "$@" || e2e_log "a window was still changing for screenshot $name"
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage "$E2E_SHOTS/$name.png" ||
    e2e_fail "screenshot $name"
  if [ "${TESS_E2E_SCREENSHOTS:-}" = 1 ]; then
    cp "$E2E_SHOTS/$name.png" "$E2E_SRC/docs/$name.png"
  fi
  e2e_log "screenshot $E2E_SHOTS/$name.png"
}

# --- the canvas under the pointer and on the screen (after e2e_open_design)

# e2e_canvas_x X, e2e_canvas_y Y: a canvas pixel in design window coordinates; the canvas frame
# stands at (60, 480) twips under the menu bar.
e2e_canvas_x() { echo $((60 / E2E_TPP + $1)); }
e2e_canvas_y() { echo $((E2E_MENUBAR + 480 / E2E_TPP + $1)); }
# e2e_block_x C, e2e_block_y R: the middle of a block (10 x 20 pixels, or E2E_BLOCK_W wide and
# twice as high when a script zooms the canvas).
e2e_block_x() { e2e_canvas_x $(($1 * ${E2E_BLOCK_W:-10} + ${E2E_BLOCK_W:-10} / 2)); }
e2e_block_y() { e2e_canvas_y $(($1 * 2 * ${E2E_BLOCK_W:-10} + ${E2E_BLOCK_W:-10})); }

# e2e_rgb WINDOW X Y: the colour of one pixel of a window as "r,g,b".
e2e_rgb() {
  import -window "$1" "$E2E_WORK/pixel.png" 2>/dev/null || e2e_fail "cannot read window $1"
  convert "$E2E_WORK/pixel.png" -crop "1x1+$2+$3" -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

# e2e_expect_pixel WINDOW X Y COLOUR WHAT: fails unless the pixel shows COLOUR within 3 s (a
# repaint may lag on a busy machine).
e2e_expect_pixel() {
  local got end=$((SECONDS + 3))
  while :; do
    got="$(e2e_rgb "$1" "$2" "$3")"
    [ "$got" = "$4" ] && return 0
    [ $SECONDS -ge $end ] && e2e_fail "$5 is $got, not $4"
    sleep 0.2
  done
}

# e2e_expect_block C R COLOUR WHAT: the same for the middle of a block of the design window.
e2e_expect_block() { e2e_expect_pixel "$E2E_DESIGN" "$(e2e_block_x "$1")" "$(e2e_block_y "$2")" "$3" "block ($1, $2), $4"; }

# e2e_expect_current COLOUR WHAT: the design window's colour box (Label1: 315 x 300 twips at
# (2415, 90) under the menu bar) shows COLOUR, the current colour.
e2e_expect_current() {
  e2e_expect_pixel "$E2E_DESIGN" $(( (2415 + 315 / 2) / E2E_TPP )) $((E2E_MENUBAR + (90 + 150) / E2E_TPP)) "$1" \
    "the current colour $2"
}

# e2e_drag_px WINDOW X1 Y1 X2 Y2 [KEY]: the left button from one pixel of the window to another,
# with KEY (shift, ctrl) held when given.
e2e_drag_px() {
  local key="${6:-}"
  xdotool mousemove --window "$1" "$2" "$3"
  [ -n "$key" ] && xdotool keydown "$key"
  xdotool mousedown 1 mousemove --window "$1" $(( ($2 + $4) / 2 )) $(( ($3 + $5) / 2 )) \
    mousemove --window "$1" "$4" "$5" mouseup 1
  [ -n "$key" ] && xdotool keyup "$key"
  return 0
}

# e2e_wait_until COMMAND...: runs the command (a function of the script, say) until it
# succeeds; 1 when it still fails after the timeout.
e2e_wait_until() {
  local end=$((SECONDS + E2E_TIMEOUT))
  while :; do
    "$@" && return 0
    [ $SECONDS -ge $end ] && return 1
    sleep 0.2
  done
}

# e2e_wait_written PATH: waits until the file exists and its size stays put; 1 when it did not.
e2e_wait_written() {
  local size=-1 now end=$((SECONDS + E2E_TIMEOUT))
  while [ $SECONDS -le $end ]; do
    if [ -f "$1" ]; then
      now="$(stat -c %s "$1")"
      [ "$now" = "$size" ] && return 0
      size="$now"
    fi
    sleep 0.2
  done
  return 1
}

# e2e_set_design X Y [DIALOG_TITLE]: on a design window without a Design yet, X and Y typed into
# the size boxes and Set pressed with Enter, then the first table of the dialog that Set shows
# opened with a double-click. Sets E2E_PALETTE (the Character Table's id).
e2e_set_design() {
  local tables
  e2e_focus "$E2E_DESIGN"
  e2e_click_px "$E2E_DESIGN" $((630 / E2E_TPP + 10)) $((E2E_MENUBAR + 90 / E2E_TPP + 10)) # X
  xdotool type --delay 80 "$1"
  # Two digits move the focus on to Y by themselves.
  [ ${#1} -lt 2 ] && e2e_click_px "$E2E_DESIGN" $(((1320 + 175) / E2E_TPP)) $((E2E_MENUBAR + (90 + 150) / E2E_TPP))
  xdotool type --delay 80 "$2"
  xdotool key Return
  tables="$(e2e_wait_window "${3:-文字表を開く|Open Character Table}")" || e2e_fail "Set $1 x $2 showed no table dialog"
  e2e_dclick_px "$tables" $((120 / E2E_TPP + 20)) $((240 / E2E_TPP + 9))
  e2e_wait_until e2e_gone "$tables" || e2e_fail "a double-click on the first table did not close the table dialog"
  E2E_PALETTE="$(e2e_wait_window '文字表|Character')" || e2e_fail "the table did not open the Character Table"
}

# True once the window with this id is no longer shown.
e2e_gone() { ! xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$1"; }

# --- under a window manager (E2E_WM=openbox)

# The window the window manager calls active, and a way to ask it to activate one.
e2e_active() { xdotool getactivewindow 2>/dev/null; }
e2e_is_active() { [ "$(e2e_active)" = "$1" ]; }
e2e_activate() {
  xdotool windowactivate "$1" 2>/dev/null
  e2e_wait_until e2e_is_active "$1" || e2e_fail "window $1 ($(xdotool getwindowname "$1")) could not be activated"
}

# e2e_wm_states WINDOW: its _NET_WM_STATE atoms, one line; e2e_mapped WINDOW: true while it is
# shown on the screen (viewable).
e2e_wm_states() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE(ATOM) = //p'; }
e2e_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
e2e_minimised() { [[ "$(e2e_wm_states "$1")" == *_NET_WM_STATE_HIDDEN* ]] && ! e2e_mapped "$1"; }
e2e_restored() { [[ "$(e2e_wm_states "$1")" != *_NET_WM_STATE_HIDDEN* ]] && e2e_mapped "$1"; }

# e2e_minimise WINDOW WHAT: the window manager's minimise, and a wait until it took effect.
e2e_minimise() {
  xdotool windowminimize "$1"
  e2e_wait_until e2e_minimised "$1" || e2e_fail "$2 did not minimise: state [$(e2e_wm_states "$1")]"
}

#!/usr/bin/env bash
# Recovery of unsaved work: the real program is killed (SIGKILL) 20 times at random moments
# after a stroke and started again. Each time the copy it left must be one whole state of
# the Design (never a mix of two), the state after the stroke once the stroke is more than
# RECENT seconds old, and Yes restores it. A second copy running beside the first is never
# offered the first one's live copy; after a normal close nothing is offered.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_init "$1" "$2"
e2e_need_import

ROUNDS=20
RECENT=1.2    # a copy is written about a second after the last change
KILL_MAX=16   # tenths of a second: the longest wait between a stroke and the kill
SEED=${TESS_E2E_SEED:-$RANDOM}
RANDOM=$SEED
e2e_log "seed $SEED"

prog="$E2E_PROG_DIR"
rec="$prog/.recovery"
printf '[Language]\r\nMode=English\r\n' >"$prog/TESSERAM.INI"
e2e_put_table t '1=A'
e2e_start_xvfb

# The one copy in the recovery folder: sets ID, or fails.
the_copy() {
  local infos=("$rec"/copy-*.info)
  [ -f "${infos[0]}" ] || return 1
  [ ${#infos[@]} -eq 1 ] || e2e_fail "${#infos[@]} copies where one was kept"
  ID="$(basename "${infos[0]}" .info)"
}

# The record bytes of the copy as opening would take them: the record file when the
# information file names it, else the pending file of a save cut short that it names; 1 when
# there is none such (two states mixed, or a copy being written).
whole_copy() {
  local want f
  want="$(tr -d '\r' <"$rec/$ID.info" 2>/dev/null | sed -n 's/^RecordCheck=//p')"
  [ -n "$want" ] || return 1
  for f in "$rec/$ID.design" "$rec"/.$ID.design.*; do
    [ -f "$f" ] || continue
    if [ "$(e2e_record_check "$f")" = "$want" ]; then
      cat "$f"
      return 0
    fi
  done
  return 1
}
# The same once the program has stopped: then anything else is a fault.
copy_records() { whole_copy || e2e_fail "round $round: the copy's two files do not belong together"; }
# True once the copy is whole and holds the Design after n strokes.
copy_holds() { the_copy && cmp -s <(whole_copy) <(state "$1"); }

# The records of the Design after n strokes: blocks 0 .. n-1 of the 20 x 3 Design hold A.
state() {
  local i
  for ((i = 0; i < 60; i++)); do
    if [ "$i" -lt "$1" ]; then cat "$E2E_WORK/full.rec"; else cat "$E2E_WORK/empty.rec"; fi
  done
}

# A stroke: A on block n (row n / 20). The palette must hold the table.
stroke() {
  local palette
  palette="$(e2e_wait_window 'Character')" || e2e_fail "no Character Table to draw with"
  e2e_click_px "$palette" $((600 / E2E_TPP + 12)) $((480 / E2E_TPP + 8))
  e2e_expect_current 0,0,255 "after A was picked"
  e2e_click_block $(($1 % 20)) $(($1 / 20))
}

# Answers the recovery question; 1 when none came within the wait.
answer_recovery() { e2e_answer 'Restore Design' "$1" "${2:-$E2E_TIMEOUT}"; }

# --- round 0: a new 20 x 3 Design, one stroke, and the record bytes of a block learnt
e2e_start_program
e2e_open_design Design
e2e_set_design 20 3 'Open Character Table'
stroke 0
whole() { the_copy && whole_copy >/dev/null; }
e2e_wait_until whole || e2e_fail "no whole recovery copy after a stroke"
records="$(copy_records | od -An -v -tx1 | tr -d ' \n')"
[ ${#records} -eq $((60 * 24)) ] || e2e_fail "the copy holds ${#records} hex digits, not 60 records"
bytes() { printf '%b' "$(printf '%s' "$1" | sed 's/../\\x&/g')"; }
bytes "${records:0:24}" >"$E2E_WORK/full.rec"
bytes "${records:24:24}" >"$E2E_WORK/empty.rec"
cmp -s <(copy_records) <(state 1) || e2e_fail "the first copy is not the Design after one stroke"

# --- the rounds: a stroke, a kill at a random moment, a start, the copy checked and restored
strokes=1
round=0
for ((round = 1; round <= ROUNDS; round++)); do
  stroke "$strokes"
  strokes=$((strokes + 1))
  wait_tenths=$((RANDOM % (KILL_MAX + 1)))
  sleep "$((wait_tenths / 10)).$((wait_tenths % 10))"
  held=
  if [ "$round" -eq $((ROUNDS / 2)) ]; then
    # A second copy of the program beside the first once the first one's copy holds the
    # stroke: that copy is live.
    e2e_wait_until copy_holds "$strokes" || e2e_fail "round $round: the copy did not take the stroke"
    held=1
    first=$E2E_PID
    e2e_start_program
    sleep 2 # what is checked is that no offer comes: no sign to wait for
    e2e_window_visible 'Restore Design' && e2e_fail "a second running copy was offered the first one's copy"
    kill -9 "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null
    E2E_PID=$first
  fi
  kill -9 "$E2E_PID"
  wait "$E2E_PID" 2>/dev/null
  E2E_PID=
  the_copy || e2e_fail "round $round: no copy left after the kill"
  if cmp -s <(copy_records) <(state "$strokes"); then
    got=new
  elif cmp -s <(copy_records) <(state "$((strokes - 1))"); then
    got=old
    [ -z "$held" ] || e2e_fail "round $round: the copy that held the stroke lost it"
    [ "$wait_tenths" -lt "${RECENT/./}" ] ||
      e2e_fail "round $round: killed $wait_tenths tenths after the stroke, the copy lacks it"
  else
    e2e_fail "round $round: the copy is neither the Design before the stroke nor after it"
  fi
  e2e_log "round $round: killed $wait_tenths tenths of a second after the stroke, copy $got"
  [ "$got" = old ] && strokes=$((strokes - 1))

  e2e_start_program
  answer_recovery Return || e2e_fail "round $round: the copy was not offered"
  # Laid out for its Design: the menu bar is as high as in round 0.
  E2E_DESIGN="$(e2e_wait_window Design)" || e2e_fail "round $round: no design window after Yes"
  e2e_wait_steady "$E2E_DESIGN" || e2e_fail "round $round: the design window kept changing"
done

# --- a normal close: the copy goes, and the next start offers nothing
e2e_keys "$E2E_DESIGN" alt+f w
e2e_answer 'Design Window を閉じる' Return || e2e_fail "no close question"
e2e_wait_hidden Design 10 || e2e_fail "Yes did not close the design window"
the_copy && e2e_fail "the copy stayed after the design window was closed with Yes"
start="$(e2e_wait_window Tesseram)" || e2e_fail "no start window after the close"
e2e_click_twips "$start" $((4800 + 495)) $((3240 + 240))
e2e_answer 'Good bye!' Return || e2e_fail "no exit question"
[ "$(e2e_wait_exit 10)" = 0 ] || e2e_fail "the program did not end"
e2e_start_program
e2e_wait_window Tesseram >/dev/null || e2e_fail "no start window"
answer_recovery Escape 2 && e2e_fail "a copy was offered after a normal close"
echo "e2e recovery: passed ($ROUNDS rounds, seed $SEED)"

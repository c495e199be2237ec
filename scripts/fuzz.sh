#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a chosen time.
#   scripts/fuzz.sh [seconds per target] [target names...]
# Each target runs with the longest input that fits its format (max_len_of below).
# TESS_FUZZ_PARALLEL targets run at once (default 1); TESS_FUZZ_DIR is the build folder
# (default build-fuzz). Each target's corpus grows in <build>/corpus/<target>, starting from
# fuzz/seeds/<name>; its log is <build>/logs/<target>.log and a crash is kept as
# <build>/crash-<target>-<hash>. The exit status is 1 when any target found a crash.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
shift || true
fuzzdir="${TESS_FUZZ_DIR:-$root/build-fuzz}"
parallel="${TESS_FUZZ_PARALLEL:-1}"

bash "$root/scripts/build.sh" "$fuzzdir" -DTESS_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

targets=()
if [ $# -gt 0 ]; then
  for n in "$@"; do targets+=("$fuzzdir/fuzz/fuzz_${n#fuzz_}"); done
else
  for f in "$fuzzdir"/fuzz/fuzz_*; do
    [ -f "$f" ] && [ -x "$f" ] && targets+=("$f")
  done
fi
mkdir -p "$fuzzdir/logs"

# The longest input of each target: the largest file its reader takes, or for a format
# without a cap the longest input that means anything to it.
max_len_of() {
  case "${1#fuzz_}" in
    design|design_text) echo 262144 ;;   # information file + the records of a 99 x 99 Design
    part) echo 524288 ;;                 # 32,768 records of 16 bytes: the 16-bit last index
    profile|char_table|group_index) echo 65536 ;;
    help|viewer_text|text_import) echo 1048576 ;;
    numbers) echo 256 ;;                 # a setting's value, as UTF-16
    cp932) echo 65536 ;;
    *) echo 65536 ;;
  esac
}

run_one() {
  local f="$1" name corpus seeds
  name="$(basename "$f")"
  corpus="$fuzzdir/corpus/$name"
  seeds="$root/fuzz/seeds/${name#fuzz_}"
  mkdir -p "$corpus"
  if [ -d "$seeds" ]; then cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true; fi
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$f" -max_total_time="$seconds" -max_len="$(max_len_of "$name")" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fuzzdir/crash-$name-" "$corpus" >"$fuzzdir/logs/$name.log" 2>&1
}

report() {
  local name="$1" status="$2" log="$fuzzdir/logs/$1.log" runs
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if [ "$status" -eq 0 ]; then
    echo "-- $name: ${runs:-?} runs in ${seconds}s, no crash"
  else
    echo "-- $name: FAILED (exit $status) after ${runs:-?} runs; log $log"
    grep -E "broken property|ERROR|SUMMARY|Test unit written" "$log" | head -n 10 || true
  fi
}

failed=0
declare -A pids=()
finish_one() { # waits for any running target and reports it
  local pid status=0
  wait -n -p pid || status=$?
  report "${pids[$pid]}" "$status"
  [ "$status" -eq 0 ] || failed=1
  unset "pids[$pid]"
}
for f in "${targets[@]}"; do
  [ -x "$f" ] || { echo "no fuzz target $f" >&2; exit 2; }
  while [ "${#pids[@]}" -ge "$parallel" ]; do finish_one; done
  run_one "$f" &
  pids[$!]="$(basename "$f")"
done
while [ "${#pids[@]}" -gt 0 ]; do finish_one; done
exit "$failed"

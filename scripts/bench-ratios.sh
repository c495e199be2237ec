#!/usr/bin/env bash
# Runs the benchmarks of bench/goals.txt from a build folder and prints each goal's ratio to
# its floor, measured in the same run, and the start-up ratios. It reports; it does not fail
# on a ratio (a shared or small machine moves them), only when a benchmark cannot run.
#   scripts/bench-ratios.sh BUILD_DIR      (TESS_BENCH_QUICK=1: three short repetitions each)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-release}"
goals="$root/bench/goals.txt"
if [ -n "${TESS_BENCH_QUICK:-}" ]; then
  runs=(--benchmark_min_time=0.05 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
else
  runs=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
fi
type="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")"
flags="$(sed -n "s/^CMAKE_CXX_FLAGS_${type^^}:STRING=//p" "$build/CMakeCache.txt")"
echo "build type: ${type:-none} (${flags}); medians of ${runs[*]}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# A benchmark's real time in ns from a JSON result: the median when there are repetitions.
time_of() { # file name
  awk -v want="$2" -v med="$2_median" '
    function ns(t, u) { return u == "ns" ? t : u == "us" ? t * 1e3 : u == "ms" ? t * 1e6 : t * 1e9 }
    /"name":/ { n = $0; sub(/.*"name": *"/, "", n); sub(/".*/, "", n) }
    /"real_time":/ { t = $0; sub(/.*: */, "", t); sub(/,.*/, "", t) }
    /"time_unit":/ { u = $0; sub(/.*: *"/, "", u); sub(/".*/, "", u)
      if (n == med) m = ns(t, u); else if (n == want && s == "") s = ns(t, u) }
    END { if (m != "") print m; else if (s != "") print s }' "$1"
}

for program in $(grep -v '^#' "$goals" | cut -d'|' -f1 | sort -u); do
  names="$(grep -v '^#' "$goals" | awk -F'|' -v p="$program" '$1 == p { print $2; print $3 }' | sort -u)"
  filter="^($(echo "$names" | paste -sd'|'))\$"
  out="$tmp/$program.json"
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/bench/$program" --benchmark_filter="$filter" \
    --benchmark_format=json "${runs[@]}" >"$out" 2>"$tmp/$program.err" \
    || { echo "-- $program failed:"; tail -n 20 "$tmp/$program.err"; exit 1; }
  if grep -q '"error_occurred": true' "$out"; then
    echo "-- $program reported an error:"; grep -A1 '"error_occurred": true' "$out"; exit 1
  fi
  grep -v '^#' "$goals" | awk -F'|' -v p="$program" '$1 == p' | while IFS='|' read -r _ goal floor most what; do
    g="$(time_of "$out" "$goal")"; f="$(time_of "$out" "$floor")"
    if [ -z "$g" ] || [ -z "$f" ]; then echo "-- $program: no figure for $goal or $floor"; exit 1; fi
    awk -v g="$g" -v f="$f" -v most="$most" -v what="$what" 'BEGIN {
      r = g / f; printf "%-80s %6.2f x  (goal <= %s x: %s; %.4g ms / %.4g ms)\n", what, r, most,
        r <= most ? "met" : "NOT met", g / 1e6, f / 1e6 }'
  done
done

echo "start-up against a bare Qt window (goals: <= 1.15 x the window with one label, memory <= 1.2 x the bare window)"
if [ -n "${TESS_BENCH_QUICK:-}" ]; then quick=(--benchmark_min_time=0.001); else quick=(); fi
"$build/bench/bench_startup" "${quick[@]}" 2>/dev/null | sed -n '/^medians/,$p'

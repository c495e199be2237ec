#!/usr/bin/env bash
# What CI runs besides the test command: the installed files and the .deb checked, the whole
# suite under the sanitizers, and every fuzz target for a short, bounded time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"

echo "== desktop entry, AppStream metadata and the .deb"
bash "$root/scripts/check-package.sh"

echo "== tests with address and undefined-behaviour sanitizers"
TESS_BUILD_DIR="$root/build-asan" \
TESS_CMAKE_ARGS="-DTESS_SANITIZE=ON -DTESS_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug" \
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  bash "$root/scripts/test.sh"

echo "== tests that need a user without root's rights"
bash "$root/scripts/unprivileged-tests.sh" "$root/build-asan"

echo "== fuzzing"
TESS_FUZZ_DIR="$root/build-fuzz" bash "$root/scripts/fuzz.sh" "${TESS_FUZZ_SECONDS:-15}"

echo "== benchmarks from a Release build (-O2, as Debian builds), one short repetition each: one that crashes or reports an error fails CI"
benchdir="$root/build-release"
bash "$root/scripts/build.sh" "$benchdir" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DTESS_TESTS=OFF ${TESS_CMAKE_ARGS:-}
for b in "$benchdir"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name="$(basename "$b")"
  log="$benchdir/$name.ci.log"
  if ! QT_QPA_PLATFORM=offscreen TESS_BENCH_QUICK=1 "$b" --benchmark_min_time=0.001 --benchmark_repetitions=1 >"$log" 2>&1 \
      || grep -q "ERROR OCCURRED" "$log"; then
    echo "-- $name failed:"; tail -n 20 "$log"; exit 1
  fi
  echo "-- $name ok"
done

echo "== each goal's ratio to its floor, same run (short runs on a small machine: a guide, not a verdict)"
TESS_BENCH_QUICK=1 bash "$root/scripts/bench-ratios.sh" "$benchdir"

#!/usr/bin/env bash
# Configures and builds into build/ (or $1 with extra CMake arguments after it); everything,
# or only the target named by TESS_BUILD_TARGET.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
shift || true
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$dir" --parallel "${TESS_JOBS:-$(nproc)}" ${TESS_BUILD_TARGET:+--target "$TESS_BUILD_TARGET"}

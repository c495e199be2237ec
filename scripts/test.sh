#!/usr/bin/env bash
# Installs what is missing, builds Tesseram and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "${TESS_BUILD_DIR:-$root/build}" ${TESS_CMAKE_ARGS:-}
cd "${TESS_BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "${TESS_JOBS:-$(nproc)}" --timeout 600

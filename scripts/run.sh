#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
TESS_BUILD_TARGET=tesseram bash "$root/scripts/build.sh"
exec "$root/build/app/tesseram"

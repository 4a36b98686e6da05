#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exit status is the result.
set -euo pipefail
cd "$(dirname "$0")"
PRESET="${1:-default}"
./tools/install-deps.sh
cmake --preset "$PRESET" >/dev/null
cmake --build --preset "$PRESET"
ctest --preset "$PRESET" -j "$(nproc)"

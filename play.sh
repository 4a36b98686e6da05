#!/usr/bin/env bash
# Installs what is missing, builds, then plays: a window when a display exists,
# otherwise the headless demo. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target splashrun
BIN=build/default/splashrun
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$BIN" "$@"
else
    echo "No display found: the bot plays three levels headless."
    exec "$BIN" --headless --autoplay --levels 3 --log-level warning "$@"
fi

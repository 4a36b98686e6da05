#!/usr/bin/env bash
# Installs every Debian package the game needs to build, test and play.
# Idempotent: prints nothing and touches nothing when all of them are present.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config git
    libsdl2-dev libsdl2-mixer-dev libgl-dev libepoxy-dev libgl1-mesa-dri
    libbullet-dev libglm-dev nlohmann-json3-dev libsqlite3-dev
    libspdlog-dev libfmt-dev libimgui-dev libstb-dev fonts-dejavu-core
    libcli11-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth libtweeny-dev
    libcurl4-openssl-dev zlib1g-dev libcpp-httplib-dev
    clickhouse-server clickhouse-client python3-pandas python3-matplotlib
    clang libclang-rt-14-dev lld strace sqlite3
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Installs what the build needs (when missing) and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(qt6-base-dev qt6-serialport-dev libxlsxwriter-dev libgtest-dev libbenchmark-dev
          cmake ninja-build g++ lld pkg-config python3 fonts-dejavu-core socat unzip poppler-utils
          fonts-liberation qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

echo "== build (${SECONDS}s) =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake --build build --parallel "$(nproc)"

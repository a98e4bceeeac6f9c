#!/usr/bin/env bash
# Installs what the build needs (when missing) and builds into build/.
#   scripts/setup.sh [target...]   builds the given targets, or everything without any.
#   scripts/setup.sh --packages    only installs.
# build/ holds the program and the speed programs of bench/ (the tests build into their
# own tree, see test.sh). It is configured only when it has no configuration yet; later,
# ninja itself re-runs cmake when a CMake file changed. A new configuration compiles with
# g++ (clang++'s code runs the ALGORITM interpreter and the full scan 10-20 % slower), in
# BUILD_TYPE (default Release: -O2, no debug information, which nothing here reads);
# TOLMAR_CXX_FLAGS replaces the Release flags, CXX another compiler. Warnings do not stop
# this build (another compiler version may warn where the test tree's clang++ does not);
# the test command fails on them.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(qt6-base-dev qt6-serialport-dev libxlsxwriter-dev libgtest-dev libbenchmark-dev
          cmake ninja-build g++ clang libclang-rt-14-dev lld pkg-config python3 fonts-dejavu-core socat unzip poppler-utils
          fonts-liberation qt6-translations-l10n)
# One query for all of them, matched without a process per package: each costs a good
# part of a second on a busy machine.
declare -A installed=()
while read -r p status; do
  [ "$status" = "install ok installed" ] && installed[$p]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "${1:-}" = "--packages" ]; then
  exit 0
fi

if [ ! -f build/CMakeCache.txt ] || [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
        -DCMAKE_CXX_COMPILER="${CXX:-g++}" \
        -DCMAKE_CXX_FLAGS_RELEASE="${TOLMAR_CXX_FLAGS:--O2 -DNDEBUG}" \
        -DTOLMAR_WERROR=OFF
fi
# ninja itself (build/ is always a Ninja tree here): cmake --build only adds a process.
ninja -C build -j "$(nproc)" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then builds the
# tests that need no window with AddressSanitizer + UBSan and runs them again
# (among them the replay of every fuzz corpus, tests/fuzz).
# Exit code = result.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300

echo "== sanitizer run (address, undefined) =="
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLMAR_SANITIZE=ON >/dev/null
cmake --build build-sanitize --target core_tests --parallel "$jobs"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize -L core --output-on-failure --parallel "$jobs" --timeout 300

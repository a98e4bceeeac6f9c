#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless; then builds the
# tests that need no window with AddressSanitizer + UBSan + LeakSanitizer and runs them
# again (among them the replay of every fuzz corpus, tests/fuzz).
# Exit code = result.
set -euo pipefail
cd "$(dirname "$0")"
phase() { echo "== $1 (${SECONDS}s) =="; }
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
phase "tests"
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300

phase "sanitizer run (address, undefined, leaks)"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLMAR_SANITIZE=ON >/dev/null
cmake --build build-sanitize --target core_tests --parallel "$jobs"
phase "sanitizer tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize -L core --output-on-failure --parallel "$jobs" --timeout 300
phase "done"

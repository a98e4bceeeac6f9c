#!/usr/bin/env bash
# Installs what is missing, builds everything into build-test/ (clang++, which compiles in
# a third of g++'s time; build/ stays the program's, see scripts/setup.sh) and runs every
# test headless; then builds the tests that need no window with AddressSanitizer + UBSan +
# LeakSanitizer and runs them again (among them the replay of every fuzz corpus, tests/fuzz).
# Ends with one line of the seconds each phase took. Exit code = result.
set -euo pipefail
cd "$(dirname "$0")"

phases=()
phase_name=""
phase_start=0
phase() {
  if [ -n "$phase_name" ]; then
    phases+=("$phase_name $((SECONDS - phase_start))s")
  fi
  phase_name="$1"
  phase_start=$SECONDS
  [ -n "$1" ] && echo "== $1 (${SECONDS}s) =="
  return 0
}
summary() {
  local rc=$?
  local failed=""
  if [ $rc -ne 0 ] && [ -n "$phase_name" ]; then
    failed=" (failed in $phase_name)"
  fi
  phase ""
  local line=""
  [ ${#phases[@]} -gt 0 ] && line="$(printf '%s, ' "${phases[@]}")"
  echo "== phases: ${line}total ${SECONDS}s${failed} =="
}
trap summary EXIT

phase "packages"
scripts/setup.sh --packages
jobs="$(nproc)"
phase "build"
if [ ! -f build-test/CMakeCache.txt ] || [ ! -f build-test/build.ninja ]; then
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_CXX_COMPILER="${CXX:-clang++}" >/dev/null
fi
# The speed programs too, so a change that breaks one fails here (they are not run).
cmake --build build-test --parallel "$jobs" --target all benchmarks
export QT_QPA_PLATFORM=offscreen
phase "tests"
ctest --test-dir build-test --output-on-failure --parallel "$jobs" --timeout 300

phase "sanitizer build"
if [ ! -f build-sanitize/CMakeCache.txt ] || [ ! -f build-sanitize/build.ninja ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLMAR_SANITIZE=ON \
        -DCMAKE_CXX_COMPILER="${CXX:-clang++}" >/dev/null
fi
cmake --build build-sanitize --target core_tests --parallel "$jobs"
phase "sanitizer tests (address, undefined, leaks)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize -L core --output-on-failure --parallel "$jobs" --timeout 300

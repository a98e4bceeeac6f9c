#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for the
# given number of seconds (default 60), all at once. Seconds 0: each target runs
# once over its seed corpus and stops (what the replay tests also do).
# New inputs collect in build-fuzz/corpus/<target>/, crashes in
# build-fuzz/artifacts/<target>/, logs in build-fuzz/logs/<target>.log.
# Environment: FUZZ_TARGETS (names, default all), FUZZ_JOBS (build jobs),
# FUZZ_MAX_LEN (bytes, default 65536), FUZZ_TIMEOUT (seconds per input, default 1),
# FUZZ_MALLOC_MB (largest single allocation, default 256).
# Leaks are not looked for (the Qt set-up a target keeps is never freed), so libFuzzer
# does not run an input a second time to look for one.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
# Absolute: a target may change the current folder while it runs.
here="$PWD/tests/fuzz"
out="$PWD/build-fuzz"

command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)" >&2; exit 1; }
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTOLMAR_FUZZ=ON >/dev/null
cmake --build "$out" --target fuzz_targets --parallel "${FUZZ_JOBS:-$(nproc)}"

targets="${FUZZ_TARGETS:-$(cd "$here/corpus" && ls)}"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
if [ "$seconds" -eq 0 ]; then
  for t in $targets; do
    echo "== $t: seed corpus once =="
    "$out/tests/fuzz/fuzz_$t" "$here/corpus/$t"/* || status=1
  done
  exit $status
fi

mkdir -p "$out/logs"
start="$out/logs/.start"
touch "$start"
pids=()
for t in $targets; do
  mkdir -p "$out/corpus/$t" "$out/artifacts/$t"
  # Inputs as long as the longest seed at least (whole projects with their screens).
  max_len="${FUZZ_MAX_LEN:-65536}"
  longest=$(find "$here/corpus/$t" -type f -printf '%s\n' | sort -n | tail -n 1)
  [ -z "${FUZZ_MAX_LEN:-}" ] && [ "${longest:-0}" -gt "$max_len" ] && max_len=$longest
  "$out/tests/fuzz/fuzz_$t" "$out/corpus/$t" "$here/corpus/$t" \
    -dict="$here/$t.dict" -max_total_time="$seconds" \
    -max_len="$max_len" -timeout="${FUZZ_TIMEOUT:-1}" \
    -rss_limit_mb=2048 -malloc_limit_mb="${FUZZ_MALLOC_MB:-256}" -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/$t/" \
    >"$out/logs/$t.log" 2>&1 &
  pids+=("$!")
done
for p in "${pids[@]}"; do wait "$p" || status=1; done

for t in $targets; do
  log="$out/logs/$t.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || echo "?")
  faults=$(find "$out/artifacts/$t" -type f -newer "$start" \
    \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | wc -l)
  slow=$(find "$out/artifacts/$t" -type f -newer "$start" -name 'slow-unit-*' | wc -l)
  echo "$t: executions $runs, coverage $cov edges, crash/timeout/oom inputs $faults, slow units $slow"
done
[ $status -eq 0 ] || echo "a target stopped on a fault; see $out/logs and $out/artifacts" >&2
exit $status

#!/usr/bin/env bash
# Runs the demo as a user would on an X display with a window manager (Xvfb with openbox,
# 1280x1024, the main window centred) and reports the program's resident memory after
# start, while the demo runs, and its processor use while it runs.
#   DISPLAY=:55 bench/demo_run.sh [build-dir] [seconds]
# TOLMAR names another program to run (a build of another version, say).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-20}"
export TOLMAR_CONTROLS="${TOLMAR_CONTROLS:-$build/controls-registry}"
: "${DISPLAY:?needs an X display}"
cd "$root/samples/demo"
"${TOLMAR:-$build/app/tolmar}" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
rss() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
split() { awk '{ printf "user %d, system %d ticks", $14, $15 }' "/proc/$pid/stat"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.8}"; }

xdotool search --sync --name "СИМУЛЯТОР" >/dev/null
sleep 2
echo "after start: $(rss) MiB"
click 261 247              # "&Файл"
click 313 267 1.5          # "&Відкрити проект"
xdotool type --delay 20 demo.prt; xdotool key Return; sleep 3
click 390 247              # "&Вид"
click 420 307 1.5          # "&Об'єкт"
click 65 328               # its "&Файл"
click 98 349 1.5           # "&Відкрити"
xdotool type --delay 20 demo.obs; xdotool key Return; sleep 1.5
click 1226 310             # close it
click 575 279 0.5          # START
xdotool mousemove 1250 1000
sleep 5
t0=$(ticks); s0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s.%N)
hz=$(getconf CLK_TCK)
echo "running the demo: $(rss) MiB"
awk -v t="$((t1 - t0))" -v hz="$hz" -v a="$s0" -v b="$s1" \
    'BEGIN { printf "processor while running: %.2f %% of one core over %.0f s\n", 100 * t / hz / (b - a), b - a }'

#!/usr/bin/env bash
# Opens a generated project with 16 full screens (192 elements each) in the program on an
# X display with a window manager (Xvfb with openbox, 1280x1024) and reports the program's
# resident memory with it open, and after a switch through every screen.
#   DISPLAY=:55 bench/full_screens_run.sh [build-dir]
# TOLMAR names another program to run (a build of another version, say).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
export TOLMAR_CONTROLS="${TOLMAR_CONTROLS:-$build/controls-registry}"
: "${DISPLAY:?needs an X display}"
dir="$(mktemp -d)"
"$build/bench/write_full_screens" "$dir" 16
cd "$dir"
"${TOLMAR:-$build/app/tolmar}" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$dir"' EXIT
rss() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.8}"; }

xdotool search --sync --name "СИМУЛЯТОР" >/dev/null
sleep 2
echo "after start: $(rss) MiB"
click 261 247              # "&Файл"
click 313 267 1.5          # "&Відкрити проект"
xdotool type --delay 20 full.prt; xdotool key Return; sleep 8
echo "with 16 full screens open: $(rss) MiB"
# The tabs: two rows of eight, 100 pixels apart.
for row in 310 330; do
  for col in 0 1 2 3 4 5 6 7; do click $((288 + col * 100)) $row 0.5; done
done
sleep 1
echo "after showing every screen: $(rss) MiB"
[ -n "${SHOT:-}" ] && import -window root "$SHOT"

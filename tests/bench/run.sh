#!/usr/bin/env bash
# Speed benchmark of Orvane, side by side with a bare Qt window in one run: start-up to the
# welcome window's first frame with and without a window manager, peak memory at that frame,
# and the handlers' times over a whole session. The same figures are taken for the bare window
# with one line of text: the toolkit's own cost of showing text. Not a test: it prints one table.
# Usage: tests/bench/run.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-25}
bin=$(cd "$build/bin" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "bench: $*" >&2; exit 1; }
# shellcheck source=../e2e/bus.sh
source "$(dirname "$0")/../e2e/bus.sh"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A session bus, as a desktop has: without one, both programs' first accessibility update waits
# for the bus library to try to start one.
own_session_bus "$work"

echo "| figure | program | bare Qt window | ratio |"
echo "|---|---|---|---|"
echo "| *without a window manager* | | | |"
startup() {
  "$bin/bench_startup" "$runs" Bienvenue "$bin/bench_bare" "Orvane=$bin/orvane" \
    "the bare window with one line of text=$bin/bench_bare_text"
}
startup
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
echo "| *with openbox* | | | |"
startup
echo
echo "| handler, offscreen, shipped content | time |"
echo "|---|---|"
QT_QPA_PLATFORM=offscreen "$bin/bench_handlers" 2>/dev/null

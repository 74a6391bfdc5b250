#!/usr/bin/env bash
# Speed benchmark of Orvane, side by side with a bare Qt window in one run: start-up to the
# welcome window's first frame with and without a window manager, peak memory at that frame,
# the resident memory at a test's result, and the handlers' times over a whole session. The
# start-up figures are also taken for two more floors: the bare window with one line of text (the
# toolkit's own cost of showing text) and the bare window over a maximised main window (the
# toolkit's and the window manager's cost of two windows). Not a test: it prints one table.
# It turns the benchmarks on in the build folder's configuration and builds them there.
# Usage: tests/bench/run.sh [build folder] [runs] [window manager command, openbox if not given]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-25}
read -ra wm <<<"${3:-openbox}"
"$here/../../scripts/setup.sh" bench
cmake -S "$here/../.." -B "$build" -DORVANE_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target orvane bench_startup bench_bare bench_bare_text bench_bare_two \
  bench_handlers >/dev/null
bin=$(cd "$build/bin" && pwd)
work=$(mktemp -d)
pids=()
# shellcheck source=../e2e/bus.sh
source "$here/../e2e/bus.sh"
cleanup() {
  end_started
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "bench: $*" >&2; exit 1; }

own_screen "$work"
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
    "the bare window with one line of text=$bin/bench_bare_text" \
    "the bare window over a maximised main window=$bin/bench_bare_two"
}
startup
command -v "${wm[0]}" >/dev/null || fail "no window manager ${wm[0]}"
"${wm[@]}" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "${wm[0]} did not start"
echo "| *with ${wm[0]}* | | | |"
startup
echo
# The steady memory of a session on a real screen: the tour plays a test on the shipped content
# (with openbox) and reads the program's resident memory at its result, the toolkit's
# accessibility bridge on (the tour finds the controls through it, as a screen reader does); the
# bare window's is read once it has stood a second, on this screen with its window manager.
TOUR_MEMORY=$work/result-kb bash "$here/../e2e/tour.sh" "$bin/orvane" "$work/shots" >/dev/null
"$bin/bench_bare" & bare=$!
pids+=("$bare")
sleep 1
bare_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$bare/status")
awk -v o="$(cat "$work/result-kb")" -v b="$bare_kb" -v wm="${wm[0]}" 'BEGIN {
  print "| figure | program | bare Qt window | ratio |"; print "|---|---|---|---|"
  printf "| Orvane: resident memory at a test'"'"'s result (the bare window with %s) | %.1f MB | %.1f MB | %.2f |\n", wm, o / 1024, b / 1024, o / b }'
echo
echo "| handler, offscreen, shipped content | time |"
echo "|---|---|"
QT_QPA_PLATFORM=offscreen "$bin/bench_handlers" 2>/dev/null

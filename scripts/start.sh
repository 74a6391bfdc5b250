#!/usr/bin/env bash
# Sets up what running needs, builds the program, then starts Orvane with the shipped content.
# With no display, it plays a whole session on a virtual screen instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
display=yes
[ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || display=no
if [ "$display" = yes ]; then "$root/scripts/setup.sh" build; else "$root/scripts/setup.sh" build tour; fi
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target orvane
if [ "$display" = no ]; then
  shots="$root/build/tour"
  echo "There is no display here: playing a whole session of Orvane on a virtual screen (Xvfb) instead."
  echo "Screenshots of each step go to $shots"
  exec "$root/tests/e2e/tour.sh" "$root/build/bin/orvane" "$shots"
fi
exec "$root/build/bin/orvane"

#!/usr/bin/env bash
# Sets everything up, then starts Orvane with the shipped content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shots="$root/build/tour"
  echo "There is no display here: playing a whole session of Orvane on a virtual screen (Xvfb) instead."
  echo "Screenshots of each step go to $shots"
  exec "$root/tests/e2e/tour.sh" "$root/build/bin/orvane" "$shots"
fi
exec "$root/build/bin/orvane"

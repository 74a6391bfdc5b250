#!/usr/bin/env bash
# In a Wayland session with XWayland, the program runs through X11 unless the user chose a
# platform. In a headless Weston with XWayland: started with no QT_QPA_PLATFORM, its welcome
# window is an X window; started with QT_QPA_PLATFORM=wayland, it runs as a Wayland client and
# no window of it reaches X.
# Usage: wayland.sh <orvane executable>
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/bus.sh"
cleanup() {
  end_started
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "wayland: FAILED: $*" >&2; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
own_session_bus "$work"
weston --backend=headless-backend.so --xwayland --socket=wayland-orvane --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q 'listening on display' "$work/weston.log" && break; sleep 0.1; done
display=$(grep -o 'listening on display :[0-9]*' "$work/weston.log" | grep -o ':[0-9]*$') ||
  { cat "$work/weston.log"; fail "Weston did not start with XWayland"; }
export WAYLAND_DISPLAY=wayland-orvane DISPLAY=$display XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM
welcome_on_x() { xdotool search --name '^Bienvenue$' >/dev/null 2>&1; }

"$program" >"$work/x11.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do welcome_on_x && break; sleep 0.1; done
welcome_on_x || { cat "$work/x11.log"; fail "with no platform chosen, the welcome window is not on XWayland"; }
kill "${pids[-1]}"

QT_QPA_PLATFORM=wayland "$program" >"$work/wayland.log" 2>&1 &
pids+=($!)
sleep 2
kill -0 "${pids[-1]}" 2>/dev/null || { cat "$work/wayland.log"; fail "the program did not run on Wayland"; }
if welcome_on_x; then fail "with QT_QPA_PLATFORM=wayland chosen, the welcome window is on X all the same"; fi
echo "wayland: through XWayland by default, on Wayland when chosen"

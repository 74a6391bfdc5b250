# Shared by the scripts that start processes of their own (sourced): each process started goes
# into the array `pids`; end_started ends them all and waits for them, own_session_bus gives
# them a session bus and own_screen a virtual screen.

# Whether a process of ours still runs (one that has ended but is not waited for yet is defunct:
# it shows in /proc, but runs no more).
still_running() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# Ends every process in `pids`, the last started first (a program before its window manager,
# before its screen and its bus), and waits for each, so that none is left running or defunct
# behind the script. What has not ended 5 s after being asked is killed.
end_started() {
  local i p running waited=0
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  while [ "$waited" -lt 50 ]; do
    running=no
    for p in "${pids[@]}"; do still_running "$p" && running=yes; done
    [ "$running" = yes ] || break
    sleep 0.1
    waited=$((waited + 1))
  done
  for p in "${pids[@]}"; do still_running "$p" && { kill -KILL "$p" 2>/dev/null || true; }; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  pids=()
}

# A session bus of its own for a test's programs, as a desktop has one: without it the toolkit's
# accessibility bridge starts one by forking from a threaded program (under AddressSanitizer the
# child can hang). own_session_bus FOLDER adds the bus's process to `pids`.
own_session_bus() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && return 0
  dbus-daemon --session --nofork --print-address=4 4>"$1/bus" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$1/bus" ] && break; sleep 0.1; done
  [ -s "$1/bus" ] || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# A virtual screen of its own (Xvfb) on the first free display number, exported as DISPLAY once
# its number is whole and it answers. own_screen FOLDER adds the server's process to `pids`.
# -noreset: by default the server resets when its last client leaves, and a client that connects
# during the reset is refused; with the short-lived clients of a test (xprop, xdotool, one
# program after another) on a loaded machine, that refused now and then a screen that had just
# answered.
own_screen() {
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  pids+=($!)
  for _ in $(seq 300); do [ "$(tail -c 1 "$1/display" 2>/dev/null)" = "" ] && [ -s "$1/display" ] && break; sleep 0.1; done
  [ -s "$1/display" ] || fail "Xvfb did not start: $(tail -n 3 "$1/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$1/display")"
  local answered=no
  for _ in $(seq 300); do xprop -root >/dev/null 2>&1 && { answered=yes; break; }; sleep 0.1; done
  [ "$answered" = yes ] || fail "the screen $DISPLAY does not answer: $(tail -n 3 "$1/xvfb.log")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

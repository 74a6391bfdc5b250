# Shared by the scripts that start processes of their own (sourced): each process started goes
# into the array `pids`; end_started ends them all and waits for them, and own_session_bus
# gives them a session bus.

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

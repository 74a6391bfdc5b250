# A session bus of its own for a test's programs, as a desktop has one: without it the toolkit's
# accessibility bridge starts one by forking from a threaded program (under AddressSanitizer the
# child can hang). Sourced; own_session_bus FOLDER adds the bus's process to the array `pids`.
own_session_bus() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && return 0
  dbus-daemon --session --nofork --print-address=4 4>"$1/bus" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 300); do [ -s "$1/bus" ] && break; sleep 0.1; done
  [ -s "$1/bus" ] || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$1/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

#!/usr/bin/env bash
# Sets up what the tests need, builds the program and its tests, then runs every test headless:
# each fuzz target for a minute, the whole suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the suite itself, and prints CTest's summary. Fails if any of
# the three fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
cmake -S "$root" -B "$root/build" -DBUILD_TESTING=ON >/dev/null
cmake --build "$root/build" -j"$(nproc)"
status=0
bash "$root/tests/fuzz/run.sh" 60 || status=1
bash "$root/scripts/sanitize.sh" || status=1
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" || status=1
exit "$status"

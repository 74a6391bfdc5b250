#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test headless, the real-screen tour included. Fails on a failing
# test or on any sanitizer report, from the tests or from any program they start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j6
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
status=0
(cd "$build" && ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1" \
  UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1" \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j6) || status=1
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/*
  echo "sanitize: reports above (in $reports)"
  status=1
fi
exit "$status"

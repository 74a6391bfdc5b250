#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every headless test, the soak test among them, and the real-screen tests
# that run code of ours the others do not (label "sanitize": tests/CMakeLists.txt says which and
# why), each on a screen of its own; not the packages' tests (the packages are built without the
# sanitizers). Fails on a failing test or on any sanitizer report, from the tests or from any
# program they start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-asan
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)"
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# Allocation stacks unwound in full, through the toolkit too, so that the suppressions can see them.
asan="log_path=$reports/asan:detect_leaks=1:fast_unwind_on_malloc=0"
# The soak test measures resident memory, which AddressSanitizer's quarantine of freed blocks
# would read as growth: that test runs without the quarantine, and with the quick unwinding of
# allocation stacks, since a thousand tests unwound in full outlast the test's time limit.
memory_tests='^tst_soak$'
status=0
cd "$build"
ASAN_OPTIONS=$asan QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -E "$memory_tests" -L 'unit|sanitize' ||
  status=1
ASAN_OPTIONS=$asan:quarantine_size_mb=0:fast_unwind_on_malloc=1 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -R "$memory_tests" || status=1
if [ -n "$(ls -A "$reports")" ]; then
  cat "$reports"/*
  echo "sanitize: reports above (in $reports)"
  status=1
fi
exit "$status"

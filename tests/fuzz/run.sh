#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, runs each for the given number of seconds from the seed corpus (the corpus it
# grows is kept in build-fuzz/fuzz/corpus/ for the next run) and fails on any finding.
# Without clang it says so and succeeds. Usage: tests/fuzz/run.sh <seconds per target>
set -euo pipefail
seconds=${1:?usage: run.sh <seconds per target>}
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed, fuzzing skipped"
  exit 0
fi
build=$root/build-fuzz
cmake -S "$root" -B "$build" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DORVANE_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_picture fuzz_questionfile fuzz_solutionfile fuzz_spoken \
  fuzz_moodlexml fuzz_gift fuzz_csv fuzz_export make_seeds >/dev/null
work=$build/fuzz
"$build/bin/make_seeds" "$work/seeds"
status=0
for pair in fuzz_picture:pictures fuzz_questionfile:questions fuzz_solutionfile:solutions fuzz_spoken:texts \
  fuzz_moodlexml:moodle fuzz_gift:gift fuzz_csv:csv fuzz_export:exports; do
  target=${pair%%:*}
  corpus=$work/corpus/$target
  findings=$work/findings/$target
  log=$work/$target.log
  mkdir -p "$corpus" "$findings"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/" "$corpus" "$work/seeds/${pair#*:}" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: $runs runs in ${seconds}s, no finding"
  else
    echo "$target: FINDING (log $log, input in $findings)"
    tail -n 40 "$log"
    status=1
  fi
done
exit "$status"

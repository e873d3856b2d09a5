#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test under a
# virtual display. SANITIZE=1 builds with AddressSanitizer (leak checks
# included) and UBSan instead. JOBS=N builds with N parallel jobs and runs N
# tests at once (default: as many build jobs as processors, and twice as many
# tests, at least 8).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build_jobs.sh
bash scripts/install-deps.sh
build=build
opts=()
if [ "${SANITIZE:-0}" = 1 ]; then
  build=build-sanitize
  opts+=(-DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$build" "${opts[@]}" >/dev/null
cmake --build "$build" -j"$build_jobs"
# Leak checks stay on: the toolkit's system libraries keep some memory until
# exit, which the suppression file names; any other leak fails the run.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan-toolkit.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# Most cases wait on the serial line's time-outs rather than the processor, so
# run more of them at once than there are cores, unless JOBS says how many.
if [ -n "${JOBS:-}" ]; then
  jobs=$JOBS
else
  jobs=$(( $(nproc) * 2 ))
  [ "$jobs" -lt 8 ] && jobs=8
fi
# -noreset: a display server resets when its last client leaves, and a test
# program that connects meanwhile finds no display.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300

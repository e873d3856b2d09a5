#!/usr/bin/env bash
# Installs what the build needs, builds one program and starts it in the
# current directory (where it keeps comm.cfg and its backups):
#
#   bash scripts/run.sh PROGRAM [--sim] [ARGUMENTS...]
#
# PROGRAM is flashpad or tunedesk. With --sim a simulated controller (esc-sim)
# runs beside it as COM7 for as long as the program runs; comm.cfg is set to
# COM7 when the directory has none yet. JOBS=N builds with N parallel jobs
# (default: the number of processors).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

source "$root/scripts/build_jobs.sh"

program="${1:-}"
case "$program" in
  flashpad|tunedesk) shift ;;
  *) echo "usage: $0 flashpad|tunedesk [--sim] [arguments...]" >&2; exit 2 ;;
esac
sim=0
if [ "${1:-}" = "--sim" ]; then
  sim=1
  shift
fi

bash "$root/scripts/install-deps.sh"
build="$root/build"
cmake -S "$root" -B "$build" >/dev/null
targets=("$program")
[ "$sim" = 1 ] && targets+=(esc-sim)
cmake --build "$build" -j"$build_jobs" --target "${targets[@]}"

if [ "$sim" = 1 ]; then
  map="$(mktemp -d)/esc.map"
  sim_args=(--map "$map")
  [ "$program" = flashpad ] && sim_args+=(--update-file .)
  "$build/tests/sim/esc-sim" "${sim_args[@]}" >/dev/null &
  sim_pid=$!
  trap 'kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null; rm -rf "$(dirname "$map")"' EXIT
  for _ in $(seq 50); do [ -s "$map" ] && break; sleep 0.1; done
  export ESC_SERIAL_MAP="$map"
  [ -e comm.cfg ] || printf 'COM7' > comm.cfg
fi

"$build/$program/$program" "$@"

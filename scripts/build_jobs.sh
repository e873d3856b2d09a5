# Sourced by the build scripts: sets build_jobs from JOBS, a whole number of 1
# or more, or to the number of processors when JOBS is not set.
if [ -n "${JOBS:-}" ] && ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
  echo "$0: JOBS must be a whole number of 1 or more, not '$JOBS'" >&2
  exit 2
fi
build_jobs="${JOBS:-$(nproc)}"

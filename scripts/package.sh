#!/usr/bin/env bash
# Installs what the build needs, builds both programs in Release with Debian's
# hardened build flags and without the test suite (in build-package) and makes
# their Debian package from the install rules. The last line printed is the
# package's path.
#
# JOBS=N sets the build's parallel jobs (default: the number of cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# dpkg-dev and file: the package's dependencies are computed from the programs
# by dpkg-shlibdeps, and dpkg-buildflags gives Debian's build flags;
# librsvg2-bin: the build renders the program icons.
bash "$root/scripts/apt_install_missing.sh" cmake g++ make libwxgtk3.2-dev librsvg2-bin dpkg-dev file

build="$root/build-package"
source "$root/scripts/build_jobs.sh"
# Debian's build flags with all of its hardening, as every Debian package is
# built: format checks as errors, fortified functions, a strong stack
# protector, position-independent programs (the compiler's default), read-only
# relocations and immediate binding. lintian names any that is missing.
# Without -g: the packaged programs are stripped. The file prefix map in them
# is taken from the current folder.
flag() {
  (cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --get "$1")
}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$(flag CPPFLAGS) $(flag CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" >/dev/null
cmake --build "$build" -j"$build_jobs" >&2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB) >&2
package=("$build"/*.deb)
[ ${#package[@]} -eq 1 ] && [ -f "${package[0]}" ] || { echo "package.sh: expected one package in $build" >&2; exit 1; }
echo "${package[0]}"

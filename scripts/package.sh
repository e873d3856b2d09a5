#!/usr/bin/env bash
# Installs what the build needs, builds both programs in Release without the
# test suite (in build-package) and makes their Debian package from the install
# rules. The last line printed is the package's path.
#
# JOBS=N sets the build's parallel jobs (default: the number of cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# dpkg-dev and file: the package's dependencies are computed from the programs
# by dpkg-shlibdeps; librsvg2-bin: the build renders the program icons.
bash "$root/scripts/apt_install_missing.sh" cmake g++ make libwxgtk3.2-dev librsvg2-bin dpkg-dev file

build="$root/build-package"
source "$root/scripts/build_jobs.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$build_jobs" >&2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB) >&2
package=("$build"/*.deb)
[ ${#package[@]} -eq 1 ] && [ -f "${package[0]}" ] || { echo "package.sh: expected one package in $build" >&2; exit 1; }
echo "${package[0]}"

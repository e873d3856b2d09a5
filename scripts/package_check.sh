#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) unless one is given, checks
# what it holds, installs it with apt, starts both programs from /usr/bin under
# a virtual display, validates their desktop entries, icons and metainfo files
# (AppStream), then removes it and checks that none of its files is left. Needs
# root (or sudo); the package must not be installed beforehand, and is removed
# again whatever the outcome.
#
#   bash scripts/package_check.sh [PACKAGE.deb]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
started=$SECONDS

if [ $# -ge 1 ]; then
  package=$(realpath "$1")
else
  package=$(bash "$root/scripts/package.sh" | tail -n 1)
fi
# xdotool finds the programs' windows; desktop-file-validate checks the entries.
bash "$root/scripts/apt_install_missing.sh" xvfb xauth xdotool desktop-file-utils
# appstreamcli validates the software centres' data.
bash "$root/scripts/apt_install_missing.sh" appstream

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The package's state in dpkg's database ("installed", "unpacked",
# "half-configured", "triggers-pending"...); empty when dpkg does not know it.
package_state() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true; }

name=$(dpkg-deb -f "$package" Package)
programs=(tunedesk flashpad)
vkf_type=application/x-vkf-firmware
# Besides the desktop's files: the documents Debian wants and the manual pages.
allowed_docs='^\./usr/share/(doc/escdesk/(copyright|changelog\.gz|README\.md\.gz)|man/man1/(tunedesk|flashpad)\.1\.gz)$'

# What the package holds: the programs, their entries and icons and the source
# of the update files' type; no test program, no cache the desktop makes from
# these, no commands of its own run at install or removal, and no build
# package among its dependencies.
allowed='^\./usr/(bin/(tunedesk|flashpad)|share/applications/(tunedesk|flashpad)\.desktop|share/icons/hicolor/[0-9]+x[0-9]+/apps/(tunedesk|flashpad)\.png|share/mime/packages/flashpad-vkf\.xml)$'
# Each program's scalable icon and its data for the software centres.
allowed_desktop_data='^\./usr/share/(icons/hicolor/scalable/apps/(tunedesk|flashpad)\.svg|metainfo/[a-z.]+\.(tunedesk|flashpad)\.metainfo\.xml)$'
contents=$(dpkg-deb --fsys-tarfile "$package" | tar -t | { grep -v '/$' || true; })
while read -r path; do
  [[ "$path" =~ $allowed || "$path" =~ $allowed_docs || "$path" =~ $allowed_desktop_data ]] ||
    fail "the package holds $path"
done <<< "$contents"
for required in usr/bin/tunedesk usr/bin/flashpad usr/share/applications/tunedesk.desktop \
  usr/share/applications/flashpad.desktop usr/share/icons/hicolor/48x48/apps/tunedesk.png \
  usr/share/icons/hicolor/48x48/apps/flashpad.png usr/share/mime/packages/flashpad-vkf.xml; do
  grep -qx "\./$required" <<< "$contents" || fail "the package lacks /$required"
done
control=$(dpkg-deb --ctrl-tarfile "$package" | tar -t | { grep -v '/$' || true; } | sed 's|^\./||' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "the package's control part holds $control"
depends=$(dpkg-deb -f "$package" Depends)
grep -q 'libwxgtk3\.2' <<< "$depends" || fail "Depends names no toolkit runtime: $depends"
grep -q -- '-dev\b' <<< "$depends" && fail "Depends names a build package: $depends"
[ "$(dpkg-deb -f "$package" Section)" = electronics ] || fail "Section is not electronics"
[ -z "$(dpkg-deb -f "$package" Homepage)" ] || fail "the package names a home page"
echo "package $(basename "$package"): $(wc -l <<< "$contents") files; Depends: $depends"

# Debian's own judgement: lintian finds no error and no warning (its info
# tags may stay, except those of hardening). It wants the copyright file, the changelog and a manual page
# for each program; man-db finds the pages once installed.
bash "$root/scripts/apt_install_missing.sh" lintian man-db
for required in usr/share/doc/escdesk/copyright usr/share/doc/escdesk/changelog.gz \
  usr/share/man/man1/tunedesk.1.gz usr/share/man/man1/flashpad.1.gz; do
  grep -qx "\./$required" <<< "$contents" || fail "the package lacks /$required"
done
if lintian_report=$(lintian --display-info --fail-on error,warning "$package" 2>&1); then
  echo "lintian: no error and no warning${lintian_report:+; it says:}"
else
  fail "lintian finds errors or warnings:"
fi
[ -n "$lintian_report" ] && sed 's/^/  /' <<< "$lintian_report"
# Its info tags tell of a program built without one of Debian's hardening
# flags (scripts/package.sh sets them).
hardening=$(grep 'hardening-no-' <<< "$lintian_report") || true
[ -z "$hardening" ] || fail "lintian finds programs built without Debian's hardening: $hardening"
if [ "$failures" -gt 0 ]; then
  echo "package check: $failures failures; the package is not installed"
  exit 1
fi

state=$(package_state "$name")
if [ -n "$state" ] && [ "$state" != not-installed ]; then
  echo "package_check.sh: $name is known to dpkg already ($state); remove it first" >&2
  exit 1
fi
# Whatever state a failed step leaves the package in (installed, unpacked,
# half-configured, awaiting triggers...), it is purged; dpkg alone, forced,
# where apt refuses (an interrupted dpkg run).
remove_package() {
  local state
  state=$(package_state "$name")
  [ -z "$state" ] || [ "$state" = not-installed ] && return 0
  echo "removing $name (state: $state)"
  local output
  if ! output=$(DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get purge -y -q "$name" 2>&1); then
    echo "package_check.sh: apt-get purge $name failed, trying dpkg --purge --force-all:" >&2
    sed 's/^/  /' <<< "$output" >&2
    if ! output=$($sudo_cmd dpkg --purge --force-all "$name" 2>&1); then
      echo "package_check.sh: dpkg --purge --force-all $name failed too:" >&2
      sed 's/^/  /' <<< "$output" >&2
    fi
  fi
  state=$(package_state "$name")
  if [ -n "$state" ] && [ "$state" != not-installed ]; then
    echo "package_check.sh: $name could not be removed (state: $state)" >&2
    return 1
  fi
}
trap remove_package EXIT
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "$package" >/dev/null ||
  { echo "package_check.sh: apt-get install $package failed" >&2; exit 1; }
files=$(dpkg -L "$name")
echo "installed $name $(dpkg-query -W -f='${Version}' "$name")"

for program in "${programs[@]}"; do
  [ -x "/usr/bin/$program" ] || fail "/usr/bin/$program is not installed"
  entry=/usr/share/applications/$program.desktop
  if [ ! -f "$entry" ]; then
    fail "$entry is not installed"
    continue
  fi
  if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
    fail "$entry does not validate: $report"
  fi
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  [[ "$exec_line" == "\"/usr/bin/$program\""* ]] || fail "$entry starts '$exec_line', not /usr/bin/$program"
done
# The two entries name two different icons, each installed as a scalable
# picture, and the software centres' data of each program validates.
icon_files=()
for program in "${programs[@]}"; do
  icon=$(sed -n 's/^Icon=//p' "/usr/share/applications/$program.desktop" 2>/dev/null) || true
  if [ -z "$icon" ]; then
    fail "$program.desktop names no icon (or is missing)"
    continue
  fi
  icon_file=/usr/share/icons/hicolor/scalable/apps/$icon.svg
  grep -qx "$icon_file" <<< "$files" || fail "$program.desktop names the icon '$icon', which the package has no scalable picture of"
  icon_files+=("$icon_file")
done
if [ "${#icon_files[@]}" -eq 2 ]; then
  [ "${icon_files[0]}" != "${icon_files[1]}" ] && ! cmp -s "${icon_files[@]}" ||
    fail "both entries show the same icon: ${icon_files[*]}"
fi
metainfo=$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' <<< "$files") || true
[ "$(grep -c . <<< "$metainfo")" -eq "${#programs[@]}" ] || fail "the package holds not one metainfo file per program: ${metainfo:-none}"
while read -r file; do
  [ -n "$file" ] || continue
  report=$(appstreamcli validate --no-net "$file" 2>&1) || fail "$file does not validate: $report"
done <<< "$metainfo"

# The triggers of the desktop's packages have taken in the type and the entry.
grep -q "^[0-9]*:$vkf_type:\*\.vkf$" /usr/share/mime/globs2 || fail "the MIME database does not map *.vkf to $vkf_type"
grep -q "^$vkf_type=.*flashpad\.desktop" /usr/share/applications/mimeinfo.cache ||
  fail "the desktop's entry cache does not offer flashpad for $vkf_type"

# man finds both manual pages.
for program in "${programs[@]}"; do
  pages=$(man -a -w "$program" 2>/dev/null) || pages=""
  grep -qx "/usr/share/man/man1/$program.1.gz" <<< "$pages" || fail "man -w $program does not find its installed page: $pages"
done

# Each program must start and show its window (found by its process).
shows_window() {
  local program=$1 pid window status=0
  "/usr/bin/$program" >/dev/null 2>&1 &
  pid=$!
  if window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$window" ]; then
    echo "/usr/bin/$program shows its window \"$(xdotool getwindowname "$window")\""
  else
    echo "FAIL: /usr/bin/$program showed no window within 30 s"
    status=1
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return $status
}
work=$(mktemp -d)
if ! (cd "$work" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
        bash -c "$(declare -f shows_window)"'
          status=0; for p in "$@"; do shows_window "$p" || status=1; done; exit $status' _ "${programs[@]}"); then
  failures=$((failures + 1))
fi
rm -rf "$work"

# A plain remove, as the README tells the user: with no configuration files
# of its own the package leaves nothing for a purge.
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get remove -y -q "$name" >/dev/null ||
  { echo "package_check.sh: apt-get remove $name failed" >&2; exit 1; }
trap - EXIT
dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q . && fail "$name is still known to dpkg after its removal"
# Every file of the package is gone; a folder it had may stay only when
# another package owns it.
while read -r path; do
  [ "$path" = /. ] && continue
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    dpkg -S "$path" >/dev/null 2>&1 || fail "folder $path is left behind"
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "$path is left behind"
  fi
done <<< "$files"
grep -q "$vkf_type" /usr/share/mime/globs2 && fail "the MIME database still knows $vkf_type"
[ -e "/usr/share/mime/${vkf_type}.xml" ] && fail "/usr/share/mime/${vkf_type}.xml is left behind"
grep -q 'flashpad\.desktop' /usr/share/applications/mimeinfo.cache && fail "the desktop's entry cache still names flashpad"

if [ "$failures" -gt 0 ]; then
  echo "package check: $failures failures"
  exit 1
fi
echo "package check passed in $((SECONDS - started)) s: $name installed, started, validated and removed without a trace"

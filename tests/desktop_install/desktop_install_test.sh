#!/usr/bin/env bash
# desktop_install_test.sh CMAKE BUILD_DIR "SIZES" VERSION
# Exit 0: passed; 1: failed; 77: skipped (no desktop-file-validate, man or
# appstreamcli).
set -uo pipefail
cmake_command=$1
build_dir=$2
read -r -a sizes <<< "${3//;/ }"
largest=$(printf '%s\n' "${sizes[@]}" | sort -n | tail -n 1)
version=$4

if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIP: desktop-file-validate is missing (package desktop-file-utils, see scripts/install-deps.sh)"
  exit 77
fi
if ! command -v man >/dev/null; then
  echo "SKIP: man is missing (package man-db, see scripts/install-deps.sh)"
  exit 77
fi
if ! command -v appstreamcli >/dev/null; then
  echo "SKIP: appstreamcli is missing (package appstream, see scripts/install-deps.sh)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A blank in the prefix shows that the entries quote the program's path.
prefix="$work/install root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! env -u DESTDIR "$cmake_command" --install "$build_dir" --prefix "$prefix" > "$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install"
  exit 1
fi

# The value of a key in an entry's main group.
entry_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }

png_size() {  # width x height from the PNG header
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
  read -r w0 w1 w2 w3 h0 h1 h2 h3 <<< "$bytes"
  echo "$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 ))x$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))"
}

for program in tunedesk flashpad; do
  binary="$prefix/bin/$program"
  [ -x "$binary" ] || fail "$binary is not installed"

  entry="$prefix/share/applications/$program.desktop"
  if [ ! -f "$entry" ]; then
    fail "$entry is not installed"
    continue
  fi
  if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
    fail "$program.desktop does not validate: $report"
  fi
  [ -n "$(entry_value "$entry" Name)" ] || fail "$program.desktop has no Name"
  [ -n "$(entry_value "$entry" Comment)" ] || fail "$program.desktop has no Comment"
  [ -n "$(entry_value "$entry" Categories)" ] || fail "$program.desktop has no Categories"
  icon_name=$(entry_value "$entry" Icon)
  [ "$icon_name" = "$program" ] || fail "$program.desktop: Icon is not $program"
  svg="$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg"
  if [ ! -f "$svg" ]; then
    fail "$svg is not installed"
  else
    grep -q '<svg' "$svg" || fail "$svg is no SVG picture"
    # A renderer that draws the picture at its own size and scales the result
    # (ImageMagick's convert -resize) must not have to enlarge it for any size.
    if rsvg-convert --output "$work/$program-own-size.png" "$svg" 2> "$work/rsvg.log"; then
      own_size=$(png_size "$work/$program-own-size.png")
      [ "$own_size" = "${largest}x${largest}" ] ||
        fail "$svg is drawn at its own size as $own_size, not ${largest}x${largest}, the largest icon size"
    else
      fail "rsvg-convert cannot draw $svg: $(cat "$work/rsvg.log")"
    fi
  fi

  exec_line=$(entry_value "$entry" Exec)
  expected="\"$binary\""
  [ "$program" = flashpad ] && expected="$expected %f"
  [ "$exec_line" = "$expected" ] || fail "$program.desktop: Exec is '$exec_line', expected '$expected'"

  for size in "${sizes[@]}"; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$program.png"
    if [ ! -f "$icon" ]; then
      fail "$icon is not installed"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
      fail "$icon is $(png_size "$icon"), not ${size}x${size}"
    fi
  done
done

# Each program has an icon of its own, drawn and rendered apart.
icons="$prefix/share/icons/hicolor"
cmp -s "$icons/scalable/apps/tunedesk.svg" "$icons/scalable/apps/flashpad.svg" &&
  fail "tunedesk and flashpad have the same scalable icon"
for size in "${sizes[@]}"; do
  cmp -s "$icons/${size}x${size}/apps/tunedesk.png" "$icons/${size}x${size}/apps/flashpad.png" &&
    fail "tunedesk and flashpad have the same icon at $size pixels"
done

# The software centres' data: one valid metainfo file per program, named after
# the id it declares, that launches the program's entry and lists this version.
metainfo_dir="$prefix/share/metainfo"
for program in tunedesk flashpad; do
  metainfo=$(grep -l "<launchable type=\"desktop-id\">$program.desktop</launchable>" "$metainfo_dir"/*.metainfo.xml 2>/dev/null)
  if [ "$(grep -c . <<< "$metainfo")" -ne 1 ]; then
    fail "not one metainfo file in $metainfo_dir launches $program.desktop: ${metainfo:-none}"
    continue
  fi
  id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo" | head -n 1)
  [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$(basename "$metainfo") declares the id '$id'"
  if ! report=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
    fail "$(basename "$metainfo") does not validate: $report"
  fi
  grep -q "<release version=\"$version\"" "$metainfo" || fail "$(basename "$metainfo") lists no release $version"
done
flashpad_metainfo=$(grep -l '<launchable type="desktop-id">flashpad.desktop</launchable>' "$metainfo_dir"/*.metainfo.xml 2>/dev/null)

# flashpad opens update files: its type must be known by the *.vkf name.
mime_type=$(entry_value "$prefix/share/applications/flashpad.desktop" MimeType)
mime_type=${mime_type%;}
[ -n "$mime_type" ] || fail "flashpad.desktop names no MimeType"
grep -qs "<mediatype>$mime_type</mediatype>" "$flashpad_metainfo" ||
  fail "flashpad's metainfo does not say that it opens $mime_type"
package="$prefix/share/mime/packages/flashpad-vkf.xml"
if [ ! -f "$package" ]; then
  fail "$package is not installed"
else
  grep -q "<mime-type type=\"$mime_type\">" "$package" || fail "$package does not declare $mime_type"
  grep -q '<glob pattern="\*.vkf"/>' "$package" || fail "$package does not claim *.vkf"
fi
if command -v update-mime-database >/dev/null; then
  grep -q "^[0-9]*:$mime_type:\*\.vkf$" "$prefix/share/mime/globs2" 2>/dev/null ||
    fail "the installed MIME database does not map *.vkf to $mime_type"
fi

# The documents beside the programs, and a manual page for each: compressed,
# rendered by man without a warning, with the usage line and the options of
# the program's --help in the same words, and naming the README's place.
docs="$prefix/share/doc/escdesk"
for document in copyright changelog.gz README.md.gz; do
  [ -f "$docs/$document" ] || fail "$docs/$document is not installed"
done
for program in tunedesk flashpad; do
  page="$prefix/share/man/man1/$program.1.gz"
  if [ ! -f "$page" ]; then
    fail "$page is not installed"
    continue
  fi
  gzip -t "$page" 2>/dev/null || fail "$page is not gzip-compressed"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns on $program.1: $warnings"
  # Wide enough that no sentence breaks; runs of blanks squeezed.
  rendered=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$page" 2>/dev/null | tr -s ' ')
  help=$("$prefix/bin/$program" --help)
  usage=$(head -n 1 <<< "$help")
  grep -qF -- "${usage#Usage: }" <<< "$rendered" || fail "$program.1 lacks the usage '${usage#Usage: }'"
  while IFS=$'\t' read -r tag description; do
    grep -qF -- "$tag" <<< "$rendered" || fail "$program.1 lacks the option '$tag'"
    grep -qF -- "$description" <<< "$rendered" || fail "$program.1 lacks '$description' of $tag"
  done < <(sed -nE 's/^ +(-[^ ].*[^ ]) {2,}([^ ].*)$/\1\t\2/p' <<< "$help")
  grep -qF -- "$docs/README.md.gz" <<< "$rendered" || fail "$program.1 does not name $docs/README.md.gz"
done

[ "$failures" -eq 0 ] && echo "desktop install checked in $prefix"
exit $(( failures > 0 ))

#!/usr/bin/env bash
# Debian packages for building, running and testing both programs (librsvg2-bin:
# the build renders the program icons with rsvg-convert; libx11-dev and
# libxtst6: the end-to-end tests type at the programs through XTest;
# desktop-file-utils, appstream and man-db: the install test validates the
# desktop entries and the metainfo files and renders the manual pages).
set -euo pipefail
pkgs=(cmake g++ make libwxgtk3.2-dev librsvg2-bin libgtest-dev libgmock-dev xvfb xauth locales libx11-dev libxtst6
  desktop-file-utils appstream man-db)
bash "$(dirname "$0")/apt_install_missing.sh" "${pkgs[@]}"

# The tests check that numbers do not follow the user's locale: they need a
# German locale to switch to.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no German locale; locale tests will be skipped"
fi

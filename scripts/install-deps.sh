#!/usr/bin/env bash
# Debian packages for building, running and testing both programs (libx11-dev
# and libxtst6: the end-to-end tests type at the programs through XTest;
# desktop-file-utils: the install test validates the desktop entries).
set -euo pipefail
pkgs=(cmake g++ make libwxgtk3.2-dev libgtest-dev libgmock-dev xvfb xauth locales libx11-dev libxtst6 desktop-file-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi

# The tests check that numbers do not follow the user's locale: they need a
# German locale to switch to.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no German locale; locale tests will be skipped"
fi

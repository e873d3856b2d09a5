# The Debian package of both programs, made by `cpack -G DEB` from the install
# rules (scripts/package.sh builds it). The desktop's caches are refreshed on
# the user's machine by the triggers of desktop-file-utils, shared-mime-info
# and hicolor-icon-theme, which watch the folders the package fills.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME escdesk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})

# The package's maintainer, also the signature of the changelog's entry: a
# packager sets it, -DESCDESK_MAINTAINER="Full Name <address>". The default
# passes Debian's checks (example.org is a real domain, kept for examples) and
# asks to be replaced.
set(ESCDESK_MAINTAINER "Replace With Your Name <replace-with-your-address@example.org>"
  CACHE STRING "The Debian package's maintainer: \"Full Name <address>\"")
set(CPACK_PACKAGE_CONTACT "${ESCDESK_MAINTAINER}")

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "configuration and firmware update for brushless motor speed controllers")
set(CPACK_PACKAGE_DESCRIPTION
"Two desktop programs for the electronic speed controllers (ESCs) of
radio-controlled helicopters and planes. They talk to a controller's boot
loader over a USB serial adapter.

tunedesk reads a controller's parameters, shows them for editing, saves and
loads them as raw or Intel HEX files and writes them back.

flashpad backs up the parameters, checks a firmware update file (.vkf)
against the controller, writes the firmware and restores the parameters.")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Dependencies from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# The DEB generator stages the install with DESTDIR into this prefix: the
# desktop entries name the programs in /usr/bin, and the install leaves the
# desktop's caches alone.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)

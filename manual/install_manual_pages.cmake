# Runs at install time, once the prefix is known: names the README's place in
# each manual page, compresses the page with gzip -9n (the same page gives the
# same bytes) and installs it in man1. A page that the build left out (a
# cross build that could not run the program, <page>.left-out) is passed over
# with a word.
#
# Set by the install rules: MANUAL_BUILT_DIR (the pages made at build time),
# MANUAL_PAGES, MANUAL_MANDIR and MANUAL_DOCDIR (the last two relative to the
# prefix or absolute), MANUAL_GZIP.

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/AbsoluteInPrefix.cmake")

absolute_in_prefix(mandir "${MANUAL_MANDIR}")
absolute_in_prefix(docdir "${MANUAL_DOCDIR}")
# The folder as roff text.
string(REPLACE "\\" "\\e" docdir "${docdir}")
string(REPLACE "-" "\\-" docdir "${docdir}")

set(work "${MANUAL_BUILT_DIR}/installed")
file(MAKE_DIRECTORY "${work}")
set(compressed)
foreach(page ${MANUAL_PAGES})
  set(built "${MANUAL_BUILT_DIR}/${page}")
  if(NOT EXISTS "${built}" AND EXISTS "${built}.left-out")
    file(READ "${built}.left-out" reason)
    message(STATUS "Not installing the manual page ${page}, which the build left out: ${reason}")
    continue()
  elseif(NOT EXISTS "${built}")
    message(FATAL_ERROR "The manual page ${built} is not made: build the project before installing it")
  endif()
  file(READ "${built}" text)
  string(REPLACE "@DOCDIR@" "${docdir}" text "${text}")
  file(WRITE "${work}/${page}" "${text}")
  execute_process(COMMAND "${MANUAL_GZIP}" -9nf "${work}/${page}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip -9n ${work}/${page} failed: ${status}")
  endif()
  list(APPEND compressed "${work}/${page}.gz")
endforeach()
if(compressed)
  file(INSTALL ${compressed} DESTINATION "${mandir}/man1"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

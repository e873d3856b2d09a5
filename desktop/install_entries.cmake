# Runs at install time, once the prefix is known: each desktop entry starts
# its program by the installed path, so that any prefix works whether or not
# its bin folder is on the desktop's PATH.
#
# Set by the install rules: DESKTOP_SOURCE_DIR, DESKTOP_WORK_DIR,
# DESKTOP_BINDIR and DESKTOP_DATADIR (the last two relative to the prefix or
# absolute).

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/AbsoluteInPrefix.cmake")

# The program's path as the first word of an Exec key: quoted, with the
# characters the quoting reserves escaped, then backslashes escaped once more
# for the entry's string syntax.
function(exec_word out path)
  string(REPLACE "\\" "\\\\\\\\" path "${path}")
  foreach(reserved "\"" "`" "$")
    string(REPLACE "${reserved}" "\\\\${reserved}" path "${path}")
  endforeach()
  set(${out} "\"${path}\"" PARENT_SCOPE)
endfunction()

absolute_in_prefix(bindir "${DESKTOP_BINDIR}")
absolute_in_prefix(datadir "${DESKTOP_DATADIR}")

set(entries)
foreach(program tunedesk flashpad)
  exec_word(PROGRAM_EXEC "${bindir}/${program}")
  configure_file("${DESKTOP_SOURCE_DIR}/${program}.desktop.in" "${DESKTOP_WORK_DIR}/${program}.desktop" @ONLY)
  list(APPEND entries "${DESKTOP_WORK_DIR}/${program}.desktop")
endforeach()
file(INSTALL ${entries} DESTINATION "${datadir}/applications")

# The desktop learns of the new type and entries from its caches; a staged
# install (DESTDIR) leaves them to the packaging system: the Debian package
# has them refreshed by the triggers of the desktop's packages.
if("$ENV{DESTDIR}" STREQUAL "")
  find_program(UPDATE_MIME_DATABASE update-mime-database)
  find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
  if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${datadir}/mime")
  endif()
  if(UPDATE_DESKTOP_DATABASE)
    execute_process(COMMAND "${UPDATE_DESKTOP_DATABASE}" "${datadir}/applications")
  endif()
endif()

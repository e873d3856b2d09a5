# cmake -DMANUAL=manual/ -DPROGRAM=built/tunedesk -DWORK=folder -P left_out_test.cmake
#
# A cross build runs the programs through an emulator to make the manual
# pages. One that cannot run them leaves the page out with a warning rather
# than fail, and the install passes over that page with a word; an emulator
# that runs them makes the page. A native build whose program fails still
# fails.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(page "${WORK}/tunedesk.1")

# Runs make_manual_page.cmake with the given extra arguments; `out` gets its
# exit status, `text` what it printed.
function(make_page out text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${PROGRAM} -DTEMPLATE=${MANUAL}/tunedesk.1.in
                          -DOUTPUT=${page} -DVERSION=1.0.0 -DDATE=2026-01-05 ${ARGN}
                          -P ${MANUAL}/make_manual_page.cmake
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  # CMake breaks a warning's lines where the path's length puts them.
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  set(${out} "${status}" PARENT_SCOPE)
  set(${text} "${output}" PARENT_SCOPE)
endfunction()

# An emulator that cannot run the program: no page, and the reason is kept.
file(WRITE "${page}" "a page of an earlier build")
make_page(status output -DEMULATOR=false -DLEFT_OUT=${page}.left-out)
if(NOT status EQUAL 0)
  message(SEND_ERROR "an emulator that cannot run the program fails the build (${status}): ${output}")
endif()
if(NOT output MATCHES "manual page tunedesk.1 is left out")
  message(SEND_ERROR "the build does not say that it left the page out: ${output}")
endif()
if(EXISTS "${page}")
  message(SEND_ERROR "the page of an earlier build is left in place")
endif()
if(NOT EXISTS "${page}.left-out")
  message(SEND_ERROR "no ${page}.left-out tells the install why the page is missing")
else()
  file(READ "${page}.left-out" reason)
  if(NOT reason MATCHES "^false .*tunedesk --help failed")
    message(SEND_ERROR "${page}.left-out does not name the command that failed: ${reason}")
  endif()
endif()

# The install passes over the page left out and installs the others.
file(WRITE "${WORK}/flashpad.1" ".TH FLASHPAD 1\n.SH NAME\nflashpad \\- a page\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DMANUAL_BUILT_DIR=${WORK} "-DMANUAL_PAGES=tunedesk.1;flashpad.1"
                        -DMANUAL_MANDIR=${WORK}/installed_man -DMANUAL_DOCDIR=${WORK}/doc -DMANUAL_GZIP=gzip
                        -P ${MANUAL}/install_manual_pages.cmake
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(SEND_ERROR "the install fails on a page left out (${status}): ${output}")
endif()
if(NOT output MATCHES "Not installing the manual page tunedesk.1, which the build left out: false ")
  message(SEND_ERROR "the install does not say why tunedesk.1 is missing: ${output}")
endif()
if(EXISTS "${WORK}/installed_man/man1/tunedesk.1.gz" OR NOT EXISTS "${WORK}/installed_man/man1/flashpad.1.gz")
  message(SEND_ERROR "the install should put flashpad.1.gz alone in place")
endif()

# An emulator that runs the program (with arguments of its own) makes the page.
make_page(status output "-DEMULATOR=env|-u|NO_SUCH_VARIABLE" -DLEFT_OUT=${page}.left-out)
if(NOT status EQUAL 0 OR NOT EXISTS "${page}" OR EXISTS "${page}.left-out")
  message(SEND_ERROR "an emulator that runs the program makes no page, or leaves the reason in place (${status}): ${output}")
endif()

# A native build: a program that cannot run ends the build.
make_page(status output -DEMULATOR=false)
if(status EQUAL 0)
  message(SEND_ERROR "a program that cannot run did not fail a native build")
endif()

# cmake -DDATE_SCRIPT=manual/changelog_date.cmake -DWORK=folder -P changelog_date_test.cmake
#
# Runs the date script on changelogs signed on various dates, as `date -R`
# writes them (two-digit day) and as a hand may (one digit), and on
# signatures it must refuse.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures 0)

# The changelog's date as the script gives it: stdout, or the error's text.
function(date_of signature out_date out_error)
  file(WRITE "${WORK}/changelog"
"escdesk (1.0.0) unstable; urgency=medium

  * An entry.

 -- A Maintainer <maintainer@example.org>  ${signature}

escdesk (0.9.0) unstable; urgency=medium

  * An older entry.

 -- A Maintainer <maintainer@example.org>  Mon, 03 Feb 2025 09:00:00 +0000
")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${WORK}/changelog -P ${DATE_SCRIPT}
    OUTPUT_VARIABLE date ERROR_VARIABLE error RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    set(date "")
  endif()
  # CMake breaks an error's lines where the path's length puts them.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  set(${out_date} "${date}" PARENT_SCOPE)
  set(${out_error} "${error}" PARENT_SCOPE)
endfunction()

# signature | date of the page
set(cases
  "Mon, 05 Jan 2026 12:00:00 +0000|2026-01-05"
  "Thu, 17 Dec 2026 12:00:00 +0000|2026-12-17"
  "Mon, 5 Jan 2026 12:00:00 +0000|2026-01-05"
  "Wed, 09 Sep 2026 08:30:00 +0200|2026-09-09"
  "Thu, 1 Oct 2026 23:59:59 -0700|2026-10-01"
  "Sat, 31 Oct 2026 12:00:00 +0000|2026-10-31"
  "Fri, 10 Nov 2028 12:00:00 +0000|2028-11-10")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 signature)
  list(GET case 1 expected)
  date_of("${signature}" date error)
  if(NOT date STREQUAL expected)
    message(SEND_ERROR "signed '${signature}': the page's date is '${date}', expected '${expected}' ${error}")
  endif()
endforeach()

# signature | words the refusal must contain
set(refusals
  "Mon, 05 Jab 2026 12:00:00 +0000|no month is called Jab"
  "2026-01-05|no date in the first entry's signature")
foreach(case IN LISTS refusals)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 signature)
  list(GET case 1 words)
  date_of("${signature}" date error)
  if(NOT date STREQUAL "" OR NOT error MATCHES "${words}")
    message(SEND_ERROR "signed '${signature}': expected a refusal saying '${words}', got the date '${date}' ${error}")
  endif()
endforeach()

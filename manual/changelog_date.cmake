# The date of the changelog's first entry, from its signature line
# (" -- NAME <ADDRESS>  Thu, 17 Dec 2026 12:00:00 +0000"), as YYYY-MM-DD:
# the manual pages carry the date of the version they describe.
#
#   include(changelog_date.cmake)
#   changelog_date(date path/to/changelog)
#
# Run as a script, it prints the date of CHANGELOG:
#
#   cmake -DCHANGELOG=path/to/changelog -P changelog_date.cmake

function(changelog_date out changelog)
  file(STRINGS "${changelog}" signature REGEX "^ -- " LIMIT_COUNT 1)
  # The day may be written with one digit or two ("5 Jan", "05 Jan").
  if(NOT signature MATCHES "  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${changelog}: no date in the first entry's signature: ${signature}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(month_name ${CMAKE_MATCH_2})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${month_name} month)
  if(month LESS 0)
    message(FATAL_ERROR "${changelog}: no month is called ${month_name}: ${signature}")
  endif()
  math(EXPR month "${month} + 1")
  # Padded by length, not by value: "05" is less than 10 too.
  string(LENGTH "${day}" day_digits)
  if(day_digits EQUAL 1)
    set(day 0${day})
  endif()
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(${out} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED CHANGELOG)
    message(FATAL_ERROR "changelog_date.cmake: CHANGELOG is not set")
  endif()
  changelog_date(date "${CHANGELOG}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${date}")
endif()

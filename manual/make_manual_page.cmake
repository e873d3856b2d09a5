# Runs at build time: makes a program's manual page from its template and
# the program's own --help, so that the page's synopsis, options and the
# paragraphs that --help prints are the same words.
#
#   cmake -DPROGRAM=... -DTEMPLATE=... -DOUTPUT=... -DVERSION=... -DDATE=...
#         [-DEMULATOR=...] [-DLEFT_OUT=...] -P make_manual_page.cmake
#
# EMULATOR, commands and arguments separated by '|', runs the program (a cross
# build's CMAKE_CROSSCOMPILING_EMULATOR). With LEFT_OUT set, a program that
# cannot be run leaves the page out: no OUTPUT, a warning, and the reason in
# the file LEFT_OUT; without it, that ends the build.
#
# --help has this form: "Usage: NAME ARGUMENTS" on the first line, then
# paragraphs (blank lines between them), the options, one a line as
# "  TAG  DESCRIPTION" (continued on lines indented further), and paragraphs
# after them. The template's @SYNOPSIS@, @DESCRIPTION@ and @OPTIONS@ receive
# them, @VERSION@ and @DATE@ the version and its date. @DOCDIR@ is left for
# the install, which knows the prefix.

cmake_minimum_required(VERSION 3.16)

foreach(input PROGRAM TEMPLATE OUTPUT VERSION DATE)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "make_manual_page.cmake: ${input} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" emulator "${EMULATOR}")
# A sanitizer build's leak check needs ptrace, which a build may not have.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${emulator} ${PROGRAM} --help
  OUTPUT_VARIABLE help ERROR_VARIABLE errors RESULT_VARIABLE status)
string(JOIN " " command ${emulator} ${PROGRAM} --help)
if(NOT status EQUAL 0 AND DEFINED LEFT_OUT)
  get_filename_component(page "${OUTPUT}" NAME)
  set(reason "${command} failed (${status}) ${errors}")
  string(STRIP "${reason}" reason)
  message(WARNING "The manual page ${page} is left out: it is made from the program's --help, "
                  "and ${reason}")
  file(REMOVE "${OUTPUT}")
  file(WRITE "${LEFT_OUT}" "${reason}")
  return()
elseif(NOT status EQUAL 0)
  message(FATAL_ERROR "${command} failed (${status}): ${errors}")
endif()
if(DEFINED LEFT_OUT)
  file(REMOVE "${LEFT_OUT}")
endif()

# The help's lines as a list: characters that CMake's lists take for their
# own are stood in for until the page is written.
string(ASCII 1 semicolon_mark)
string(ASCII 2 open_bracket_mark)
string(ASCII 3 close_bracket_mark)
string(REPLACE ";" "${semicolon_mark}" help "${help}")
string(REPLACE "[" "${open_bracket_mark}" help "${help}")
string(REPLACE "]" "${close_bracket_mark}" help "${help}")
string(REGEX REPLACE "\n+$" "" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

# Text as roff reads it: a backslash printed as one, minus signs that stay
# minus signs (options are copied from the page), no line taken for a request.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The words the usage line spells in capitals (OPTION, UPDATE_FILE) name
# arguments: in italics wherever they stand.
set(arguments)
function(italic_arguments out text)
  foreach(word ${arguments})
    string(REGEX REPLACE "(^|[^A-Za-z0-9_])${word}([^A-Za-z0-9_]|$)" "\\1\\\\fI${word}\\\\fR\\2" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# An option's tag: each option in bold, the argument after '=' in italics.
function(option_tag out tag)
  string(REPLACE ", " ";" options "${tag}")
  set(formatted)
  foreach(option ${options})
    if(option MATCHES "^([^=]*)=(.*)$")
      roff_text(name "${CMAKE_MATCH_1}")
      roff_text(value "${CMAKE_MATCH_2}")
      list(APPEND formatted "\\fB${name}\\fR=\\fI${value}\\fR")
    else()
      roff_text(name "${option}")
      list(APPEND formatted "\\fB${name}\\fR")
    endif()
  endforeach()
  string(REPLACE ";" ", " formatted "${formatted}")
  set(${out} "${formatted}" PARENT_SCOPE)
endfunction()

list(POP_FRONT lines usage)
if(NOT usage MATCHES "^Usage: ([^ ]+)(.*)$")
  message(FATAL_ERROR "${PROGRAM} --help does not begin with a usage line: ${usage}")
endif()
set(name "${CMAKE_MATCH_1}")
set(usage_arguments "${CMAKE_MATCH_2}")
string(REGEX MATCHALL "[A-Z][A-Z_]+" arguments "${usage_arguments}")
list(REMOVE_DUPLICATES arguments)
roff_text(synopsis "${usage_arguments}")
italic_arguments(synopsis "${synopsis}")
set(synopsis "\\fB${name}\\fR${synopsis}")

# The part a line belongs to: the paragraphs before the options, the options,
# the paragraphs after them.
set(part description)
set(description)
set(options)
set(after)
set(paragraph_open FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^ +-" AND NOT part STREQUAL "after")
    string(STRIP "${line}" entry)
    string(FIND "${entry}" "  " gap)
    if(gap LESS 0)
      message(FATAL_ERROR "${PROGRAM} --help: an option without description: ${line}")
    endif()
    string(SUBSTRING "${entry}" 0 ${gap} tag)
    string(SUBSTRING "${entry}" ${gap} -1 text)
    string(STRIP "${text}" text)
    option_tag(tag "${tag}")
    roff_text(text "${text}")
    italic_arguments(text "${text}")
    string(APPEND options ".TP\n${tag}\n${text}\n")
    set(part options)
  elseif(line MATCHES "^ +[^ ]" AND part STREQUAL "options")
    string(STRIP "${line}" text)
    roff_text(text "${text}")
    italic_arguments(text "${text}")
    string(APPEND options "${text}\n")
  elseif(line STREQUAL "")
    set(paragraph_open FALSE)
  else()
    if(part STREQUAL "options")
      set(part after)
    endif()
    roff_text(text "${line}")
    italic_arguments(text "${text}")
    if(NOT paragraph_open)
      string(APPEND ${part} ".PP\n")
      set(paragraph_open TRUE)
    endif()
    string(APPEND ${part} "${text}\n")
  endif()
endforeach()
if(options STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help lists no option")
endif()
# The first paragraph follows the section heading without a break.
string(REGEX REPLACE "^\\.PP\n" "" description "${description}")
string(APPEND options "${after}")

file(READ "${TEMPLATE}" page)
foreach(placeholder SYNOPSIS DESCRIPTION OPTIONS)
  string(TOLOWER ${placeholder} part)
  string(REGEX REPLACE "\n$" "" text "${${part}}")
  string(REPLACE "@${placeholder}@" "${text}" page "${page}")
endforeach()
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@DATE@" "${DATE}" page "${page}")

string(REPLACE "${semicolon_mark}" ";" page "${page}")
string(REPLACE "${open_bracket_mark}" "[" page "${page}")
string(REPLACE "${close_bracket_mark}" "]" page "${page}")
file(WRITE "${OUTPUT}" "${page}")

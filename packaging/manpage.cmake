# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes a program's man page from its own --help and --version texts, so the
# two never drift apart, and compresses it as Debian expects.
#
# cmake -DPROGRAM=exe -DNAME=name -DSECTION=6 -DMANUAL="Games Manual"
#       -DDATE=YYYY-MM-DD -DSEE_ALSO="other(1)" -DOUTPUT=name.6 -P manpage.cmake
#
# The help text's shape: "Usage: name ARGS", a one-line summary, then
# paragraphs; "Heading:" lines start sections, two-space-indented lines are
# items ("term  description"), deeper-indented lines continue an item.
cmake_policy(SET CMP0007 NEW)  # blank lines are list elements too
foreach(v PROGRAM NAME SECTION MANUAL DATE OUTPUT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "manpage.cmake needs -D${v}=...")
  endif()
endforeach()

# EXTRA: a program whose output (roff) stands as further sections of the
# page, before the options.
foreach(what help version)
  execute_process(COMMAND ${PROGRAM} --${what}
    OUTPUT_VARIABLE ${what} ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR "${${what}}" STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --${what} failed (${rc}): ${err}")
  endif()
endforeach()

# Roff: backslashes and dashes escaped, a line never starts with a control
# character.
function(roff out text)
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
list(GET lines 0 usage)
list(GET lines 1 summary)
list(REMOVE_AT lines 0 1)
if(NOT usage MATCHES "^Usage: ([^ ]+) (.*)$")
  message(FATAL_ERROR "${PROGRAM} --help does not start with a Usage line")
endif()
roff(args "${CMAKE_MATCH_2}")
string(REGEX REPLACE "\\.$" "" summary "${summary}")
string(SUBSTRING "${summary}" 0 1 first)
string(SUBSTRING "${summary}" 1 -1 rest)
string(TOLOWER "${first}" first)
roff(summary "${first}${rest}")
roff(title "${NAME}")
string(TOUPPER "${NAME}" upper)
string(REGEX REPLACE "\n.*" "" versionLine "${version}")

set(page ".\\\" Made from ${NAME} --help and --version; do not edit.\n")
string(APPEND page ".TH \"${upper}\" \"${SECTION}\" \"${DATE}\" \"${versionLine}\" \"${MANUAL}\"\n")
string(APPEND page ".SH NAME\n${title} \\- ${summary}\n")
string(APPEND page ".SH SYNOPSIS\n.B ${title}\n${args}\n")
string(APPEND page ".SH DESCRIPTION\n")
set(inItem FALSE)
set(newParagraph FALSE)
foreach(line IN LISTS lines)
  if(line STREQUAL "")
    set(newParagraph TRUE)
    continue()
  endif()
  if(line MATCHES "^([A-Z][^ ].*):$")
    string(TOUPPER "${CMAKE_MATCH_1}" heading)
    if(DEFINED EXTRA AND NOT extraDone)
      execute_process(COMMAND ${EXTRA} OUTPUT_VARIABLE extraText ERROR_VARIABLE err
        RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0 OR extraText STREQUAL "")
        message(FATAL_ERROR "${EXTRA} failed (${rc}): ${err}")
      endif()
      string(APPEND page "${extraText}")
      set(extraDone TRUE)
    endif()
    string(APPEND page ".SH ${heading}\n")
    set(inItem FALSE)
    set(newParagraph FALSE)
  elseif(line MATCHES "^  ([^ ].*)$")
    set(item "${CMAKE_MATCH_1}")
    if(item MATCHES "^(.*[^ ])  +([^ ].*)$")
      roff(term "${CMAKE_MATCH_1}")
      roff(desc "${CMAKE_MATCH_2}")
    else()
      roff(term "${item}")
      set(desc "")
    endif()
    string(APPEND page ".TP\n.B ${term}\n")
    if(NOT desc STREQUAL "")
      string(APPEND page "${desc}\n")
    endif()
    set(inItem TRUE)
    set(newParagraph FALSE)
  elseif(line MATCHES "^   +([^ ].*)$" AND inItem)
    roff(desc "${CMAKE_MATCH_1}")
    string(APPEND page "${desc}\n")
  else()
    string(STRIP "${line}" line)
    roff(text "${line}")
    if(newParagraph OR inItem)
      string(APPEND page ".PP\n")
    endif()
    string(APPEND page "${text}\n")
    set(inItem FALSE)
    set(newParagraph FALSE)
  endif()
endforeach()

if(DEFINED SEE_ALSO AND NOT SEE_ALSO STREQUAL "")
  string(REGEX REPLACE "^([^(]+)\\(([0-9])\\)$" ".BR \\1 (\\2)" see "${SEE_ALSO}")
  roff(see "${see}")
  string(REPLACE "\\-" "-" see "${see}")
  string(REPLACE "\\&.BR" ".BR" see "${see}")
  string(APPEND page ".SH SEE ALSO\n${see}\n")
endif()

# The copyright and licence statement: --version after its first line.
string(FIND "${version}" "\n" firstBreak)
math(EXPR firstBreak "${firstBreak} + 1")
string(SUBSTRING "${version}" ${firstBreak} -1 statement)
string(STRIP "${statement}" statement)
string(REPLACE ";" "<semicolon>" statement "${statement}")
string(REPLACE "\n" ";" statement "${statement}")
string(APPEND page ".SH COPYRIGHT\n.nf\n")
foreach(line IN LISTS statement)
  roff(text "${line}")
  string(APPEND page "${text}\n")
endforeach()
string(APPEND page ".fi\n")

file(WRITE "${OUTPUT}" "${page}")

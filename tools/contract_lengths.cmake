# Measures the contract of every declaration in the given headers and fails
# when one is longer than a caller reads at a glance.
#
#   cmake [-DLIMIT=10] [-DTEXT_LIMIT=5] -P tools/contract_lengths.cmake header...
#
# A declaration's contract is the run of comment lines right above it, its
# examples included; a blank line or a preprocessor line ends a run, so a
# header's opening rules and a section's banner belong to no declaration.
# Fails when a contract has more than LIMIT lines (10 unless given), or more
# than TEXT_LIMIT lines (5 unless given) before its "// Example:" or
# "// Examples:" line. Prints the longest contract of each header.
if(NOT DEFINED LIMIT)
  set(LIMIT 10)
endif()
if(NOT DEFINED TEXT_LIMIT)
  set(TEXT_LIMIT 5)
endif()
# The headers follow the script on the command line.
set(HEADERS)
set(after_script FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_script)
    list(APPEND HEADERS "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "-P")
    math(EXPR script "${i} + 1")
    set(skip ${script})
  elseif(DEFINED skip AND i EQUAL skip)
    set(after_script TRUE)
  endif()
endforeach()
if(NOT HEADERS)
  message(FATAL_ERROR "No headers: give them after the script")
endif()

set(failures 0)
set(declarations 0)
foreach(header IN LISTS HEADERS)
  # Split into lines by hand, with "[", "]" and ";" kept out of the elements.
  file(READ "${header}" text)
  string(REPLACE "[" "<lb>" text "${text}")
  string(REPLACE "]" "<rb>" text "${text}")
  string(REPLACE ";" "<sc>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  get_filename_component(name "${header}" NAME)
  set(run 0)         # comment lines in the current run
  set(text_lines 0)  # of them, those before its first example line
  set(in_examples FALSE)
  set(line_number 0)
  set(longest 0)
  set(longest_at "")
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line MATCHES "^//")
      math(EXPR run "${run} + 1")
      if(line MATCHES "^// Examples?:$")
        set(in_examples TRUE)
      elseif(NOT in_examples)
        math(EXPR text_lines "${text_lines} + 1")
      endif()
    elseif(line MATCHES "^[A-Za-z]" AND run GREATER 0)
      math(EXPR declarations "${declarations} + 1")
      string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*\\(" routine "${line}")
      string(REPLACE "(" "" routine "${routine}")
      if(run GREATER longest)
        set(longest ${run})
        set(longest_at "${routine}")
      endif()
      if(run GREATER LIMIT)
        message("${header}:${line_number}: ${routine}: contract of ${run} "
                "comment lines, more than ${LIMIT}")
        math(EXPR failures "${failures} + 1")
      endif()
      if(text_lines GREATER TEXT_LIMIT)
        message("${header}:${line_number}: ${routine}: ${text_lines} lines "
                "before the examples, more than ${TEXT_LIMIT}")
        math(EXPR failures "${failures} + 1")
      endif()
      set(run 0)
      set(text_lines 0)
      set(in_examples FALSE)
    else()
      set(run 0)
      set(text_lines 0)
      set(in_examples FALSE)
    endif()
  endforeach()
  message("${name}: longest contract ${longest} lines (${longest_at})")
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} contracts over the limits, "
          "of ${declarations} declarations")
endif()
message("${declarations} declarations, none over ${LIMIT} lines or over "
        "${TEXT_LIMIT} lines before the examples")

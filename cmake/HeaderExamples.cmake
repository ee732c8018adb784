# Compiles and runs the examples written in the library headers' comments,
# so that an example that no longer compiles breaks the build of the tests,
# and a result it states that the routine does not give fails the suite.
#
# An example block starts with a comment line that is exactly "// Example:" or
# "// Examples:" and goes on with the lines that start with "//   " (two
# slashes, three spaces); the block's code is those lines without that
# prefix. An example states a result as assert(condition): the generated
# program checks each such condition in every build type, with or without
# NDEBUG, and names the header line of each one that does not hold; a
# block without an assert stops the configuration. Each block becomes a
# function of its own in one generated file per header,
# which includes that header the way a user does (<library/header.h>) and
# <cerrno>, <climits>, <cmath>, <cstdint>, <cstdio> and <cstring>; the code
# keeps the header's line numbers, so a compiler message points into it.
#
#   add_header_examples(target library header...)
# makes the executable `target`, which runs the examples of the headers of
# `library` (a target whose include directories make <library/header.h>
# reachable), and registers it as the ctest test `target`. It exits with 1
# when any stated result does not hold.
# An example block must state a result: one that states none would pass
# whatever the routine gives.
macro(check_stated start checks)
  if(${checks} EQUAL 0)
    message(FATAL_ERROR "${header}:${start}: the example states no result "
      "as assert(condition)")
  endif()
endmacro()

function(add_header_examples target library)
  set(sources)
  set(runners)
  foreach(header IN LISTS ARGN)
    get_filename_component(header_name "${header}" NAME)
    get_filename_component(stem "${header}" NAME_WE)
    get_filename_component(folder "${header}" DIRECTORY)
    get_filename_component(folder "${folder}" NAME)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}")
    # Split into lines by hand: a list element holding an unbalanced "[" or
    # a ";" would run into the next, so both are kept out of the elements.
    file(READ "${header}" text)
    string(REPLACE "[" "<lb>" text "${text}")
    string(REPLACE "]" "<rb>" text "${text}")
    string(REPLACE ";" "<sc>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(body "")
    set(calls "")
    set(count 0)
    set(line_number 0)
    set(in_block FALSE)
    foreach(line IN LISTS lines)
      math(EXPR line_number "${line_number} + 1")
      if(line MATCHES "^// Examples?:$")
        if(in_block)
          string(APPEND body "  return failures;\n}\n")
          check_stated(${block_start} ${block_checks})
        endif()
        set(block_start ${line_number})
        set(block_checks 0)
        math(EXPR count "${count} + 1")
        math(EXPR first_line "${line_number} + 1")
        # The lines of a block follow one another, so one #line makes each
        # keep its number in the header.
        string(APPEND body "\nint Example${count}() {\n  int failures = 0;\n"
          "#line ${first_line} \"${header}\"\n")
        string(APPEND calls "  failures += Example${count}();\n")
        set(in_block TRUE)
      elseif(in_block AND line MATCHES "^//   (.*)$")
        # A space in front, so that an assert at the start of the code is
        # matched as one after any other character that ends a name.
        set(code " ${CMAKE_MATCH_1}")
        string(REGEX REPLACE "([^A-Za-z0-9_])assert\\(" "\\1HEADER_EXAMPLE_CHECK("
          code "${code}")
        if(code MATCHES "HEADER_EXAMPLE_CHECK\\(")
          math(EXPR block_checks "${block_checks} + 1")
        endif()
        string(APPEND body " ${code}\n")
      elseif(in_block)
        string(APPEND body "  return failures;\n}\n")
        check_stated(${block_start} ${block_checks})
        set(in_block FALSE)
      endif()
    endforeach()
    if(in_block)
      string(APPEND body "  return failures;\n}\n")
      check_stated(${block_start} ${block_checks})
    endif()
    string(REPLACE "<lb>" "[" body "${body}")
    string(REPLACE "<rb>" "]" body "${body}")
    string(REPLACE "<sc>" ";" body "${body}")
    string(MAKE_C_IDENTIFIER "${folder}_${stem}" runner)
    set(runner "RunExamplesOf_${runner}")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/examples/${folder}_${stem}.cpp")
    file(CONFIGURE OUTPUT "${generated}" CONTENT
"// Generated from the examples in <${folder}/${header_name}>; do not edit.
#include <${folder}/${header_name}>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cmath>

// A stated result: counted and reported when it does not hold, whatever
// NDEBUG says.
#define HEADER_EXAMPLE_CHECK(condition) \\
  ((condition) ? (void)0                \\
               : HeaderExampleFailed(__FILE__, __LINE__, #condition, &failures))

namespace {

[[maybe_unused]] void HeaderExampleFailed(const char* file, int line, const char* condition,
                                          int* failures) {
  (void)std::fprintf(stderr, \"%s:%d: stated result does not hold: %s\\n\",
                     file, line, condition);
  ++*failures;
}
${body}
}  // namespace

// The number of stated results of the header that do not hold.
int ${runner}() {
  int failures = 0;
${calls}  return failures;
}
" @ONLY)
    list(APPEND sources "${generated}")
    list(APPEND runners "${runner}")
  endforeach()

  set(declarations "")
  set(calls "")
  foreach(runner IN LISTS runners)
    string(APPEND declarations "int ${runner}();\n")
    string(APPEND calls "  failures += ${runner}();\n")
  endforeach()
  set(main "${CMAKE_CURRENT_BINARY_DIR}/examples/${target}_main.cpp")
  file(CONFIGURE OUTPUT "${main}" CONTENT
"// Generated: runs the header examples of ${library}; do not edit.
#include <cstdio>

${declarations}
int main() {
  int failures = 0;
${calls}  if (failures != 0) {
    (void)std::fprintf(stderr, \"%d stated results do not hold\\n\", failures);
    return 1;
  }
  (void)std::puts(\"every stated result holds\");
  return 0;
}
" @ONLY)
  add_executable(${target} ${sources} ${main})
  target_link_libraries(${target} PRIVATE ${library})
  # An example may leave a value it computes unread.
  target_compile_options(${target} PRIVATE -Wno-unused-variable
                         -Wno-unused-but-set-variable -Wno-unused-value
                         -Wno-unused-result)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES TIMEOUT 300)
endfunction()

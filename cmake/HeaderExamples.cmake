# Compiles the examples written in the library headers' comments, so that an
# example that no longer compiles breaks the build of the tests.
#
# An example block starts with a comment line that is exactly "// Example:" or
# "// Examples:" and goes on with the lines that start with "//   " (two
# slashes, three spaces); the block's code is those lines without that
# prefix. Each block becomes the body of a function of its own in one
# generated file per header, which includes that header the way a user does
# (<library/header.h>) and <climits>, <cstdint> and <cstdio>.
#
#   add_header_examples(target library header...)
# makes an object library `target` from the headers of `library` (a target
# whose include directories make <library/header.h> reachable).
function(add_header_examples target library)
  set(sources)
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
    set(count 0)
    set(in_block FALSE)
    foreach(line IN LISTS lines)
      if(line MATCHES "^// Examples?:$")
        if(in_block)
          string(APPEND body "}\n")
        endif()
        math(EXPR count "${count} + 1")
        string(APPEND body "\n[[maybe_unused]] void Example${count}() {\n")
        set(in_block TRUE)
      elseif(in_block AND line MATCHES "^//   (.*)$")
        string(APPEND body "  ${CMAKE_MATCH_1}\n")
      elseif(in_block)
        string(APPEND body "}\n")
        set(in_block FALSE)
      endif()
    endforeach()
    if(in_block)
      string(APPEND body "}\n")
    endif()
    string(REPLACE "<lb>" "[" body "${body}")
    string(REPLACE "<rb>" "]" body "${body}")
    string(REPLACE "<sc>" ";" body "${body}")
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/examples/${folder}_${stem}.cpp")
    file(CONFIGURE OUTPUT "${generated}" CONTENT
"// Generated from the examples in <${folder}/${header_name}>; do not edit.
#include <${folder}/${header_name}>

#include <climits>
#include <cstdint>
#include <cstdio>

namespace {
${body}
}  // namespace
" @ONLY)
    list(APPEND sources "${generated}")
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PRIVATE ${library})
  # An example may leave a value it computes unread.
  target_compile_options(${target} PRIVATE -Wno-unused-variable
                         -Wno-unused-but-set-variable -Wno-unused-value)
endfunction()

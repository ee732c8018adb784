# Hardened as a distribution builds its packages, on top of the caller's own
# flags (CFLAGS, CXXFLAGS, LDFLAGS, CMAKE_<LANG>_FLAGS), never against them:
#   - a canary in every function with an array or an address-taken local
#     (-fstack-protector-strong), a probe of every page that a large stack
#     frame spans (-fstack-clash-protection) and, on x86, code made and
#     marked for the processor's checks of indirect branches and returns
#     (-fcf-protection), each where the compiler has it and the caller's
#     flags do not set it otherwise;
#   - fortified C library calls (_FORTIFY_SOURCE=2) in optimised builds,
#     which that needs, and not under the sanitizers, which check those calls
#     their own way; only where neither the caller's flags nor the compiler
#     define _FORTIFY_SOURCE already, since a second definition with another
#     level is a warning (an error with WARNINGS_AS_ERRORS), and the caller's
#     level is the one meant;
#   - a global offset table bound at start and then read-only (relro, now);
#   - no compiler identification (.comment) in the objects.
# It also sets static_compile_options and static_link_options, the options of
# a fully static program: -fPIE and -static-pie where the toolchain links
# such a program, else -static alone.
include(CheckCompilerFlag)
include(CheckCXXSourceCompiles)

# The caller's flags, for every optimised configuration: a hardening option
# that they set in any form (-fno-stack-protector, -fstack-protector-all,
# -fcf-protection=none, -D, -U or -Wp,-D of _FORTIFY_SOURCE) is theirs to
# set, and is not added again here.
set(caller_flags "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS}")
foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
  string(APPEND caller_flags " ${CMAKE_C_FLAGS_${config}} ${CMAKE_CXX_FLAGS_${config}}")
endforeach()

# add_hardening_flag(FLAG PATTERN): FLAG, where the compiler takes it and no
# caller's flag matches PATTERN.
function(add_hardening_flag flag pattern)
  if(caller_flags MATCHES "${pattern}")
    return()
  endif()
  string(MAKE_C_IDENTIFIER "have${flag}" have_flag)
  check_compiler_flag(CXX ${flag} ${have_flag})
  if(${have_flag})
    add_compile_options(${flag})
  endif()
endfunction()
add_hardening_flag(-fstack-protector-strong "-f(no-)?stack-protector")
add_hardening_flag(-fstack-clash-protection "-f(no-)?stack-clash-protection")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
  add_hardening_flag(-fcf-protection "-f(no-)?cf-protection")
endif()

# _FORTIFY_SOURCE from the caller's flags, or from the compiler's own
# definition, as some compilers give it by default to optimised code.
if(caller_flags MATCHES "_FORTIFY_SOURCE")
  set(fortify_defined_by_caller TRUE)
else()
  set(CMAKE_REQUIRED_FLAGS -O2)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
#ifdef _FORTIFY_SOURCE
#error _FORTIFY_SOURCE is defined
#endif
int main() { return 0; }
]] fortify_left_undefined_by_compiler)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_QUIET)
  if(fortify_left_undefined_by_compiler)
    set(fortify_defined_by_caller FALSE)
  else()
    set(fortify_defined_by_caller TRUE)
  endif()
endif()
if(NOT ENABLE_SANITIZERS AND NOT ENABLE_FUZZING AND NOT fortify_defined_by_caller)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

# A program whose POSITION_INDEPENDENT_CODE is on is then linked as a
# position-independent executable (-pie), whatever the compiler's default.
include(CheckPIESupported)
check_pie_supported()

add_compile_options(-fno-ident)
add_link_options(LINKER:-z,relro LINKER:-z,now)

set(static_compile_options)
set(static_link_options -static)
if(STATIC_PROGRAMS)
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
  check_cxx_source_compiles([[
#include <cstdio>
int main() { return std::puts("") < 0; }
]] have_static_pie)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(have_static_pie)
    set(static_compile_options -fPIE)
    set(static_link_options -static-pie)
  endif()
endif()

# The packages of the installed tree: `cpack -G DEB` and `cpack -G TGZ` in
# the build folder (plain `cpack` makes both).
#
# The Debian packages, one per install component, install under /usr:
#   wordsift, ptrdrill                 the program and its manual page
#                                      (Section utils);
#   libwordsift-dev, libptrdrill-dev   the archive, the headers, the CMake
#                                      package files and the .pc file
#                                      (Section libdevel; components
#                                      wordsift_dev and ptrdrill_dev).
# Each carries /usr/share/doc/<package>/copyright, in the machine-readable
# format and made from LICENSE, and the Debian changelog
# packaging/changelog as changelog.gz; where lintian has a tag that cannot
# be fixed, packaging/lintian/<package> goes to
# /usr/share/lintian/overrides/<package>, each override with its reason.
# The multiarch library folder (lib/x86_64-linux-gnu) comes from
# GNUInstallDirs, which picks it when the build is configured for /usr, as
# the default preset is.
#
# The tarball holds the whole tree, every component, and unpacks anywhere:
# the CMake and pkg-config files find their paths from their own place.

find_program(GZIP_PROGRAM gzip REQUIRED)

# Copies `source` to `output` without its .gz and compresses it there as
# Debian wants it: best compression, no name and no time stamp, so the same
# file gives the same bytes.
function(add_gzip_file source output)
  string(REGEX REPLACE "[.]gz$" "" uncompressed "${output}")
  add_custom_command(OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${uncompressed}"
    COMMAND ${GZIP_PROGRAM} -9nf "${uncompressed}"
    DEPENDS "${source}"
    COMMENT "Compressing ${source}"
    VERBATIM)
endfunction()

set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)

# The changelog's latest entry must be this version's.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT changelog_top MATCHES "^[a-z0-9.+-]+ \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${changelog_top}': "
    "give it an entry for version ${PROJECT_VERSION} first.")
endif()
add_gzip_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${packaging_dir}/changelog.gz)

# The copyright file in the machine-readable format: the holder from
# LICENSE's copyright line and the licence text after it, each line of the
# text indented by one space and each empty line written " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE has no line 'Copyright (c) <year> <holder>' before its text.")
endif()
set(copyright_holder "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" license_text)
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text "${license_text}")
file(CONFIGURE OUTPUT ${packaging_dir}/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}

Files: *
Copyright: ${copyright_holder}
License: Expat

License: Expat
 ${license_text}
")

set(package_documents ${packaging_dir}/changelog.gz)
foreach(page wordsift.1 ptrdrill.1)
  add_gzip_file(${PROJECT_SOURCE_DIR}/man/${page} ${packaging_dir}/man/${page}.gz)
  list(APPEND package_documents ${packaging_dir}/man/${page}.gz)
endforeach()
add_custom_target(package_documents ALL DEPENDS ${package_documents})

# The documents of the Debian package `package`, from install component
# `component`: its copyright file, its changelog and its lintian overrides.
function(install_package_documents component package)
  install(FILES ${packaging_dir}/copyright ${packaging_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
    COMPONENT ${component})
  set(overrides ${PROJECT_SOURCE_DIR}/packaging/lintian/${package})
  if(EXISTS ${overrides})
    install(FILES ${overrides}
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
      COMPONENT ${component})
  endif()
endfunction()

foreach(program wordsift ptrdrill)
  install(FILES ${packaging_dir}/man/${program}.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${program})
  install_package_documents(${program} ${program})
  install_package_documents(${program}_dev lib${program}-dev)
endforeach()

set(CPACK_PACKAGE_VENDOR "wordsift and ptrdrill maintainers")
set(CPACK_PACKAGE_CONTACT "${PACKAGE_MAINTAINER}")
set(CPACK_GENERATOR DEB TGZ)
# The values reach CPackConfig.cmake as they are here, quotes included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git" "/build/")
# Settings that differ between the generators, and the time stamp of every
# file in the packages (cmake/CPackProjectConfig.cmake): SOURCE_DATE_EPOCH
# where the caller sets it, else the time of the last commit of this tree.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake)
set(CPACK_WORDSIFT_PTRDRILL_SOURCE_DIR ${PROJECT_SOURCE_DIR})

set(CPACK_COMPONENTS_ALL wordsift ptrdrill wordsift_dev ptrdrill_dev)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${CPACK_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# set_package_section(COMPONENT SECTION MULTI_ARCH): the package's Section
# and Multi-Arch fields. A program package is Multi-Arch "foreign", as it
# serves a package of any architecture that depends on it; a -dev package is
# "same", installable for several architectures at once, as its headers and
# documents are the same bytes on every one and the rest of it lies in the
# multiarch library folder. CPack has no variable of its own for the field
# and writes the Section value as it is given: the field follows it, on a
# line of its own.
function(set_package_section component section multi_arch)
  set(CPACK_DEBIAN_${component}_PACKAGE_SECTION "${section}\nMulti-Arch: ${multi_arch}"
    PARENT_SCOPE)
endfunction()

set(CPACK_DEBIAN_WORDSIFT_PACKAGE_NAME wordsift)
set_package_section(WORDSIFT utils foreign)
string(JOIN "\n" CPACK_DEBIAN_WORDSIFT_DESCRIPTION
  "remove listed words from a line of text"
  "wordsift asks for a line of text and for a line of words separated by"
  "spaces, removes every occurrence of every listed word from the text (also"
  "inside longer words), prints a four-line report with the number of"
  "removals and waits for one key press.")

set(CPACK_DEBIAN_PTRDRILL_PACKAGE_NAME ptrdrill)
set_package_section(PTRDRILL utils foreign)
string(JOIN "\n" CPACK_DEBIAN_PTRDRILL_DESCRIPTION
  "remove every \"ab\" from a built-in text and print what is left"
  "ptrdrill shows the substring removal of its string library on fixed"
  "input: it counts the occurrences of \"ab\" in a built-in text, deletes the"
  "leftmost one that many times and prints the text that is left on one"
  "line.")

# What a program linking an archive needs beyond a C++ compiler (which
# brings its standard library, the <cstdio> of <wordsift/dialogue.h>):
# wordsift's archive calls the C library (stdio, poll, signalfd, termios,
# libm), so its package needs the C library's development files; ptrdrill's
# archive calls nothing outside itself, so its package needs nothing.
set(CPACK_DEBIAN_WORDSIFT_DEV_PACKAGE_NAME libwordsift-dev)
set_package_section(WORDSIFT_DEV libdevel same)
set(CPACK_DEBIAN_WORDSIFT_DEV_PACKAGE_DEPENDS "libc6-dev | libc-dev")
string(JOIN "\n" CPACK_DEBIAN_WORDSIFT_DEV_DESCRIPTION
  "word-list removal, text, digit, arithmetic and date routines"
  "The static library of wordsift's routines: the word-list removal and its"
  "text helpers, text, digit, arithmetic and date routines, and the"
  "program's dialogue over any pair of streams with its key read."
  ""
  "This package holds the position-independent archive, the headers, the"
  "CMake package (find_package(wordsift), target wordsift::wordsift) and"
  "the pkg-config module wordsift.")

set(CPACK_DEBIAN_PTRDRILL_DEV_PACKAGE_NAME libptrdrill-dev)
set_package_section(PTRDRILL_DEV libdevel same)
string(JOIN "\n" CPACK_DEBIAN_PTRDRILL_DEV_DESCRIPTION
  "string, date, digit and floating-point routines of ptrdrill"
  "The static library of ptrdrill's routines: string primitives with"
  "substring search, count and removal, swaps and branch-free predicates,"
  "date and unit conversions, digit routines and floating-point routines"
  "computed by repetition."
  ""
  "This package holds the position-independent archive, the headers, the"
  "CMake package (find_package(ptrdrill), target ptrdrill::ptrdrill) and"
  "the pkg-config module ptrdrill.")

include(CPack)

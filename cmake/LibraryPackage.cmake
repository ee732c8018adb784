# install_library_package(TARGET NAME DESCRIPTION [LIBS library...])
#
# Installs the static library TARGET as the package NAME, the way outside
# projects use it. LIBS are the system libraries that the archive calls
# beyond the C library (m for libm): TARGET links them, its imported target
# passes them on, and NAME.pc names them, as a program linked by the C
# compiler driver, which adds no libm of its own, needs them.
#   - the archive under the library directory, and the headers of its HEADERS
#     file set under the include directory, at their place below the file
#     set's base directory (so <NAME/header.h>);
#   - NAMEConfig.cmake, NAMEConfigVersion.cmake (a request is met by any
#     version of the same major number) and NAMETargets.cmake with the
#     imported target NAME::NAME, for find_package(NAME CONFIG);
#   - NAME.pc, for pkg-config.
# Every path in these files is taken relative to the file itself, so an
# installed tree keeps working when it is moved or unpacked elsewhere.
# Only the library is exported; the programs are installed on their own.
# All of it belongs to the install component NAME_dev, the Debian package
# libNAME-dev.
include(CMakePackageConfigHelpers)

function(install_library_package target name description)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "LIBS")
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  get_target_property(archive_name ${target} OUTPUT_NAME)
  target_link_libraries(${target} PRIVATE ${arg_LIBS})
  set(pc_libs "")
  foreach(library IN LISTS arg_LIBS)
    string(APPEND pc_libs " -l${library}")
  endforeach()

  set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  set(component ${name}_dev)
  install(TARGETS ${target} EXPORT ${name}Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${component}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT ${component}
    # Also for consumers whose CMake predates imported file sets (3.23).
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT ${name}Targets
    NAMESPACE ${name}::
    DESTINATION ${config_dir}
    COMPONENT ${component})

  set(package_name ${name})
  configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/PackageConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    INSTALL_DESTINATION ${config_dir}
    NO_SET_AND_CHECK_MACRO)
  write_basic_package_version_file(
    ${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMajorVersion)
  install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    DESTINATION ${config_dir}
    COMPONENT ${component})

  # The .pc file finds the prefix from its own place, ${pcfiledir}. An
  # absolute library or include directory cannot move, and is written as is.
  set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
    set(pc_libdir "${CMAKE_INSTALL_FULL_LIBDIR}")
    set(pc_includedir "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
  else()
    file(RELATIVE_PATH pc_to_prefix "/${pc_dir}" "/")
    string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
    set(pc_prefix "\${pcfiledir}/${pc_to_prefix}")
    set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
    set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
  endif()
  set(pc_description "${description}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc DESTINATION ${pc_dir}
    COMPONENT ${component})
endfunction()

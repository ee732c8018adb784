# Read by cpack before each generator runs.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Each Debian package's synopsis is the first line of its own
  # description: the project's summary would be put before all four.
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()

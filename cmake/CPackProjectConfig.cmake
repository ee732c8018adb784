# Read by cpack before each generator runs.
if(CPACK_GENERATOR STREQUAL "DEB")
  # Each Debian package's synopsis is the first line of its own
  # description: the project's summary would be put before all four.
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()

# Every file in the packages carries one time stamp, SOURCE_DATE_EPOCH, so
# that two package builds of the same tree give the same bytes. Where the
# caller does not set it, it is the time of the tree's last commit; in a
# tree without its history, the time of the latest entry of the Debian
# changelog, as Debian's own tools take it.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(source_dir "${CPACK_WORDSIFT_PTRDRILL_SOURCE_DIR}")
  execute_process(COMMAND git -C "${source_dir}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    file(STRINGS "${source_dir}/packaging/changelog" trailer
      REGEX "^ -- .*  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*  " "" changelog_date "${trailer}")
    execute_process(COMMAND date -u -d "${changelog_date}" +%s
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
      message(FATAL_ERROR "No time for the packages' files: set SOURCE_DATE_EPOCH "
        "(neither 'git log' nor the changelog's date '${changelog_date}' gives one).")
    endif()
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()

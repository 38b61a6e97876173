# Read by cpack: every time stamp in the .deb is the last commit's, so that two builds of one
# commit give the same bytes. A SOURCE_DATE_EPOCH of the caller's wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CPACK_DROPRACE_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  else()
    message(STATUS "no git commit to date the package by; its files carry the time of packaging")
  endif()
endif()

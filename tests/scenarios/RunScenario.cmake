# Runs one scenario script in a fresh working folder that holds the script and a copy of files/,
# so that the paths a script saves to and opens are inside it, and compares what the script
# prints with the expected text.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE_DIR}/${SCRIPT} DESTINATION ${WORK})
if(EXISTS ${SOURCE_DIR}/files)
  file(COPY ${SOURCE_DIR}/files DESTINATION ${WORK})
endif()
execute_process(
  COMMAND ${SCENARIO} ${SCRIPT}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE rc)
set(actual "${out}")
if(NOT rc EQUAL 0)
  string(APPEND actual "exit ${rc}\n${err}")
endif()
file(WRITE ${ACTUAL} "${actual}")
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "${EXPECTED} is missing; the script printed:\n${actual}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  execute_process(COMMAND diff -u ${EXPECTED} ${ACTUAL})
  message(FATAL_ERROR "${SCRIPT}: output differs from ${EXPECTED} (actual: ${ACTUAL})")
endif()

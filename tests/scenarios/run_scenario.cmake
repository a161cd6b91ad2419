# Runs zephtara-run for one scenario test and checks its exit status and, when
# asked, its output. Called by add_scenario_test (tests/scenarios.cmake).

if(DATA_DIR)
  file(REMOVE_RECURSE ${DATA_DIR})
  file(MAKE_DIRECTORY ${DATA_DIR})
endif()

execute_process(COMMAND ${RUNNER} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")

if(NOT "${status}" STREQUAL "${EXIT_STATUS}")
  message(FATAL_ERROR "zephtara-run exited with ${status}, expected ${EXIT_STATUS}")
endif()
if(OUTPUT AND NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match: ${OUTPUT}")
endif()

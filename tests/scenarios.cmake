# Scenario tests: scripts played by zephtara-run, registered with
#
#   add_scenario_test(NAME SCRIPT [SCENES DIR] [ASSETS DIR] [DATA_DIR]
#                     [FAILS_WITH REGEX | OUTPUT REGEX] [EXIT_STATUS N] [OPTIONS...] [THEN SCRIPT...])
#
# SCENES and ASSETS default to the source tree's scenes/ and assets/. DATA_DIR
# gives the run a store folder of its own, emptied before every run, shared by
# SCRIPT and the THEN scripts that follow it (a restart of the game). Other
# arguments are zephtara-run options, passed before the scripts. A test passes
# when the run exits with EXIT_STATUS (default 0, or 1 with FAILS_WITH) and its
# output (stdout and stderr) matches the REGEX of FAILS_WITH or OUTPUT, when
# given. THEN takes every argument after it.
# docs/scenario-scripts.md describes the scripts.

set(ZEPH_SCENARIO_WRAPPER ${CMAKE_CURRENT_LIST_DIR}/scenarios/run_scenario.cmake)

function(add_scenario_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 S "DATA_DIR" "SCENES;ASSETS;FAILS_WITH;OUTPUT;EXIT_STATUS" "THEN")
  set(args ${S_UNPARSED_ARGUMENTS})
  if(S_SCENES)
    list(PREPEND args --scenes ${S_SCENES})
  endif()
  if(S_ASSETS)
    list(PREPEND args --assets ${S_ASSETS})
  endif()
  set(data_dir "")
  if(S_DATA_DIR)
    set(data_dir ${CMAKE_CURRENT_BINARY_DIR}/scenario-data/${name})
    list(PREPEND args --data-dir ${data_dir})
  endif()
  list(APPEND args ${script} ${S_THEN})
  set(status 0)
  set(output "${S_OUTPUT}")
  if(DEFINED S_FAILS_WITH)
    set(status 1)
    set(output "${S_FAILS_WITH}")
  endif()
  if(DEFINED S_EXIT_STATUS)
    set(status ${S_EXIT_STATUS})
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND}
      "-DRUNNER=$<TARGET_FILE:zephtara-run>" "-DARGS=${args}" "-DDATA_DIR=${data_dir}"
      "-DEXIT_STATUS=${status}" "-DOUTPUT=${output}"
      -P ${ZEPH_SCENARIO_WRAPPER})
  set_tests_properties(${name} PROPERTIES LABELS scenario)
endfunction()

# Every game scenario runs under each of these per-frame orders: the game must
# tolerate any order the engine chooses.
set(ZEPH_UPDATE_ORDERS scene reverse shuffle:7 shuffle:4242)

# Registers PREFIX_SCRIPT_ORDER for each SCRIPT (a name in DIR) under every
# update order, with the RUN arguments of add_scenario_test before --order.
function(add_scenarios_in_every_order prefix dir)
  cmake_parse_arguments(PARSE_ARGV 2 S "" "" "SCRIPTS;RUN")
  foreach(order IN LISTS ZEPH_UPDATE_ORDERS)
    string(REPLACE ":" "_" suffix ${order})
    foreach(script IN LISTS S_SCRIPTS)
      add_scenario_test(${prefix}_${script}_${suffix} ${dir}/${script}.scn ${S_RUN} --order ${order})
    endforeach()
  endforeach()
endfunction()

# Registers PREFIX_NAME for each "NAME|MESSAGE" of CASES: SCRIPT, run with the
# RUN arguments of add_scenario_test, fails with MESSAGE (a table of faulty
# scene data, each fault reported on its own).
function(add_failing_scenarios prefix script)
  cmake_parse_arguments(PARSE_ARGV 2 S "" "" "CASES;RUN")
  foreach(entry IN LISTS S_CASES)
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} name)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${entry}" ${start} -1 message)
    add_scenario_test(${prefix}_${name} ${script} ${S_RUN} FAILS_WITH "${message}")
  endforeach()
endfunction()

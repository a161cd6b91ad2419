# Line, rotation and slide panels: scenarios against tests/fixtures/panels2,
# each under the scene order, reversed and shuffled.

if(NOT COMMAND add_scenario_test)
  return()
endif()

set(PANELS2_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/panels2)
set(PANELS2_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/panels2)
set(PANELS2_ASSETS ${CMAKE_CURRENT_LIST_DIR}/fixtures/spine/assets)

set(PANELS2_SCENARIOS line rotation slide solution_shown)

foreach(order scene reverse shuffle:7 shuffle:4242)
  string(REPLACE ":" "_" suffix ${order})
  set(run SCENES ${PANELS2_FIXTURES} ASSETS ${PANELS2_ASSETS} --quiet --order ${order})
  foreach(script IN LISTS PANELS2_SCENARIOS)
    add_scenario_test(panels2_${script}_${suffix} ${PANELS2_SCRIPTS}/${script}.scn ${run})
  endforeach()
endforeach()

# The game scene spine: the store operations in GoogleTest, and the camera,
# rooms, close-ups and cues as scenarios against tests/fixtures/spine, each
# under the scene order, reversed and shuffled.

add_executable(spine_tests ${CMAKE_CURRENT_LIST_DIR}/spine/progress_store_test.cpp)
target_link_libraries(spine_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
gtest_discover_tests(spine_tests DISCOVERY_TIMEOUT 60)

if(NOT COMMAND add_scenario_test)
  return()
endif()

set(SPINE_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/spine)
set(SPINE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/spine)
set(SPINE_SCENARIOS
  new_game continue_music saved_index_outside turning single_viewpoint first_frame glide_timing
  distance_timing elevator closeup_back zone room_move room_mode back_key sound_cues)

add_scenarios_in_every_order(spine ${SPINE_SCRIPTS} SCRIPTS ${SPINE_SCENARIOS}
  RUN SCENES ${SPINE_FIXTURES} ASSETS ${SPINE_FIXTURES}/assets --quiet)
foreach(order IN LISTS ZEPH_UPDATE_ORDERS)
  string(REPLACE ":" "_" suffix ${order})
  set(run SCENES ${SPINE_FIXTURES} ASSETS ${SPINE_FIXTURES}/assets --quiet --order ${order})
  add_scenario_test(spine_quit_zoomed_${suffix} ${SPINE_SCRIPTS}/quit_zoomed_first.scn DATA_DIR ${run}
    THEN ${SPINE_SCRIPTS}/quit_zoomed_again.scn)
endforeach()

# A wrong elevator count is a scene error, not a game whose rooms never switch.
add_scenario_test(spine_elevator_count_checked ${SPINE_SCRIPTS}/bad_elevator_count.scn
  SCENES ${SPINE_FIXTURES} ASSETS ${SPINE_FIXTURES}/assets --quiet
  FAILS_WITH "BadElevatorCount.yaml:[0-9]+: EvRoom_Num is 1 but the scene has 0 elevators \\(EvController\\)")

# Navigation in the game scene: the store operations in GoogleTest, and the
# main scene controller, camera, rooms, close-ups and cues as scenarios
# against tests/fixtures/navigation, each under the scene order, reversed and
# shuffled.

add_executable(navigation_tests ${CMAKE_CURRENT_LIST_DIR}/navigation/progress_store_test.cpp)
target_link_libraries(navigation_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
gtest_discover_tests(navigation_tests DISCOVERY_TIMEOUT 60)

set(NAVIGATION_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/navigation)
set(NAVIGATION_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/navigation)
set(NAVIGATION_SCENARIOS
  new_game continue_music saved_index_outside turning single_viewpoint first_frame glide_timing
  distance_timing elevator closeup_back zone room_move room_mode back_key sound_cues)

add_scenarios_in_every_order(navigation ${NAVIGATION_SCRIPTS} SCRIPTS ${NAVIGATION_SCENARIOS}
  closeup_ends_with_room_move
  RUN SCENES ${NAVIGATION_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)
# A free item's close-up in the inventory's fixture, left by the back button and tapped again.
add_scenarios_in_every_order(navigation ${NAVIGATION_SCRIPTS} SCRIPTS retap_after_back
  RUN SCENES ${CMAKE_CURRENT_LIST_DIR}/fixtures/inventory ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)
foreach(order IN LISTS ZEPH_UPDATE_ORDERS)
  string(REPLACE ":" "_" suffix ${order})
  set(run SCENES ${NAVIGATION_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet --order ${order})
  add_scenario_test(navigation_quit_zoomed_${suffix} ${NAVIGATION_SCRIPTS}/quit_zoomed_first.scn DATA_DIR ${run}
    THEN ${NAVIGATION_SCRIPTS}/quit_zoomed_again.scn)
endforeach()

# A wrong elevator count is a scene error, not a game whose rooms never switch.
add_scenario_test(navigation_elevator_count_checked ${NAVIGATION_SCRIPTS}/bad_elevator_count.scn
  SCENES ${NAVIGATION_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet
  FAILS_WITH "BadElevatorCount.yaml:[0-9]+: EvRoom_Num is 1 but the scene has 0 elevators \\(EvController\\)")

# Locks: the waypoint operations in GoogleTest; boxes, doors and mechanisms as
# scenarios against tests/fixtures/locks, each under the scene order, reversed
# and shuffled.

add_executable(locks_tests ${CMAKE_CURRENT_LIST_DIR}/locks/waypoint_motion_test.cpp)
target_link_libraries(locks_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
gtest_discover_tests(locks_tests DISCOVERY_TIMEOUT 60)

set(LOCKS_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/locks)
set(LOCKS_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/locks)
set(LOCKS_ASSETS ${ZEPH_FIXTURE_ASSETS})

set(LOCKS_SCENARIOS key_box wrong_selection panel_box mechanisms awaiting_nothing ordered hint_item
  doors plain_door reused_key box_timing door_timing mechanism_timing)

add_scenarios_in_every_order(locks ${LOCKS_SCRIPTS} SCRIPTS ${LOCKS_SCENARIOS}
  RUN SCENES ${LOCKS_FIXTURES} ASSETS ${LOCKS_ASSETS} --quiet)
foreach(order IN LISTS ZEPH_UPDATE_ORDERS)
  string(REPLACE ":" "_" suffix ${order})
  set(run SCENES ${LOCKS_FIXTURES} ASSETS ${LOCKS_ASSETS} --quiet --order ${order})
  add_scenario_test(locks_tap_box_continue_${suffix} ${LOCKS_SCRIPTS}/tap_box_first.scn DATA_DIR ${run}
    THEN ${LOCKS_SCRIPTS}/tap_box_again.scn)
  add_scenario_test(locks_key_box_continue_${suffix} ${LOCKS_SCRIPTS}/key_box_quit.scn DATA_DIR ${run}
    THEN ${LOCKS_SCRIPTS}/key_box_continue.scn)
endforeach()

# Lists that a walk would read past their end are scene errors with file and line.
add_scenario_test(locks_lists_checked ${LOCKS_SCRIPTS}/bad_lists.scn
  SCENES ${LOCKS_FIXTURES} ASSETS ${LOCKS_ASSETS} --quiet
  FAILS_WITH "BadLists.yaml:[0-9]+: Mech: SystemMove_Obj2_Pos has 1 entries, fewer than the 2 of SystemMove_Obj_Pos")

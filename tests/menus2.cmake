# Ad placements, hints and answers, the finale: the settings reader in
# GoogleTest; the rest as scenarios against tests/fixtures/menus2, each under
# the scene order, reversed and shuffled.

add_executable(menus2_tests ${CMAKE_CURRENT_LIST_DIR}/menus2/game_settings_test.cpp)
target_link_libraries(menus2_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
target_compile_definitions(menus2_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")
gtest_discover_tests(menus2_tests DISCOVERY_TIMEOUT 60)

if(NOT COMMAND add_scenario_test)
  return()
endif()

set(MENUS2_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/menus2)
set(MENUS2_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/menus2)

set(MENUS2_SCENARIOS hints enlarged_item answers rewarded_offline rewarded_not_ready interstitial_fill interstitial_missing
  finale finale_language finale_replay)

add_scenarios_in_every_order(menus2 ${MENUS2_SCRIPTS} SCRIPTS ${MENUS2_SCENARIOS}
  RUN SCENES ${MENUS2_FIXTURES} ASSETS ${MENUS2_FIXTURES}/assets --quiet)

# A finale that waits on anything but an item mechanism is a scene error with file and line.
add_scenario_test(menus2_finale_checked ${MENUS2_SCRIPTS}/bad_finale.scn
  SCENES ${MENUS2_FIXTURES} ASSETS ${MENUS2_FIXTURES}/assets --quiet
  FAILS_WITH "BadFinale.yaml:3: Finale: LastSystem must be an object carrying System_Item_Open")

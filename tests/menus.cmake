# Menus: the text table, the language rule and the touch ring in GoogleTest;
# the title screen, the settings and language panels and the white flash as
# scenarios against tests/fixtures/menus and the real title scene, each under the scene order,
# reversed and shuffled.

add_executable(menus_tests ${CMAKE_CURRENT_LIST_DIR}/menus/texts_and_ring_test.cpp)
target_link_libraries(menus_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
gtest_discover_tests(menus_tests DISCOVERY_TIMEOUT 60)

set(MENUS_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/menus)
set(MENUS_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/menus)

set(MENUS_SCENARIOS title_fresh title_saved title_continue title_settings_only title_language
  title_foreign_language title_howto settings settings_start_labels settings_language flash)

add_scenarios_in_every_order(menus ${MENUS_SCRIPTS} SCRIPTS ${MENUS_SCENARIOS}
  RUN SCENES ${MENUS_FIXTURES} --quiet)
foreach(order IN LISTS ZEPH_UPDATE_ORDERS)
  string(REPLACE ":" "_" suffix ${order})
  set(run SCENES ${MENUS_FIXTURES} --quiet --order ${order})
  # A step of 1/64 second sums exactly, so every leg ends on a known frame.
  add_scenario_test(menus_title_sweep_${suffix} ${MENUS_SCRIPTS}/title_sweep.scn ${run} --step 0.015625)
  # The real title scene from the source tree, tapped through picking.
  add_scenario_test(menus_opening_scene_${suffix} ${MENUS_SCRIPTS}/opening_scene.scn --quiet --order ${order})
endforeach()

# A text table with a hint missing, or with hints whose separator lines are
# damaged, is a scene error with file and line, one for each damaged hint.
add_scenario_test(menus_hint_count_checked ${MENUS_SCRIPTS}/bad_hints.scn SCENES ${MENUS_FIXTURES} --quiet
  FAILS_WITH "BadHints.yaml:[0-9]+: NextHints_En holds 60 hint texts, not 61.*found 1 problem")
add_scenario_test(menus_hint_layout_checked ${MENUS_SCRIPTS}/damaged_hints.scn SCENES ${MENUS_FIXTURES} --quiet
  FAILS_WITH "DamagedHints.yaml:[0-9]+: NextHints_Jp\\[1\\] lacks its .＋. separator line.*\
NextHints_Jp\\[2\\] holds its .↓. separator line before its .＋. line.*\
NextHints_Jp\\[3\\] lacks its .＋. separator line.*NextHints_Jp\\[4\\] holds its .＋. separator line more than once.*\
NextHints_En\\[60\\] lacks its .↓. separator line.*found 5 problems")

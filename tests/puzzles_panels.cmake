# Puzzle panels: scenarios against tests/fixtures/puzzles_panels, each under
# the scene order, reversed and shuffled; faulty panel data as load errors;
# the push-order marks in GoogleTest.

set(PANELS_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/puzzles_panels)
set(PANELS_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/puzzles_panels)

add_executable(puzzles_panels_tests ${CMAKE_CURRENT_LIST_DIR}/puzzles_panels/push_marks_test.cpp)
target_link_libraries(puzzles_panels_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
target_compile_definitions(puzzles_panels_tests PRIVATE
  ZEPH_PANELS_FIXTURES="${PANELS_FIXTURES}" ZEPH_FIXTURE_ASSETS="${ZEPH_FIXTURE_ASSETS}")
gtest_discover_tests(puzzles_panels_tests DISCOVERY_TIMEOUT 60)

set(PANELS_SCENARIOS letter_dials image_dials door_and_stray hint_solved restored push_order box_pushing)

add_scenarios_in_every_order(puzzles_panels ${PANELS_SCRIPTS} SCRIPTS ${PANELS_SCENARIOS}
  RUN SCENES ${PANELS_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)

# Each faulty panel of BadPanels.yaml is reported with its file and line.
set(PANELS_LOAD_ERRORS
  "dial_answer_length|BadPanels.yaml:13: ShortAnswer: Answer has 2 characters but numberPanels_M has 1 dials"
  "image_answer_range|BadPanels.yaml:18: ImageAnswer: Answer character 0 \"2\" is not a symbol of dial Dial0"
  "image_answer_digit|BadPanels.yaml:18: ImageAnswer: Answer character 1 \"x\" is not a symbol of dial Dial1"
  "push_two_digits|BadPanels.yaml:27: Btn12: Btn_Bangou is 12, not a single decimal digit"
  "souko_points|BadPanels.yaml:28: Souko: Points has 3 markers for the 4 cells"
  "souko_goals|BadPanels.yaml:28: Souko: Box_N has 2 boxes for the 1 goals of Seikai_N"
  "souko_cells|BadPanels.yaml:28: Souko: Kabe_N holds cell 4, outside the 2 x 2 grid")
add_failing_scenarios(puzzles_panels_checked ${PANELS_SCRIPTS}/bad_panels.scn CASES ${PANELS_LOAD_ERRORS}
  RUN SCENES ${PANELS_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)

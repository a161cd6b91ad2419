# Line, rotation and slide panels: scenarios against tests/fixtures/panels2,
# each under the scene order, reversed and shuffled.

if(NOT COMMAND add_scenario_test)
  return()
endif()

set(PANELS2_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/panels2)
set(PANELS2_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/panels2)
set(PANELS2_ASSETS ${CMAKE_CURRENT_LIST_DIR}/fixtures/spine/assets)

set(PANELS2_SCENARIOS line rotation slide solution_shown no_lock)

add_scenarios_in_every_order(panels2 ${PANELS2_SCRIPTS} SCRIPTS ${PANELS2_SCENARIOS}
  RUN SCENES ${PANELS2_FIXTURES} ASSETS ${PANELS2_ASSETS} --quiet)

# Tiles that do not hold together are scene errors with file and line.
set(PANELS2_LOAD_ERRORS
  "BadBoards.yaml:7: LineShort: linePanels lists 8 tiles for 9 cells, one tile per cell"
  "BadBoards.yaml:7: LineShort: the tiles' N values must name distinct cells of 0 to 8"
  "BadBoards.yaml:22: RoteBoard: rotePanels entry 0 \\(T0\\) carries no tPassWrote_Pal3"
  "BadBoards.yaml:22: RoteBoard: BtnRotes entry 0 \\(Btn\\) has no BoxCollider"
  "BadBoards.yaml:29: T1: PassWroteObj does not name the board that lists it \\(RoteBoard\\)"
  "BadBoards.yaml:35: SlideBoard: a 4 by b 3 does not make the board's 9 cells"
  "BadBoards.yaml:35: SlideBoard: DammyPoint is not set"
  "BadBoards.yaml:35: SlideBoard: the tiles' Nv values must name distinct cells of 0 to 8"
  "BadBoards.yaml:35: SlideBoard: slidePanels entry 2 \\(T2\\) has no BoxCollider")
set(index 0)
foreach(expected IN LISTS PANELS2_LOAD_ERRORS)
  add_scenario_test(panels2_checked_${index} ${PANELS2_SCRIPTS}/bad_boards.scn
    SCENES ${PANELS2_FIXTURES} --quiet FAILS_WITH "${expected}")
  math(EXPR index "${index} + 1")
endforeach()

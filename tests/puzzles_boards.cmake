# Puzzle boards (line, rotation and slide): scenarios against
# tests/fixtures/puzzles_boards, each under the scene order, reversed and
# shuffled.

set(PUZZLES_BOARDS_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/puzzles_boards)
set(PUZZLES_BOARDS_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/puzzles_boards)

set(PUZZLES_BOARDS_SCENARIOS line rotation slide solution_shown no_lock)

add_scenarios_in_every_order(puzzles_boards ${PUZZLES_BOARDS_SCRIPTS} SCRIPTS ${PUZZLES_BOARDS_SCENARIOS}
  RUN SCENES ${PUZZLES_BOARDS_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)

# Tiles that do not hold together are scene errors with file and line.
set(PUZZLES_BOARDS_LOAD_ERRORS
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
foreach(expected IN LISTS PUZZLES_BOARDS_LOAD_ERRORS)
  add_scenario_test(puzzles_boards_checked_${index} ${PUZZLES_BOARDS_SCRIPTS}/bad_boards.scn
    SCENES ${PUZZLES_BOARDS_FIXTURES} --quiet FAILS_WITH "${expected}")
  math(EXPR index "${index} + 1")
endforeach()

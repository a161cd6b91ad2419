# The game scene itself (scenes/MainScene.yaml and scenes/main/**): a new game,
# a key door opened through the player's taps, a tap door closing behind the
# player, the walk through all fifteen rooms up to the burial chamber, and the
# title's new game and continue leading into the game scene, each
# under the scene order, reversed and shuffled; and the walk played in the window.

set(MAIN_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/main)
set(MAIN_SCENARIOS new_game key_door tap_door walk_through from_title)

add_scenarios_in_every_order(main ${MAIN_SCRIPTS} SCRIPTS ${MAIN_SCENARIOS}
  RUN SCENES ${ZEPH_SOURCE_DIR}/scenes ASSETS ${ZEPH_SOURCE_DIR}/assets --quiet)

# The desktop game shows every room: the walk played visibly, in the game's own scenes.
add_window_test(main_desktop_walk_through
  COMMAND ${DESKTOP_PLAY} ${MAIN_SCRIPTS}/walk_through.scn --scenes ${ZEPH_SOURCE_DIR}/scenes
  PASS "walk_through.scn: passed" TIMEOUT 600)

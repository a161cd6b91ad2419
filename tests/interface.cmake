# The game screen of the real game scene, played through the player's taps
# (canvas picking): settings and language, the room name's language, the map,
# the hint flow, a carried item enlarged and closed, the turn arrows with the
# compass and the warp's light; each under every update order. And the game
# scene's files load without a problem.

set(INTERFACE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/interface)

add_scenarios_in_every_order(interface ${INTERFACE_SCRIPTS}
  SCRIPTS settings room_name map hint held_item navigation
  RUN SCENES ${ZEPH_SOURCE_DIR}/scenes ASSETS ${ZEPH_SOURCE_DIR}/assets --quiet)

add_scenario_test(interface_scene_loads ${ZEPH_SOURCE_DIR}/scenes/MainScene.yaml --check
  ASSETS ${ZEPH_SOURCE_DIR}/assets OUTPUT "^1 file OK\n")

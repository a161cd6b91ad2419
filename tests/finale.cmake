# The finale: its stages, the review label's language and the replay of a
# continued game, as scenarios against tests/fixtures/finale, each under the
# scene order, reversed and shuffled.

set(FINALE_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/finale)
set(FINALE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/finale)

add_scenarios_in_every_order(finale ${FINALE_SCRIPTS} SCRIPTS stages language replay
  RUN SCENES ${FINALE_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)

# A finale that waits on anything but an item mechanism is a scene error with file and line.
add_scenario_test(finale_checked ${FINALE_SCRIPTS}/bad_finale.scn
  SCENES ${FINALE_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet
  FAILS_WITH "BadFinale.yaml:3: Finale: LastSystem must be an object carrying System_Item_Open")

# Close-up targets against the spine and inventory fixtures, under every
# update order: how a close-up ends must not depend on which step runs first.
set(NAVIGATION_SCRIPTS ${CMAKE_CURRENT_LIST_DIR})

add_scenarios_in_every_order(navigation ${NAVIGATION_SCRIPTS} SCRIPTS closeup_ends_with_room_move
  RUN SCENES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/spine ASSETS ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/spine/assets --quiet)
add_scenarios_in_every_order(navigation ${NAVIGATION_SCRIPTS} SCRIPTS retap_after_back
  RUN SCENES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/inventory ASSETS ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/inventory/assets
  --quiet)

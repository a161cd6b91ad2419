# The inventory: consumption and stale selections in GoogleTest on the
# fixture scene, and the player's gestures as scenarios against
# tests/fixtures/inventory, each under the scene order, reversed and shuffled.

set(INVENTORY_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/inventory)
set(INVENTORY_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/inventory)

add_executable(inventory_tests ${CMAKE_CURRENT_LIST_DIR}/inventory/consumption_test.cpp)
target_link_libraries(inventory_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
target_compile_definitions(inventory_tests PRIVATE
  ZEPH_INVENTORY_FIXTURES="${INVENTORY_FIXTURES}" ZEPH_FIXTURE_ASSETS="${ZEPH_FIXTURE_ASSETS}")
gtest_discover_tests(inventory_tests DISCOVERY_TIMEOUT 60)

set(INVENTORY_SCENARIOS take_item item_kinds selection combine restore)

add_scenarios_in_every_order(inventory ${INVENTORY_SCRIPTS} SCRIPTS ${INVENTORY_SCENARIOS}
  RUN SCENES ${INVENTORY_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)

# Items and recipes missing what the inventory needs are scene errors.
add_scenario_test(inventory_scene_checked ${INVENTORY_SCRIPTS}/bad_items.scn
  SCENES ${INVENTORY_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet
  FAILS_WITH "BadItems.yaml:8: item Feather has no Item_Get.*BadItems.yaml:8: item Feather has no BoxCollider.*BadItems.yaml:10: combinable item Glue needs both former1_Obj and former2_Obj")

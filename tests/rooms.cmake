# The rooms themselves: the game screen's buttons keep to its strips and take
# no tap meant for a room, from any viewpoint or close-up (GoogleTest on the
# game scene); an opened door must stand aside from its doorway (the scene
# check refuses a leaf that stays in the way).

add_executable(rooms_tests ${CMAKE_CURRENT_LIST_DIR}/rooms/button_strips_test.cpp)
target_link_libraries(rooms_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
target_compile_definitions(rooms_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")
gtest_discover_tests(rooms_tests DISCOVERY_TIMEOUT 60)

if(NOT COMMAND add_scenario_test)
  return()
endif()

set(ROOMS_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/rooms)

add_scenario_test(rooms_doorways_checked ${ROOMS_FIXTURES}/Doorways.yaml --check
  FAILS_WITH "Doorways.yaml:[0-9]+: Revolving: opened [^\n]* leaves only 46% of the doorway's width free[^\n]*\n[^\n]*Doorways.yaml:[0-9]+: Unmoved: opened [^\n]* leaves only 1% [^\n]*\n2 problems")

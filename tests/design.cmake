# The design: the step graph of docs/game-steps.yaml read with yaml-cpp and
# checked in GoogleTest. The reader is a library of its own, so that a check
# of the scenes against the same data can use it.

add_library(zeph_design_graph STATIC
  ${CMAKE_CURRENT_LIST_DIR}/design/step_graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design/step_walk.cpp)
target_include_directories(zeph_design_graph PUBLIC ${ZEPH_SOURCE_DIR})
target_link_libraries(zeph_design_graph PUBLIC yaml-cpp)

add_executable(design_tests ${CMAKE_CURRENT_LIST_DIR}/design/step_graph_test.cpp)
target_link_libraries(design_tests PRIVATE zeph_design_graph GTest::gtest GTest::gtest_main)
target_compile_definitions(design_tests PRIVATE ZEPH_GAME_STEPS="${ZEPH_SOURCE_DIR}/docs/game-steps.yaml")
gtest_discover_tests(design_tests DISCOVERY_TIMEOUT 60)

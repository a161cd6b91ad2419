# Locks: the waypoint operations in GoogleTest; boxes, doors and mechanisms as
# scenarios against tests/fixtures/locks, each under the scene order, reversed
# and shuffled.

add_executable(locks_tests ${CMAKE_CURRENT_LIST_DIR}/locks/waypoint_motion_test.cpp)
target_link_libraries(locks_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
gtest_discover_tests(locks_tests DISCOVERY_TIMEOUT 60)

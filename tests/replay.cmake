# Recording and replaying sessions: a session played in a real window with
# mouse and keys replays headless under every update order; the program's own
# --record and F12 under real X input (xdotool), replayed by zephtara-run.
set(REPLAY_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/replay)

# The window's fixed steps and the camera drawn between them need no display.
add_executable(replay_unit_tests ${REPLAY_TEST_DIR}/frame_clock_test.cpp)
target_link_libraries(replay_unit_tests PRIVATE zeph_desktop GTest::gtest GTest::gtest_main)
gtest_discover_tests(replay_unit_tests DISCOVERY_TIMEOUT 60)

add_executable(replay_window_tests ${REPLAY_TEST_DIR}/window_recording_test.cpp)
target_link_libraries(replay_window_tests PRIVATE zeph_desktop zeph_game GTest::gtest GTest::gtest_main)
target_compile_definitions(replay_window_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")

add_window_test(replay_window_tests GTEST replay_window_tests TIMEOUT 600)
add_window_test(replay_record_in_window NEEDS xdotool
  COMMAND bash ${REPLAY_TEST_DIR}/record_in_window.sh $<TARGET_FILE:zephtara> $<TARGET_FILE:zephtara-run>
          ${CMAKE_CURRENT_BINARY_DIR}/replay-record-in-window
  PASS "PASSED" FAIL "FAILED")

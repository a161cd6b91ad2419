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

if(XVFB)
  add_test(NAME replay_window_tests
    COMMAND ${XVFB} sh -c "\"$0\" 2>&1; echo \"exit status $?\"" $<TARGET_FILE:replay_window_tests>)
  set_tests_properties(replay_window_tests PROPERTIES
    PASS_REGULAR_EXPRESSION "\\[  PASSED  \\].*exit status 0"
    FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]"
    ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${DESKTOP_TEST_DIR}/lsan.supp"
    TIMEOUT 600)
else()
  add_test(NAME replay_window_tests
    COMMAND ${CMAKE_COMMAND} -E echo "SKIPPED: xvfb-run is missing (install xvfb) so the window tests cannot run")
  set_tests_properties(replay_window_tests PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
endif()

find_program(XDOTOOL xdotool)
if(XVFB AND XDOTOOL)
  add_test(NAME replay_record_in_window
    COMMAND ${XVFB} bash ${REPLAY_TEST_DIR}/record_in_window.sh $<TARGET_FILE:zephtara> $<TARGET_FILE:zephtara-run>
            ${CMAKE_CURRENT_BINARY_DIR}/replay-record-in-window)
  set_tests_properties(replay_record_in_window PROPERTIES
    PASS_REGULAR_EXPRESSION "PASSED"
    FAIL_REGULAR_EXPRESSION "FAILED"
    ENVIRONMENT "${DESKTOP_PLAY_ENVIRONMENT}"
    TIMEOUT 300)
else()
  add_test(NAME replay_record_in_window
    COMMAND ${CMAKE_COMMAND} -E echo "SKIPPED: xvfb-run or xdotool is missing, so the program's recording cannot be tested")
  set_tests_properties(replay_record_in_window PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
endif()

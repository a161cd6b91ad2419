# Desktop backend tests. The unit tests need no display; the window tests run
# under a virtual X display (add_window_test).
set(DESKTOP_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/desktop)

add_executable(desktop_unit_tests
  ${DESKTOP_TEST_DIR}/options_test.cpp
  ${DESKTOP_TEST_DIR}/layout_test.cpp
  ${DESKTOP_TEST_DIR}/raster_test.cpp
  ${DESKTOP_TEST_DIR}/shadow_view_test.cpp)
target_link_libraries(desktop_unit_tests PRIVATE zeph_desktop GTest::gtest GTest::gtest_main)
target_compile_definitions(desktop_unit_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")
gtest_discover_tests(desktop_unit_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${DESKTOP_TEST_DIR}/lsan.supp")

add_executable(desktop_window_tests ${DESKTOP_TEST_DIR}/window_test.cpp)
target_link_libraries(desktop_window_tests PRIVATE zeph_desktop GTest::gtest GTest::gtest_main)
target_compile_definitions(desktop_window_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")

# The keyboard in the real game scene.
add_executable(game_keys_window_tests ${DESKTOP_TEST_DIR}/game_keys_test.cpp)
target_link_libraries(game_keys_window_tests PRIVATE zeph_desktop zeph_game GTest::gtest GTest::gtest_main)
target_compile_definitions(game_keys_window_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")

add_window_test(desktop_window_tests GTEST desktop_window_tests TIMEOUT 600)
add_window_test(game_keys_window_tests GTEST game_keys_window_tests TIMEOUT 600)

# A scenario played in the window passes or fails as under zephtara-run, exit
# status included. Other areas play their scenarios in the window with DESKTOP_PLAY too.
set(DESKTOP_PLAY $<TARGET_FILE:zephtara> --demo --windowed 270x480 --script)
add_window_test(desktop_script_passes COMMAND ${DESKTOP_PLAY} ${DESKTOP_TEST_DIR}/play_demo.scn
  PASS "play_demo.scn: passed")
add_window_test(desktop_script_fails COMMAND ${DESKTOP_PLAY} ${DESKTOP_TEST_DIR}/play_demo_fails.scn
  PASS "play_demo_fails.scn:5: expected the log line \"demo tap: Orb\".*exit status 1")

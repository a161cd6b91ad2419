# Desktop backend tests. The unit tests need no display; the window tests run
# under a virtual X display (xvfb-run) with Mesa's software renderer, and are
# skipped with a message where xvfb-run is missing.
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

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  # xvfb-run sometimes fails to clean up its own temporary folder when several
  # run at once and then exits with its own status: the tests judge what the
  # program printed and its own exit status, never xvfb-run's.
  set(XVFB ${XVFB_RUN} -a -s "-screen 0 1280x1024x24")
  add_test(NAME desktop_window_tests
    COMMAND ${XVFB} sh -c "\"$0\" 2>&1; echo \"exit status $?\"" $<TARGET_FILE:desktop_window_tests>)
  set_tests_properties(desktop_window_tests PROPERTIES
    PASS_REGULAR_EXPRESSION "\\[  PASSED  \\].*exit status 0"
    FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]"
    ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${DESKTOP_TEST_DIR}/lsan.supp"
    TIMEOUT 600)
  add_test(NAME game_keys_window_tests
    COMMAND ${XVFB} sh -c "\"$0\" 2>&1; echo \"exit status $?\"" $<TARGET_FILE:game_keys_window_tests>)
  set_tests_properties(game_keys_window_tests PROPERTIES
    PASS_REGULAR_EXPRESSION "\\[  PASSED  \\].*exit status 0"
    FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]"
    ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${DESKTOP_TEST_DIR}/lsan.supp"
    TIMEOUT 600)
  # A scenario played in the window passes or fails as under zephtara-run, exit status included.
  set(DESKTOP_PLAY ${XVFB} $<TARGET_FILE:zephtara> --demo --windowed 270x480 --script)
  add_test(NAME desktop_script_passes COMMAND ${DESKTOP_PLAY} ${DESKTOP_TEST_DIR}/play_demo.scn)
  add_test(NAME desktop_script_fails
    COMMAND ${XVFB} sh -c "\"$0\" \"$@\" 2>&1; echo \"exit status $?\""
            $<TARGET_FILE:zephtara> --demo --windowed 270x480 --script ${DESKTOP_TEST_DIR}/play_demo_fails.scn)
  set_tests_properties(desktop_script_passes PROPERTIES PASS_REGULAR_EXPRESSION "play_demo.scn: passed")
  set_tests_properties(desktop_script_fails PROPERTIES PASS_REGULAR_EXPRESSION
    "play_demo_fails.scn:5: expected the log line \"demo tap: Orb\".*exit status 1")
  # Scenarios played by the whole program in the window (other areas use this too).
  # The system's GL driver sometimes leaves allocations in a library it has
  # already unloaded, which no suppression can name; leaks of our own code are
  # checked by the tests above.
  set(DESKTOP_PLAY_ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0")
  set_tests_properties(desktop_script_passes desktop_script_fails PROPERTIES
    ENVIRONMENT "${DESKTOP_PLAY_ENVIRONMENT}" TIMEOUT 300)
else()
  foreach(window_test desktop_window_tests game_keys_window_tests)
    add_test(NAME ${window_test}
      COMMAND ${CMAKE_COMMAND} -E echo "SKIPPED: xvfb-run is missing (install xvfb) so the window tests cannot run")
    set_tests_properties(${window_test} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
  endforeach()
endif()

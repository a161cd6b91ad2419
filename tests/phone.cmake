# The phone path on the desktop: files read through the one file system a
# phone build points at its package, and the check that nothing else reads
# files directly; the window's OpenGL ES 3.0 context against OpenGL 3.3 core;
# the app sent to the background and back.
set(PHONE_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/phone)

add_executable(phone_unit_tests ${PHONE_TEST_DIR}/package_files_test.cpp)
target_link_libraries(phone_unit_tests PRIVATE zeph_desktop zeph_game GTest::gtest GTest::gtest_main)
gtest_discover_tests(phone_unit_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop/lsan.supp")

# The window's OpenGL flavours, under the virtual display.
add_executable(phone_window_tests ${PHONE_TEST_DIR}/gl_window_test.cpp)
target_link_libraries(phone_window_tests PRIVATE zeph_desktop GTest::gtest GTest::gtest_main)
add_window_test(phone_window_tests GTEST phone_window_tests)

add_test(NAME file_access_through_one_place COMMAND ${ZEPH_SOURCE_DIR}/tools/check-file-access.sh)

if(NOT COMMAND add_scenario_test)
  return()
endif()

# The app sent to the background and back, headless.
set(PHONE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/phone)
add_scenarios_in_every_order(phone ${PHONE_SCRIPTS} SCRIPTS background_video background_wait
  RUN SCENES ${CMAKE_CURRENT_LIST_DIR}/fixtures/hints_and_ads ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)
add_scenario_test(phone_background_flushes_the_store ${PHONE_SCRIPTS}/background_store.scn DATA_DIR --quiet
  THEN ${PHONE_SCRIPTS}/background_store_restart.scn)

# The same frames of the title, the game scene and two shadowed rooms (a
# directional key light's map, a lamp's cube) drawn on OpenGL 3.3 core and on
# OpenGL ES 3.0 (Mesa's, under the virtual display) agree.
add_executable(screenshot_diff ${PHONE_TEST_DIR}/screenshot_diff.cpp)
target_link_libraries(screenshot_diff PRIVATE zeph_desktop)
set(PHONE_FRAMES_OpeningScene 60 --scene OpeningScene)
set(PHONE_FRAMES_MainScene 90 --scene MainScene)
set(PHONE_FRAMES_LookRoom 3 --scenes ${CMAKE_CURRENT_LIST_DIR}/fixtures/look --scene LookRoom)
set(PHONE_FRAMES_LampRoom 3 --scenes ${CMAKE_CURRENT_LIST_DIR}/fixtures/phone --scene LampRoom)
foreach(scene OpeningScene MainScene LookRoom LampRoom)
  add_window_test(phone_gles_matches_gl_${scene}
    COMMAND ${PHONE_TEST_DIR}/compare_contexts.sh
            $<TARGET_FILE:zephtara> $<TARGET_FILE:screenshot_diff> ${CMAKE_CURRENT_BINARY_DIR}/gles-screenshots/${scene}
            ${PHONE_FRAMES_${scene}}
    PASS "drawing with OpenGL ES 3.*of the pixels beyond.*exit status 0")
endforeach()
# Played on OpenGL ES: from the title into the game scene, by the player's taps.
add_window_test(phone_gles_plays_from_title
  COMMAND $<TARGET_FILE:zephtara> --gles --windowed 270x480 --scenes ${ZEPH_SOURCE_DIR}/scenes
          --script ${CMAKE_CURRENT_LIST_DIR}/scenarios/main/from_title.scn
  PASS "drawing with OpenGL ES 3.*from_title.scn: passed")

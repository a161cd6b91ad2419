# The phone path on the desktop: files read through the one file system a
# phone build points at its package, and the check that nothing else reads
# files directly.
set(PHONE_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/phone)

add_executable(phone_unit_tests ${PHONE_TEST_DIR}/package_files_test.cpp)
target_link_libraries(phone_unit_tests PRIVATE zeph_desktop zeph_game GTest::gtest GTest::gtest_main)
gtest_discover_tests(phone_unit_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop/lsan.supp")

add_test(NAME file_access_through_one_place COMMAND ${ZEPH_SOURCE_DIR}/tools/check-file-access.sh)

if(NOT COMMAND add_scenario_test)
  return()
endif()

# The app sent to the background and back, headless.
set(PHONE_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/phone)
set(PHONE_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/menus2)
add_scenarios_in_every_order(phone ${PHONE_SCRIPTS} SCRIPTS background_video background_wait
  RUN SCENES ${PHONE_FIXTURES} ASSETS ${PHONE_FIXTURES}/assets --quiet)
add_scenario_test(phone_background_flushes_the_store ${PHONE_SCRIPTS}/background_store.scn DATA_DIR --quiet
  THEN ${PHONE_SCRIPTS}/background_store_restart.scn)

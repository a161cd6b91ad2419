# The music as the game's mixer decodes and loops it (no sound device needed).
find_package(PkgConfig REQUIRED)
pkg_check_modules(AUDIO_TEST_LIBS REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
add_executable(music_tests ${CMAKE_CURRENT_LIST_DIR}/audio/music_test.cpp)
target_link_libraries(music_tests PRIVATE PkgConfig::AUDIO_TEST_LIBS GTest::gtest GTest::gtest_main)
target_compile_definitions(music_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")
gtest_discover_tests(music_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop/lsan.supp")

# The music as the game's mixer decodes and loops it (no sound device needed).
find_package(PkgConfig REQUIRED)
pkg_check_modules(AUDIO_TEST_LIBS REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
add_executable(music_tests ${CMAKE_CURRENT_LIST_DIR}/audio/music_test.cpp)
target_link_libraries(music_tests PRIVATE PkgConfig::AUDIO_TEST_LIBS GTest::gtest GTest::gtest_main)
target_compile_definitions(music_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")
gtest_discover_tests(music_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop/lsan.supp")

# The music as the desktop backend streams it, recorded from the mixer's output.
add_executable(streamed_music_tests ${CMAKE_CURRENT_LIST_DIR}/audio/streamed_music_test.cpp)
target_link_libraries(streamed_music_tests PRIVATE zeph_desktop GTest::gtest GTest::gtest_main)
target_compile_definitions(streamed_music_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")
gtest_discover_tests(streamed_music_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop/lsan.supp")

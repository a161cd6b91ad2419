# Texts that fit: every text of the game laid out by the window's own text
# layout (Pango and Cairo with Noto Sans CJK, no display needed) in the label
# that shows it, checked against its label, its plate and the banner strip.
add_executable(text_fit_tests
  ${CMAKE_CURRENT_LIST_DIR}/text/label_fit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text/text_fit_test.cpp)
target_link_libraries(text_fit_tests PRIVATE zeph_desktop zeph_game GTest::gtest GTest::gtest_main)
target_include_directories(text_fit_tests PRIVATE ${ZEPH_SOURCE_DIR})
target_compile_definitions(text_fit_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")
gtest_discover_tests(text_fit_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/desktop/lsan.supp")

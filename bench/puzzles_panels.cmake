# Per-frame cost of the panels room: every panel idle out of view, in view, and with its dials rolling.
add_executable(puzzles_panels_bench
  ${CMAKE_CURRENT_LIST_DIR}/puzzles_panels_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(puzzles_panels_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(puzzles_panels_bench PRIVATE
  ZEPH_PANELS_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/puzzles_panels" ZEPH_FIXTURE_ASSETS="${ZEPH_FIXTURE_ASSETS}")

# Per-frame cost of the room with the nine line, rotation and slide boards, at rest and while pressed.
add_executable(puzzles_boards_bench
  ${CMAKE_CURRENT_LIST_DIR}/puzzles_boards_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(puzzles_boards_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(puzzles_boards_bench PRIVATE
  ZEPH_BOARDS_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/puzzles_boards" ZEPH_FIXTURE_ASSETS="${ZEPH_FIXTURE_ASSETS}")

# Per-frame cost of the locks room grown to 40 locks and 40 items, idle and with ten lids moving.
add_executable(locks_bench ${CMAKE_CURRENT_LIST_DIR}/locks_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(locks_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(locks_bench PRIVATE ZEPH_LOCKS_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/locks"
  ZEPH_LOCKS_ASSETS="${ZEPH_FIXTURE_ASSETS}")

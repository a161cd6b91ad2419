# Per-frame cost of the set pieces' fixture: everything at rest, and with the
# elevator riding, the warp effect playing, the map open and the movers walking.
add_executable(setpieces_bench ${CMAKE_CURRENT_LIST_DIR}/setpieces_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(setpieces_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(setpieces_bench PRIVATE
  ZEPH_SETPIECES_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/setpieces" ZEPH_FIXTURE_ASSETS="${ZEPH_FIXTURE_ASSETS}")

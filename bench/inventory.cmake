# Per-frame cost of a room full of items at rest, with the inventory holding some.
add_executable(inventory_bench ${CMAKE_CURRENT_LIST_DIR}/inventory_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(inventory_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(inventory_bench PRIVATE
  ZEPH_INVENTORY_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/inventory" ZEPH_FIXTURE_ASSETS="${ZEPH_FIXTURE_ASSETS}")

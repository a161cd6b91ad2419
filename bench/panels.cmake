# Per-frame cost of the panels room: every panel idle out of view, in view, and with its dials rolling.
add_executable(panels_bench ${CMAKE_CURRENT_LIST_DIR}/panels_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(panels_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(panels_bench PRIVATE ZEPH_PANELS_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/panels"
  ZEPH_PANELS_ASSETS="${ZEPH_SOURCE_DIR}/tests/fixtures/spine/assets")

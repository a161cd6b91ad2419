# Per-frame cost of navigation in the game scene on its largest fixture scene.
add_executable(navigation_bench ${CMAKE_CURRENT_LIST_DIR}/navigation_bench.cpp)
target_link_libraries(navigation_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(navigation_bench PRIVATE
  ZEPH_NAVIGATION_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/navigation" ZEPH_FIXTURE_ASSETS="${ZEPH_FIXTURE_ASSETS}")

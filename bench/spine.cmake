# Per-frame cost of the game scene spine on its largest fixture scene.
add_executable(spine_bench ${CMAKE_CURRENT_LIST_DIR}/spine_bench.cpp)
target_link_libraries(spine_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(spine_bench PRIVATE ZEPH_SPINE_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/spine")

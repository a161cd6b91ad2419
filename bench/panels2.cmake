# Per-frame cost of the room with the nine line, rotation and slide boards, at rest and while pressed.
add_executable(panels2_bench ${CMAKE_CURRENT_LIST_DIR}/panels2_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(panels2_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(panels2_bench PRIVATE ZEPH_PANELS2_FIXTURES="${ZEPH_SOURCE_DIR}/tests/fixtures/panels2"
  ZEPH_PANELS2_ASSETS="${ZEPH_SOURCE_DIR}/tests/fixtures/spine/assets")

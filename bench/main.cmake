# Idle frames of the real game scene (scenes/MainScene.yaml), new and with every door open.
add_executable(main_bench ${CMAKE_CURRENT_LIST_DIR}/main_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(main_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(main_bench PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")

# What recording a session costs per frame and per input.
add_executable(replay_bench ${CMAKE_CURRENT_LIST_DIR}/replay_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/alloc_counter.cpp)
target_link_libraries(replay_bench PRIVATE zeph_game zeph_engine benchmark::benchmark)
target_compile_definitions(replay_bench PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")

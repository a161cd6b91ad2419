# The look of the game: generated shapes, and frames of the real game scene in a window with and without shadows.
add_executable(render_bench ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(render_bench PRIVATE zeph_desktop zeph_game benchmark::benchmark)
target_compile_definitions(render_bench PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")

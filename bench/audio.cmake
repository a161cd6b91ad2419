# The desktop sound backend: the frame time of starting a piece of music, and
# the memory a session that plays every piece holds.
add_executable(audio_bench ${CMAKE_CURRENT_LIST_DIR}/audio_bench.cpp)
target_link_libraries(audio_bench PRIVATE zeph_desktop benchmark::benchmark)
target_compile_definitions(audio_bench PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")

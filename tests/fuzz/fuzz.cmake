# The scene loader's fuzz target (clang's libFuzzer). It links its own copy of
# the engine, instrumented for coverage, so the normal build stays as it is.
if(NOT ZEPH_FUZZ)
  return()
endif()

set(ZEPH_FUZZ_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

get_target_property(zeph_fuzz_engine_sources zeph_engine SOURCES)
get_target_property(zeph_fuzz_engine_includes zeph_engine INCLUDE_DIRECTORIES)
get_target_property(zeph_fuzz_engine_definitions zeph_engine COMPILE_DEFINITIONS)
get_target_property(zeph_fuzz_engine_libraries zeph_engine LINK_LIBRARIES)
add_library(zeph_engine_fuzz STATIC ${zeph_fuzz_engine_sources})
target_include_directories(zeph_engine_fuzz PUBLIC ${zeph_fuzz_engine_includes})
target_compile_definitions(zeph_engine_fuzz PUBLIC ${zeph_fuzz_engine_definitions})
target_link_libraries(zeph_engine_fuzz PUBLIC ${zeph_fuzz_engine_libraries})
target_compile_options(zeph_engine_fuzz PRIVATE -fsanitize=fuzzer-no-link ${ZEPH_FUZZ_FLAGS})

add_executable(scene_loader_fuzz ${CMAKE_CURRENT_LIST_DIR}/scene_loader_fuzz.cpp)
target_compile_definitions(scene_loader_fuzz PRIVATE ZEPH_FUZZ_SCENES_DIR="${CMAKE_CURRENT_LIST_DIR}/../fixtures/scenes")
target_compile_options(scene_loader_fuzz PRIVATE -fsanitize=fuzzer ${ZEPH_FUZZ_FLAGS})
target_link_options(scene_loader_fuzz PRIVATE -fsanitize=fuzzer ${ZEPH_FUZZ_FLAGS})
target_link_libraries(scene_loader_fuzz PRIVATE zeph_engine_fuzz)

# Runs the seeds only, no fuzzing: a quick check that none of them fails.
# To fuzz: scene_loader_fuzz -dict=tests/fuzz/scene.dict -max_total_time=180 <a copy of the corpus>
# The process grows by about 1 MB per thousand runs: AddressSanitizer's
# quarantine of freed blocks (256 MB) and its table of allocation stacks, not
# the loader, whose live heap stays flat. With
# ASAN_OPTIONS=quarantine_size_mb=0:malloc_context_size=0 it stays near 50 MB.
add_test(NAME scene_loader_fuzz_corpus
         COMMAND scene_loader_fuzz -runs=0 ${CMAKE_CURRENT_LIST_DIR}/corpus)

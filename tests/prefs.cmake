# The store writer that the durability test starts and kills at random moments.
add_executable(prefs_writer ${CMAKE_CURRENT_SOURCE_DIR}/prefs_writer.cpp)
target_link_libraries(prefs_writer PRIVATE zeph_engine)
add_dependencies(engine_tests prefs_writer)
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/engine/prefs_durability_test.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS ZEPH_PREFS_WRITER="$<TARGET_FILE:prefs_writer>")

# The layering check of tools/test.sh finds every upward include of a planted
# tree, with its file and line, and fails; the source tree itself passes.
set(LAYERS_CHECK ${ZEPH_SOURCE_DIR}/tools/check-layers.sh)
add_test(NAME tools_layers_check_finds_upward_includes
  COMMAND sh -c "\"$0\" \"$1\" 2>&1; echo \"exit status $?\"" ${LAYERS_CHECK} ${CMAKE_CURRENT_LIST_DIR}/fixtures/layers)
set_tests_properties(tools_layers_check_finds_upward_includes PROPERTIES PASS_REGULAR_EXPRESSION "^\
engine/core/upward_includes.h:4: engine/ must not include game/ or app/: #include <app/zephtara_run.h>\n\
engine/core/upward_includes.h:6: [^\n]*#include \"../../game/flow/game_controller.h\"\n\
engine/core/upward_includes.h:8: [^\n]*#include \"game/locks/lock.h\"\n\
game/flow/upward_includes.cpp:3: game/ must not include app/ or engine/desktop/: #include \"app/zephtara_run.h\"\n\
game/flow/upward_includes.cpp:5: [^\n]*#include \"engine/desktop/renderer.h\"\n\
exit status 1\n$")
add_test(NAME tools_layers_check_passes_the_source_tree COMMAND ${LAYERS_CHECK} ${ZEPH_SOURCE_DIR})

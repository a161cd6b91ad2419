# The rooms themselves: an opened door must stand aside from its doorway (the
# scene check refuses a leaf that stays in the way).

if(NOT COMMAND add_scenario_test)
  return()
endif()

set(ROOMS_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/rooms)

add_scenario_test(rooms_doorways_checked ${ROOMS_FIXTURES}/Doorways.yaml --check
  FAILS_WITH "Doorways.yaml:[0-9]+: Revolving: opened [^\n]* leaves only 46% of the doorway's width free[^\n]*\n[^\n]*Doorways.yaml:[0-9]+: Unmoved: opened [^\n]* leaves only 1% [^\n]*\n2 problems")

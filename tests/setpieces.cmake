# Set pieces: the keyframe animator, trigger volume and rigid body are engine
# tests (tests/engine/setpieces_*_test.cpp, in engine_tests); the scatter of
# loose parts is a GoogleTest here; the elevator, warp points, compass,
# map and movers as scenarios against tests/fixtures/setpieces, each under
# the scene order, reversed and shuffled.

add_executable(setpieces_tests ${CMAKE_CURRENT_LIST_DIR}/setpieces/scatter_test.cpp)
target_link_libraries(setpieces_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
target_include_directories(setpieces_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
gtest_discover_tests(setpieces_tests DISCOVERY_TIMEOUT 60)

set(SETPIECES_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/setpieces)
set(SETPIECES_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/setpieces)
set(SETPIECES_SCENARIOS elevator_ride elevator_continue elevator_correction elevator_distance warp warp_once warp_effect compass
  room_map movers awaiting_movers figures scatter)

add_scenarios_in_every_order(setpieces ${SETPIECES_SCRIPTS} SCRIPTS ${SETPIECES_SCENARIOS}
  RUN SCENES ${SETPIECES_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)

# What the set pieces need of the scene data is checked at load, with file and line.
set(SETPIECES_BAD_DATA
  "map_pictures|BadSetPieces.yaml:14: Map: MapXs has 2 pictures but needs 3, one more than SystemNextRoomOKs"
  "map_unlocking|BadSetPieces.yaml:14: Map: SystemNextRoomOKs entry 1 carries no System_Item_Open"
  "map_markers|BadSetPieces.yaml:14: Map: RoomPostions has 1 markers for 2 rooms"
  "warp_mechanism|BadSetPieces.yaml:23: Warp: SystemDone_Obj carries no System_Item_Open"
  "mover_awaited|BadSetPieces.yaml:27: Mover: System_Item_OpenChecks entry 1 carries no System_Item_Open"
  "correction_mechanism|BadSetPieces.yaml:29: Fix: targetSystemObj carries no System_Item_Open")
add_failing_scenarios(setpieces_checked ${SETPIECES_SCRIPTS}/bad_scene_data.scn CASES ${SETPIECES_BAD_DATA}
  RUN SCENES ${SETPIECES_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)

# The set pieces seen working in the window: a few scenarios played visibly.
foreach(script elevator_ride warp awaiting_movers scatter)
  add_window_test(setpieces_desktop_${script}
    COMMAND ${DESKTOP_PLAY} ${SETPIECES_SCRIPTS}/${script}.scn --scenes ${SETPIECES_FIXTURES}
            --assets ${ZEPH_FIXTURE_ASSETS}
    PASS "${script}.scn: passed")
endforeach()

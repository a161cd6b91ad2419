# The input path: the touch ring driven by scenario taps in the game scene,
# under every update order, at a step that keeps clear of the ring's phase
# ends; and the checks of the scale, material, sky and sound-order expectations'
# arguments before any line runs.

foreach(order IN LISTS ZEPH_UPDATE_ORDERS)
  string(REPLACE ":" "_" suffix ${order})
  add_scenario_test(input_touch_ring_${suffix} ${CMAKE_CURRENT_LIST_DIR}/scenarios/input/touch_ring.scn
    --quiet --step 0.03 --order ${order})
endforeach()

add_scenario_test(input_bad_arguments ${CMAKE_CURRENT_LIST_DIR}/scenarios/input/bad_arguments.scn --quiet
  FAILS_WITH "bad_arguments.scn:3: expect scale \\[x,y,z\\]: expected a vector \\[x, y, z\\], found \\[1, 1\\]\n[^\n]*bad_arguments.scn:4: expect material VALUE: expected a colour \\[r, g, b, a\\] for color, found \\[0, 0, 0\\]\n[^\n]*bad_arguments.scn:5: expect sky VALUE: expected a number for _Rotation, found fast\n[^\n]*bad_arguments.scn:6: expect sound-order takes 2 arguments")

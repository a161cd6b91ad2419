# The game played at random, headless, for a bounded number of actions (the
# long run is tools/random-play.sh): from an empty store into the game scene,
# from the title, and from stores in the middle of the game, under several
# update orders, each checked after every action. The seeds are fixed, so a
# failure here is the same on every run. And a play that breaks an invariant
# leaves a script that reproduces it.
set(RANDOM_PLAY_DIR ${CMAKE_CURRENT_LIST_DIR}/random_play)
set(RANDOM_PLAY_ACTIONS 6000 CACHE STRING "actions of each random play under CTest")

function(add_random_play name)
  add_test(NAME random_play_${name}
    COMMAND $<TARGET_FILE:zephtara-random-play> --actions ${RANDOM_PLAY_ACTIONS}
            --failure ${CMAKE_CURRENT_BINARY_DIR}/random-play-${name}.scn ${ARGN})
  set_tests_properties(random_play_${name} PROPERTIES LABELS random_play TIMEOUT 900)
endfunction()

add_random_play(new_game --seed 101)
add_random_play(from_title --seed 102 --start OpeningScene --order reverse)
add_random_play(mid_game --seed 103 --store ${RANDOM_PLAY_DIR}/mid_game.scn --order shuffle:7)
add_random_play(every_door_open --seed 104 --store ${ZEPH_SOURCE_DIR}/tests/scenarios/main/walk_through.scn
  --order shuffle:4242 --ads no-fill)

add_test(NAME random_play_failure_reproduces
  COMMAND bash ${RANDOM_PLAY_DIR}/failure_reproduces.sh $<TARGET_FILE:zephtara-random-play>
          $<TARGET_FILE:zephtara-run> ${RANDOM_PLAY_DIR}/consumed_and_held.scn
          ${CMAKE_CURRENT_BINARY_DIR}/random-play-failure)
set_tests_properties(random_play_failure_reproduces PROPERTIES
  PASS_REGULAR_EXPRESSION "PASSED" FAIL_REGULAR_EXPRESSION "FAILED:")

# The middle-of-the-game store is one the game restores.
add_scenarios_in_every_order(random_play ${RANDOM_PLAY_DIR} SCRIPTS mid_game
  RUN SCENES ${ZEPH_SOURCE_DIR}/scenes ASSETS ${ZEPH_SOURCE_DIR}/assets --quiet)

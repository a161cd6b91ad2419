# The runner's own tests: the sample scene, the store across a restart, and
# runs that must fail the right way.
set(ZEPH_RUNNER_SCENARIOS ${CMAKE_CURRENT_LIST_DIR}/scenarios/runner)
set(ZEPH_SAMPLE ${CMAKE_CURRENT_LIST_DIR}/fixtures/sample)

add_scenario_test(runner_sample_play ${ZEPH_RUNNER_SCENARIOS}/sample_play.scn
  SCENES ${ZEPH_SAMPLE} ASSETS ${ZEPH_SAMPLE} --quiet)
add_scenario_test(runner_sample_play_shuffled ${ZEPH_RUNNER_SCENARIOS}/sample_play.scn
  SCENES ${ZEPH_SAMPLE} ASSETS ${ZEPH_SAMPLE} --quiet --order shuffle:3 --ads offline --step 0.02)
add_scenario_test(runner_demo ${ZEPH_SAMPLE}/demo.scn SCENES ${ZEPH_SAMPLE} ASSETS ${ZEPH_SAMPLE}
  OUTPUT "^[^\n]*demo.scn: passed \\(61 frames\\)\n*$")
add_scenario_test(runner_fails_a_refused_tap ${ZEPH_RUNNER_SCENARIOS}/fails_disabled_tap.scn
  SCENES ${ZEPH_SAMPLE} ASSETS ${ZEPH_SAMPLE} --quiet
  FAILS_WITH "fails_disabled_tap.scn:4: expected /Box tappable, found its collider disabled\n")
add_scenario_test(runner_fails_on_scene_problems ${ZEPH_RUNNER_SCENARIOS}/fails_broken_scene.scn
  SCENES ${ZEPH_SAMPLE}/broken ASSETS ${ZEPH_SAMPLE} --quiet
  FAILS_WITH "BrokenScene.yaml:5: unknown component class \"BoxColider\"\n[^\n]*BrokenScene.yaml:6: [^\n]*\n[^\n]*fails_broken_scene.scn:2: expected scene BrokenScene to load, found 2 problems")
add_scenario_test(runner_checks_scene_files ${ZEPH_SAMPLE}/SampleScene.yaml --check
  ASSETS ${ZEPH_SAMPLE} OUTPUT "^1 file OK\n")
add_scenario_test(runner_check_reports_every_problem ${ZEPH_SAMPLE}/broken/BrokenScene.yaml --check
  ASSETS ${ZEPH_SAMPLE} FAILS_WITH "BrokenScene.yaml:5: [^\n]*\n[^\n]*BrokenScene.yaml:6: [^\n]*\n2 problems\n$")

add_scenario_test(runner_restart_keeps_what_was_flushed ${ZEPH_RUNNER_SCENARIOS}/restart_first.scn
  DATA_DIR --quiet THEN ${ZEPH_RUNNER_SCENARIOS}/restart_again.scn)
add_scenario_test(runner_fresh_store_per_script ${ZEPH_RUNNER_SCENARIOS}/restart_first.scn --quiet
  THEN ${ZEPH_RUNNER_SCENARIOS}/restart_again.scn
  FAILS_WITH "restart_again.scn:2: expected store Key_Now_roomNum to hold 4, found no key")

add_scenario_test(runner_fails_on_an_expectation ${ZEPH_RUNNER_SCENARIOS}/fails_expectation.scn
  FAILS_WITH "fails_expectation.scn:2: expected store Key_Language to hold \"1\", found 1\n$")
add_scenario_test(runner_checks_the_script_first ${ZEPH_RUNNER_SCENARIOS}/fails_typo.scn
  FAILS_WITH "/fails_typo.scn:5: unknown expectation stroe \\(did you mean store\\?\\)")

# A wrong command line: exit status 2, a message naming it, and the usage.
add_scenario_test(runner_rejects_an_unknown_option ${ZEPH_RUNNER_SCENARIOS}/restart_first.scn --frobnicate
  EXIT_STATUS 2 FAILS_WITH "^zephtara-run: unknown option --frobnicate\nusage: ")
add_scenario_test(runner_rejects_a_missing_value ${ZEPH_RUNNER_SCENARIOS}/restart_first.scn THEN --ads
  EXIT_STATUS 2 FAILS_WITH "^zephtara-run: --ads needs a value\nusage: ")
add_scenario_test(runner_rejects_an_unknown_ad_mode ${ZEPH_RUNNER_SCENARIOS}/restart_first.scn --ads sometimes
  EXIT_STATUS 2 FAILS_WITH "^zephtara-run: unknown ad mode 'sometimes' \\(offline, fill, no-fill or not-ready\\)\n")
add_scenario_test(runner_rejects_a_bad_step ${ZEPH_RUNNER_SCENARIOS}/restart_first.scn --step=0
  EXIT_STATUS 2 FAILS_WITH "^zephtara-run: --step needs seconds per frame above 0 and at most 1, found '0'\n")
# Options only, no script (the script argument is an option here).
add_scenario_test(runner_needs_a_script --quiet
  EXIT_STATUS 2 FAILS_WITH "^zephtara-run: no script given\nusage: ")
add_scenario_test(runner_prints_help --help OUTPUT "^usage: zephtara-run")

# A save that cannot reach the disk leaves its line in the engine log.
add_scenario_test(runner_logs_a_failed_save ${ZEPH_RUNNER_SCENARIOS}/failed_save.scn --data-dir /dev/null --quiet)

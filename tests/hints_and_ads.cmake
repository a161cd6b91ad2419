# Hints and ads: the settings reader in GoogleTest; the hint flow paid by
# rewarded videos, the answer button, the interstitial and the banner as
# scenarios against tests/fixtures/hints_and_ads, each under the scene order,
# reversed and shuffled.

add_executable(hints_and_ads_tests ${CMAKE_CURRENT_LIST_DIR}/hints_and_ads/game_settings_test.cpp)
target_link_libraries(hints_and_ads_tests PRIVATE zeph_game GTest::gtest GTest::gtest_main)
target_compile_definitions(hints_and_ads_tests PRIVATE ZEPH_SOURCE_DIR="${ZEPH_SOURCE_DIR}")
gtest_discover_tests(hints_and_ads_tests DISCOVERY_TIMEOUT 60)

set(HINTS_AND_ADS_FIXTURES ${CMAKE_CURRENT_LIST_DIR}/fixtures/hints_and_ads)
set(HINTS_AND_ADS_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/scenarios/hints_and_ads)

set(HINTS_AND_ADS_SCENARIOS hints enlarged_item answers rewarded_offline rewarded_not_ready interstitial_fill
  interstitial_missing)

add_scenarios_in_every_order(hints_and_ads ${HINTS_AND_ADS_SCRIPTS} SCRIPTS ${HINTS_AND_ADS_SCENARIOS}
  RUN SCENES ${HINTS_AND_ADS_FIXTURES} ASSETS ${ZEPH_FIXTURE_ASSETS} --quiet)

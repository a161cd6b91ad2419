// The settings file: what it sets, and what falls back to the built-in values.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/flow/game_settings.h"

namespace {

using game::GameSettings;

TEST(GameSettings, FileSetsEveryEntry) {
  std::vector<std::string> problems;
  const GameSettings s = game::parseGameSettings(
      "banner_ad_unit: b\ninterstitial_ad_unit: i\nrewarded_ad_unit: r\ninterstitial_keyword: puzzle\n"
      "review_page: https://example.com/app?id=1\n",
      problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.bannerUnitId, "b");
  EXPECT_EQ(s.interstitialUnitId, "i");
  EXPECT_EQ(s.rewardedUnitId, "r");
  EXPECT_EQ(s.interstitialKeyword, "puzzle");
  EXPECT_EQ(s.reviewPageAddress, "https://example.com/app?id=1");
}

// Each faulty entry keeps its default and is named; the others still apply.
TEST(GameSettings, FaultyEntriesFallBackOneByOne) {
  const GameSettings defaults = game::defaultGameSettings();
  struct Case {
    const char* yaml;
    const char* problem;
  };
  const Case cases[] = {
      {"rewarded_ad_unit: r\n", "review_page is missing; the default is used"},
      {"rewarded_ad_unit: r\nreview_page: http://example.com\n",
       "review_page is not a plain https address; the default is used"},
      {"rewarded_ad_unit: r\nreview_page: \"https://example.com; rm -rf ~\"\n",
       "review_page is not a plain https address; the default is used"},
      {"rewarded_ad_unit: r\nreview_page: [a, b]\n", "review_page is not a text; the default is used"},
      {"rewarded_ad_unit: r\nreview_page: \"\"\n", "review_page is empty; the default is used"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    const GameSettings s = game::parseGameSettings(c.yaml, problems);
    EXPECT_EQ(s.rewardedUnitId, "r") << c.yaml;
    EXPECT_EQ(s.reviewPageAddress, defaults.reviewPageAddress) << c.yaml;
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << c.yaml;
  }
}

TEST(GameSettings, UnreadableTextGivesTheDefaults) {
  const GameSettings defaults = game::defaultGameSettings();
  for (const char* yaml : {"banner_ad_unit: [unclosed\n", "just a line\n", ""}) {
    std::vector<std::string> problems;
    const GameSettings s = game::parseGameSettings(yaml, problems);
    EXPECT_EQ(s.bannerUnitId, defaults.bannerUnitId) << yaml;
    EXPECT_EQ(s.reviewPageAddress, defaults.reviewPageAddress) << yaml;
    EXPECT_FALSE(problems.empty()) << yaml;
  }
}

TEST(GameSettings, AbsentFileGivesTheDefaultsQuietly) {
  const auto missing = std::filesystem::temp_directory_path() / "zeph-no-such-dir" / "settings.yaml";
  const std::vector<std::string> problems = game::loadGameSettings(missing);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(game::gameSettings().rewardedUnitId, game::defaultGameSettings().rewardedUnitId);
}

// The file the game ships with is complete and usable as it stands.
TEST(GameSettings, ShippedFileIsComplete) {
  const std::vector<std::string> problems = game::loadGameSettings(ZEPH_SOURCE_DIR "/config/settings.yaml");
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
  game::useGameSettings(game::defaultGameSettings());
}

}  // namespace

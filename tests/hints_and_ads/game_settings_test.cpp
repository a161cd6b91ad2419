// The settings file: what it sets, and what falls back to the built-in values.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/headless/headless_services.h"
#include "game/ads/ad_mob_banner.h"
#include "game/flow/game_settings.h"
#include "game/game_components.h"

namespace {

using game::GameSettings;

// All five entries are given, because a missing one would itself be listed as a problem.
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
  // The expected fallback is asked from the game, so a changed default does not break this test.
  const GameSettings defaults = game::defaultGameSettings();
  struct Case {
    const char* yaml;
    const char* problem;
  };
  // Each row pairs a good rewarded_ad_unit with one fault in review_page: missing, not https,
  // https but with a semicolon and spaces in it, a list instead of a text, or empty. Each kind of
  // fault has its own message.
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
    // The good entry must survive the faulty one beside it.
    EXPECT_EQ(s.rewardedUnitId, "r") << c.yaml;
    EXPECT_EQ(s.reviewPageAddress, defaults.reviewPageAddress) << c.yaml;
    // The rows leave out other entries, so the list may hold more than this problem. It is
    // therefore searched and not compared as a whole. The find compares by text, as the list holds
    // std::string.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end()) << c.yaml;
  }
}

// Covers broken YAML, YAML that is not a map, and an empty text. An empty text is reported, unlike
// the absent file in the next test.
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

// Having no settings file is a normal case, so it must add no problem. Even the directory in this
// path is missing, not just the file.
TEST(GameSettings, AbsentFileGivesTheDefaultsQuietly) {
  const auto missing = std::filesystem::temp_directory_path() / "zeph-no-such-dir" / "settings.yaml";
  std::vector<std::string> problems;
  const GameSettings s = game::loadGameSettings(missing, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.rewardedUnitId, game::defaultGameSettings().rewardedUnitId);
}

// The file the game ships with is complete and usable as it stands.
TEST(GameSettings, ShippedFileIsComplete) {
  // The path is joined from two neighbouring literals, so ZEPH_SOURCE_DIR must be a string
  // literal. Only the problems matter here, and the returned settings are dropped.
  std::vector<std::string> problems;
  game::loadGameSettings(ZEPH_SOURCE_DIR "/config/settings.yaml", problems);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
}

// Two engines in one process, as tests make them: neither sees the other's
// settings, and each has its one live banner.
struct GameEngine {
  // Components are registered before a scene is made. The ad network's pointer is copied out
  // before the services move into the engine, so that the tests can still count its banners.
  GameEngine() {
    engine::registerEngineComponents();
    game::registerGameComponents();
    auto parts = engine::headless::makeServices();
    ads = parts.ads;
    engine = std::make_unique<engine::Engine>(std::move(parts.services));
    engine->log().setEcho(false);
    engine->setScene(std::make_unique<engine::Scene>(*engine, "Banners"));
  }
  // Works on the engine's current scene. The returned reference may not outlive the next frame: a
  // second banner in the same scene is removed by then, as the test below shows.
  engine::Object& banner(const char* name) {
    engine::Object& o = engine->scene()->createObject(name);
    o.addComponent<game::AdMobBanner>();
    return o;
  }
  // Shares its name with the namespace. Before a double colon only namespaces and types are looked
  // up, so engine::Scene still finds the namespace in here.
  std::unique_ptr<engine::Engine> engine;
  engine::SimulatedAdNetwork* ads = nullptr;
};

TEST(GameSettings, EachEngineKeepsItsOwnSettingsAndBanner) {
  GameEngine first;
  GameEngine second;
  GameSettings own = game::defaultGameSettings();
  own.bannerUnitId = "first-banner";
  game::useGameSettings(*first.engine, own);
  // Only the first engine was given settings, so the second must still read the defaults.
  EXPECT_EQ(game::gameSettings(*second.engine).bannerUnitId, game::defaultGameSettings().bannerUnitId);

  first.banner("Banner");
  first.engine->runFrame(1.0f / 60.0f);
  // The first engine's banner is already live at this point. Were the live banner kept once per
  // process, this one would count as the duplicate and be removed.
  second.banner("Banner");
  second.banner("Again");
  second.engine->runFrame(1.0f / 60.0f);
  // The second engine had two banner components but asked its network for one banner only.
  EXPECT_EQ(first.ads->bannersCreated(), 1);
  EXPECT_EQ(second.ads->bannersCreated(), 1);
  // Compared by address: the banner added first is the one that stays, and the later one is gone
  // from the scene.
  EXPECT_EQ(&game::AdMobBanner::instance(*second.engine)->object(), second.engine->scene()->findByPath("/Banner"));
  EXPECT_EQ(second.engine->scene()->findByPath("/Again"), nullptr);
  EXPECT_EQ(&game::AdMobBanner::instance(*first.engine)->object(), first.engine->scene()->findByPath("/Banner"));
}

}  // namespace

// The hint table's start check and the language reading rule, and the touch
// ring driven by the pointer (which the scenario runner does not press).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_source.h"
#include "engine/headless/headless_services.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "game/flow/progress_store.h"
#include "game/game_components.h"
#include "game/ui/language_data.h"
#include "game/ui/screen_point_controller.h"

namespace {

using game::Language;

// The game's own table passes the check the scene runs at start, and every
// hint leads the player to a room.
TEST(HintTexts, TheShippedTablePassesTheStartCheckAndEveryHintNamesARoom) {
  // The scene is built on the engine, so the engine is declared first and destroyed after it.
  auto parts = engine::headless::makeServices();
  engine::Engine engine(std::move(parts.services));
  engine::Scene scene(engine, "Texts");
  const auto& table = scene.createObject("Texts").addComponent<game::Language_Data>();
  std::vector<engine::SceneProblem> problems;
  game::checkHintTables(scene, problems);
  // ADD_FAILURE does not end the test, so one run lists every problem.
  for (const engine::SceneProblem& problem : problems) ADD_FAILURE() << engine::formatProblem(problem);
  // Each language marks a room in its own way, and a hint without its marker is reported by its
  // index.
  for (std::size_t i = 0; i < table.NextHints_Jp.size(); ++i)
    EXPECT_NE(table.NextHints_Jp[i].find("部屋-"), std::string::npos) << "hint " << i;
  for (std::size_t i = 0; i < table.NextHints_En.size(); ++i)
    EXPECT_NE(table.NextHints_En[i].find("Room-"), std::string::npos) << "hint " << i;
}

// A missing key and a stored 0 mean the same, but other numbers do not fall back to Japanese: 2
// and -1 give Foreign, for which fillText leaves the label alone.
TEST(LanguageKey, ZeroOrMissingIsJapaneseOneEnglishAnythingElseLeavesTheLabel) {
  struct Case {
    const char* what;
    bool stored;
    int value;
    Language language;
    std::string label;
  };
  const Case cases[] = {
      {"missing", false, 0, Language::Japanese, "日本"},       {"zero", true, 0, Language::Japanese, "日本"},
      {"one", true, 1, Language::English, "English"},          {"two", true, 2, Language::Foreign, "scene text"},
      {"negative", true, -1, Language::Foreign, "scene text"},
  };
  for (const Case& c : cases) {
    engine::MemoryPreferenceStore store;
    // The missing row skips this write, so its value of 0 is never used.
    if (c.stored) store.setInt(game::progress::kLanguage, c.value);
    EXPECT_EQ(game::readLanguage(store), c.language) << c.what;
    engine::TextLabel label;
    // Set beforehand, so that an untouched label can be told from a filled one.
    label.text = "scene text";
    game::fillText(&label, game::readLanguage(store), "日本", "English");
    EXPECT_EQ(label.text, c.label) << c.what;
  }
}

// A scene with a hidden ring and a watcher that shows it on a press. Time moves only through
// frames(), in steps of 0.03 seconds, so each phase of the ring can be counted in whole frames.
class TouchRing : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::registerEngineComponents();
    game::registerGameComponents();
    auto parts = engine::headless::makeServices();
    engine_ = std::make_unique<engine::Engine>(std::move(parts.services));
    engine_->log().setEcho(false);
    engine_->setScene(std::make_unique<engine::Scene>(*engine_, "Ring"));
    engine::Scene& scene = *engine_->scene();
    engine::Object& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    // The ring before its watcher, so a press restarts it after the ring's own step.
    ring_ = &scene.createObject("Ring", &canvas);
    ring_->addComponent<engine::UiRect>();
    ring_->addComponent<engine::Image>();
    animation_ = &ring_->addComponent<game::ScreenPointController2>();
    // Hidden at first, so a visible ring proves that the press was seen.
    ring_->setActive(false);
    scene.createObject("Watcher").addComponent<game::ScreenPointController>().ImagePointer = ring_;
  }
  // The pointer is down for exactly one frame. The release comes after that frame and is first
  // seen by the next one, so on return the ring has just restarted and has not yet grown.
  void press(engine::Vec2 at) {
    engine_->input().press(at);
    frames(1);
    engine_->input().release(at);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine_->runFrame(kStep);
    }
  }
  float alpha() const { return ring_->getComponent<engine::Image>()->color.a; }
  float scale() const { return ring_->localScale().x; }

  // A step that stays clear of the phase ends at 0.2 seconds.
  static constexpr float kStep = 0.03f;
  std::unique_ptr<engine::Engine> engine_;
  engine::Object* ring_ = nullptr;
  game::ScreenPointController2* animation_ = nullptr;
};

TEST_F(TouchRing, GrowsThenFadesAtItsLastScaleThenHides) {
  press({300.0f, 500.0f});
  EXPECT_TRUE(ring_->activeSelf());
  // The ring took its step before the watcher restarted it, so it shows its starting values: scale
  // 0 and alpha 69 of 255.
  EXPECT_FLOAT_EQ(scale(), 0.0f);
  EXPECT_FLOAT_EQ(alpha(), 69.0f / 255.0f);
  const engine::Vec2 centre = ring_->getComponent<engine::UiRect>()->canvasPosition();
  EXPECT_NEAR(centre.x, 300.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 500.0f, 1e-3f);

  // The scale grows by 7 per second, so 0.18 seconds give 1.26.
  frames(6);  // 0.18 s: still growing
  EXPECT_EQ(animation_->anime, 1);
  EXPECT_NEAR(scale(), 0.18f * 7.0f, 1e-4f);
  // The time is now 0.21. The scale stays at 1.26 and does not reach 1.47, and the alpha has lost
  // 345 times 0.03, or 10.35 of its 69.
  frames(1);  // past 0.2 s: fading, its first step in the same frame
  EXPECT_EQ(animation_->anime, 2);
  EXPECT_NEAR(scale(), 0.18f * 7.0f, 1e-4f);
  EXPECT_NEAR(alpha(), (69.0f - 345.0f * 0.03f) / 255.0f, 1e-4f);
  // Six fading steps are done by now, and 69 less 62.1 leaves 6.9, so the ring still shows. The
  // seventh would go below 0, which ends the fade and hides it.
  frames(5);
  EXPECT_TRUE(ring_->activeSelf());
  frames(1);
  EXPECT_FALSE(ring_->activeSelf());
  EXPECT_EQ(animation_->anime, 4);
}

TEST_F(TouchRing, ASecondPressRestartsItAtTheNewPointFromNothing) {
  press({300.0f, 500.0f});
  // Three frames grow the ring to 0.63, so the second press has something to reset.
  frames(3);
  EXPECT_GT(scale(), 0.0f);
  press({800.0f, 1400.0f});
  // Growing again from the start, though the first run was cut off before its fade.
  EXPECT_EQ(animation_->anime, 1);
  EXPECT_FLOAT_EQ(scale(), 0.0f);
  EXPECT_FLOAT_EQ(alpha(), 69.0f / 255.0f);
  // The canvas position equals the pressed point, so both use the same units in this setup.
  const engine::Vec2 centre = ring_->getComponent<engine::UiRect>()->canvasPosition();
  EXPECT_NEAR(centre.x, 800.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 1400.0f, 1e-3f);
}

}  // namespace

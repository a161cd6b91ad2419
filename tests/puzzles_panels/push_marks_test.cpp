// The push-order panel's marks on the panels fixture scene: they follow the
// entry length, and recolouring them leaves the look they share in the scene
// (and every other mark) alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"
#include "engine/graphics/material.h"
#include "engine/headless/headless_services.h"
#include "engine/scene/scene_library.h"
#include "game/game_components.h"
#include "game/puzzles/t_pass_wpush.h"

namespace {

const engine::Vec4 kBlack{0, 0, 0, 1};
const engine::Vec4 kWhite{1, 1, 1, 1};

class PushMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::registerEngineComponents();
    game::registerGameComponents();
    auto parts = engine::headless::makeServices();
    engine_ = std::make_unique<engine::Engine>(std::move(parts.services));
    engine_->log().setEcho(false);
    auto library =
        std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{ZEPH_PANELS_FIXTURES, ZEPH_FIXTURE_ASSETS});
    // The rules go in while the library is still held here; the next line moves it into the
    // engine.
    game::addGameSceneRules(*library);
    engine_->setSceneSource(std::move(library));
    ASSERT_TRUE(engine_->loadScene("PanelsScene"));
    engine_->runFrame(1.0f / 60.0f);
    panel_ = engine_->scene()->findByPath("/Room0/Objects/PushPanel")->getComponent<game::tPassWpush_Base>();
    ASSERT_NE(panel_, nullptr);
  }

  // Reads the colour through the material each mark's renderer has now, so it shows a recolouring
  // however the panel made it.
  std::vector<engine::Vec4> marks() const {
    std::vector<engine::Vec4> out;
    for (const auto& mark : panel_->markPoints)
      out.push_back(mark->getComponent<engine::MeshRenderer>()->material->color);
    return out;
  }
  void press(const std::vector<int>& buttons) {
    // No frame runs between the presses, so the tests see what PushBtn does at once.
    for (const int b : buttons) panel_->PushBtn(b);
  }
  // Runs whole frames of a sixtieth of a second, so a wait can overshoot by a fraction of a frame.
  void wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) engine_->runFrame(1.0f / 60.0f);
  }
  // The panel's private state, by the name the scene data and the scenarios use.
  const std::string& field(std::string_view name) const {
    // The type must match the field's own, and the name must exist, since the lookup is used
    // unchecked.
    return panel_->classInfo().field(name)->of<std::string>(*panel_);
  }

  std::unique_ptr<engine::Engine> engine_;
  // Not owned: it points into the scene that engine_ holds, so it must not be used once that scene
  // is gone.
  game::tPassWpush_Base* panel_ = nullptr;
};

TEST_F(PushMarks, FollowTheEntryAndLeaveTheSharedLookAlone) {
  struct Case {
    std::vector<int> presses;
    std::vector<engine::Vec4> expected;
  };
  // Four marks for a three-digit answer: the fourth never turns black.
  const std::vector<Case> cases = {
      {{3}, {kBlack, kWhite, kWhite, kWhite}},
      {{3, 1}, {kBlack, kBlack, kWhite, kWhite}},
      {{3, 1, 1}, {kBlack, kBlack, kBlack, kWhite}},
  };
  for (const Case& c : cases) {
    // Clears the previous case's entry; without it the second case would begin with one digit
    // entered and reach three.
    panel_->MojiReset();
    press(c.presses);
    EXPECT_EQ(marks(), c.expected) << c.presses.size() << " presses";
  }
  // Three marks are black at this point, yet the scene's material must still be white.
  EXPECT_EQ(engine_->scene()->findMaterial("MarkLook")->color, kWhite);
}

TEST_F(PushMarks, WrongEntryClearsAfterASecond) {
  press({1, 2, 3});
  // The verdict is there right after the third press, before any frame has run.
  EXPECT_EQ(field("pushOKtime"), "NO");
  wait(0.9f);
  EXPECT_EQ(marks().front(), kBlack);
  // Brings the total to about 1.1 seconds, just past the one-second hold that 0.9 stayed under.
  wait(0.2f);
  EXPECT_EQ(marks(), std::vector<engine::Vec4>(4, kWhite));
  EXPECT_EQ(field("pushBtnMoji"), "");
  EXPECT_EQ(field("pushOKtime"), "OK");
}

}  // namespace

// Consuming held items and combining after the strip changed under the
// selection, on the inventory fixture scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/headless/headless_services.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/scene/scene_library.h"
#include "game/flow/progress_store.h"
#include "game/game_components.h"
#include "game/inventory/get_item_controller.h"

namespace {

using game::GetItemController;

class InventoryRoom : public ::testing::Test {
 protected:
  void load(const std::string& held) {
    engine::registerEngineComponents();
    game::registerGameComponents();
    auto parts = engine::headless::makeServices();
    prefs_ = parts.prefs;
    device_ = parts.device;
    engine_ = std::make_unique<engine::Engine>(std::move(parts.services));
    engine_->log().setEcho(false);
    auto library = std::make_unique<engine::SceneLibrary>(
        engine::SceneLibraryOptions{ZEPH_INVENTORY_FIXTURES, ZEPH_FIXTURE_ASSETS});
    game::addGameSceneRules(*library);
    engine_->setSceneSource(std::move(library));
    prefs_->setString(game::progress::kGetItem, held);
    ASSERT_TRUE(engine_->loadScene("InventoryScene"));
    engine_->runFrame(1.0f / 60.0f);
    inventory_ = game::inventoryOf(engine_->scene()->findWithTag(game::inventory::kTag));
    ASSERT_NE(inventory_, nullptr);
  }

  engine::Object& item(const std::string& name) const {
    return *engine_->scene()->findByPath("/Room0/Objects/" + name);
  }
  // Taps on the strip as the player makes them, by the icon's current place.
  void tapIcon(const std::string& name) const {
    for (std::size_t i = 0; i < inventory_->GetItemList.size(); ++i)
      if (inventory_->GetItemList[i]->name() == name) inventory_->OnClick_Icon(name, static_cast<int>(i));
  }
  void enlarge(const std::string& name) const {
    tapIcon(name);
    tapIcon(name);
  }
  std::string held() const { return prefs_->getString(game::progress::kGetItem); }
  std::string consumed() const { return prefs_->getString(game::progress::kDeleteItem); }

  engine::MemoryPreferenceStore* prefs_ = nullptr;
  engine::headless::RecordingDevice* device_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  GetItemController* inventory_ = nullptr;
};

TEST_F(InventoryRoom, ConsumingRemovesTheObjectAndAppendsItsName) {
  load("Key/Rod/Hook");
  EXPECT_TRUE(inventory_->consumeItem(item("Rod")));
  EXPECT_EQ(held(), "Key/Hook");
  EXPECT_EQ(consumed(), "Rod");
  ASSERT_EQ(inventory_->IconPfbList.size(), 2u);
}

TEST_F(InventoryRoom, ConsumingAnItemNotHeldChangesNothing) {
  load("Key");
  EXPECT_FALSE(inventory_->consumeItem(item("Coin")));
  EXPECT_EQ(held(), "Key");
  EXPECT_FALSE(prefs_->hasKey(game::progress::kDeleteItem));
}

TEST_F(InventoryRoom, EmptyingTheInventoryWritesAnEmptyList) {
  load("Key");
  ASSERT_TRUE(inventory_->consumeItem(item("Key")));
  EXPECT_TRUE(prefs_->hasKey(game::progress::kGetItem));
  EXPECT_EQ(held(), "");
  EXPECT_TRUE(inventory_->IconPfbList.empty());
}

// The consumed key's name stays selected, but no icon shows a highlight.
TEST_F(InventoryRoom, ConsumingTheSelectedItemKeepsItsNameWithoutHighlight) {
  load("Key/Rod");
  tapIcon("Key");
  ASSERT_TRUE(inventory_->consumeItem(item("Key")));
  EXPECT_EQ(inventory_->ItemSelect1Name, "Key");
  for (const engine::ObjectRef& icon : inventory_->IconPfbList) EXPECT_FALSE(icon->child(0)->activeSelf());
}

struct StaleCase {
  const char* what;
  const char* held;
  const char* enlarged;
  const char* selected;
  const char* consumedMeanwhile;
  const char* heldAfter;
  const char* consumedAfter;
};

// A selection made before another item left the strip: combining must use the
// items still held, never whatever now stands at the old places.
class StaleSelection : public InventoryRoom, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleSelection, CombinesOnlyHeldSourcesByObject) {
  const StaleCase& c = GetParam();
  load(c.held);
  enlarge(c.enlarged);
  tapIcon(c.selected);
  ASSERT_TRUE(inventory_->consumeItem(item(c.consumedMeanwhile)));
  inventory_->OnClick_Icon2();
  EXPECT_EQ(held(), c.heldAfter);
  EXPECT_EQ(consumed(), c.consumedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Inventory, StaleSelection,
    ::testing::Values(
        // The selected hook is gone: no recipe applies, the rod stays.
        StaleCase{"SelectedSourceConsumed", "Key/Rod/Hook/Coin", "Rod", "Hook", "Hook", "Key/Rod/Coin", "Hook"},
        // The strip shifted left: the old places now hold the hook and the coin.
        StaleCase{"StripShifted", "Key/Rod/Hook/Coin", "Hook", "Rod", "Key", "Coin/FishingRod", "Key/Rod/Hook"}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.what); });

}  // namespace

// Every text the player reads, laid out by the window's text layout in the
// label that shows it, in both languages, at the default window's scale and
// at the canvas's full size: the fixed texts of the text table and of the
// components, each label's own scene text, every room name, every item
// comment and every hint. A text that overflows its label or breaks a word,
// a label over the rim or dots of its plate, or a label or plate in the
// banner strip fails, with the text, the label and the sizes named.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/desktop/ad_card.h"
#include "engine/desktop/letterbox.h"
#include "engine/headless/headless_services.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "game/flow/game_controller.h"
#include "game/flow/progress_store.h"
#include "game/game_components.h"
#include "game/inventory/get_item_controller.h"
#include "game/inventory/item_id.h"
#include "game/navigation/room_id.h"
#include "game/ui/language_data.h"
#include "game/ui/next_hint_controller.h"
#include "game/ui/settei_controller.h"
#include "tests/text/label_fit.h"

namespace {

using engine::Object;
using textfit::Fault;
using textfit::LabelText;

const std::string kSourceDir = ZEPH_SOURCE_DIR;

// A scene loaded headless with the language stored, its start steps run.
class LoadedScene {
 public:
  LoadedScene(const std::string& scenesDir, const std::string& name, int language) {
    engine::registerEngineComponents();
    game::registerGameComponents();
    auto parts = engine::headless::makeServices();
    parts.prefs->setInt(game::progress::kLanguage, language);
    engine_ = std::make_unique<engine::Engine>(std::move(parts.services));
    engine_->log().setEcho(false);
    auto library =
        std::make_unique<engine::SceneLibrary>(engine::SceneLibraryOptions{scenesDir, kSourceDir + "/assets"});
    game::addGameSceneRules(*library);
    engine_->setSceneSource(std::move(library));
    loaded_ = engine_->loadScene(name);
    if (loaded_) engine_->runFrame(1.0f / 60.0f);
  }
  bool loaded() const { return loaded_; }
  engine::Scene& scene() const { return *engine_->scene(); }

 private:
  std::unique_ptr<engine::Engine> engine_;
  bool loaded_ = false;
};

bool onCanvas(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (p->getComponent<engine::Canvas>()) return true;
  return false;
}

// Each canvas label's own text as the scene (and the start steps) left it.
void addOwnTexts(const engine::Scene& scene, std::vector<LabelText>& texts) {
  scene.forEachObject([&](Object& o) {
    const auto* label = o.getComponent<engine::TextLabel>();
    if (label && onCanvas(o) && !label->text.empty()) texts.push_back({&o, label->text, "its scene text"});
  });
}

std::vector<textfit::Problem> check(const std::vector<LabelText>& texts, float scale) {
  std::string error;
  const auto plates = textfit::readPlateBook(kSourceDir + "/assets", error);
  if (!plates) {
    ADD_FAILURE() << error;
    return {};
  }
  const float bannerTop = engine::desktop::AdCard::bannerRect()[1].y;
  return textfit::checkLabelTexts(texts, *plates, {scale, bannerTop});
}

// ---- the checker on a small scene that shows each fault ----

TEST(LabelFit, FindsTextsThatRunOverTheirLabelsOrPlates) {
  const LoadedScene fixture(kSourceDir + "/tests/fixtures/text", "LabelFitScene", 1);
  ASSERT_TRUE(fixture.loaded());
  std::vector<LabelText> texts;
  addOwnTexts(fixture.scene(), texts);
  const auto problems = check(texts, 1.0f);
  const struct {
    const char* label;
    std::set<Fault> faults;
  } cases[] = {
      {"/Canvas/Fits", {}},
      {"/Canvas/TooLong", {Fault::Overflows}},
      {"/Canvas/BestFitFloor", {Fault::Overflows}},
      {"/Canvas/LongWord", {Fault::BreaksAWord}},
      {"/Canvas/OverTheDots", {Fault::LeavesPlate}},
      {"/Canvas/Button/Label", {Fault::LeavesPlate}},
      {"/Canvas/InsideButton/Label", {}},
      {"/Canvas/Banner", {Fault::InBanner}},
      {"/Canvas/Panel/Plate", {Fault::InBanner}},
      {"/Canvas/OverAHiddenPanel", {}},
  };
  for (const auto& c : cases) {
    std::set<Fault> found;
    for (const auto& p : problems)
      if (p.label == c.label) found.insert(p.fault);
    EXPECT_EQ(found, c.faults) << c.label << "\n" << textfit::describe(problems);
  }
}

// ---- the game's texts ----

// What each label of a text-table user shows: text-table fields (without
// _Jp/_En) and texts the component holds itself (Japanese, English).
struct Filled {
  std::string_view component;
  std::string_view label;
  std::vector<std::string_view> table;
  std::vector<std::array<std::string_view, 2>> held;
};

std::vector<std::array<std::string_view, 2>> sameInBoth(const auto& labels) {
  std::vector<std::array<std::string_view, 2>> out;
  for (const std::string_view l : labels) out.push_back({l, l});
  return out;
}

const std::vector<Filled>& filledLabels() {
  static const std::vector<Filled> filled = {
      {"OpeningController", "TextKakunin", {"TextKakunin"}, {}},
      {"OpeningController", "TextTitle", {"TextTitle"}, {}},
      {"OpeningController", "TextTitleSab", {"TextTitleSab"}, {}},
      {"OpeningController", "Text_HowToDai", {"TextHowToDai"}, {}},
      {"OpeningController", "Text_HowTo", {"TextHowTo1", "TextHowTo2", "TextHowTo3"}, {}},
      {"OpeningController", "Text_Jp", {}, {}},
      {"OpeningController", "Text_En", {}, {}},
      {"SetteiController", "TextHint", {"TextHint"}, {}},
      {"SetteiController", "TextToStart", {"TextToStart"}, {}},
      {"SetteiController", "TextLanguage", {"TextLanguage"}, {}},
      {"SetteiController", "TextMoveSpeed", {"TextMoveSpeed"}, {}},
      {"SetteiController", "TextVibrate", {"TextVibrate"}, {}},
      {"SetteiController", "TextKakunin", {"TextKakunin3"}, {}},
      {"SetteiController", "TextMoveSpeed2", {}, sameInBoth(game::kMoveSpeedLabels)},
      {"SetteiController", "TextVibrate2", {}, sameInBoth(game::kVibrateLabels)},
      {"NextHintController", "TextKakunin", {"TextKakunin2"}, {}},
      {"NextHintController", "TextHint", {"NextHints"}, {{game::hints::kSolvedJp, game::hints::kSolvedEn}}},
      {"NextHintController",
       "ButtonPuzzle_Ansew_Text1",
       {},
       {{game::hints::kAnswerUpperJp, game::hints::kAnswerUpperEn}}},
      {"NextHintController",
       "ButtonPuzzle_Ansew_Text2",
       {},
       {{game::hints::kAnswerLowerJp, game::hints::kAnswerLowerEn}}},
      {"AdMobReward", "TextKakunin2", {"TextKakunin21", "TextKakunin22", "TextKakunin23"}, {}},
  };
  return filled;
}

const Filled* findFilled(std::string_view component, std::string_view label) {
  for (const Filled& f : filledLabels())
    if (f.component == component && f.label == label) return &f;
  return nullptr;
}

bool isLabelField(const engine::FieldInfo& f) {
  return f.type == engine::FieldType::Component && f.refType == typeid(engine::TextLabel);
}

Object* labelIn(const engine::Component& c, const engine::FieldInfo& f) {
  const auto& ref = f.of<engine::AnyComponentRef>(c);
  engine::Component* label = ref.getAny();
  return label ? &label->object() : nullptr;
}

// The table's texts for one field base name in the language, one per entry of a list field.
std::vector<std::string> tableTexts(const game::Language_Data& table, std::string_view base, int language) {
  const std::string name = std::string(base) + (language == 1 ? "_En" : "_Jp");
  const engine::FieldInfo* f = table.classInfo().field(name);
  if (!f) return {};
  if (f->type == engine::FieldType::StringList) return f->of<std::vector<std::string>>(table);
  return {f->of<std::string>(table)};
}

struct GameTexts {
  std::vector<LabelText> texts;
  std::vector<std::string> unpaired;  // label fields of text-table users the check cannot pair
  std::set<std::string> tableFieldsShown;
};

// The labels filled from the text table, found through the components that hold it.
void addTableTexts(const engine::Scene& scene, int language, GameTexts& out) {
  scene.forEachObject([&](Object& o) {
    for (const auto& component : o.components()) {
      const engine::ClassInfo& info = component->classInfo();
      const engine::FieldInfo* tableField = info.field("Language_Data");
      if (!tableField) continue;
      const engine::ObjectRef& carrier = tableField->of<engine::ObjectRef>(*component);
      const game::Language_Data* table = game::textTable(carrier);
      for (const engine::FieldInfo& f : info.fields) {
        if (!isLabelField(f)) continue;
        const Filled* filled = findFilled(info.name, f.name);
        if (!filled) {
          out.unpaired.push_back(info.name + "." + f.name + " on " + o.path());
          continue;
        }
        Object* label = labelIn(*component, f);
        if (!label) continue;
        const std::string by = info.name + "." + f.name;
        for (const std::string_view base : filled->table) {
          out.tableFieldsShown.insert(std::string(base));
          if (!table) continue;
          const std::vector<std::string> shown = tableTexts(*table, base, language);
          for (std::size_t i = 0; i < shown.size(); ++i)
            out.texts.push_back(
                {label, shown[i],
                 std::string(base) + (shown.size() > 1 ? "[" + std::to_string(i) + "]" : "") + " in " + by});
        }
        for (const auto& pair : filled->held)
          out.texts.push_back({label, std::string(pair[language]), "held by " + by});
      }
    }
  });
}

void addRoomNames(const engine::Scene& scene, int language, GameTexts& out) {
  scene.forEachObject([&](Object& o) {
    const auto* controller = o.getComponent<game::GameController>();
    if (!controller || !controller->TextRoomName) return;
    Object* label = &controller->TextRoomName->object();
    scene.forEachObject([&](Object& room) {
      const auto* id = room.getComponent<game::Room_ID>();
      if (id && id->RoomName.size() > static_cast<std::size_t>(language))
        out.texts.push_back({label, id->RoomName[language], "RoomName of " + room.path()});
    });
  });
}

// The enlarged view as the inventory makes it, grown to full size.
Object* enlargedView(const engine::Scene& scene) {
  auto* inventory = game::inventoryOf(scene.findWithTag(game::inventory::kTag));
  if (!inventory) return nullptr;
  const std::vector<Object*> items = scene.findAllWithTag("Item");
  if (items.empty()) return nullptr;
  inventory->GetItemList.push_back(items.front());
  inventory->ItemListSet();
  inventory->OnClick_Icon(items.front()->name(), static_cast<int>(inventory->GetItemList.size()) - 1);
  inventory->OnClick_Icon(items.front()->name(), static_cast<int>(inventory->GetItemList.size()) - 1);
  Object* view = inventory->IconSelect2Big.get();
  if (view) view->setLocalScale(engine::Vec3(1.0f));
  return view;
}

void addItemComments(const engine::Scene& scene, int language, GameTexts& out) {
  Object* view = enlargedView(scene);
  if (!view) return;
  Object* label = view->findChild(game::inventory::kCommentChild);
  if (!label) return;
  scene.forEachObject([&](Object& o) {
    const auto* id = o.getComponent<game::Item_ID>();
    if (!id) return;
    const std::string comment = id->comment(language);
    if (!comment.empty()) out.texts.push_back({label, comment, "ItemComments of " + o.path()});
  });
}

GameTexts gameTexts(const engine::Scene& scene, int language) {
  GameTexts out;
  addItemComments(scene, language, out);
  addOwnTexts(scene, out.texts);
  addTableTexts(scene, language, out);
  addRoomNames(scene, language, out);
  return out;
}

// The room names and item comments reached the labels that show them.
void expectSceneDataTexts(const GameTexts& found) {
  std::set<std::string> labels;
  for (const LabelText& t : found.texts)
    if (t.source.starts_with("RoomName") || t.source.starts_with("ItemComments")) labels.insert(t.label->path());
  EXPECT_TRUE(labels.count("/Canvas/RoomName")) << ::testing::PrintToString(labels);
  EXPECT_EQ(labels.size(), 2u) << "the room-name label and the enlarged view's comment: "
                               << ::testing::PrintToString(labels);
}

// The default window (518 x 921) and the canvas's full size, a phone's.
const std::array<float, 2> kScales = {engine::desktop::letterbox(518, 921).scale(), 1.0f};

TEST(TextFit, EveryTextOfTheGameFitsTheLabelThatShowsIt) {
  std::vector<textfit::Problem> problems;
  std::vector<std::string> unpaired;
  std::set<std::string> shown;
  for (const char* sceneName : {"OpeningScene", "MainScene"}) {
    for (const int language : {0, 1}) {
      const LoadedScene game(kSourceDir + "/scenes", sceneName, language);
      ASSERT_TRUE(game.loaded()) << sceneName;
      GameTexts found = gameTexts(game.scene(), language);
      EXPECT_GT(found.texts.size(), 10u) << sceneName;
      if (std::string_view(sceneName) == "MainScene") expectSceneDataTexts(found);
      unpaired.insert(unpaired.end(), found.unpaired.begin(), found.unpaired.end());
      shown.insert(found.tableFieldsShown.begin(), found.tableFieldsShown.end());
      for (const float scale : kScales) {
        const auto more = check(found.texts, scale);
        problems.insert(problems.end(), more.begin(), more.end());
      }
    }
  }
  EXPECT_TRUE(problems.empty()) << textfit::describe(problems);
  // A label newly filled from the table, or a table text shown nowhere the
  // check knows, would escape the check: both are named here.
  EXPECT_TRUE(unpaired.empty()) << "label fields of text-table users the check does not pair with their texts:\n"
                                << ::testing::PrintToString(unpaired);
  const engine::ClassInfo* table = engine::registry().find(typeid(game::Language_Data));
  ASSERT_NE(table, nullptr);
  for (const engine::FieldInfo& f : table->fields) {
    const std::string base = f.name.substr(0, f.name.size() - 3);
    EXPECT_TRUE(shown.count(base)) << f.name << " is shown in no label the check knows";
  }
}

}  // namespace

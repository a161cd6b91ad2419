/*
 * Runs the inventory: the held items, the icon strip, the enlarged view of one item and the
 * combining of two. GetItemList is the master list; a change first copies it to ZenGetItemList,
 * then edits it, saves and rebuilds the strip. That order matters, because saving finds the
 * consumed items by comparing the two lists. Taps on icons arrive at OnClick_Icon, which selects
 * and then enlarges, and a tap on the enlarged view tries a recipe.
 */
#include "game/inventory/get_item_controller.h"

#include <algorithm>

#include "engine/core/box_collider.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_click_trigger.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "game/flow/game_controller.h"
#include "game/flow/progress_store.h"
#include "game/inventory/content_click_listener.h"
#include "game/inventory/item_get.h"
#include "game/inventory/item_id.h"
#include "game/ui/music_disc.h"

namespace game {

namespace {

constexpr float kIconsAcross = 9.0f;          // an icon's side is a ninth of the screen width
constexpr float kViewSide = 6.0f / 7.0f;      // of the screen width
constexpr float kViewDrop = -1.0f / 20.0f;    // of the screen height, below the centre
constexpr float kViewGrowthPerSecond = 3.0f;  // full size in a third of a second

const Item_ID* idOf(const engine::ObjectRef& item) { return item ? item->getComponent<Item_ID>() : nullptr; }

std::string nameOf(const engine::ObjectRef& object) { return object ? object->name() : std::string(); }

void setShown(const engine::ObjectRef& object, bool shown) {
  if (object) object->setActive(shown);
}

void setSquare(engine::Object& element, float side) {
  if (auto* rect = element.getComponent<engine::UiRect>()) rect->setSize(engine::Vec2(side));
}

void setPicture(engine::Object& element, const engine::ObjectRef& item) {
  auto* image = element.getComponent<engine::Image>();
  const Item_ID* id = idOf(item);
  if (image && id) image->picture = id->ItemIcon;
}

// The highlight is found by position, so it must stay the first child in the icon prefab.
void showHighlight(const engine::ObjectRef& icon, bool shown) {
  if (!icon) return;
  if (engine::Object* highlight = icon->child(0)) highlight->setActive(shown);
}

// Hidden at once so that the strip's layout no longer counts it before the
// end of the frame removes it.
void destroyNow(engine::ObjectRef& object) {
  if (!object) return;
  object->setActive(false);
  object->scene()->destroy(*object);
  // Clears the caller's own reference, so its null checks see the object as gone now and not only
  // at the end of the frame.
  object = nullptr;
}

// Out of its room for good: held or consumed in an earlier session.
void markTaken(engine::Object& item) {
  auto* get = item.getComponent<Item_Get>();
  if (!get) return;
  get->leaveRoom();
  get->getZumi = 1;
}

// A tap on the icon reaches its listener through the icon's button or pointer trigger.
void connectIcon(engine::Object& icon, ContentClickListener& listener) {
  // A button ends the search. An icon wired through both would call the listener twice for one
  // tap, selecting and enlarging the item at once.
  if (auto* button = icon.getComponent<engine::Button>()) {
    button->onClick.push_back({engine::AnyComponentRef(&listener), listener.classInfo().method("OnClick"), {}});
    return;
  }
  if (auto* trigger = icon.getComponent<engine::PointerClickTrigger>()) {
    engine::ComponentRef<ContentClickListener> ref(&listener);
    trigger->addClickEntry([ref] {
      if (ref) ref->OnClick();
    });
  }
}

}  // namespace

GetItemController* inventoryOf(const engine::ObjectRef& object) {
  return object ? object->getComponent<GetItemController>() : nullptr;
}

void celebrateNewItem(engine::Component& from, const engine::ObjectRef& musicController) {
  if (musicController)
    if (auto* music = musicController->getComponent<MusicDisc>()) music->MusicOn_SE01();
  engine::Engine& e = from.engine();
  // A stored 0 means vibration is on; any other value turns it off.
  if (e.device().vibrationSupported() && e.prefs().getInt(progress::kVibrate) == 0) e.device().vibrate();
}

void GetItemController::start() {
  // The two corner markers give the screen size in local units, so they must share a parent space:
  // (540, 960) and (-540, -960) give 1080 by 1920. If either is missing, width and height keep
  // their values.
  if (RtopObj && Lbottom) {
    width = RtopObj->localPosition().x - Lbottom->localPosition().x;
    height = RtopObj->localPosition().y - Lbottom->localPosition().y;
  }
  GameControllerObj = scene().findWithTag("GameController");
  MusicControllerObj = scene().findWithTag("MusicController");
  // Must come before the report. Once every expected start is counted the GameController may hide
  // rooms, and the search for active items would then miss those inside.
  restore();
  reportStart();
}

void GetItemController::reportStart() {
  if (!GameControllerObj) return;
  if (auto* game = GameControllerObj->getComponent<GameController>()) ++game->OtherMainScriptsStartCount;
}

// Puts the held items back into the inventory and takes held and consumed
// items out of their rooms, by name, while every room is still active.
void GetItemController::restore() {
  engine::Engine& e = engine();
  const std::string held = e.prefs().getString(progress::kGetItem);
  e.log().info(std::string(inventory::kHeldLogPrefix) + held);
  // The loops below take the saved names first and the scene's items second, so the strip returns
  // in the saved order.
  const std::vector<engine::Object*> items = scene().findAllActiveWithTag(item::kTag);
  // A name saved twice restores as if it stood once: one item, one icon.
  for (const std::string& name : progress::decodeList(held))
    for (engine::Object* item : items)
      if (item->name() == name && !holds(*item)) {
        GetItemList.emplace_back(item);
        markTaken(*item);
      }
  ItemListSet();
  const std::string consumed = e.prefs().getString(progress::kDeleteItem);
  e.log().info(std::string(inventory::kConsumedLogPrefix) + consumed);
  // An empty list decodes to one empty name, which matches no item that has a name.
  const std::vector<std::string> consumedNames = progress::decodeList(consumed);
  for (engine::Object* item : items)
    if (std::find(consumedNames.begin(), consumedNames.end(), item->name()) != consumedNames.end()) markTaken(*item);
}

void GetItemController::update() { animateView(); }

// Moves the view one step per frame and judges progress by the x scale alone. At 0.02 s a frame
// the step is 0.06: opening reaches 1.02 after 17 frames, and the next frame sets exactly 1.
void GetItemController::animateView() {
  if (IconSelect2_OnOff == inventory::kNoView) return;
  // Without a view object the state is reset as well, so the two agree again.
  if (!IconSelect2Big) {
    IconSelect2_OnOff = inventory::kNoView;
    return;
  }
  const float step = kViewGrowthPerSecond * engine().clock().deltaTime();
  const engine::Vec3 scale = IconSelect2Big->localScale();
  if (IconSelect2_OnOff == inventory::kViewOpen) {
    IconSelect2Big->setLocalScale(scale.x < 1.0f ? scale + engine::Vec3(step) : engine::Vec3(1.0f));
  } else if (IconSelect2_OnOff == inventory::kViewClosing) {
    // The scale can end just below 0; the view is destroyed on the following frame.
    if (scale.x > 0.0f) IconSelect2Big->setLocalScale(scale - engine::Vec3(step));
    else destroyView();
  }
}

// Take this snapshot before changing GetItemList, or the items removed will not be saved as
// consumed.
void GetItemController::ZenListCopy() { ZenGetItemList = GetItemList; }

// Rewrites the held list but only appends to the consumed one. With Key and Rope in the snapshot
// and Rope still held, it writes "Rope" and appends "Key". Call it once per snapshot, since a
// second call would append "Key" again.
void GetItemController::DataHozon_Get_Delete_Item() {
  engine::PreferenceStore& store = engine().prefs();
  std::vector<std::string> held;
  for (const engine::ObjectRef& item : GetItemList)
    if (item) held.push_back(item->name());
  progress::writeList(store, progress::kGetItem, held);
  std::vector<std::string> left;
  for (const engine::ObjectRef& item : ZenGetItemList)
    if (item && !holds(*item)) left.push_back(item->name());
  progress::appendNames(store, progress::kDeleteItem, left);
}

// Rebuilds the whole strip instead of patching it, because each listener stores its position and
// removing an item shifts those after it. Old icons go even when the prefab or content is missing,
// which leaves the strip empty.
void GetItemController::ItemListSet() {
  for (engine::ObjectRef& icon : IconPfbList) destroyNow(icon);
  IconPfbList.clear();
  if (!ImageIconPfb || !content) return;
  for (std::size_t i = 0; i < GetItemList.size(); ++i) {
    engine::Object& icon = scene().instantiate(*ImageIconPfb, content.get());
    // A width of 1080 gives icons of 120 by 120.
    setSquare(icon, width / kIconsAcross);
    setPicture(icon, GetItemList[i]);
    showHighlight(&icon, false);
    if (auto* listener = icon.getComponent<ContentClickListener>()) {
      listener->Iname = nameOf(GetItemList[i]);
      listener->Inum = static_cast<int>(i);
      listener->GetItemControllerObj = object();
      connectIcon(icon, *listener);
    }
    // Added for each item, even one without a picture, so that IconPfbList and GetItemList share
    // their indices.
    IconPfbList.emplace_back(&icon);
  }
}

// Presents the newest item by acting out two taps: the first selects it and the second enlarges
// it. If it was already selected, the first call enlarges it and the second does nothing.
void GetItemController::GetItem_Animation() {
  if (GetItemList.empty()) return;
  const int last = static_cast<int>(GetItemList.size()) - 1;
  const std::string name = nameOf(GetItemList.back());
  OnClick_Icon(name, last);
  OnClick_Icon(name, last);
}

// Works by name, in steps. The first tap on Key selects it, the second enlarges it, and further
// taps do nothing while it stays the enlarged one. Tapping Rope next changes only the selection,
// leaving Key enlarged; this is how the two sources of a recipe are chosen.
void GetItemController::OnClick_Icon(const std::string& tt, int nn) {
  if (ItemSelect1Name != tt) {
    selectIcon(tt, nn);
    return;
  }
  if (ItemSelect2Name != tt) enlarge(tt, nn);
}

void GetItemController::selectIcon(const std::string& name, int index) {
  ItemSelect1Name = name;
  ItemSelect1ListNum = index;
  for (const engine::ObjectRef& icon : IconPfbList) showHighlight(icon, false);
  // The strip may be empty or shorter than the index when no icons could be built, so the range is
  // checked.
  if (index >= 0 && index < static_cast<int>(IconPfbList.size())) showHighlight(IconPfbList[index], true);
}

void GetItemController::enlarge(const std::string& name, int index) {
  destroyView();
  // Set before the prefab check, so the item counts as the second selection even when no view can
  // be built.
  ItemSelect2Name = name;
  ItemSelect2ListNum = index;
  if (!ImageIcon2Pfb || !canvas) return;
  engine::Object& view = scene().instantiate(*ImageIcon2Pfb, canvas.get());
  // A height of 1920 puts the view 96 units below the centre.
  view.setLocalPosition({0.0f, height * kViewDrop, 0.0f});
  view.setLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  setSquare(view, width * kViewSide);
  const bool held = index >= 0 && index < static_cast<int>(GetItemList.size());
  // An index outside the list leaves this null: the view then keeps the prefab's own picture and
  // its comment is emptied.
  const engine::ObjectRef item = held ? GetItemList[index] : engine::ObjectRef();
  setPicture(view, item);
  if (engine::Object* text = view.findChild(inventory::kCommentChild))
    if (auto* label = text->getComponent<engine::TextLabel>()) {
      const Item_ID* id = idOf(item);
      label->text = id ? id->comment(engine().prefs().getInt(progress::kLanguage)) : std::string();
    }
  if (auto* trigger = view.getComponent<engine::PointerClickTrigger>()) {
    engine::ComponentRef<GetItemController> self(this);
    trigger->addClickEntry([self] {
      if (self) self->OnClick_Icon2();
    });
  }
  showViewControls(true);
  // Starts at zero size, and the open state set below lets animateView grow it.
  view.setLocalScale(engine::Vec3(0.0f));
  IconSelect2Big = view;
  IconSelect2_OnOff = inventory::kViewOpen;
}

// Leaves the selected names and the view's controls as they are; callers deal with those.
void GetItemController::destroyView() {
  destroyNow(IconSelect2Big);
  IconSelect2_OnOff = inventory::kNoView;
}

void GetItemController::showViewControls(bool shown) {
  setShown(Button_Select2notObj, shown);
  setShown(BackClickStopObj, shown);
}

void GetItemController::OnClickButton_Select2not() {
  // Cleared at once, not when the shrinking ends, so a tap on the same icon can enlarge it again
  // meanwhile.
  ItemSelect2Name.clear();
  ItemSelect2ListNum = -1;
  showViewControls(false);
  IconSelect2_OnOff = inventory::kViewClosing;
}

// A recipe applies only while both of its sources are still held: a selected
// name can outlive its item, and the strip can shift under stored indices.
engine::Object* GetItemController::matchingRecipe() const {
  engine::Object* match = nullptr;
  for (const engine::ObjectRef& made : ItemMixObjs) {
    const Item_ID* id = idOf(made);
    // Skips recipes that lack a source or name the same object twice.
    if (!id || !id->former1_Obj || !id->former2_Obj || id->former1_Obj == id->former2_Obj) continue;
    const std::string& first = id->former1_Obj->name();
    const std::string& second = id->former2_Obj->name();
    // An empty name would match a selection that has been cleared.
    if (first.empty()) continue;
    const bool pair = (first == ItemSelect1Name && second == ItemSelect2Name) ||
                      (first == ItemSelect2Name && second == ItemSelect1Name);
    // The search goes on after a match, so if several recipes fit, the last one in ItemMixObjs
    // wins.
    if (pair && holds(*id->former1_Obj) && holds(*id->former2_Obj)) match = made.get();
  }
  return match;
}

void GetItemController::OnClick_Icon2() {
  if (engine::Object* made = matchingRecipe()) combineInto(*made);
}

void GetItemController::combineInto(engine::Object& made) {
  const Item_ID* id = made.getComponent<Item_ID>();
  const engine::ObjectRef first = id->former1_Obj;
  const engine::ObjectRef second = id->former2_Obj;
  destroyView();
  // Taken while both sources are still in the list, so the save below records them as consumed.
  ZenListCopy();
  removeHeld(*first);
  removeHeld(*second);
  // With both selections empty, the two OnClick_Icon calls below act as a first and a second tap
  // and end with the new item enlarged.
  ItemSelect1Name.clear();
  ItemSelect2Name.clear();
  GetItemList.emplace_back(&made);
  DataHozon_Get_Delete_Item();
  ItemListSet();
  const int last = static_cast<int>(GetItemList.size()) - 1;
  OnClick_Icon(made.name(), last);
  OnClick_Icon(made.name(), last);
  celebrateNewItem(*this, MusicControllerObj);
}

// Nothing leaves the list here, so the save rewrites the held names and appends no consumed ones.
void GetItemController::addItem(engine::Object& item) {
  ZenListCopy();
  GetItemList.emplace_back(&item);
  DataHozon_Get_Delete_Item();
  ItemListSet();
}

// Returns false for an item that is not held, and then neither saves nor rebuilds the strip.
bool GetItemController::consumeItem(engine::Object& item) {
  if (lastIndexOf(item) < 0) return false;
  ZenListCopy();
  removeHeld(item);
  DataHozon_Get_Delete_Item();
  ItemListSet();
  return true;
}

// Takes out one occurrence, the last. An item listed twice would still be held afterwards, and the
// save would not count it as consumed.
void GetItemController::removeHeld(const engine::Object& item) {
  const int index = lastIndexOf(item);
  if (index >= 0) GetItemList.erase(GetItemList.begin() + index);
}

// Compares the objects themselves, not their names; -1 means not held.
int GetItemController::lastIndexOf(const engine::Object& item) const {
  for (int i = static_cast<int>(GetItemList.size()) - 1; i >= 0; --i)
    if (GetItemList[i] == &item) return i;
  return -1;
}

bool GetItemController::holds(const engine::Object& item) const { return lastIndexOf(item) >= 0; }

// A field or method must be listed here to be found by its name, as the lookups in peer_fields do,
// so keep each entry when renaming or moving members.
void GetItemController::describe(engine::ClassBuilder<GetItemController>& c) {
  ZEPH_FIELD(c, ImageIconPfb);
  ZEPH_FIELD(c, ImageIcon2Pfb);
  ZEPH_FIELD(c, ItemMixObjs);
  ZEPH_FIELD(c, canvas);
  ZEPH_FIELD(c, RtopObj);
  ZEPH_FIELD(c, Lbottom);
  ZEPH_FIELD(c, Button_Select2notObj);
  ZEPH_FIELD(c, BackClickStopObj);
  ZEPH_FIELD(c, GetItemList);
  ZEPH_FIELD(c, width);
  ZEPH_FIELD(c, height);
  ZEPH_FIELD(c, content);
  ZEPH_FIELD(c, ItemSelect1Name);
  ZEPH_FIELD(c, ItemSelect2Name);
  ZEPH_FIELD(c, ItemSelect1ListNum);
  ZEPH_FIELD(c, ItemSelect2ListNum);
  ZEPH_FIELD(c, GameControllerObj);
  ZEPH_FIELD(c, MusicControllerObj);
  ZEPH_FIELD(c, IconPfbList);
  ZEPH_FIELD(c, IconSelect2Big);
  ZEPH_FIELD(c, IconSelect2_OnOff);
  ZEPH_FIELD(c, ZenGetItemList);
  ZEPH_METHOD(c, ZenListCopy);
  ZEPH_METHOD(c, DataHozon_Get_Delete_Item);
  ZEPH_METHOD(c, ItemListSet);
  ZEPH_METHOD(c, GetItem_Animation);
  ZEPH_METHOD(c, OnClick_Icon2);
  ZEPH_METHOD(c, OnClickButton_Select2not);
}

}  // namespace game

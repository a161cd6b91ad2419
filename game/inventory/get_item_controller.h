#pragma once
// The inventory: the held items in the order they were taken, the icon strip,
// the selection, the enlarged view with its comment, combining two items into
// one, and the held and consumed lists saved on every change and restored
// when the game scene starts.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

namespace inventory {
inline constexpr std::string_view kTag = "GetItemController";
inline constexpr std::string_view kViewOpen = "On";      // IconSelect2_OnOff: shown or growing
inline constexpr std::string_view kViewClosing = "Off";  // shrinking
inline constexpr std::string_view kNoView = "";
inline constexpr std::string_view kCommentChild = "Text (Legacy)";
inline constexpr std::string_view kHeldLogPrefix = "GetItem:";
inline constexpr std::string_view kConsumedLogPrefix = "DeleteItem:";
}  // namespace inventory

class GetItemController : public engine::Component {
 public:
  engine::ObjectRef ImageIconPfb;
  engine::ObjectRef ImageIcon2Pfb;
  std::vector<engine::ObjectRef> ItemMixObjs;
  engine::ObjectRef canvas;
  engine::ObjectRef RtopObj;
  engine::ObjectRef Lbottom;
  engine::ObjectRef Button_Select2notObj;
  engine::ObjectRef BackClickStopObj;
  std::vector<engine::ObjectRef> GetItemList;
  float width = 0.0f;
  float height = 0.0f;
  engine::ObjectRef content;
  std::string ItemSelect1Name;
  std::string ItemSelect2Name;
  int ItemSelect1ListNum = -1;
  int ItemSelect2ListNum = -1;
  engine::ObjectRef GameControllerObj;
  engine::ObjectRef MusicControllerObj;
  std::vector<engine::ObjectRef> IconPfbList;
  engine::ObjectRef IconSelect2Big;
  std::string IconSelect2_OnOff;
  std::vector<engine::ObjectRef> ZenGetItemList;

  void start() override;
  void update() override;

  // Snapshot of the held list, taken just before every change.
  void ZenListCopy();
  // Rewrites the held list and appends what left it since the snapshot.
  void DataHozon_Get_Delete_Item();
  // Rebuilds the icon strip from the held list.
  void ItemListSet();
  // Selects the last held item and opens its enlarged view.
  void GetItem_Animation();
  // A tap on an icon: the first selects, the second enlarges.
  void OnClick_Icon(const std::string& tt, int nn);
  // A tap on the enlarged view: tries to combine the selected and enlarged items.
  void OnClick_Icon2();
  // The enlarged view's close button.
  void OnClickButton_Select2not();

  // Takes item into the inventory as the last held item (snapshot, append, save, strip).
  void addItem(engine::Object& item);
  // Removes a held item (snapshot, remove, save, strip); false when it was not
  // held, and then nothing changes. The selection's name stays as it is.
  bool consumeItem(engine::Object& item);
  bool holds(const engine::Object& item) const;
  // The enlarged view is shown, growing or shrinking.
  bool viewShown() const { return IconSelect2_OnOff != inventory::kNoView; }

  static void describe(engine::ClassBuilder<GetItemController>& c);

 private:
  int lastIndexOf(const engine::Object& item) const;
  void restore();
  void reportStart();
  void selectIcon(const std::string& name, int index);
  void enlarge(const std::string& name, int index);
  void destroyView();
  void showViewControls(bool shown);
  void animateView();
  engine::Object* matchingRecipe() const;
  void combineInto(engine::Object& made);
  void removeHeld(const engine::Object& item);
};

// The inventory controller on the object, or null.
GetItemController* inventoryOf(const engine::ObjectRef& object);

// Plays the taking cue and vibrates unless "Key_Vibrate" turns vibration off.
void celebrateNewItem(engine::Component& from, const engine::ObjectRef& musicController);

}  // namespace game

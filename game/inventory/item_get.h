#pragma once
// A pickable item in a room: the first tap zooms onto it, the second tap
// during that close-up takes it into the inventory. A box holding the item
// arms it instead by writing ZoomOnOff.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

namespace item {
inline constexpr std::string_view kFree = "NO";         // InBox: zoomed and taken by its own taps
inline constexpr std::string_view kLookOnly = "NOGET";  // zoomed like a free item, never taken
inline constexpr std::string_view kArmed = "On";        // ZoomOnOff
inline constexpr std::string_view kDisarmed = "Off";
inline constexpr std::string_view kTag = "Item";
}  // namespace item

class Item_Zoom;

class Item_Get : public engine::Component {
 public:
  engine::ObjectRef myForm;
  std::string InBox{item::kFree};
  int getZumi = 0;
  std::string ZoomOnOff{item::kDisarmed};
  engine::ObjectRef GetItemControllerObj;
  engine::ObjectRef MusicControllerObj;

  void start() override;
  void update() override;

  void OnClick_GetItem();

  // Lies free or look-only, so its own close-up arms it rather than a box.
  bool zoomsByOwnTap() const;
  // Hides the form and switches the tap target off: taken or consumed.
  void leaveRoom();

  static void describe(engine::ClassBuilder<Item_Get>& c);

 private:
  Item_Zoom* ownZoom() const;
  void take();
};

}  // namespace game

#pragma once
// What every lock of the game shares: the state code, the open flag, the cue
// player and the inventory, the key check, consuming items and saving the
// opening. Boxes and mechanisms add the view flag mirrored from their zoom
// target, the contained item and the tap-target rule; doors add their own
// (game/navigation/t_door.h). Each lock is read every frame by its animator,
// a component on the same object whose name begins with Gimmick_.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace game {

class Item_Zoom;

namespace lock {
// gimmick
inline constexpr int kClosed = 0;
inline constexpr int kOpening = 1;
inline constexpr int kOpen = 2;
inline constexpr int kClosing = 3;
inline constexpr int kPassed = 11;
inline constexpr int kUnlocked = 555;
inline constexpr int kRattle = 999;
// OpenZumi
inline constexpr std::string_view kNot = "not";
inline constexpr std::string_view kDone = "done";
// ZoomOnOff, MyZoomOnOff
inline constexpr std::string_view kViewOn = "On";
inline constexpr std::string_view kViewOff = "Off";
// After_Gimmick, Plus_Kesu_GetZumi, doorOpenOK
inline constexpr std::string_view kOK = "OK";
inline constexpr std::string_view kNO = "NO";
// OpenItem_after
inline constexpr std::string_view kKeyStays = "ON";
inline constexpr std::string_view kKeyVanishes = "OFF";
inline constexpr std::string_view kKeyReused = "RE";

inline constexpr float kUnlockPause = 1.0f;
inline constexpr float kRattleSeconds = 0.2f;
inline constexpr float kRattleLift = 0.02f;

enum class Cue { Accepted, Stage, Refused };  // MusicOn_SE01, _SE02, _SE03

// Plays a cue on the cue player of the object, when there is one.
void playCue(const engine::ObjectRef& musicController, Cue which);
}  // namespace lock

class Lock : public engine::Component {
 public:
  int gimmick = lock::kClosed;
  std::string OpenZumi{lock::kNot};

  bool opened() const { return OpenZumi == lock::kDone; }
  // A continued game marks the saved locks as unlocked before.
  virtual void restoreOpened() { OpenZumi = lock::kDone; }

 protected:
  // Set when the scene starts, as are the protected fields of every lock and animator.
  engine::ObjectRef GetItemControllerObj;
  engine::ObjectRef MusicControllerObj;

  void findControllers();
  void cue(lock::Cue which) const;
  // The selected item bears the key's name (an unset key matches nothing).
  bool keySelected(const engine::ObjectRef& key) const;
  bool held(const engine::ObjectRef& item) const;
  void consume(const engine::ObjectRef& item) const;
  // Appends this object's name to the saved list under key and flushes.
  void saveOpening(std::string_view key) const;
};

// Boxes and mechanisms: zoomed onto through the Item_Zoom on the same object.
class BoxLock : public Lock {
 public:
  engine::Vec3 cameraPosZoom_afterSeikai{0.0f};
  engine::Vec3 cameraRoteZoom_afterSeikai{0.0f};

  bool inView() const { return ZoomOnOff == lock::kViewOn; }
  // The item lying in the box or revealed by the mechanism, when there is one.
  virtual const engine::ObjectRef& containedItem() const;
  // Also zooms onto the lock at its after-opening close-up from now on.
  void restoreOpened() override;

  // The after-opening close-up: the zoom target glides there at once.
  void Seikai_Zoom();
  void Hozon_Open_box();

 protected:
  std::string ZoomOnOff{lock::kViewOff};  // public in the panel box, the awaiting and the panel mechanism
  int itemGetZumi = 0;

  enum class TapTargets { Common, Panel };
  // Controllers found, own collider on, the contained item's off.
  void startBoxLock();
  // View mirror, taken mirror and tap-target rule, in this order.
  void commonFrame(TapTargets form = TapTargets::Common);
  void mirrorView();
  void refuse();  // still locked, wrong or no item: the cue and a rattle
  // Extra items leave the inventory, or the room when not held.
  void consumeExtraItems(const std::vector<engine::ObjectRef>& items) const;
  // Once opened, the extra items are switched off; true when that happened now.
  bool clearExtraItems(const std::vector<engine::ObjectRef>& items, int& check) const;
  // A panel opens its lock only while its hint item, when set, is held.
  bool hintHeld(const engine::ObjectRef& hint) const;

 private:
  void mirrorTaken();
  void routeTaps(TapTargets form);

  engine::ComponentRef<Item_Zoom> zoom_;  // the close-up on this object, found at start
};

}  // namespace game

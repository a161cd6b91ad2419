// The game scene's buttons stand in the screen's top and bottom strips, and
// whatever the player taps in a room lies between them: from every viewpoint
// of every room, and from every close-up opened there, the spot where the
// player taps a thing (its collider's projected centre) is clear of the
// strips, no canvas element takes the tap, and no tap reaches through the
// stone into another room.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/box_collider.h"
#include "engine/core/engine.h"
#include "engine/core/engine_components.h"
#include "engine/core/scene.h"
#include "engine/headless/headless_services.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_rect.h"
#include "game/flow/game_controller.h"
#include "game/flow/progress_store.h"
#include "game/game_components.h"
#include "game/navigation/item_zoom.h"
#include "game/navigation/main_camera_controller.h"
#include "game/navigation/room_id.h"
#include "game/navigation/t_door.h"
#include "game/navigation/zoom_zone.h"

namespace {

// The strips of the game screen where buttons stand (canvas units from the
// bottom edge): a fifth of the height at the top and at the bottom.
constexpr float kBottomStripTop = 384.0f;
constexpr float kTopStripBottom = 1536.0f;

constexpr float kStep = 1.0f / 60.0f;
constexpr int kElevatorRoom = 13;
constexpr int kBurialChamber = 14;

class RoomViews : public ::testing::Test {
 protected:
  // The game scene continued in a room and viewpoint, with the doors opened that opened_ names.
  void enter(int room, int viewpoint) {
    engine::registerEngineComponents();
    game::registerGameComponents();
    auto parts = engine::headless::makeServices();
    prefs_ = parts.prefs;
    engine_ = std::make_unique<engine::Engine>(std::move(parts.services));
    engine_->log().setEcho(false);
    auto library = std::make_unique<engine::SceneLibrary>(
        engine::SceneLibraryOptions{ZEPH_SOURCE_DIR "/scenes", ZEPH_SOURCE_DIR "/assets"});
    game::addGameSceneRules(*library);
    engine_->setSceneSource(std::move(library));
    prefs_->setInt(game::progress::kNowRoomNum, room);
    prefs_->setInt(game::progress::kNowCameraPosNum, viewpoint);
    const bool upper = room == kBurialChamber || (room == kElevatorRoom && viewpoint < 2);
    prefs_->setInt(std::string(game::progress::kNowEvPosPrefix) + "1", upper ? 1 : 0);
    prefs_->setString(game::progress::kOpenDoor, opened_);
    ASSERT_TRUE(engine_->loadScene("MainScene"));
    settle();
  }

  engine::Scene& scene() const { return *engine_->scene(); }
  game::MainCameraController& camera() const {
    return *scene().findWithTag("MainCameraController")->getComponent<game::MainCameraController>();
  }
  const game::GameController& game() const {
    return *scene().findWithTag("GameController")->getComponent<game::GameController>();
  }
  int roomCount() const { return static_cast<int>(game().RoomObjs.size()); }
  int viewpointCount() const { return static_cast<int>(camera().currentRoom()->cameraPosH.size()); }

  // Every door of the scene, as the store lists the opened ones.
  std::string doorNames() const {
    std::string list;
    for (const engine::ObjectRef& door : game().DoorObjs) list += (list.empty() ? "" : "/") + door->name();
    return list;
  }

  // Runs frames until the camera has arrived (a glide, the first placement).
  void settle() {
    for (int i = 0; i < 10 || (!camera().atRest() && i < 600); ++i) engine_->runFrame(kStep);
  }

  void back() {
    camera().OnClickButton_ZoomBefore();
    settle();
  }

  // Every thing the player may tap that the view shows at its tap point:
  // with the canvas out of the way, a tap there reaches it.
  std::vector<engine::BoxCollider*> reachableColliders(engine::Object& canvas) const {
    std::vector<engine::BoxCollider*> colliders;
    scene().forEachObject([&](engine::Object& o) {
      auto* box = o.getComponent<engine::BoxCollider>();
      if (box && box->tappable() && !box->onTap.empty()) colliders.push_back(box);
    });
    std::vector<engine::BoxCollider*> reachable;
    canvas.setActive(false);
    for (engine::BoxCollider* box : colliders) {
      const auto point = tapPoint(*box);
      if (point && engine::pick(scene(), *point).collider == box) reachable.push_back(box);
    }
    canvas.setActive(true);
    return reachable;
  }

  std::optional<engine::Vec2> tapPoint(const engine::BoxCollider& box) const {
    const engine::Vec3 centre(box.object().worldMatrix() * engine::Vec4(box.center, 1.0f));
    const auto point = engine::projectToCanvas(scene(), centre);
    if (!point || point->x < 0 || point->x > engine::kCanvasWidth || point->y < 0 || point->y > engine::kCanvasHeight)
      return std::nullopt;
    return point;
  }

  // The room the camera is in, and its doors; the rooms behind them are seen, not reached.
  bool inRoomInView(const engine::Object& o) const {
    if (const auto* door = o.getComponent<game::DoorLock>()) return door->joins(camera().roomNum);
    const engine::Object* room = &camera().currentRoom()->object();
    for (const engine::Object* p = &o; p; p = p->parent())
      if (p == room) return true;
    return false;
  }

  // Taps meant for the room that stone, a strip or a canvas element would spoil, as readable lines.
  void checkTaps(const std::string& view, std::vector<std::string>& faults) const {
    engine::Object& canvas = *scene().findByPath("/Canvas");
    for (engine::BoxCollider* box : reachableColliders(canvas)) {
      const engine::Vec2 point = *tapPoint(*box);
      const engine::PickResult hit = engine::pick(scene(), point);
      const std::string where = view + ": " + box->object().path() + " (tapped at " +
                                std::to_string(static_cast<int>(point.x)) + ", " +
                                std::to_string(static_cast<int>(point.y)) + ")";
      if (!inRoomInView(box->object()))
        faults.push_back(where + " belongs to another room: the tap went through stone");
      else if (hit.kind == engine::PickResult::Kind::Canvas)
        faults.push_back(where + " lies under " + hit.object->path());
      else if (point.y <= kBottomStripTop || point.y >= kTopStripBottom) faults.push_back(where + " lies in a strip");
    }
  }

  // The close-ups the player can open from the current viewpoint: the zoom
  // targets a tap reaches there.
  void checkCloseUps(const std::string& view, std::vector<std::string>& faults) {
    std::vector<engine::Object*> targets;
    for (engine::BoxCollider* box : reachableColliders(*scene().findByPath("/Canvas"))) {
      engine::Object& o = box->object();
      if (o.getComponent<game::Item_Zoom>() || o.getComponent<game::Zoom_Zone>() || o.getComponent<game::DoorLock>())
        targets.push_back(&o);
    }
    for (engine::Object* target : targets) {
      if (auto* zoom = target->getComponent<game::Item_Zoom>()) zoom->OnClick_Zoom();
      else if (auto* zone = target->getComponent<game::Zoom_Zone>()) zone->OnClick_Zoom_Zone();
      else target->getComponent<game::DoorLock>()->OnClick_Door();
      settle();
      if (camera().zoomed()) checkTaps(view + ", close-up of " + target->name(), faults);
      back();
    }
  }

  engine::MemoryPreferenceStore* prefs_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  std::string opened_;
};

TEST_F(RoomViews, TapsMeantForTheRoomLieBetweenTheStrips) {
  enter(0, 0);
  const int rooms = roomCount();
  opened_ = doorNames();
  std::vector<std::string> faults;
  for (int room = 0; room < rooms; ++room) {
    enter(room, 0);
    for (int viewpoint = 0; viewpoint < viewpointCount(); ++viewpoint) {
      if (room == kElevatorRoom) enter(room, viewpoint);  // the cabin waits at the viewpoint's stop
      camera().cameraPosNum = viewpoint;
      back();
      const std::string view = camera().currentRoom()->object().name() + " viewpoint " + std::to_string(viewpoint);
      checkTaps(view, faults);
      checkCloseUps(view, faults);
    }
  }
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

TEST_F(RoomViews, ButtonsStandInTheStrips) {
  enter(0, 0);
  const game::MainCameraController& cam = camera();
  const engine::ObjectRef navigation[] = {cam.Button_MoveLObj, cam.Button_MoveRObj, cam.Button_BeforeObj,
                                          cam.Button_Turn_inEVObj};
  const auto navigates = [&](const engine::Object& o) {
    for (const engine::ObjectRef& button : navigation)
      if (button == &o) return true;
    return false;
  };
  // The buttons over a room view: those shown at a viewpoint and the camera's.
  const engine::Object& canvas = *scene().findByPath("/Canvas");
  for (const auto& child : canvas.children()) {
    if (!child->getComponent<engine::Button>() || !(child->activeInHierarchy() || navigates(*child))) continue;
    for (const engine::Vec2& corner : engine::rectFrameOf(*child).corners()) {
      const bool inStrip = corner.y <= kBottomStripTop + 0.5f || corner.y >= kTopStripBottom - 0.5f;
      EXPECT_TRUE(inStrip) << child->path() << " reaches into the room's view at canvas y " << corner.y;
    }
  }
}

}  // namespace

#pragma once
// Movers that wait for a set of item mechanisms to finish: wSpecial_Move walks a
// pair of objects along their waypoints one second later and rests them on their
// last waypoints; wSpecial_Move00 only waits, writing its lines to the log.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"
#include "game/locks/mechanism_parts.h"

namespace game {

namespace mover {
inline constexpr int kWaiting = 0;
inline constexpr int kDelay = 1;
inline constexpr int kMoving = 2;
inline constexpr float kDelaySeconds = 1.0f;
}  // namespace mover

// Counts a second out on timer; true (and timer back at 0) once it has passed.
bool secondPassed(float& timer, float dt);

class wSpecial_Move : public engine::Component, public SceneDataChecked, public PartsWalk {
 public:
  std::vector<engine::ObjectRef> System_Item_OpenChecks;

  void start() override;
  void update() override;

  int waypointIndex() const { return SMnum; }
  int state() const { return open_anime; }

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<wSpecial_Move>& c);

 private:
  int open_anime = mover::kWaiting;
  float timer = 0.0f;
  engine::ObjectRef MusicControllerObj;
};

// The waiting of a mover without its motion: once its mechanisms have
// finished it counts out three seconds, writing its lines to the log.
namespace mover {
inline constexpr const char* kStartedLine = "発動＋＋＋＋＋＋＋";
inline constexpr const char* kEndedLine = "終了ーーーーーー";
inline constexpr int kLastWait = 3;
inline constexpr int kEnding = 4;
inline constexpr int kEnded = 5;
}  // namespace mover

class wSpecial_Move00 : public engine::Component, public SceneDataChecked {
 public:
  std::vector<engine::ObjectRef> System_Item_OpenChecks;

  void update() override;
  int state() const { return open_anime; }

  void checkSceneData(std::vector<std::string>& problems) const override;
  static void describe(engine::ClassBuilder<wSpecial_Move00>& c);

 private:
  int open_anime = 0;
  float timer = 0.0f;
};

}  // namespace game

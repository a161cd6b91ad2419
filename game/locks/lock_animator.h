#pragma once
// What the animators of boxes, mechanisms and doors share: the frame time,
// the rattle of a locked lock, the hand-over of an item into the lock's
// frame, the opening motions (a key walking in, the pause before a lock
// opens by itself, a lid or leaf going between its rest and open poses) and
// the checks of their scene data at load.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "game/locks/waypoint_motion.h"

namespace engine {
class Scene;
}

namespace game {

class Lock;
class BoxLock;

// An animator whose scene data must hold together (lists long enough, parts set).
class SceneDataChecked {
 public:
  virtual ~SceneDataChecked() = default;
  virtual void checkSceneData(std::vector<std::string>& problems) const = 0;
};

// The base of every lock animator.
class LockAnimator : public engine::Component, public SceneDataChecked {
 protected:
  float frameTime() const;
};

// The key of a key box or key door: taken over from the lock at scene start,
// it walks into the lock when the lock is unlocked, and a continued game
// shows it there.
class KeyWalker {
 public:
  float OK_Pspeed = 3.0f;
  float OK_Rspeed = 5.0f;
  std::vector<engine::Vec3> OpenOK_Key_Pos;
  std::vector<engine::Vec3> OpenOK_Key_Rota;

 protected:
  int OKnum = 0;
  engine::ObjectRef OpenOK_Key;
  engine::ObjectRef MusicControllerObj;
  int open_anime = 0;

  // The lock's key, when there is a lock, and the cue player.
  void startKey(const engine::Scene& scene, const engine::ObjectRef* lockKey);
  // The opened lock's key on its last waypoint in holder, while its form is hidden.
  void showInLock(const Lock& lock, engine::Object& holder) const;
  // The walk into holder; at its end the cue sounds and true is returned.
  bool walkIn(Lock& lock, engine::Object& holder, waypoint::Test test, float dt, BoxLock* glidesTo = nullptr);
  void checkKey(std::vector<std::string>& problems, const engine::ObjectRef* lockKey) const;
  waypoint::Path keyPath() const { return {OpenOK_Key_Pos, OpenOK_Key_Rota}; }
};

namespace animate {

// Lifts part above rest and asks for comeBack by name after the rattle's time.
void rattleUp(engine::Component& animator, const engine::ObjectRef& part, const engine::Vec3& rest,
              std::string_view comeBack);
// A rattle request (999) is answered: the code is back at 0, and true when there was one.
bool rattleRequested(Lock& lock);
// The item becomes a child of holder, keeping its local placement.
void takeInto(const engine::ObjectRef& item, engine::Object& holder);
// A used key or item shown in holder at the end of its path, as after its walk.
void showAtEnd(const engine::ObjectRef& item, engine::Object& holder, const waypoint::Path& path);

// A key or used item walking into its unlocked lock (555).
struct KeyWalk {
  const engine::ObjectRef& key;
  engine::Object& holder;  // the frame the path is given in
  waypoint::Path path;
  waypoint::Speeds speeds;
  waypoint::Test test;
  BoxLock* glidesTo = nullptr;  // a box lock whose after-opening close-up the walk starts with
};
// Phase 0: the key shows on its first waypoint; phase 1: it walks, one frame
// of dt seconds per call; at its end the lock starts opening (1) and the
// phase is 3. True in the frame the walk ended, for the kind's own end.
bool walkKeyIn(const KeyWalk& walk, Lock& lock, int& phase, int& waypointIndex, float dt);

// An unlocked lock (555) that opens by itself after a pause of a little over a
// second: phase 0 while it waits, 2 once it has started opening (1). A box
// lock given as glidesTo glides to its after-opening close-up as it starts.
// True in the frame it starts.
bool pauseThenOpen(Lock& lock, int& phase, float& waited, float dt, BoxLock* glidesTo = nullptr);

// A lock's part that goes between two poses, a box lid or a door leaf: its
// rest pose is read when the scene starts, its open pose is scene data. Made
// on demand over the animator's own fields.
struct MovingPart {
  const engine::ObjectRef& part;
  engine::Vec3& restPosition;
  engine::Vec3& restAngles;
  waypoint::Pose open;
  waypoint::Speeds speeds;
  waypoint::Test test;

  waypoint::Pose rest() const { return {restPosition, restAngles}; }
  void captureRest() const;
  // A restored lock that stays open shows its part open at once, at code 2; true when it did.
  bool restoreOpen(Lock& lock, bool staysOpen) const;
  // One frame of the opening (code 1) or closing (code 3) motion; other codes stand still.
  void step(int gimmick, float dt) const;
  // The code after this frame's arrival test: on arrival the part is snapped
  // onto its pose, and opening becomes open, closing becomes closed.
  int arrive(int gimmick) const;
};

// Scene-data checks shared by the animators.
void requireObject(std::vector<std::string>& problems, const engine::ObjectRef& object, std::string_view field);
void requireWalk(std::vector<std::string>& problems, const std::vector<engine::Vec3>& positions,
                 const std::vector<engine::Vec3>& angles, std::string_view prefix);
// A second list indexed in step with a first one must be at least as long.
void requireAsLong(std::vector<std::string>& problems, std::size_t length, std::size_t atLeast, std::string_view field,
                   std::string_view other);

}  // namespace animate

}  // namespace game

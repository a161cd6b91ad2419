/*
 * Provides the opening motions that lock animators share, driven by the lock's gimmick code: a
 * key's walk or a pause takes it from kUnlocked to kOpening, and a moving part leads on to kOpen
 * or back to kClosed. Progress is kept by the caller and passed in by reference, so a motion does
 * one frame's work per call. The scene checks append messages instead of stopping at the first
 * problem.
 */
#include "game/locks/lock_animator.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/locks/lock.h"
#include "game/locks/lock_peers.h"

namespace game {

float LockAnimator::frameTime() const { return engine().clock().deltaTime(); }

void KeyWalker::startKey(const engine::Scene& scene, const engine::ObjectRef* lockKey) {
  if (lockKey) OpenOK_Key = *lockKey;
  MusicControllerObj = scene.findWithTag("MusicController");
}

void KeyWalker::showInLock(const Lock& lock, engine::Object& holder) const {
  // kUnlocked means the walk is still to come or under way; showing the key at its end now would
  // cut it short.
  if (!lock.opened() || lock.gimmick == lock::kUnlocked) return;
  if (peers::form(OpenOK_Key) && !peers::formShown(OpenOK_Key)) animate::showAtEnd(OpenOK_Key, holder, keyPath());
}

bool KeyWalker::walkIn(Lock& lock, engine::Object& holder, waypoint::Test test, float dt, BoxLock* glidesTo) {
  const animate::KeyWalk walk{OpenOK_Key, holder, keyPath(), {OK_Pspeed, OK_Rspeed}, test, glidesTo};
  // True once per unlock, since the walk's end moves the code off kUnlocked, so the cue sounds
  // once.
  if (!animate::walkKeyIn(walk, lock, open_anime, OKnum, dt)) return false;
  lock::playCue(MusicControllerObj, lock::Cue::Stage);
  return true;
}

void KeyWalker::checkKey(std::vector<std::string>& problems, const engine::ObjectRef* lockKey) const {
  animate::requireWalk(problems, OpenOK_Key_Pos, OpenOK_Key_Rota, "OpenOK_Key");
  if (lockKey) animate::requireObject(problems, *lockKey, "OpenOK_Key");
}

namespace animate {

void rattleUp(engine::Component& animator, const engine::ObjectRef& part, const engine::Vec3& rest,
              std::string_view comeBack) {
  // Measured from rest, not from the current place, so repeated rattles do not climb.
  if (part) part->setLocalPosition(rest + engine::Vec3(0.0f, lock::kRattleLift, 0.0f));
  animator.invoke(comeBack, lock::kRattleSeconds);
}

bool rattleRequested(Lock& lock) {
  if (lock.gimmick != lock::kRattle) return false;
  lock.gimmick = lock::kClosed;
  return true;
}

void takeInto(const engine::ObjectRef& item, engine::Object& holder) {
  if (item && item->parent() != &holder) item->setParent(&holder, false);
}

void showAtEnd(const engine::ObjectRef& item, engine::Object& holder, const waypoint::Path& path) {
  if (!item) return;
  // The path is given in holder's frame, so the parent is set before the item is placed.
  takeInto(item, holder);
  peers::showForm(item, true);
  waypoint::placeAtEnd(*item, path);
}

bool walkKeyIn(const KeyWalk& walk, Lock& lock, int& phase, int& waypointIndex, float dt) {
  if (lock.gimmick != lock::kUnlocked || !walk.key) return false;
  // The first call shows the key and also takes its first step. A phase other than 0 or 1 passes
  // both tests and opens at once, so a lock used again needs its phase set back to 0.
  if (phase == 0) {
    if (walk.glidesTo) walk.glidesTo->Seikai_Zoom();
    takeInto(walk.key, walk.holder);
    peers::showForm(walk.key, true);
    waypoint::walkStart(*walk.key, walk.path, waypointIndex);
    phase = 1;
  }
  if (phase == 1 && !waypoint::walkAdvance(*walk.key, walk.path, waypointIndex, walk.speeds, walk.test, dt))
    return false;
  lock.gimmick = lock::kOpening;
  phase = 3;
  return true;
}

bool pauseThenOpen(Lock& lock, int& phase, float& waited, float dt, BoxLock* glidesTo) {
  if (lock.gimmick != lock::kUnlocked || phase != 0) return false;
  waited += dt;
  // With frames of 0.25 seconds the fourth call reaches 1.0 and still waits; the fifth, at 1.25,
  // opens.
  if (waited <= lock::kUnlockPause) return false;
  if (glidesTo) glidesTo->Seikai_Zoom();
  lock.gimmick = lock::kOpening;
  phase = 2;
  return true;
}

// Can be const because the rest fields are references. Call it before the part is moved, or the
// moved pose becomes the one that closing returns to.
void MovingPart::captureRest() const {
  if (!part) return;
  const waypoint::Pose pose = waypoint::capture(*part);
  restPosition = pose.position;
  restAngles = pose.euler;
}

bool MovingPart::restoreOpen(Lock& lock, bool staysOpen) const {
  // The kClosed test keeps a running opening from being cut short and the snap from repeating.
  if (lock.gimmick != lock::kClosed || !staysOpen || !lock.opened()) return false;
  if (part) waypoint::snap(*part, open);
  lock.gimmick = lock::kOpen;
  return true;
}

void MovingPart::step(int gimmick, float dt) const {
  if (!part) return;
  if (gimmick == lock::kOpening) waypoint::step(*part, open, speeds, dt);
  else if (gimmick == lock::kClosing) waypoint::step(*part, rest(), speeds, dt);
}

// Returns the new code without touching the lock, so the caller has to store it. An unset part
// never arrives.
int MovingPart::arrive(int gimmick) const {
  if (!part) return gimmick;
  if (gimmick == lock::kOpening && waypoint::settle(*part, open, test)) return lock::kOpen;
  if (gimmick == lock::kClosing && waypoint::settle(*part, rest(), test)) return lock::kClosed;
  return gimmick;
}

void requireObject(std::vector<std::string>& problems, const engine::ObjectRef& object, std::string_view field) {
  if (!object) problems.push_back(std::string(field) + " is not set");
}

void requireWalk(std::vector<std::string>& problems, const std::vector<engine::Vec3>& positions,
                 const std::vector<engine::Vec3>& angles, std::string_view prefix) {
  const std::string pos = std::string(prefix) + "_Pos";
  if (positions.empty()) problems.push_back(pos + " needs at least one waypoint");
  // Three positions with two angles give a message, while surplus angles pass. With no positions
  // this check passes too, and only the line above reports.
  requireAsLong(problems, angles.size(), positions.size(), std::string(prefix) + "_Rota", pos);
}

void requireAsLong(std::vector<std::string>& problems, std::size_t length, std::size_t atLeast, std::string_view field,
                   std::string_view other) {
  if (length >= atLeast) return;
  problems.push_back(std::string(field) + " has " + std::to_string(length) + " entries, fewer than the " +
                     std::to_string(atLeast) + " of " + std::string(other));
}

}  // namespace animate

}  // namespace game

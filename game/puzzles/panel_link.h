#pragma once
// How every puzzle panel talks to its lock: the panel box, the panel mechanism
// or the panel door on the object its myBox_Obj names. The panel keeps no
// reference to the lock component; each question asks the object again, so a
// lock added, removed or restored is seen at once. An object that carries none
// of the three panel locks is neither closed, open, in view nor out of view.

#include <vector>

#include "engine/core/object_ref.h"

namespace engine {
class Scene;
}

namespace game {

class tBox_Pass_Open;
class System_Pass_Open;
class tDoor_Pass_Open;

namespace panel {

// The panel locks present on one lock object (any of them may be null).
struct LockParts {
  tBox_Pass_Open* box = nullptr;
  System_Pass_Open* mechanism = nullptr;
  tDoor_Pass_Open* door = nullptr;

  bool any() const { return box || mechanism || door; }
};

LockParts lockParts(const engine::ObjectRef& lockObject);

// At least one present lock reads "not".
bool closed(const engine::ObjectRef& lockObject);
// At least one present lock reads "done".
bool open(const engine::ObjectRef& lockObject);
// At least one present lock's view flag reads "On".
bool inView(const engine::ObjectRef& lockObject);
// At least one present lock's view flag reads "Off".
bool outOfView(const engine::ObjectRef& lockObject);
// Writes the verdict (1 the panel shows its answer, 0 it does not) into the
// solved field of every present lock: box, then mechanism, then door.
void report(const engine::ObjectRef& lockObject, int verdict);

// The controls accept taps only while their lock is closed and in view: their
// box colliders follow the first control's, switched only when it differs.
void applyColliderRule(const engine::ObjectRef& lockObject, const std::vector<engine::ObjectRef>& controls);

// Per-frame helper for panels that lay out their solution once on an open
// lock (solved by the hint, or restored): true exactly once, on the first
// call that finds the lock open; shown records it.
bool firstSeenOpen(const engine::ObjectRef& lockObject, int& shown);

}  // namespace panel
}  // namespace game

namespace game::panel {

// The cue player every panel finds by its tag when the scene starts.
engine::ObjectRef findMusicController(const engine::Scene& scene);
void playPress(const engine::ObjectRef& musicController);  // MusicOn_SE04
void playWrong(const engine::ObjectRef& musicController);  // MusicOn_SE03

}  // namespace game::panel

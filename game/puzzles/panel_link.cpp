/*
 * Answers the puzzle panels' questions about their lock and carries their verdicts back to it.
 * Each call fetches the lock components afresh through lockParts(), and anyReads() compares the
 * wanted flag of those present with the value asked for. applyColliderRule() and firstSeenOpen()
 * build on these answers for the panels' per-frame work, and the last functions pass sound cues to
 * the music controller.
 */
#include "game/puzzles/panel_link.h"

#include <string>

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/locks/boxes.h"
#include "game/locks/lock_peers.h"
#include "game/locks/other_mechanisms.h"
#include "game/navigation/t_door.h"
#include "game/ui/music_disc.h"

namespace game::panel {

namespace {

// True when some present lock's field equals value.
template <class Box, class Mechanism, class Door>
bool anyReads(const LockParts& parts, std::string_view value, Box box, Mechanism mechanism, Door door) {
  // Each pointer is tested before its accessor runs; with no lock present the result is false for
  // every value.
  return (parts.box && box(*parts.box) == value) || (parts.mechanism && mechanism(*parts.mechanism) == value) ||
         (parts.door && door(*parts.door) == value);
}

bool anyOpenFlag(const engine::ObjectRef& lockObject, std::string_view value) {
  const auto flag = [](const Lock& l) -> const std::string& { return l.OpenZumi; };
  return anyReads(lockParts(lockObject), value, flag, flag, flag);
}

// The door keeps this flag under another field name than the box and the mechanism, hence the
// second accessor.
bool anyViewFlag(const engine::ObjectRef& lockObject, std::string_view value) {
  const auto boxFlag = [](const auto& l) -> const std::string& { return l.ZoomOnOff; };
  const auto doorFlag = [](const auto& l) -> const std::string& { return l.MyZoomOnOff; };
  return anyReads(lockParts(lockObject), value, boxFlag, boxFlag, doorFlag);
}

void setAll(const std::vector<engine::ObjectRef>& controls, bool enabled) {
  for (const auto& control : controls) peers::setCollider(control, enabled);
}

}  // namespace

LockParts lockParts(const engine::ObjectRef& lockObject) {
  if (!lockObject) return {};
  const engine::Object& o = *lockObject;
  return {o.getComponent<tBox_Pass_Open>(), o.getComponent<System_Pass_Open>(), o.getComponent<tDoor_Pass_Open>()};
}

// closed() and open() are not opposites: with no lock present both are false, and with one lock
// reading kNot beside another reading kDone both are true.
bool closed(const engine::ObjectRef& lockObject) { return anyOpenFlag(lockObject, lock::kNot); }
bool open(const engine::ObjectRef& lockObject) { return anyOpenFlag(lockObject, lock::kDone); }
bool inView(const engine::ObjectRef& lockObject) { return anyViewFlag(lockObject, lock::kViewOn); }
bool outOfView(const engine::ObjectRef& lockObject) { return anyViewFlag(lockObject, lock::kViewOff); }

void report(const engine::ObjectRef& lockObject, int verdict) {
  const LockParts parts = lockParts(lockObject);
  if (parts.box) parts.box->seikaiZumi = verdict;
  if (parts.mechanism) parts.mechanism->seikaiZumi = verdict;
  if (parts.door) parts.door->seikaiZumi = verdict;
}

void applyColliderRule(const engine::ObjectRef& lockObject, const std::vector<engine::ObjectRef>& controls) {
  if (controls.empty() || !controls.front()) return;
  // The first control's collider stands for all: if it is missing nothing is switched, and if it
  // already agrees the others are not looked at.
  const auto* first = controls.front()->getComponent<engine::BoxCollider>();
  if (!first) return;
  if (inView(lockObject)) {
    if (closed(lockObject) && !first->enabled) setAll(controls, true);
    else if (open(lockObject) && first->enabled) setAll(controls, false);
    return;
  }
  if (outOfView(lockObject) && first->enabled) setAll(controls, false);
}

bool firstSeenOpen(const engine::ObjectRef& lockObject, int& shown) {
  // shown is the caller's own record and must start at 0; once it is set, the lock is not asked
  // again.
  if (shown != 0 || !open(lockObject)) return false;
  shown = 1;
  return true;
}

}  // namespace game::panel

namespace game::panel {

engine::ObjectRef findMusicController(const engine::Scene& scene) { return scene.findWithTag("MusicController"); }

void playPress(const engine::ObjectRef& musicController) {
  if (auto* disc = musicController ? musicController->getComponent<MusicDisc>() : nullptr) disc->MusicOn_SE04();
}

void playWrong(const engine::ObjectRef& musicController) { lock::playCue(musicController, lock::Cue::Refused); }

}  // namespace game::panel

#pragma once
// What a player relies on, checked between any two inputs of the game scene:
// the held-item list in the store is the inventory, no item is held twice, a
// consumed item is never held again, the camera's room and viewpoint are in
// the scene's lists and, at rest, are the saved ones, and a lock saved as
// opened is open (after a restart too).

#include <optional>
#include <string>

#include "engine/core/scene.h"
#include "engine/prefs/preference_store.h"

namespace randomplay {

struct BrokenInvariant {
  std::string what;         // for the player's report
  std::string expectation;  // a script line that holds only when the invariant does
};

struct CheckMoment {
  bool started = false;  // the scene has run its first frames since it loaded
  bool settled = false;  // frames have run since the last input
};

std::optional<BrokenInvariant> checkInvariants(const engine::Scene& scene, const engine::PreferenceStore& store,
                                               CheckMoment moment);

}  // namespace randomplay

/*
 * Steps open_anime from waiting through three one-second waits to kEnded, once allFinished()
 * reports the mechanisms done. secondPassed() is shared with the mover that has motion and resets
 * timer after each wait.
 */
#include "game/finale/w_special_move00.h"

#include "engine/core/engine.h"
#include "game/finale/w_special_move.h"
#include "game/locks/awaited_mechanism.h"

namespace game {

// One waiting state per frame; the state entered from waiting and the ending
// state run at once.
void wSpecial_Move00::update() {
  const float dt = engine().clock().deltaTime();
  if (open_anime == mover::kWaiting && allFinished(System_Item_OpenChecks)) open_anime = mover::kDelay;
  // The else branch below keeps the frame that ends this wait from counting towards the next one.
  if (open_anime == mover::kDelay) {
    // Written in every frame of the first wait, not once.
    engine().log().info(mover::kStartedLine);
    if (secondPassed(timer, dt)) open_anime = mover::kMoving;
  } else if (open_anime == mover::kMoving || open_anime == mover::kLastWait) {
    if (secondPassed(timer, dt)) ++open_anime;
  }
  if (open_anime == mover::kEnding) {
    engine().log().info(mover::kEndedLine);
    open_anime = mover::kEnded;
  }
}

void wSpecial_Move00::checkSceneData(std::vector<std::string>& problems) const {
  checkItemMechanisms(System_Item_OpenChecks, "System_Item_OpenChecks", problems);
}

void wSpecial_Move00::describe(engine::ClassBuilder<wSpecial_Move00>& c) {
  c.field("System_Item_OpenChecks", &wSpecial_Move00::System_Item_OpenChecks)
      .field("open_anime", &wSpecial_Move00::open_anime)
      .field("timer", &wSpecial_Move00::timer);
}

}  // namespace game

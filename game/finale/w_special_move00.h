#pragma once
// The waiting of a mover without its motion: once its mechanisms have
// finished it counts out three seconds, writing its lines to the log.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/locks/lock_animator.h"

namespace game {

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

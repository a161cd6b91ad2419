#pragma once
// The warp's screen effect: a panel over the screen, then a white image that
// spins while it grows to fifty times its size and shrinks back.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace game {

namespace warping {
inline constexpr int kIdle = 0;
inline constexpr int kWaiting = 1;
inline constexpr int kGrowing = 2;
inline constexpr int kShrinking = 3;
}  // namespace warping

class warpEffect : public engine::Component {
 public:
  engine::ObjectRef Image_Warp_Effect;
  engine::ObjectRef Panel_Warp_move;
  int warpMode = warping::kIdle;
  float timer = 0.0f;

  // Plays the effect from its beginning, also over one still playing.
  void begin();
  void update() override;

  static void describe(engine::ClassBuilder<warpEffect>& c);

 private:
  void enter(int phase);
  bool wait(float dt);
  void grow(float dt);
  void shrink(float dt);
  void drawImage(float scale, float alpha, bool turn) const;
  void show(const engine::ObjectRef& o, bool on) const;
};

}  // namespace game

#pragma once
// Arranges the active children of its object from the upper-left corner of
// its rect: in a row, in a column, or in a grid of columns whose cells are as
// large as the largest child. Children keep the sizes the game gives them;
// only their positions change, every frame.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

enum class LayoutDirection { Horizontal, Vertical, Grid };

class UiLayoutGroup : public Component {
 public:
  LayoutDirection direction = LayoutDirection::Horizontal;
  Vec2 spacing{0.0f};  // between neighbours: x across, y down
  Vec2 padding{0.0f};  // from the upper-left corner: x to the right, y down
  int columns = 1;     // grid only; fewer than one counts as one

  void update() override { arrange(); }
  void arrange();

  static void describe(ClassBuilder<UiLayoutGroup>& c);
};

}  // namespace engine

#pragma once
// The buttons that the desktop's keyboard shortcuts press in the game's
// scenes: the turns, the step back out of a close-up and the closing of the
// panel on top, found through the camera controller's own button fields and
// through what the panels' close buttons are bound to, so they serve any
// scene that has them.

#include "engine/ui/shortcut_buttons.h"

namespace game {

class NavigationShortcuts : public engine::ShortcutButtons {
 public:
  // TurnLeft and TurnRight: the camera's turn button of that side, else its
  // elevator turn (the only turn shown in the elevator). StepBack: the camera's
  // back button. Close: the close button of the panel drawn on top (map,
  // settings, language, the return and hint questions, the hint panel, the
  // enlarged item, the title's instructions and questions), else StepBack.
  std::vector<engine::Object*> buttonsFor(engine::Shortcut shortcut, const engine::Scene& scene) const override;
};

}  // namespace game

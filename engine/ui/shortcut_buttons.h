#pragma once
// Keyboard shortcuts for on-screen buttons. The engine knows the moves a key
// may ask for; the game says which of its scene's buttons serve each one, in
// the order they are tried. A shortcut clicks the first of them that is shown,
// interactable and not covered by anything drawn over it, and only that one,
// so a key never does what the player could not do by hand at that moment.

#include <vector>

namespace engine {

class Object;
class Scene;

enum class Shortcut {
  TurnLeft,
  TurnRight,
  StepBack,  // out of a close-up
  Close,     // the panel on top, else out of a close-up
};

class ShortcutButtons {
 public:
  virtual ~ShortcutButtons() = default;
  virtual std::vector<Object*> buttonsFor(Shortcut shortcut, const Scene& scene) const = 0;
};

// The button is shown and interactable, and a click at its middle would reach it.
bool buttonShown(const Scene& scene, const Object& button);

// Clicks the first button that is shown; the one clicked, or nullptr.
Object* clickFirstShown(const Scene& scene, const std::vector<Object*>& buttons);

// Presses the shortcut in the scene; the button clicked, or nullptr.
Object* pressShortcut(const ShortcutButtons& buttons, Shortcut shortcut, Scene& scene);

}  // namespace engine

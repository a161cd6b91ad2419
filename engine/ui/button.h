#pragma once
// A canvas button: a click calls its bindings, in binding order, while its
// object is active and the button interactable. A button that is not
// interactable still takes the taps on it, and does nothing with them.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class Button : public Component {
 public:
  Bindings onClick;
  bool interactable = true;

  bool clickable() const { return interactable && isActive(); }
  // Calls the bindings when clickable; returns whether it was.
  bool click();

  static void describe(ClassBuilder<Button>& c);
};

}  // namespace engine

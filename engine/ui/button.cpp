#include "engine/ui/button.h"

#include "engine/core/bindings.h"

namespace engine {

bool Button::click() {
  if (!clickable()) return false;
  callBindings(onClick);
  return true;
}

void Button::describe(ClassBuilder<Button>& c) {
  c.field("onClick", &Button::onClick).field("interactable", &Button::interactable);
}

}  // namespace engine

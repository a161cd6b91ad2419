/*
 * Runs a button's click bindings when it may be clicked and describes its two fields.
 */
#include "engine/ui/button.h"

#include "engine/core/bindings.h"

namespace engine {

bool Button::click() {
  if (!clickable()) return false;
  callBindings(onClick);
  return true;
}

void Button::describe(ClassBuilder<Button>& c) {
  ZEPH_FIELD(c, onClick);
  ZEPH_FIELD(c, interactable);
}

}  // namespace engine

#include "engine/ui/shortcut_buttons.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/picking.h"
#include "engine/ui/pointer_click_trigger.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

// The element whose handlers a click on hit runs, as picking finds it.
const Object* handlerOf(const Object* hit) {
  for (const Object* o = hit; o; o = o->parent())
    if (o->getComponent<Button>() || o->getComponent<PointerClickTrigger>()) return o;
  return nullptr;
}

// A click at the button's middle would reach it: nothing drawn over it takes the tap.
bool uncovered(const Scene& scene, const Object& button) {
  const UiRect* rect = button.getComponent<UiRect>();
  if (!rect) return true;
  const RectCorners corners = rect->canvasCorners();
  const Vec2 middle = (corners[0] + corners[2]) * 0.5f;
  return handlerOf(pick(scene, middle).object) == &button;
}

}  // namespace

bool buttonShown(const Scene& scene, const Object& button) {
  const Button* b = button.getComponent<Button>();
  return b && b->clickable() && uncovered(scene, button);
}

Object* clickFirstShown(const Scene& scene, const std::vector<Object*>& buttons) {
  for (Object* button : buttons) {
    if (!button || !buttonShown(scene, *button)) continue;
    return clickButton(*button) ? button : nullptr;
  }
  return nullptr;
}

Object* pressShortcut(const ShortcutButtons& buttons, Shortcut shortcut, Scene& scene) {
  return clickFirstShown(scene, buttons.buttonsFor(shortcut, scene));
}

}  // namespace engine

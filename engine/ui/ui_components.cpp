#include "engine/ui/ui_components.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_click_trigger.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_layout_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void registerUiComponents(Registry& registry) {
  registry.add<Canvas>("Canvas");
  registry.add<UiRect>("UiRect");
  registry.add<TextLabel>("TextLabel");
  registry.add<Image>("Image");
  registry.add<Button>("Button");
  registry.add<PointerClickTrigger>("PointerClickTrigger");
  // After the game's steps, so children added or resized this frame are in place when it is drawn.
  registry.add<UiLayoutGroup>("UiLayoutGroup", 1000);
}

}  // namespace engine

/*
 * Collects the component classes of the core, graphics, UI, audio and motion areas in the registry
 * that registry() returns. Each area adds its own.
 */
#include "engine/core/engine_components.h"

#include "engine/audio/audio_components.h"
#include "engine/core/box_collider.h"
#include "engine/core/motion_components.h"
#include "engine/graphics/graphics_components.h"
#include "engine/ui/ui_components.h"

namespace engine {

void registerEngineComponents() {
  Registry& r = registry();
  registerCoreComponents(r);
  registerGraphicsComponents(r);
  registerUiComponents(r);
  registerAudioComponents(r);
  registerMotionComponents(r);
}

}  // namespace engine

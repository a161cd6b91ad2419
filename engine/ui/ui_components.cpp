#include "engine/ui/ui_components.h"

namespace engine {
void registerUiComponents(Registry&) {}
}  // namespace engine

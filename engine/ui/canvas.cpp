#include "engine/ui/canvas.h"

namespace engine {

void Canvas::describe(ClassBuilder<Canvas>& c) { c.field("sortOrder", &Canvas::sortOrder); }

}  // namespace engine

/*
 * Describes the sort order as the canvas's one listed field.
 */
#include "engine/ui/canvas.h"

namespace engine {

void Canvas::describe(ClassBuilder<Canvas>& c) { ZEPH_FIELD(c, sortOrder); }

}  // namespace engine

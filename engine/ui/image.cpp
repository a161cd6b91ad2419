/*
 * Describes an image's picture, tint, tap and aspect settings as fields.
 */
#include "engine/ui/image.h"

namespace engine {

void Image::describe(ClassBuilder<Image>& c) {
  ZEPH_FIELD(c, picture);
  ZEPH_FIELD(c, color);
  ZEPH_FIELD(c, raycastTarget);
  ZEPH_FIELD(c, preserveAspect);
}

}  // namespace engine

#include "engine/ui/image.h"

namespace engine {

void Image::describe(ClassBuilder<Image>& c) {
  c.field("picture", &Image::picture)
      .field("color", &Image::color)
      .field("raycastTarget", &Image::raycastTarget)
      .field("preserveAspect", &Image::preserveAspect);
}

}  // namespace engine

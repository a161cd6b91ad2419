#pragma once
// A picture on the canvas, tinted by its colour. With raycastTarget it takes
// taps on its rectangle, also when fully transparent (an invisible blocker).

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class Image : public Component {
 public:
  PictureRef picture;  // may be empty: a plain coloured rectangle
  Color color{1.0f};
  bool raycastTarget = true;
  bool preserveAspect = false;  // fit the picture inside the rect without stretching

  static void describe(ClassBuilder<Image>& c);
};

}  // namespace engine

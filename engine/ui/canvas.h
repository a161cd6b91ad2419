#pragma once
// The root of a screen layer. Its elements are laid out in the portrait
// reference resolution; the origin of the root's own frame is the screen
// centre and y points up. The root's own placement is ignored: a canvas always
// covers the whole screen.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortOrder = 0;  // a higher order draws on top and takes taps first

  static void describe(ClassBuilder<Canvas>& c);
};

}  // namespace engine

#pragma once
// The look of a whole scene: ambient light, fog and the sky.

#include "engine/core/assets.h"
#include "engine/core/math.h"

namespace engine {

struct RenderSettings {
  Vec4 ambientColor{0.35f, 0.3f, 0.25f, 1.0f};
  bool fog = false;
  Vec4 fogColor{0.1f, 0.08f, 0.06f, 1.0f};
  float fogDensity = 0.02f;
  MaterialRef sky;  // its "_Rotation" property turns the sky about y, in degrees
};

}  // namespace engine

#pragma once
// Where the portrait canvas sits in a window of any size: as large as fits,
// centred, with bars on the two other sides.

#include "engine/core/math.h"

namespace engine::desktop {

// A rectangle of drawable pixels, from the bottom-left corner (as OpenGL counts).
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;

  // Drawable pixels per canvas unit.
  float scale() const;
};

Viewport letterbox(int drawableWidth, int drawableHeight);
// A window point in drawable pixels from the top-left corner (as mouse events
// count, after the pixel-ratio scaling) to the canvas point under it.
Vec2 windowToCanvas(const Viewport& viewport, int drawableHeight, Vec2 pixel);
bool insideViewport(const Viewport& viewport, int drawableHeight, Vec2 pixel);

}  // namespace engine::desktop

/*
 * Fits the canvas's proportions into a window and maps window points back onto the canvas. The
 * viewport from letterbox feeds the rest: its height alone gives the scale, and both point
 * functions turn y upside down before comparing with it.
 */
#include "engine/desktop/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas_size.h"

namespace engine::desktop {

float Viewport::scale() const { return static_cast<float>(height) / kCanvasHeight; }

Viewport letterbox(int drawableWidth, int drawableHeight) {
  // A window of no size counts as one pixel, which keeps the divisions below from dividing by
  // zero.
  const int w = std::max(drawableWidth, 1);
  const int h = std::max(drawableHeight, 1);
  const float aspect = kCanvasWidth / kCanvasHeight;
  Viewport v;
  // The height limits a window wider than the canvas. For an aspect of 0.5, 1000 x 800 gives 400 x
  // 800 at x = 300.
  if (static_cast<float>(w) / static_cast<float>(h) > aspect) {
    v.height = h;
    v.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * aspect)));
  } else {
    v.width = w;
    v.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / aspect)));
  }
  v.x = (w - v.width) / 2;
  v.y = (h - v.height) / 2;
  return v;
}

Vec2 windowToCanvas(const Viewport& viewport, int drawableHeight, Vec2 pixel) {
  const float fromBottom = static_cast<float>(drawableHeight) - pixel.y;
  const Vec2 inside(pixel.x - static_cast<float>(viewport.x), fromBottom - static_cast<float>(viewport.y));
  // Not clamped: points in the bars land outside the canvas.
  return inside / viewport.scale();
}

bool insideViewport(const Viewport& viewport, int drawableHeight, Vec2 pixel) {
  // In pixels, so the canvas's own edges count as inside whatever the rounding.
  const float fromBottom = static_cast<float>(drawableHeight) - pixel.y;
  return pixel.x >= static_cast<float>(viewport.x) && pixel.x <= static_cast<float>(viewport.x + viewport.width) &&
         fromBottom >= static_cast<float>(viewport.y) && fromBottom <= static_cast<float>(viewport.y + viewport.height);
}

}  // namespace engine::desktop

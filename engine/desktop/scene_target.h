#pragma once
// The off-screen picture the 3D view is drawn into before it is copied into
// the window under the canvas. On a graphics card it is multisampled, for
// smooth edges; on a software renderer, where every pixel is shaded by the
// processor, it is single-sampled and smaller, and stretched when copied,
// while the canvas is still drawn at the window's full size; its shadows are
// drawn from a smaller map too.

#include <epoxy/gl.h>

#include "engine/desktop/letterbox.h"

namespace engine::desktop {

struct SceneTargetQuality {
  int samples = 4;
  float scale = 1.0f;        // of the window's pixels in each direction
  int shadowMapSide = 2048;  // texels along a side of the key light's shadow map
};

// The quality for the renderer the context runs on.
SceneTargetQuality qualityForRenderer(const char* rendererName);

class SceneTarget {
 public:
  explicit SceneTarget(SceneTargetQuality quality) : quality_(quality) {}
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds the picture for a view of that size; the viewport to draw into.
  Viewport begin(const Viewport& window);
  // Copies the picture into the window's viewport, and binds the window again.
  void finish(const Viewport& window);

 private:
  void resize(int width, int height);
  void release();

  SceneTargetQuality quality_;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine::desktop

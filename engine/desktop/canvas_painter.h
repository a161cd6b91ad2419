#pragma once
// Draws the canvases over the 3D view: images (plain, SVG or PNG pictures,
// tinted), text labels with rich text, lowest sort order first, children over
// their parents. Pictures and texts are rasterised at the window's real pixel
// size, so they stay crisp at any size; a rasterised text is kept while it is
// shown and dropped once it is not.

#include <map>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/desktop/gl_resources.h"
#include "engine/desktop/letterbox.h"
#include "engine/desktop/raster.h"
#include "engine/desktop/texture_cache.h"
#include "engine/ui/ui_rect.h"

namespace engine::desktop {

class CanvasPainter {
 public:
  static std::unique_ptr<CanvasPainter> create(TextureCache& textures, std::string& error);
  ~CanvasPainter();

  // Starts a frame of drawing into the viewport; end() forgets texts not drawn since begin().
  void begin(const Viewport& viewport);
  // Draws on into another viewport within the same frame.
  void setViewport(const Viewport& viewport);
  void end();
  void drawScene(const Scene& scene);

  // Drawing in canvas units, for overlays of the backend itself.
  void fillRect(const RectCorners& corners, const Color& color);
  void drawText(const RectCorners& corners, const TextStyle& style);
  void drawPicture(const RectCorners& corners, const std::string& path, const Color& tint);

 private:
  CanvasPainter(TextureCache& textures, std::unique_ptr<GlProgram> program);
  void drawElement(const Object& element, const RectFrame& frame);
  void drawImage(const Object& element, const RectFrame& frame);
  void drawQuad(const RectCorners& corners, const Color& premultipliedTint, const GlTexture* texture);
  Vec2 pixelSize(const RectCorners& corners) const;

  TextureCache* textures_;
  std::unique_ptr<GlProgram> program_;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  Viewport viewport_;
  TextTextures texts_;
};

// Corners of a rectangle given by its lower-left and upper-right canvas points.
RectCorners rectCorners(Vec2 lowerLeft, Vec2 upperRight);

}  // namespace engine::desktop

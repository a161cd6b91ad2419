/*
 * Walks the active canvases of a scene and turns their images and labels into quads, all drawn by
 * one shader from one small vertex buffer. A frame runs begin, then drawing with setViewport
 * wherever the target area changes, then end, since begin and end bracket the lifetime of the kept
 * texts. Positions stay in canvas units until the vertex shader; the viewport's scale serves only
 * to pick raster sizes. Colours reach the shader with premultiplied alpha, which the blend
 * function set in setViewport relies on.
 */
#include "engine/desktop/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace engine::desktop {

namespace {

// Maps canvas units to clip space with the origin at the lower left: (0, 0) lands on (-1, -1) and
// the middle of the canvas on (0, 0).
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uCanvasSize;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A premultiplied texel times a premultiplied tint is premultiplied again, so fading a picture
// needs no further step here.
const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uTint;
uniform bool uHasPicture;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
  fragColor = uHasPicture ? texture(uPicture, vUv) * uTint : uTint;
}
)";

// White at half alpha, (1, 1, 1, 0.5), becomes (0.5, 0.5, 0.5, 0.5).
Color premultiplied(const Color& c) { return Color(Vec3(c) * c.a, c.a); }

std::vector<Object*> canvasesBottomFirst(const Scene& scene) {
  std::vector<Object*> canvases;
  scene.forEachObject([&](Object& o) {
    if (o.activeInHierarchy() && o.getComponent<Canvas>()) canvases.push_back(&o);
  });
  // The sort is stable, so canvases with equal sortOrder keep the order in which the scene visits
  // them.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Object* a, const Object* b) {
    return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
  });
  return canvases;
}

// The picture's rectangle inside corners, keeping its aspect (centred).
RectCorners fitted(const RectCorners& c, Vec2 pictureSize) {
  // Measured along the edges from the lower-left corner, not along x and y, so a rotated rectangle
  // works too.
  const Vec2 across = c[3] - c[0];
  const Vec2 up = c[1] - c[0];
  const float w = glm::length(across), h = glm::length(up);
  // An empty rectangle or picture is returned unfitted, as the divisions below need sizes above
  // zero.
  if (w <= 0.0f || h <= 0.0f || pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) return c;
  // The tighter side decides: a 200 by 100 picture in a 100 by 100 box gets scale 0.5, so fx is 1,
  // fy is 0.5 and the origin moves up by a quarter of the height.
  const float scale = std::min(w / pictureSize.x, h / pictureSize.y);
  const float fx = pictureSize.x * scale / w, fy = pictureSize.y * scale / h;
  const Vec2 origin = c[0] + across * (1.0f - fx) * 0.5f + up * (1.0f - fy) * 0.5f;
  return {origin, origin + up * fy, origin + up * fy + across * fx, origin + across * fx};
}

}  // namespace

RectCorners rectCorners(Vec2 lowerLeft, Vec2 upperRight) {
  return {lowerLeft, Vec2(lowerLeft.x, upperRight.y), upperRight, Vec2(upperRight.x, lowerLeft.y)};
}

std::unique_ptr<CanvasPainter> CanvasPainter::create(TextureCache& textures, std::string& error) {
  auto program = GlProgram::build(kVertexShader, kFragmentShader, error);
  if (!program) return nullptr;
  // make_unique cannot reach the private constructor, hence the plain new; a painter is made only
  // once its program has been built.
  return std::unique_ptr<CanvasPainter>(new CanvasPainter(textures, std::move(program)));
}

CanvasPainter::CanvasPainter(TextureCache& textures, std::unique_ptr<GlProgram> program)
    : textures_(&textures), program_(std::move(program)) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Room for four vertices of x, y, u, v; drawQuad refills the same storage for each quad.
  glBufferData(GL_ARRAY_BUFFER, sizeof(float) * 16, nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the buffer as a pointer
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
}

CanvasPainter::~CanvasPainter() {
  // Needs the GL context still current, so the painter must go before the context does.
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void CanvasPainter::begin(const Viewport& viewport) {
  texts_.beginFrame();
  setViewport(viewport);
}

void CanvasPainter::setViewport(const Viewport& viewport) {
  viewport_ = viewport;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // Order of drawing alone decides what covers what. Culling must be off as well, since the strip
  // in drawQuad runs clockwise and GL takes counter-clockwise as the front by default.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->use();
  program_->set("uCanvasSize", Vec2(kCanvasWidth, kCanvasHeight));
  program_->set("uPicture", 0);
}

void CanvasPainter::end() { texts_.endFrame(); }

void CanvasPainter::drawScene(const Scene& scene) {
  for (const Object* canvas : canvasesBottomFirst(scene)) drawElement(*canvas, canvasRootFrame());
}

// Image first, then text, then the children depth first, so that later parts cover earlier ones.
// The element's own active state isn't tested here; the callers have done so.
void CanvasPainter::drawElement(const Object& element, const RectFrame& frame) {
  drawImage(element, frame);
  if (const TextLabel* label = element.getComponent<TextLabel>()) drawText(frame.corners(), styleOf(*label));
  for (const auto& child : element.children()) {
    // A nested canvas is drawn on its own, in its sort order.
    if (!child->activeInHierarchy() || child->getComponent<Canvas>()) continue;
    drawElement(*child, childRectFrame(frame, *child));
  }
}

void CanvasPainter::drawImage(const Object& element, const RectFrame& frame) {
  const Image* image = element.getComponent<Image>();
  if (!image || image->color.a <= 0.0f) return;
  if (!image->picture) {
    fillRect(frame.corners(), image->color);
    return;
  }
  RectCorners corners = frame.corners();
  if (image->preserveAspect) {
    // If the natural size is unknown, the picture fills the whole rectangle.
    if (const auto size = textures_->naturalSize(image->picture->path)) corners = fitted(corners, *size);
  }
  drawPicture(corners, image->picture->path, image->color);
}

// Edge lengths again, so a turned element is rasterised at its full size.
Vec2 CanvasPainter::pixelSize(const RectCorners& c) const {
  return Vec2(glm::length(c[3] - c[0]), glm::length(c[1] - c[0])) * viewport_.scale();
}

void CanvasPainter::fillRect(const RectCorners& corners, const Color& color) {
  drawQuad(corners, premultiplied(color), nullptr);
}

void CanvasPainter::drawPicture(const RectCorners& corners, const std::string& path, const Color& tint) {
  const Vec2 px = pixelSize(corners);
  const GlTexture* texture =
      textures_->picture(path, static_cast<int>(std::lround(px.x)), static_cast<int>(std::lround(px.y)));
  // A picture that can't be had leaves a plain box in its tint.
  if (!texture) {
    fillRect(corners, tint);
    return;
  }
  drawQuad(corners, premultiplied(tint), texture);
}

void CanvasPainter::drawText(const RectCorners& corners, const TextStyle& style) {
  if (style.text.empty()) return;
  const Vec2 canvasSize(glm::length(corners[3] - corners[0]), glm::length(corners[1] - corners[0]));
  const PixelBox box = textBox(canvasSize, viewport_.scale());
  // A tint of one leaves the text texture's own colours unchanged.
  drawQuad(corners, Color(1.0f), &texts_.boxed(style, box.width, box.height, viewport_.scale()));
}

void CanvasPainter::drawQuad(const RectCorners& c, const Color& premultipliedTint, const GlTexture* texture) {
  // Strip order: bottom-left, top-left, bottom-right, top-right; rows count from the top.
  const float vertices[16] = {c[0].x, c[0].y, 0, 1, c[1].x, c[1].y, 0, 0, c[3].x, c[3].y, 1, 1, c[2].x, c[2].y, 1, 0};
  program_->use();
  program_->set("uTint", premultipliedTint);
  program_->set("uHasPicture", texture ? 1 : 0);
  // Unit 0 is the one uPicture was pointed at in setViewport.
  if (texture) texture->bind(0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof vertices, vertices);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine::desktop

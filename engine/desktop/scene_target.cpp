/*
 * Renders the 3D view into an off-screen framebuffer and copies the result to the window. Each
 * frame calls begin, draws into the viewport it returns, then calls finish with the same window
 * viewport. The quality chosen from the renderer's name fixes the sample count and scale, and the
 * buffers are rebuilt only when the scaled size changes.
 */
#include "engine/desktop/scene_target.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::desktop {

namespace {

constexpr float kSoftwareScale = 0.5f;
constexpr int kSoftwareShadowMapSide = 1024;

// Matches part of the name, since the driver's string may carry more than these words.
bool isSoftware(const std::string& name) {
  return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
         name.find("swrast") != std::string::npos;
}

}  // namespace

// A null or unmatched name gets the defaults: 4 samples at full scale.
SceneTargetQuality qualityForRenderer(const char* rendererName) {
  if (rendererName && isSoftware(rendererName)) return SceneTargetQuality{0, kSoftwareScale, kSoftwareShadowMapSide};
  return SceneTargetQuality{};
}

SceneTarget::~SceneTarget() { release(); }

// Zeroing the names makes a second call harmless and tells resize that nothing is allocated. The
// GL context must still be current.
void SceneTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
}

void SceneTarget::resize(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return;
  release();
  width_ = width;
  height_ = height;
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  // Colour and depth take the same sample count, without which the framebuffer would be
  // incomplete; 0 means single-sampled.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, quality_.samples, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, quality_.samples, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

Viewport SceneTarget::begin(const Viewport& window) {
  // At scale 0.5 a width of 1281 gives 640.5, rounded to 641; an empty window still gets one
  // pixel.
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(window.width) * quality_.scale)));
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(window.height) * quality_.scale)));
  resize(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return Viewport{0, 0, width, height};
}

void SceneTarget::finish(const Viewport& window) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A multisampled picture resolves at its own size; a smaller one is stretched smoothly.
  const GLenum filter = quality_.samples > 0 || quality_.scale == 1.0f ? GL_NEAREST : GL_LINEAR;
  // Only colour is copied, and the window's offset, left out of begin's viewport, is applied here.
  glBlitFramebuffer(0, 0, width_, height_, window.x, window.y, window.x + window.width, window.y + window.height,
                    GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::desktop

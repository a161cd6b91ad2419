// The window's two OpenGL flavours: the context asked for is the one made,
// and the 3D view's multisampled picture reaches the window on both (OpenGL
// ES copies out of a multisampled framebuffer only onto the same rectangle,
// and the view sits in the letterbox, away from the window's corner).

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/desktop/desktop_window.h"
#include "engine/desktop/scene_target.h"

using namespace engine::desktop;

namespace {

// The windows stay open until the process ends: closing one unloads Mesa's
// driver, whose own caches the leak checker could then no longer name.
// (Held by a plain array, which outlives the static destructors the checker runs after.)
DesktopWindow* openWindows[2] = {};

DesktopWindow* openWindow(GlApi api, std::string& error) {
  DesktopWindow*& slot = openWindows[api == GlApi::OpenGlEs30 ? 1 : 0];
  slot = DesktopWindow::open("Zephtara (test)", WindowSize{270, 480}, api, error).release();
  return slot;
}

std::array<int, 3> pixelAt(const DesktopWindow& window, int x, int yFromBottom) {
  const std::vector<unsigned char> rgba = window.readPixels();
  const int row = window.drawableHeight() - 1 - yFromBottom;
  const unsigned char* p = &rgba[(static_cast<std::size_t>(row) * window.drawableWidth() + x) * 4];
  return {p[0], p[1], p[2]};
}

TEST(GlWindow, EachFlavourDrawsTheMultisampledViewIntoTheLetterbox) {
  const struct {
    GlApi api;
    const char* version;  // how the context names itself
  } flavours[] = {{GlApi::OpenGl33, "Core Profile"}, {GlApi::OpenGlEs30, "OpenGL ES 3."}};
  for (const auto& f : flavours) {
    std::string error;
    DesktopWindow* window = openWindow(f.api, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(currentGlApi(), f.api);
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_NE(version.find(f.version), std::string::npos) << version;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SceneTarget target(SceneTargetQuality{4, 1.0f, 256});
    const Viewport view{30, 40, 120, 160};
    target.begin(view);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    target.finish(view);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << glApiName(f.api);
    EXPECT_EQ(pixelAt(*window, 90, 120), (std::array<int, 3>{0, 255, 0})) << glApiName(f.api);
    EXPECT_EQ(pixelAt(*window, 10, 10), (std::array<int, 3>{0, 0, 0})) << glApiName(f.api);
  }
}

}  // namespace

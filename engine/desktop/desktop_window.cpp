/*
 * Opens the SDL window with its OpenGL context, converts mouse positions to canvas points and
 * reads finished frames back for screenshots. Three coordinate systems meet here: window
 * coordinates from SDL, drawable pixels, which may be denser, and the canvas inside the
 * letterboxed viewport. Sizes are asked of SDL on each call and not stored, so resizing and full
 * screen need no bookkeeping.
 */
#include "engine/desktop/desktop_window.h"

#include <cairo.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/ui/canvas_size.h"

namespace engine::desktop {

namespace {

constexpr float kScreenShare = 0.9f;  // leave room for panels and the title bar

// SDL applies these when it creates the window and context, so they must be set before either.
void setContextAttributes(GlApi api) {
  const bool es = api == GlApi::OpenGlEs30;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The 3D view has a depth buffer and smooth edges of its own (SceneTarget).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

// SDL falls back to drawing off screen when there is no display; that counts
// as a display only when asked for by name (SDL_VIDEODRIVER=offscreen).
bool realDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name(driver);
  if (name != "offscreen" && name != "dummy") return true;
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted && name == wanted;
}

WindowSize sizeForScreen() {
  SDL_Rect usable{0, 0, 1080, 1920};
  // When SDL cannot report the usable area, a 720 by 1280 screen is assumed.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return fittedWindowSize(720, 1280);
  return fittedWindowSize(usable.w, usable.h);
}

}  // namespace

// Takes the smaller of two heights: 90% of the usable height, and the height at which the width
// fills 90% of the usable width. A 1920 by 1080 area gives 972, since a portrait aspect makes the
// width limit larger. The floor of 320 applies last, so it can exceed a very small screen.
WindowSize fittedWindowSize(int usableWidth, int usableHeight) {
  const float aspect = kCanvasWidth / kCanvasHeight;
  float height = static_cast<float>(usableHeight) * kScreenShare;
  height = std::min(height, static_cast<float>(usableWidth) * kScreenShare / aspect);
  height = std::max(height, 320.0f);
  return WindowSize{static_cast<int>(height * aspect), static_cast<int>(height)};
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, std::optional<WindowSize> size, GlApi api,
                                                   std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window (no display?): ") + SDL_GetError();
    return nullptr;
  }
  if (!realDisplay()) {
    // No DesktopWindow exists yet to undo the SDL_InitSubSystem call, so it is undone here. Once
    // the object is created, its destructor does this on the error returns below.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display to open the window on (set DISPLAY, or run under xvfb-run)";
    return nullptr;
  }
  setContextAttributes(api);
  const WindowSize wanted = size ? *size : sizeForScreen();
  std::unique_ptr<DesktopWindow> window(new DesktopWindow());
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                                     wanted.height, flags);
  if (!window->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = "cannot get an " + std::string(glApiName(api)) + " context: " + SDL_GetError();
    return nullptr;
  }
  // Needs a current context, which SDL_GL_CreateContext has just made. A driver may refuse vsync;
  // the window opens all the same.
  SDL_GL_SetSwapInterval(1);
  return window;
}

// The context goes before its window. Either may be null when opening failed halfway.
DesktopWindow::~DesktopWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// At least 1, even if SDL reports zero, so callers can divide by it and size buffers with it.
int DesktopWindow::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return std::max(w, 1);
}

int DesktopWindow::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return std::max(h, 1);
}

// A drawable 2160 pixels wide in a window 1080 wide gives 2.0. The ratio of the widths serves both
// axes, and a zero width falls back to 1.
float DesktopWindow::pixelRatio() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(w) : 1.0f;
}

// The viewport is measured in drawable pixels, so the point is scaled to them first.
Vec2 DesktopWindow::toCanvas(Vec2 windowPoint) const {
  return windowToCanvas(viewport(), drawableHeight(), windowPoint * pixelRatio());
}

bool DesktopWindow::insideCanvas(Vec2 windowPoint) const {
  return insideViewport(viewport(), drawableHeight(), windowPoint * pixelRatio());
}

Vec2 DesktopWindow::fingerToWindow(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Vec2(x * static_cast<float>(w), y * static_cast<float>(h));
}

void DesktopWindow::toggleFullscreen() {
  // The desktop flag contains the bit of SDL_WINDOW_FULLSCREEN, so this is true for either kind of
  // full screen.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::present() { SDL_GL_SwapWindow(window_); }

// Call it after drawing and before present(), with the window's own framebuffer bound for reading,
// as GL_BACK belongs to that one. OpenGL returns the bottom row first, so the copy reverses the
// rows: with a height of 3, row 0 comes from row 2.
std::vector<unsigned char> DesktopWindow::readPixels() const {
  const int w = drawableWidth();
  const int h = drawableHeight();
  std::vector<unsigned char> bottomUp(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<unsigned char> rows(bottomUp.size());
  const std::size_t stride = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::memcpy(&rows[static_cast<std::size_t>(y) * stride], &bottomUp[static_cast<std::size_t>(h - 1 - y) * stride],
                stride);
  return rows;
}

bool DesktopWindow::writeScreenshot(const std::string& path, std::string& error) const {
  const int w = drawableWidth();
  const int h = drawableHeight();
  const std::vector<unsigned char> rgba = readPixels();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    // Cairo may pad its rows, so each one is found by the surface's stride and not by the width.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      // RGB24 keeps a pixel in one native 32-bit integer with red in bits 16 to 23, so red 255,
      // green 128, blue 0 becomes 0xFF8000. Alpha is dropped.
      row[x] = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
  }
  // Cairo has to be told that its pixels were changed directly, without its drawing calls.
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  error = "cannot write " + path + ": " + cairo_status_to_string(status);
  return false;
}

}  // namespace engine::desktop

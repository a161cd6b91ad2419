#pragma once
// The game window: SDL2 with an OpenGL 3.3 core or OpenGL ES 3.0 context
// through libepoxy, vsync, fitted to the screen in the canvas's portrait aspect.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/desktop_options.h"
#include "engine/desktop/gl_api.h"
#include "engine/desktop/letterbox.h"

namespace engine::desktop {

// A point in window coordinates, as mouse events give it.
inline Vec2 windowPoint(int x, int y) { return Vec2(static_cast<float>(x), static_cast<float>(y)); }

class DesktopWindow {
 public:
  // The window, or nullptr with a message (no display, no context of that flavour).
  static std::unique_ptr<DesktopWindow> open(const std::string& title, std::optional<WindowSize> size, GlApi api,
                                             std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  int drawableWidth() const;
  int drawableHeight() const;
  Viewport viewport() const { return letterbox(drawableWidth(), drawableHeight()); }
  // Drawable pixels per window coordinate (above 1 on high-density screens).
  float pixelRatio() const;
  // A mouse position in window coordinates to the canvas point under it.
  Vec2 toCanvas(int windowX, int windowY) const { return toCanvas(windowPoint(windowX, windowY)); }
  Vec2 toCanvas(Vec2 windowPoint) const;
  bool insideCanvas(int windowX, int windowY) const { return insideCanvas(windowPoint(windowX, windowY)); }
  bool insideCanvas(Vec2 windowPoint) const;
  // A finger's position (0 to 1 across the window, from its top left) in window coordinates.
  Vec2 fingerToWindow(float x, float y) const;

  void toggleFullscreen();
  void present();
  // The pixels drawn last, as a PNG file; false with a message when it cannot be written.
  bool writeScreenshot(const std::string& path, std::string& error) const;
  // The drawn pixels as RGBA rows from the top (tests probe them).
  std::vector<unsigned char> readPixels() const;

 private:
  DesktopWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

// The size the window opens at: portrait, as tall as the screen allows.
WindowSize fittedWindowSize(int usableWidth, int usableHeight);

}  // namespace engine::desktop

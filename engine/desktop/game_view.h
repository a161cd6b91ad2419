#pragma once
// What the window shows every frame: the 3D scene, its canvases over it, and
// the backend's own overlays (the ads, a script's taps) on top, which do not
// shake with the view.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/desktop/canvas_painter.h"
#include "engine/desktop/desktop_window.h"
#include "engine/desktop/renderer.h"
#include "engine/desktop/scene_target.h"
#include "engine/desktop/texture_cache.h"

namespace engine::desktop {

using Overlay = std::function<void(CanvasPainter&)>;

class GameView {
 public:
  // The window and its drawing, or nullptr with a message. Unreadable pictures
  // are reported to log.
  static std::unique_ptr<GameView> open(const std::string& title, std::optional<WindowSize> size, Log& log,
                                        std::string& error);
  ~GameView();

  DesktopWindow& window() { return *window_; }
  void setLog(Log& log) { textures_->setLog(log); }
  // Whether the key light casts shadows; on until turned off.
  void setShadows(bool on) { renderer_->setShadows(on); }

  // Draws into the back buffer (shown by present); scene may be null.
  void draw(const Scene* scene, Vec2 shake, const Overlay& overlay);
  void present() { window_->present(); }

 private:
  GameView() = default;

  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<CanvasPainter> painter_;
  std::unique_ptr<SceneTarget> target_;
};

}  // namespace engine::desktop

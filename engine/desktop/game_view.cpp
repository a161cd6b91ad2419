/*
 * Creates the window's drawing objects in the order they depend on each other and composes each
 * frame. The scene is drawn through the scene target into the shaken viewport, then one painter
 * pass puts the scene's canvases and the overlay on top. Renderer and painter both work with the
 * shared texture cache.
 */
#include "engine/desktop/game_view.h"

namespace engine::desktop {

std::unique_ptr<GameView> GameView::open(const std::string& title, std::optional<WindowSize> size, Log& log,
                                         std::string& error) {
  std::unique_ptr<GameView> view(new GameView());
  view->window_ = DesktopWindow::open(title, size, error);
  if (!view->window_) return nullptr;
  view->textures_ = std::make_unique<TextureCache>(log);
  // Needs the context that came with the window, so it cannot move above the window's opening.
  const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const SceneTargetQuality quality = qualityForRenderer(rendererName);
  view->renderer_ = Renderer::create(*view->textures_, quality.shadowMapSide, error);
  if (!view->renderer_) return nullptr;
  if (!view->renderer_->shadowsAvailable())
    log.warning("shadows are off: the graphics driver cannot draw into a depth texture");
  view->painter_ = CanvasPainter::create(*view->textures_, error);
  if (!view->painter_) return nullptr;
  view->target_ = std::make_unique<SceneTarget>(quality);
  return view;
}

GameView::~GameView() {
  // Textures and programs go while the window's context is still there.
  target_.reset();
  painter_.reset();
  renderer_.reset();
  textures_.reset();
}

void GameView::draw(const Scene* scene, Vec2 shake, const Overlay& overlay) {
  glViewport(0, 0, window_->drawableWidth(), window_->drawableHeight());
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const Viewport still = window_->viewport();
  Viewport shaken = still;
  // The shake is in canvas units: at 2 pixels per unit, 1.5 moves the picture 3 pixels. The cast
  // drops fractions towards zero.
  shaken.x += static_cast<int>(shake.x * still.scale());
  shaken.y += static_cast<int>(shake.y * still.scale());
  if (scene) {
    renderer_->draw(*scene, target_->begin(shaken));
    target_->finish(shaken);
  }
  painter_->begin(shaken);
  if (scene) painter_->drawScene(*scene);
  painter_->setViewport(still);
  if (overlay) overlay(*painter_);
  painter_->end();
  textures_->endFrame();
}

}  // namespace engine::desktop

#include "engine/desktop/desktop_game.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/desktop/sdl_audio.h"
#include "engine/ui/pointer.h"

namespace engine::desktop {

namespace {

constexpr float kMaxFrameSeconds = 0.1f;  // a stall must not throw the game's timers far ahead
constexpr float kFixedStep = 1.0f / 60.0f;

double millisSince(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::optional<Shortcut> keyShortcut(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return Shortcut::TurnLeft;
    case SDLK_RIGHT: return Shortcut::TurnRight;
    case SDLK_BACKSPACE:
    case SDLK_DOWN: return Shortcut::StepBack;
    case SDLK_ESCAPE: return Shortcut::Close;
    default: return std::nullopt;
  }
}

double peakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

FrameStats frameStats(std::vector<double> frameMillis) {
  if (frameMillis.empty()) return {};
  std::sort(frameMillis.begin(), frameMillis.end());
  const auto at = [&](double share) {
    const auto i = static_cast<std::size_t>(std::lround(share * static_cast<double>(frameMillis.size() - 1)));
    return frameMillis[std::min(i, frameMillis.size() - 1)];
  };
  return FrameStats{at(0.5), at(0.95)};
}

std::unique_ptr<DesktopGame> DesktopGame::create(DesktopGameSetup setup, std::string& error) {
  std::unique_ptr<DesktopGame> game(new DesktopGame());
  game->options_ = setup.options;
  game->started_ = setup.started;
  game->shortcuts_ = std::move(setup.shortcuts);
  game->view_ = GameView::open(setup.title, setup.options.windowed, game->startLog_, error);
  if (!game->view_) return nullptr;
  game->view_->setShadows(setup.options.shadows);

  auto audio = std::make_unique<SdlAudio>();
  auto device = std::make_unique<DesktopDevice>();
  auto ads = std::make_unique<WatchedAdNetwork>(SimulatedAdSettings{setup.options.ads, 0.5, 5.0});
  SdlAudio* audioOut = audio.get();
  game->device_ = device.get();
  game->ads_ = ads.get();
  EngineServices services{std::move(setup.prefs), std::move(audio), std::move(device), std::move(ads)};
  game->engine_ = std::make_unique<Engine>(std::move(services));
  Engine& engine = *game->engine_;
  if (setup.prepareEngine) setup.prepareEngine(engine);
  audioOut->setLog(engine.log());
  game->device_->setLog(engine.log());
  game->adCard_ = std::make_unique<AdCard>(*game->ads_);
  game->view_->setLog(engine.log());

  engine.setSceneSource(std::move(setup.scenes));
  if (!engine.loadScene(setup.firstScene)) {
    error = "cannot load the scene \"" + setup.firstScene + "\" (the log above names the problems)";
    return nullptr;
  }
  return game;
}

DesktopGame::~DesktopGame() {
  // The scene's components may still talk to the services, and the view to the engine's log.
  engine_.reset();
  view_.reset();
}

void DesktopGame::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_KEYDOWN:
      if (!event.key.repeat) handleKey(event.key.keysym.sym);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) pressPointer(event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) releasePointer(event.button.x, event.button.y);
      break;
    case SDL_MOUSEMOTION: engine_->input().move(window().toCanvas(event.motion.x, event.motion.y)); break;
    default: break;
  }
}

void DesktopGame::handleKey(SDL_Keycode key) {
  if (key == SDLK_F11) {
    window().toggleFullscreen();
    return;
  }
  if (adCard_->covering()) return;  // the ad has the screen
  if (key == SDLK_ESCAPE) device_->pressBackKey();
  const std::optional<Shortcut> shortcut = keyShortcut(key);
  Scene* scene = engine_->scene();
  if (shortcut && shortcuts_ && scene) pressShortcut(*shortcuts_, *shortcut, *scene);
}

void DesktopGame::pressPointer(int x, int y) {
  if (!window().insideCanvas(x, y)) return;
  const Vec2 at = window().toCanvas(x, y);
  // An ad on screen is not the game's: its card takes the press, the game sees no touch.
  if (adCard_->covering()) {
    adPressAt_ = at;
    return;
  }
  engine_->input().press(at);
}

void DesktopGame::releasePointer(int x, int y) {
  const Vec2 at = window().toCanvas(x, y);
  const std::optional<Vec2> adPress = std::exchange(adPressAt_, std::nullopt);
  if (!adCard_->covering()) {
    engine_->input().release(at);
    return;
  }
  // The ad came up during the press: the finger lifts, and the card takes the click.
  const Vec2 start = adPress.value_or(engine_->pointer().pressPosition());
  const bool pressed = adPress || engine_->pointer().isDown();
  engine_->input().cancel(at);
  if (pressed && glm::length(at - start) <= kTapTravel) adCard_->click(start);
}

void DesktopGame::step(float dt) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  engine_->runFrame(std::clamp(dt, 0.0f, kMaxFrameSeconds));
  shake_ = device_->shake(dt);
}

void DesktopGame::draw() {
  view_->draw(engine_->scene(), shake_, [this](CanvasPainter& painter) { adCard_->draw(painter); });
}

int DesktopGame::runScreenshot() {
  for (int i = 0; i < options_.frames; ++i) {
    step(kFixedStep);
    draw();
    if (i + 1 < options_.frames) present();
  }
  std::string error;
  if (!window().writeScreenshot(options_.screenshot, error)) {
    std::fprintf(stderr, "zephtara: %s\n", error.c_str());
    return 1;
  }
  present();
  return 0;
}

int DesktopGame::runFrameStats() {
  std::vector<double> millis;
  millis.reserve(static_cast<std::size_t>(options_.frameStats));
  double firstFrame = 0.0;
  for (int i = 0; i < options_.frameStats && !quitting(); ++i) {
    const Uint64 start = SDL_GetPerformanceCounter();
    step(kFixedStep);
    draw();
    present();
    glFinish();  // count the drawing, not just handing it over
    millis.push_back(millisSince(start));
    if (i == 0)
      firstFrame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
  }
  const FrameStats stats = frameStats(millis);
  std::printf(
      "frames %zu at %dx%d: median %.2f ms, 95th percentile %.2f ms, first frame drawn %.0f ms after start, "
      "peak memory %.1f MB\n",
      millis.size(), window().drawableWidth(), window().drawableHeight(), stats.median, stats.percentile95, firstFrame,
      peakMemoryMegabytes());
  return 0;
}

int DesktopGame::run() {
  if (!options_.screenshot.empty()) return runScreenshot();
  if (options_.frameStats > 0) return runFrameStats();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!quitting()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = now;
    step(dt);
    draw();
    present();
  }
  return 0;
}

}  // namespace engine::desktop

/*
 * Runs one play session in a window, from building the engine and its services to the exit status.
 * Quitting, F11 and F12 act as soon as SDL reports them, while other key presses and left-button
 * mouse input wait in a queue that the next fixed step empties before the engine's frame. On
 * delivery an input goes to the engine or to the ad card, and the recorder is told of the
 * resulting clicks, taps and back presses. Drawing stays outside the steps, so a picture may
 * follow none, one or several of them.
 */
#include "engine/desktop/desktop_game.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/desktop/sdl_audio.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/pointer.h"

namespace engine::desktop {

namespace {

constexpr float kStep = static_cast<float>(FrameClock::kStepSeconds);
// Without vsync the loop would draw as fast as it can: never more often than this.
constexpr double kShortestFrameSeconds = 1.0 / 250.0;
constexpr SDL_Keycode kReportKey = SDLK_F12;

double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// A new file name for a report, from the local time: session-20250101-120000.scn.
std::filesystem::path reportPath(const std::string& dir) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::filesystem::path base = std::filesystem::path(dir) / (std::string("session-") + stamp);
  std::filesystem::path path = base;
  path += ".scn";
  std::error_code ec;
  // The suffix goes onto the bare base each time, so a second report in the same second ends in
  // -2.scn and a third in -3.scn. If exists() fails, it returns false through ec and the loop ends
  // without throwing.
  for (int n = 2; std::filesystem::exists(path, ec); ++n) {
    path = base;
    path += "-" + std::to_string(n) + ".scn";
  }
  return path;
}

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

// Linux gives ru_maxrss in kilobytes, so 204800 comes out as 200.0.
double peakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Takes the list by value because it sorts it, and picks real samples without averaging
// neighbours. The index is the share times (size - 1), rounded: ten samples give 4.5, so index 5,
// for the median, and 8.55, so index 9, for the 95th percentile. An empty list returns zeros
// before size() - 1 can wrap.
FrameStats frameStats(std::vector<double> frameMillis) {
  if (frameMillis.empty()) return {};
  std::sort(frameMillis.begin(), frameMillis.end());
  const auto at = [&](double share) {
    const auto i = static_cast<std::size_t>(std::lround(share * static_cast<double>(frameMillis.size() - 1)));
    return frameMillis[std::min(i, frameMillis.size() - 1)];
  };
  return FrameStats{at(0.5), at(0.95)};
}

// The view opens first, so a failed window returns before any service is built. After a later
// failure the destructor takes down what exists by then.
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
  // These pointers are taken before ownership moves to the engine through the services; device_
  // and ads_ are therefore usable only while engine_ lives.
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

  game->reportDir_ = setup.reportDir;
  // The starting store is copied after prepareEngine and before the first scene loads, so it
  // includes preferences set by the former and none changed by the latter.
  headless::RecordingStart start{Platform::Desktop, setup.options.ads, {}, setup.firstScene};
  if (const PreferenceMap* values = headless::storeValues(engine.prefs())) start.store = *values;
  game->recorder_ = std::make_unique<headless::ScenarioRecorder>(std::move(start));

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

void DesktopGame::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
}

void DesktopGame::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quit_ = true; return;
    case SDL_KEYDOWN:
      if (event.key.repeat) return;
      if (event.key.keysym.sym == SDLK_F11) {
        window().toggleFullscreen();
        return;
      }
      if (event.key.keysym.sym == kReportKey) {
        writeReport();
        return;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      break;
    case SDL_MOUSEMOTION: break;
    default: return;
  }
  inputs_.push_back(event);
}

// Where the window turns each input into the game's, and the recording notes it.
void DesktopGame::deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: handleKey(event.key.keysym.sym); break;
    case SDL_MOUSEBUTTONDOWN: pressPointer(event.button.x, event.button.y); break;
    case SDL_MOUSEBUTTONUP: releasePointer(event.button.x, event.button.y); break;
    case SDL_MOUSEMOTION: engine_->input().move(window().toCanvas(event.motion.x, event.motion.y)); break;
    default: break;
  }
}

// Escape does two things: it sends the back key first, then tries the Close shortcut, so one press
// can record both a back and a click. A shortcut that finds no button to press records nothing.
void DesktopGame::handleKey(SDL_Keycode key) {
  if (adCard_->covering()) return;  // the ad has the screen
  if (key == SDLK_ESCAPE) {
    device_->pressBackKey();
    recorder_->back();
  }
  const std::optional<Shortcut> shortcut = keyShortcut(key);
  Scene* scene = engine_->scene();
  if (!shortcut || !shortcuts_ || !scene) return;
  if (const Object* clicked = pressShortcut(*shortcuts_, *shortcut, *scene)) recorder_->click(*clicked);
}

void DesktopGame::pressPointer(int x, int y) {
  if (!window().insideCanvas(x, y)) return;
  // On the canvas's edge the conversion may stray a hair outside it.
  const Vec2 at = glm::clamp(window().toCanvas(x, y), Vec2(0.0f), Vec2(kCanvasWidth, kCanvasHeight));
  // An ad on screen is not the game's: its card takes the press, the game sees no touch.
  if (adCard_->covering()) {
    adPressAt_ = at;
    return;
  }
  engine_->input().press(at);
}

// Unlike a press, a release outside the canvas counts, so a finger dragged off the edge still
// lifts. The stored ad press is cleared on every release, so it cannot pair with a later one.
void DesktopGame::releasePointer(int x, int y) {
  const Vec2 at = window().toCanvas(x, y);
  const std::optional<Vec2> adPress = std::exchange(adPressAt_, std::nullopt);
  if (!adCard_->covering()) {
    // The script taps where the finger went down, not where it came up.
    const Vec2 pressedAt = engine_->pointer().pressPosition();
    if (engine_->input().release(at)) recorder_->tapPoint(pressedAt);
    return;
  }
  // The ad came up during the press: the finger lifts, and the card takes the click.
  const Vec2 start = adPress.value_or(engine_->pointer().pressPosition());
  // Read before cancel() lifts the finger. A press counts whether the card took it or the game did
  // before the ad appeared.
  const bool pressed = adPress || engine_->pointer().isDown();
  engine_->input().cancel(at);
  if (!pressed || glm::length(at - start) > kTapTravel) return;
  adCard_->click(start);
  if (!adCard_->covering()) recorder_->adClose();
}

// The order matters: waiting inputs go in first, the camera blend sees the scene before the engine
// moves it, and the recorder closes the step after noting its inputs. The shake advances once per
// step and is reused by each draw until the next.
void DesktopGame::advance() {
  while (!inputs_.empty()) {
    const SDL_Event event = inputs_.front();
    inputs_.pop_front();
    deliver(event);
  }
  camera_.beforeStep(engine_->scene());
  engine_->runFrame(kStep);
  recorder_->step();
  shake_ = device_->shake(kStep);
}

void DesktopGame::step() {
  pollEvents();
  advance();
}

// On a display faster than the step rate some frames have no step due: inputs stay queued and the
// same state is drawn at a new blend. When several are due, the first takes all the queued inputs.
void DesktopGame::frame(double now) {
  pollEvents();
  const int steps = clock_.stepsDue(now);
  for (int i = 0; i < steps && !quitting(); ++i) advance();
  draw(clock_.blend());
  present();
}

// The blended pose is for the picture only; undo() takes it back before the next step runs.
void DesktopGame::draw(float blend) {
  camera_.apply(engine_->scene(), blend);
  view_->draw(engine_->scene(), shake_, [this](CanvasPainter& painter) { adCard_->draw(painter); });
  camera_.undo();
}

std::string DesktopGame::recording() const {
  const PreferenceMap* values = headless::storeValues(engine_->prefs());
  return recorder_->script(values ? *values : PreferenceMap{});
}

bool DesktopGame::writeRecording(const std::string& path, std::string& error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << recording();
  // A failed open or write leaves the stream in a failed state, so this one test covers opening,
  // writing and flushing.
  if (out.flush()) return true;
  error = "cannot write the recording to " + path;
  return false;
}

std::string DesktopGame::writeReport() {
  if (reportDir_.empty()) return "";
  std::error_code ec;
  std::filesystem::create_directories(reportDir_, ec);
  std::string path = reportPath(reportDir_).string();
  std::string error;
  if (!writeRecording(path, error)) {
    engine_->log().error(error);
    return "";
  }
  engine_->log().info("session written to " + path);
  return path;
}

// The last frame is captured before present(), because a swap leaves the back buffer undefined.
// With frames = 3, two are drawn and shown, then the third is drawn, saved and shown.
int DesktopGame::runScreenshot() {
  for (int i = 0; i < options_.frames; ++i) {
    step();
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

// Runs one step per drawn frame whatever the clock says. Quitting early leaves figures for the
// frames measured so far.
int DesktopGame::runFrameStats() {
  std::vector<double> millis;
  millis.reserve(static_cast<std::size_t>(options_.frameStats));
  double firstFrame = 0.0;
  for (int i = 0; i < options_.frameStats && !quitting(); ++i) {
    const Uint64 start = SDL_GetPerformanceCounter();
    step();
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
  while (!quitting()) {
    const double start = secondsNow();
    frame(start);
    const double spare = kShortestFrameSeconds - (secondsNow() - start);
    // Truncating to whole milliseconds and adding one keeps the frame from ending early: 1.5 ms of
    // work leaves 2.5 of the 4 ms, which becomes a 3 ms delay.
    if (spare > 0.0) SDL_Delay(static_cast<Uint32>(spare * 1000.0) + 1);
  }
  if (options_.record.empty()) return 0;
  std::string error;
  if (writeRecording(options_.record, error)) return 0;
  std::fprintf(stderr, "zephtara: %s\n", error.c_str());
  return 1;
}

}  // namespace engine::desktop

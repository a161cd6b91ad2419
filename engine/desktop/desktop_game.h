#pragma once
// The game in a window: the engine on the desktop services, fed with the
// window's events between frames, drawn after every frame. The left mouse
// button is the finger: its press is the touch (the engine's pointer), and a
// click (press and release close together) taps through the engine's picking,
// canvas first, then the scene. Escape is the back key, F11 toggles full screen,
// and a few keys press on-screen buttons, but only while they are shown.

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/desktop/ad_card.h"
#include "engine/desktop/desktop_device.h"
#include "engine/desktop/desktop_options.h"
#include "engine/desktop/game_view.h"

namespace engine::desktop {

// A key that presses the button of a named canvas object.
struct KeyShortcut {
  SDL_Keycode key;
  std::string buttonObject;
};

struct DesktopGameSetup {
  DesktopOptions options;
  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<SceneSource> scenes;
  std::string firstScene;
  std::vector<KeyShortcut> shortcuts;
  std::string title = "Zephtara";
  // When the program started, for the time to the first drawn frame.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Frame time figures, in milliseconds.
struct FrameStats {
  double median = 0.0;
  double percentile95 = 0.0;
};
FrameStats frameStats(std::vector<double> frameMillis);
// The most memory the process has held so far.
double peakMemoryMegabytes();

class DesktopGame {
 public:
  // The window with the first scene loaded, or nullptr with a message.
  static std::unique_ptr<DesktopGame> create(DesktopGameSetup setup, std::string& error);
  ~DesktopGame();

  // Plays until the player quits; returns the exit status.
  int run();

  // One frame without drawing: the window's events, the taps, the engine's frame.
  void step(float dt);
  // Draws the frame into the window's back buffer (not shown until present).
  void draw();
  void present() { view_->present(); }
  bool quitting() const { return quit_ || device_->quitRequested(); }

  Engine& engine() { return *engine_; }
  DesktopWindow& window() { return view_->window(); }
  DesktopDevice& device() { return *device_; }
  WatchedAdNetwork& ads() { return *ads_; }

 private:
  DesktopGame() = default;
  void handle(const SDL_Event& event);
  void handleKey(SDL_Keycode key);
  void pressPointer(int x, int y);
  void releasePointer(int x, int y);
  void deliverClicks();
  int runFrameStats();
  int runScreenshot();

  DesktopOptions options_;
  std::chrono::steady_clock::time_point started_;
  std::vector<KeyShortcut> shortcuts_;
  Log startLog_;  // pictures that fail before the engine exists
  std::unique_ptr<GameView> view_;
  std::unique_ptr<Engine> engine_;
  DesktopDevice* device_ = nullptr;
  WatchedAdNetwork* ads_ = nullptr;
  std::unique_ptr<AdCard> adCard_;
  std::optional<Vec2> pressAt_;  // canvas point of the press in progress
  std::vector<Vec2> clicks_;     // waiting for the next frame
  Vec2 shake_{0.0f};
  bool quit_ = false;
};

}  // namespace engine::desktop

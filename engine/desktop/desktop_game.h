#pragma once
// The game in a window: the engine on the desktop services, fed with the
// window's events between frames, drawn after every frame. The left mouse
// button is the finger: it feeds the engine's pointer input, so its press is
// the touch and a click (press and release close together) taps through the
// engine's picking, canvas first, then the scene. F11 toggles full screen;
// the arrow keys, Backspace and Escape press the on-screen buttons that the
// game names for them (see keyShortcut), only while those are shown, and
// Escape is also the back key.

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/desktop/ad_card.h"
#include "engine/desktop/desktop_device.h"
#include "engine/desktop/desktop_options.h"
#include "engine/desktop/game_view.h"
#include "engine/ui/shortcut_buttons.h"

namespace engine::desktop {

// The shortcut a key asks for: Left and Right turn, Backspace and Down step
// back out of a close-up, Escape closes the panel on top (else steps back).
std::optional<Shortcut> keyShortcut(SDL_Keycode key);

struct DesktopGameSetup {
  DesktopOptions options;
  std::unique_ptr<PreferenceStore> prefs;
  std::unique_ptr<SceneSource> scenes;
  std::string firstScene;
  // Which buttons the shortcuts press; without it the keys press nothing.
  std::shared_ptr<const ShortcutButtons> shortcuts;
  // Runs on the engine before its first scene loads (the game's own settings).
  std::function<void(Engine&)> prepareEngine;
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
  int runFrameStats();
  int runScreenshot();

  DesktopOptions options_;
  std::chrono::steady_clock::time_point started_;
  std::shared_ptr<const ShortcutButtons> shortcuts_;
  Log startLog_;  // pictures that fail before the engine exists
  std::unique_ptr<GameView> view_;
  std::unique_ptr<Engine> engine_;
  DesktopDevice* device_ = nullptr;
  WatchedAdNetwork* ads_ = nullptr;
  std::unique_ptr<AdCard> adCard_;
  std::optional<Vec2> adPressAt_;  // a press that the ad card on screen took
  Vec2 shake_{0.0f};
  bool quit_ = false;
};

}  // namespace engine::desktop

#pragma once
// The game in a window: the engine on the desktop services, stepped at the
// fixed rate of FrameClock, fed with the window's inputs between steps in the
// order they came, and drawn at the display's rate. The left mouse
// button is the finger: it feeds the engine's pointer input, so its press is
// the touch and a click (press and release close together) taps through the
// engine's picking, canvas first, then the scene. F11 toggles full screen;
// the arrow keys, Backspace and Escape press the on-screen buttons that the
// game names for them (see keyShortcut), only while those are shown, and
// Escape is also the back key. Every session is recorded as a scenario
// script (ScenarioRecorder): written to a file at the end with --record, and
// by F12 at any moment into the report folder, as a player's bug report.

#include <SDL.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/desktop/ad_card.h"
#include "engine/desktop/camera_blend.h"
#include "engine/desktop/desktop_device.h"
#include "engine/desktop/desktop_options.h"
#include "engine/desktop/frame_clock.h"
#include "engine/desktop/game_view.h"
#include "engine/headless/scenario_recorder.h"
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
  // Where F12 writes the session so far (the save folder); empty: F12 does nothing.
  std::string reportDir;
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

  // Plays until the player quits, then writes the recording when asked for
  // one; returns the exit status.
  int run();

  // One drawn frame at now (seconds on a steady clock): the window's events,
  // the steps that fell due since the last frame, the picture shown.
  void frame(double now);
  // One step without drawing: the window's events, then the inputs waiting
  // and the engine's frame.
  void step();
  // Draws into the window's back buffer (not shown until present); blend
  // places the camera between its pose before the last step (0) and after it (1).
  void draw(float blend = 1.0f);
  void present() { view_->present(); }
  bool quitting() const { return quit_ || device_->quitRequested(); }

  Engine& engine() { return *engine_; }
  DesktopWindow& window() { return view_->window(); }
  DesktopDevice& device() { return *device_; }
  WatchedAdNetwork& ads() { return *ads_; }
  const FrameClock& clock() const { return clock_; }

  // The session so far as a scenario script.
  std::string recording() const;
  // Writes it to path; false with a message naming the trouble.
  bool writeRecording(const std::string& path, std::string& error) const;
  // The session so far into a new file of the report folder, with a log line
  // naming it; its path, or empty when it could not be written.
  std::string writeReport();

 private:
  DesktopGame() = default;
  void pollEvents();
  // The window's own events at once; the game's inputs wait for the next step.
  void handle(const SDL_Event& event);
  void deliver(const SDL_Event& event);
  void advance();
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
  std::deque<SDL_Event> inputs_;   // the game's inputs waiting for the next step
  FrameClock clock_;
  CameraBlend camera_;
  std::unique_ptr<headless::ScenarioRecorder> recorder_;
  std::string reportDir_;
  Vec2 shake_{0.0f};
  bool quit_ = false;
};

}  // namespace engine::desktop

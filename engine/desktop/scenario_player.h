#pragma once
// Plays scenario scripts in the window. The runner reads, checks and runs the
// commands exactly as zephtara-run does, at its fixed step, so a script gives
// the same result here; every frame it runs is drawn and shown, and vsync
// paces the frames to the screen (the default 1/60 s step plays at about real
// speed). A tap or a click marks its point for a moment, and the script line
// being run is captioned at the top. The sounds play through the speakers and
// a loaded banner shows as in the game, while the script's checks still read
// the runner's recording. Closing the window stops the script,
// which then fails.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/ad_card.h"
#include "engine/desktop/game_view.h"
#include "engine/headless/scenario_commands.h"
#include "engine/headless/scenario_runner.h"

namespace engine::desktop {

class ScenarioPlayer : public headless::ScenarioObserver {
 public:
  explicit ScenarioPlayer(GameView& view) : view_(&view) {}

  void wrapServices(headless::HeadlessServices& services) override;
  void beforeCommand(headless::ScenarioSession& session, const headless::ScenarioCommand& command) override;
  bool afterFrame(headless::ScenarioSession& session) override;

  // Where the last tap or click of the script landed, in canvas units.
  std::optional<Vec2> lastTap() const { return lastTap_; }

 private:
  void drawOverlay(CanvasPainter& painter) const;

  GameView* view_;
  WatchedAdNetwork* ads_ = nullptr;  // the running session's, owned by its engine
  Log soundLog_;                     // sound warnings: to the terminal, not into the script's log
  std::string caption_;
  std::optional<Vec2> lastTap_;
  int markFrames_ = 0;  // frames the tap mark stays on screen
};

struct ScenarioPlay {
  std::vector<std::string> files;
  headless::ScenarioSettings settings;
  headless::StoreOpener openStore;  // none: a fresh store in memory per script
};

// Runs the scripts in the window; failures print on err as zephtara-run's do.
bool playScenarios(GameView& view, SceneSource& scenes, ScenarioPlay play, std::ostream& out, std::ostream& err);

// The canvas point a tap-like command acts on, if the command is one and its target is found.
std::optional<Vec2> commandPoint(const Scene& scene, const std::string& name,
                                 const std::vector<headless::ScriptToken>& args);

}  // namespace engine::desktop

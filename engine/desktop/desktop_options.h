#pragma once
// The command line of the desktop game.

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/simulated_ad_network.h"

namespace engine::desktop {

struct WindowSize {
  int width = 0;
  int height = 0;
};

struct DesktopOptions {
  bool help = false;
  bool version = false;
  bool demo = false;                   // open the demo room instead of the game's scenes
  std::string scene;                   // open this scene of the game instead of the title scene
  std::string dataDir;                 // saved data; empty: the default folder
  std::optional<WindowSize> windowed;  // a window of this size instead of the fitted one
  AdMode ads = AdMode::Fill;
  std::string screenshot;  // write this PNG after `frames` frames, then exit
  int frames = 1;
  std::string script;     // a scenario to play visibly
  std::string scenesDir;  // the script's scenes (and their assets/) instead of the game's
  std::string assetsDir;  // the script's pictures and sounds, when not beside its scenes
  int frameStats = 0;     // frames to measure, then print figures and exit
  bool shadows = true;    // the key light casts shadows
  std::string record;     // write the session as a scenario script here at the end
};

struct ParsedOptions {
  DesktopOptions options;
  std::string error;  // one line naming the bad option; empty when all is well
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usageText(const std::string& program);
// "WIDTHxHEIGHT", each from 64 to 16384.
std::optional<WindowSize> parseWindowSize(const std::string& text);

}  // namespace engine::desktop

#pragma once
// The settings the game ships with in config/settings.yaml: the ad unit of each
// placement, the interstitial's targeting keyword and the review page address.
// The program reads the file once at start and hands the settings to each
// engine it makes; an engine without them, and every entry the file lacks or
// gets wrong, has the defaults below.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct GameSettings {
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  std::string interstitialKeyword;
  std::string reviewPageAddress;  // https only
};

// The values used when config/settings.yaml is absent.
GameSettings defaultGameSettings();

// Reads the settings from YAML text; every entry missing or unusable keeps its
// default and adds a line to problems.
GameSettings parseGameSettings(std::string_view yaml, std::vector<std::string>& problems);
// Reads the file; an absent file gives the defaults without a problem.
GameSettings readGameSettings(const std::filesystem::path& file, std::vector<std::string>& problems);

// The settings in use by the placements and the finale of one engine.
const GameSettings& gameSettings(engine::Engine& engine);
void useGameSettings(engine::Engine& engine, GameSettings settings);
// Reads file (see readGameSettings); its problems are each prefixed with the file name.
GameSettings loadGameSettings(const std::filesystem::path& file, std::vector<std::string>& problems);

}  // namespace game

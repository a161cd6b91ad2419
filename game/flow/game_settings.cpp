/*
 * Turns YAML text into a complete GameSettings value, starting from the built-in defaults and
 * replacing only the fields whose entry passes its checks. Loading goes from the file to its text
 * to a parsed root, then through a table that pairs each key with the field it fills. Whatever
 * goes wrong on the way becomes a line in problems, and the caller still gets usable values. The
 * copy an engine holds starts as the defaults and changes only through useGameSettings.
 */
#include "game/flow/game_settings.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/device/device_services.h"

namespace game {

namespace {

// Accepts whatever textOf lets through. Empty text is refused there already, so a keyword set to
// "" still keeps its default.
bool anyText(std::string_view) { return true; }

// One row of the table. The pointer to member lets a single loop fill any of the text fields.
struct Entry {
  const char* key;
  std::string GameSettings::*member;
  bool (*usable)(std::string_view);
  // Follows the key in the problem line, so it must begin with a verb: "review_page is not a plain
  // https address; the default is used".
  const char* unusable;
};

constexpr Entry kEntries[] = {
    {"banner_ad_unit", &GameSettings::bannerUnitId, anyText, ""},
    {"interstitial_ad_unit", &GameSettings::interstitialUnitId, anyText, ""},
    {"rewarded_ad_unit", &GameSettings::rewardedUnitId, anyText, ""},
    {"interstitial_keyword", &GameSettings::interstitialKeyword, anyText, ""},
    {"review_page", &GameSettings::reviewPageAddress, engine::isSafeWebAddress, "is not a plain https address"},
};

// An engine's settings, kept in its state.
struct SettingsInUse {
  GameSettings settings = defaultGameSettings();
};

// A string value, or empty with why set.
std::string textOf(const YAML::Node& node, std::string& why) {
  if (!node.IsScalar()) {
    why = "is not a text";
    return "";
  }
  // Unquoted numbers and booleans are scalars too, so a value of 42 is taken as the text "42".
  std::string text = node.Scalar();
  if (text.empty()) why = "is empty";
  return text;
}

void readEntry(const YAML::Node& root, const Entry& entry, GameSettings& settings, std::vector<std::string>& problems) {
  // The node is const, so looking up an absent key yields an undefined node instead of adding one.
  const YAML::Node node = root[entry.key];
  // A key written without a value is defined but null: it passes this test and is reported by
  // textOf as not a text.
  if (!node) {
    problems.push_back(std::string(entry.key) + " is missing; the default is used");
    return;
  }
  std::string why;
  std::string text = textOf(node, why);
  if (why.empty() && !entry.usable(text)) why = entry.unusable;
  if (!why.empty()) {
    problems.push_back(std::string(entry.key) + " " + why + "; the default is used");
    return;
  }
  settings.*entry.member = std::move(text);
}

}  // namespace

GameSettings defaultGameSettings() {
  // The ad network's published test units: they never earn, so a build without
  // its settings file cannot show real advertisements by mistake.
  return GameSettings{
      "ca-app-pub-3940256099942544/6300978111",
      "ca-app-pub-3940256099942544/1033173712",
      "ca-app-pub-3940256099942544/5224354917",
      "game",
      "https://play.google.com/store/apps/details?id=com.zephtara.escape",
  };
}

GameSettings parseGameSettings(std::string_view yaml, std::vector<std::string>& problems) {
  GameSettings settings = defaultGameSettings();
  YAML::Node root;
  try {
    root = YAML::Load(std::string(yaml));
  } catch (const YAML::Exception& e) {
    problems.push_back("cannot be read (" + std::string(e.what()) + "); the defaults are used");
    return settings;
  }
  // Empty text loads without an exception as a null node and ends here, as does a bare list or a
  // single value.
  if (!root.IsMap()) {
    problems.push_back("holds no settings; the defaults are used");
    return settings;
  }
  for (const Entry& entry : kEntries) readEntry(root, entry, settings, problems);
  return settings;
}

GameSettings readGameSettings(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return defaultGameSettings();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back("cannot be opened; the defaults are used");
    return defaultGameSettings();
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseGameSettings(text.str(), problems);
}

const GameSettings& gameSettings(engine::Engine& engine) { return engine.state().get<SettingsInUse>().settings; }

void useGameSettings(engine::Engine& engine, GameSettings settings) {
  engine.state().get<SettingsInUse>().settings = std::move(settings);
}

GameSettings loadGameSettings(const std::filesystem::path& file, std::vector<std::string>& problems) {
  std::vector<std::string> own;
  GameSettings settings = readGameSettings(file, own);
  // Collected apart first, so lines already in problems from other sources do not get this file's
  // name.
  for (std::string& problem : own) problems.push_back(file.string() + ": " + problem);
  return settings;
}

}  // namespace game

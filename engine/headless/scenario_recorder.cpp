/*
 * Turns counted steps and input calls into script text. Each input method formats one line and
 * passes it to input(), which first writes out the steps counted since the previous input, so
 * lines_ stays in playing order. script() only assembles text from the start state, lines_, the
 * steps still pending and the store handed to it; it changes nothing, so recording can go on
 * afterwards.
 */
#include "engine/headless/scenario_recorder.h"

#include <cstdio>

#include "engine/core/object.h"
#include "engine/headless/headless_services.h"
#include "engine/headless/scenario_script.h"
#include "engine/headless/scenario_session.h"
#include "engine/headless/scenario_values.h"
#include "engine/prefs/sqlite_preference_store.h"

namespace engine::headless {

namespace {

std::string platformName(Platform platform) {
  switch (platform) {
    case Platform::Android: return "android";
    case Platform::IPhone: return "iphone";
    case Platform::Desktop: return "desktop";
  }
  // Reached only by a value outside the enumerators.
  return "android";
}

std::string framesLine(long long count) { return "frames " + std::to_string(count); }

}  // namespace

// Finds the map by the store's concrete type, following lent stores recursively down to the one
// that holds the values. The pointer leads into that store, so it must not outlive it.
const PreferenceMap* storeValues(const PreferenceStore& store) {
  if (const auto* memory = dynamic_cast<const MemoryPreferenceStore*>(&store)) return &memory->values();
  if (const auto* sqlite = dynamic_cast<const SqlitePreferenceStore*>(&store)) return &sqlite->values();
  if (const auto* lent = dynamic_cast<const LentPreferenceStore*>(&store)) return storeValues(lent->lent());
  return nullptr;
}

std::string canvasNumber(float value) {
  // Nine significant digits tell every float apart, read back through a double.
  char text[32];
  // For example 0.1f becomes 0.100000001, which rounds back to the same float.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string storeValueText(const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  // quoteForScript() would leave the text 3 bare, and it would look like the number 3.
  return quoted(std::get<std::string>(value));
}

ScenarioRecorder::ScenarioRecorder(RecordingStart start) : start_(std::move(start)) {}

void ScenarioRecorder::input(std::string line) {
  // After three steps, back() adds "frames 3" and then "back"; with no steps in between, only the
  // input line is added.
  if (frames_ > 0) lines_.push_back(framesLine(frames_));
  totalFrames_ += frames_;
  frames_ = 0;
  lines_.push_back(std::move(line));
}

void ScenarioRecorder::tapPoint(Vec2 p) { input("tap-point " + canvasNumber(p.x) + " " + canvasNumber(p.y)); }
void ScenarioRecorder::click(const Object& button) { input("click " + quoteForScript(scenarioPath(button))); }
void ScenarioRecorder::back() { input("back"); }
void ScenarioRecorder::adClose() { input("ad-close"); }
void ScenarioRecorder::restart() { input("restart"); }
void ScenarioRecorder::load(const std::string& scene) { input("load " + quoteForScript(scene)); }
void ScenarioRecorder::command(std::string line) { input(std::move(line)); }

std::string ScenarioRecorder::script(const PreferenceMap& storeNow, const std::vector<std::string>& extra) const {
  std::string out = "# A recorded session: zephtara-run FILE replays it, zephtara --script FILE in the window.\n";
  out += "platform " + platformName(start_.platform) + "\n";
  out += "ads " + std::string(adModeName(start_.ads)) + "\n";
  for (const auto& [key, value] : start_.store)
    out += "store " + quoteForScript(key) + " " + storeValueText(value) + "\n";
  if (!start_.scene.empty()) out += "load " + quoteForScript(start_.scene) + "\n";
  for (const std::string& line : lines_) out += line + "\n";
  // Steps after the last input are not in lines_ yet, and the store must be compared only once
  // they have run.
  if (frames_ > 0) out += framesLine(frames_) + "\n";
  out += "# The store as the session left it.\n";
  for (const auto& [key, value] : storeNow)
    out += "expect store " + quoteForScript(key) + " " + storeValueText(value) + "\n";
  for (const auto& [key, value] : start_.store)
    if (!storeNow.contains(key)) out += "expect no-key " + quoteForScript(key) + "\n";
  for (const std::string& line : extra) out += line + "\n";
  return out;
}

}  // namespace engine::headless

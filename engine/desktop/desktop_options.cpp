/*
 * Turns the argument list into a DesktopOptions, going left to right and stopping at the first
 * argument it cannot accept. Plain flags are matched in the loop itself; options with a value are
 * looked up in a table of setters, each of which checks its text and stores the result. When an
 * option is repeated, the last value wins.
 */
#include "engine/desktop/desktop_options.h"

#include <charconv>
#include <functional>
#include <map>

namespace engine::desktop {

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// The whole text must be one number within lo to hi. from_chars skips no spaces and takes no plus
// sign, so " 5" and "+5" fail, "60fps" fails because ptr stops before the end, and an empty or
// overflowing number sets ec.
std::optional<int> parseInt(const std::string& text, int lo, int hi) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
  return value;
}

// Applies an option's value; false when the value is not acceptable.
using ValueSetter = std::function<bool(DesktopOptions&, const std::string&)>;

// Built once, on the first call. Returning a reference matters, since parseOptions compares find()
// and end() from separate calls and both must belong to the same map.
const std::map<std::string, ValueSetter>& valueOptions() {
  static const std::map<std::string, ValueSetter> table{
      {"--data-dir",
       [](DesktopOptions& o, const std::string& v) {
         o.dataDir = v;
         return !v.empty();
       }},
      {"--windowed",
       [](DesktopOptions& o, const std::string& v) {
         o.windowed = parseWindowSize(v);
         return o.windowed.has_value();
       }},
      {"--ads",
       [](DesktopOptions& o, const std::string& v) {
         const auto mode = parseAdMode(v);
         if (mode) o.ads = *mode;
         return mode.has_value();
       }},
      {"--screenshot",
       [](DesktopOptions& o, const std::string& v) {
         o.screenshot = v;
         return !v.empty();
       }},
      {"--frames",
       [](DesktopOptions& o, const std::string& v) {
         const auto n = parseInt(v, 1, 1000000);
         if (n) o.frames = *n;
         return n.has_value();
       }},
      {"--script",
       [](DesktopOptions& o, const std::string& v) {
         o.script = v;
         return !v.empty();
       }},
      {"--record",
       [](DesktopOptions& o, const std::string& v) {
         o.record = v;
         return !v.empty();
       }},
      {"--scenes",
       [](DesktopOptions& o, const std::string& v) {
         o.scenesDir = v;
         return !v.empty();
       }},
      {"--assets",
       [](DesktopOptions& o, const std::string& v) {
         o.assetsDir = v;
         return !v.empty();
       }},
      {"--scene",
       [](DesktopOptions& o, const std::string& v) {
         o.scene = v;
         return !v.empty();
       }},
      {"--shadows",
       [](DesktopOptions& o, const std::string& v) {
         o.shadows = v == "on";
         return v == "on" || v == "off";
       }},
      {"--frame-stats",
       [](DesktopOptions& o, const std::string& v) {
         const auto n = parseInt(v, 1, 1000000);
         if (n) o.frameStats = *n;
         return n.has_value();
       }},
  };
  return table;
}

// Starts from fresh options, so values that setters stored before the error do not reach the
// caller.
ParsedOptions failure(std::string message) {
  ParsedOptions parsed;
  parsed.error = std::move(message);
  return parsed;
}

}  // namespace

// Splits at the first lowercase x: "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails
// because "1920x2" is no number. A missing side is an empty text, which parseInt refuses.
std::optional<WindowSize> parseWindowSize(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto width = parseInt(text.substr(0, x), kMinSide, kMaxSide);
  const auto height = parseInt(text.substr(x + 1), kMinSide, kMaxSide);
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after a flag, so a bad option later in the line still ends in an error.
      parsed.options.help = true;
      continue;
    }
    if (arg == "--version") {
      parsed.options.version = true;
      continue;
    }
    if (arg == "--demo") {
      parsed.options.demo = true;
      continue;
    }
    // Splits at the first equals sign, so "--record=a=b" gives the value "a=b". Without one, eq is
    // npos and the name is the whole argument. The flags above match only in full, so "--demo=1"
    // ends up here and is unknown.
    const auto eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const auto option = valueOptions().find(name);
    if (option == valueOptions().end()) return failure("unknown option: " + arg);
    std::string value;
    if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else {
      if (i + 1 >= args.size()) return failure("option " + name + " needs a value");
      // Moves i past the value, so the loop does not read it again as an option.
      value = args[++i];
    }
    if (!option->second(parsed.options, value)) return failure("bad value for " + name + ": " + value);
  }
  return parsed;
}

// Written by hand apart from the table, so a new option has to be added in both places.
std::string usageText(const std::string& program) {
  return "usage: " + program +
         " [--help] [--version] [--demo | --scene NAME] [--data-dir DIR] [--windowed WIDTHxHEIGHT]"
         " [--ads offline|fill|no-fill|not-ready] [--screenshot FILE.png [--frames N]]"
         " [--script FILE [--scenes DIR] [--assets DIR]] [--record FILE] [--frame-stats N] [--shadows on|off]";
}

}  // namespace engine::desktop

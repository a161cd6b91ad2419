/*
 * Supplies what scene reading builds on: strict parsing of scalars, wording for messages,
 * collecting of problems and reading of maps. A MapReader gathers a map's entries once, take marks
 * those the caller knows, and reportUnknown, called after that, complains about what remains.
 * Problems sent through a FileReport gather in a ProblemList until take hands them over and
 * empties it.
 */
#include "engine/scene/yaml_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::scenefile {

namespace {

// from_chars reads no leading '+', YAML authors may write one.
std::string_view withoutPlus(std::string_view text) {
  // +5 becomes 5, but +-5 keeps its plus so that from_chars refuses it.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class V>
std::optional<V> parseWhole(std::string_view text) {
  text = withoutPlus(text);
  V value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used: 12px and, for an int, 5.0 fail because ptr stops early, and
  // 3000000000 fails because it overflows a 32-bit int.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string describeNode(const YamlNode& node) {
  switch (node.kind()) {
    case YamlKind::Sequence: return "a list";
    case YamlKind::Map: return "a map";
    case YamlKind::Scalar: break;
    case YamlKind::Null: return "nothing";
  }
  constexpr std::size_t kShown = 40;  // a long text is cut in messages
  const std::string_view text = node.scalar();
  if (text.size() <= kShown) return inQuotes(text);
  return inQuotes(std::string(text.substr(0, kShown)) + "...");
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<bool> parseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<float> parseFloat(std::string_view text) {
  const std::optional<float> value = parseWhole<float>(text);
  // from_chars accepts inf and nan, so they have to be turned away here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

void ProblemList::add(SceneProblem problem) {
  // Repeats are dropped before the limit is looked at, so leftOut_ counts distinct problems: of
  // 1003, 1000 are kept and 3 counted.
  if (!seen_.emplace(problem.file, problem.line, problem.message).second) return;
  if (problems_.size() >= kMax) {
    ++leftOut_;
    return;
  }
  problems_.push_back(std::move(problem));
}

std::vector<SceneProblem> ProblemList::take(const std::string& file) {
  std::vector<SceneProblem> out = std::move(problems_);
  std::stable_sort(out.begin(), out.end(), [](const SceneProblem& a, const SceneProblem& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  if (leftOut_ > 0) out.push_back({file, 0, "and " + std::to_string(leftOut_) + " more problems"});
  problems_.clear();
  seen_.clear();
  leftOut_ = 0;
  return out;
}

bool readable(const YamlNode& node, YamlKind kind, const FileReport& report, std::string_view shape) {
  if (node.isNull()) return false;
  if (node.kind() == kind) return true;
  report.at(node, std::string(shape));
  return false;
}

// report is moved into report_, so the body must call the member. Of two equal keys the first
// stays.
MapReader::MapReader(const YamlNode& map, LineReport report) : report_(std::move(report)) {
  entries_.reserve(map.size());
  for (const YamlPair& pair : map.pairs()) {
    const YamlNode& key = *pair.key;
    if (!key.isScalar()) {
      report_(lineOf(key), "a key must be a name, not " + describeNode(key));
      clean_ = false;
      continue;
    }
    if (has(key.scalar())) {
      report_(lineOf(key), "key " + inQuotes(key.scalar()) + " is given twice");
      clean_ = false;
      continue;
    }
    entries_.push_back(Entry{key.scalar(), lineOf(key), pair.value, false});
  }
}

const YamlNode* MapReader::take(std::string_view key) {
  for (Entry& e : entries_) {
    if (e.key != key) continue;
    e.taken = true;
    return e.value;
  }
  return nullptr;
}

bool MapReader::has(std::string_view key) const {
  for (const Entry& e : entries_)
    if (e.key == key) return true;
  return false;
}

// The pointers lead into entries_, which does not grow after construction, so they hold while this
// reader stays in place.
std::vector<MapReader::Entry*> MapReader::takeRest() {
  std::vector<Entry*> rest;
  for (Entry& e : entries_) {
    if (e.taken) continue;
    e.taken = true;
    rest.push_back(&e);
  }
  return rest;
}

bool MapReader::reportUnknown(std::string_view where) {
  const std::vector<Entry*> rest = takeRest();
  for (Entry* e : rest) report_(e->keyLine, "unknown key " + inQuotes(e->key) + " " + std::string(where));
  return rest.empty();
}

}  // namespace engine::scenefile

#include "engine/scene/yaml_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::scenefile {

namespace {

// from_chars reads no leading '+', YAML authors may write one.
std::string_view withoutPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class V>
std::optional<V> parseWhole(std::string_view text) {
  text = withoutPlus(text);
  V value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

int lineOf(const YAML::Node& node) {
  if (!node.IsDefined()) return 0;
  const YAML::Mark mark = node.Mark();
  return mark.line < 0 ? 0 : mark.line + 1;
}

std::string describeNode(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Sequence: return "a list";
    case YAML::NodeType::Map: return "a map";
    case YAML::NodeType::Scalar: break;
    default: return "nothing";
  }
  constexpr std::size_t kShown = 40;  // a long text is cut in messages
  const std::string& text = node.Scalar();
  if (text.size() <= kShown) return inQuotes(text);
  return inQuotes(text.substr(0, kShown) + "...");
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

namespace {

// A UTF-8 sequence by its first byte: its length and the range its second byte may take.
struct Utf8Lead {
  std::size_t length;
  unsigned char low;
  unsigned char high;
};

std::optional<Utf8Lead> utf8Lead(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return Utf8Lead{2, 0x80, 0xBF};
  if (lead == 0xE0) return Utf8Lead{3, 0xA0, 0xBF};  // no overlong forms
  if (lead == 0xED) return Utf8Lead{3, 0x80, 0x9F};  // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return Utf8Lead{3, 0x80, 0xBF};
  if (lead == 0xF0) return Utf8Lead{4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return Utf8Lead{4, 0x80, 0xBF};
  if (lead == 0xF4) return Utf8Lead{4, 0x80, 0x8F};  // nothing past U+10FFFF
  return std::nullopt;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto first = static_cast<unsigned char>(text[i]);
    if (first < 0x80) {
      ++i;
      continue;
    }
    const std::optional<Utf8Lead> lead = utf8Lead(first);
    if (!lead || i + lead->length > text.size()) return false;
    for (std::size_t k = 1; k < lead->length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (c < (k == 1 ? lead->low : 0x80) || c > (k == 1 ? lead->high : 0xBF)) return false;
    }
    i += lead->length;
  }
  return true;
}

std::optional<bool> parseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<float> parseFloat(std::string_view text) {
  const std::optional<float> value = parseWhole<float>(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

void ProblemList::add(SceneProblem problem) {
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

bool readable(const YAML::Node& node, YAML::NodeType::value kind, const FileReport& report, std::string_view shape) {
  if (node.IsNull()) return false;
  if (node.Type() == kind) return true;
  report.at(node, std::string(shape));
  return false;
}

MapReader::MapReader(const YAML::Node& map, LineReport report) : report_(std::move(report)) {
  if (!map.IsMap()) return;
  for (auto it = map.begin(); it != map.end(); ++it) {
    const YAML::Node key = it->first;
    if (!key.IsScalar()) {
      report_(lineOf(key), "a key must be a name, not " + describeNode(key));
      clean_ = false;
      continue;
    }
    const bool twice = has(key.Scalar());
    if (twice) {
      report_(lineOf(key), "key \"" + key.Scalar() + "\" is given twice");
      clean_ = false;
      continue;
    }
    entries_.push_back(Entry{key.Scalar(), lineOf(key), it->second, false});
  }
}

const YAML::Node* MapReader::take(std::string_view key) {
  for (Entry& e : entries_) {
    if (e.key != key) continue;
    e.taken = true;
    return &e.value;
  }
  return nullptr;
}

bool MapReader::has(std::string_view key) const {
  for (const Entry& e : entries_)
    if (e.key == key) return true;
  return false;
}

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
  for (Entry* e : rest) report_(e->keyLine, "unknown key \"" + e->key + "\" " + std::string(where));
  return rest.empty();
}

}  // namespace engine::scenefile

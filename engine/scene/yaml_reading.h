#pragma once
// Small pieces for reading scene YAML: node descriptions, scalar parsing that
// rejects what does not fit exactly, problem reporting with file and line, and
// a map reader that notices unknown keys.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/scene_source.h"
#include "engine/scene/yaml_tree.h"

namespace engine::scenefile {

// The 1-based line of the node, 0 when it has no place in a file.
inline int lineOf(const YamlNode& node) { return node.line(); }
// "a list", "a map", "nothing" or the quoted text, for messages.
std::string describeNode(const YamlNode& node);

// Takes a problem at a 1-based line (0: unknown).
using LineReport = std::function<void(int line, const std::string& message)>;

std::string inQuotes(std::string_view text);

std::optional<bool> parseBool(std::string_view text);
std::optional<int> parseInt(std::string_view text);
// Finite floats only; integers are accepted.
std::optional<float> parseFloat(std::string_view text);

// The problems of one load, each once; past kMax only counted, so that a
// hostile file cannot fill the memory with messages.
class ProblemList {
 public:
  static constexpr std::size_t kMax = 1000;

  void add(SceneProblem problem);
  bool empty() const { return problems_.empty(); }
  // In file order, and a last line saying how many were left out.
  std::vector<SceneProblem> take(const std::string& file);

 private:
  std::vector<SceneProblem> problems_;
  std::set<std::tuple<std::string, int, std::string>> seen_;
  std::size_t leftOut_ = 0;
};

// Where the problems of one file go.
class FileReport {
 public:
  FileReport(ProblemList& problems, std::string file) : problems_(&problems), file_(std::move(file)) {}

  void at(int line, std::string message) const { problems_->add({file_, line, std::move(message)}); }
  void at(const YamlNode& node, std::string message) const { at(lineOf(node), std::move(message)); }
  LineReport sink() const {
    return [copy = *this](int line, const std::string& message) { copy.at(line, message); };
  }
  const std::string& file() const { return file_; }

 private:
  ProblemList* problems_;
  std::string file_;
};

// Whether node is of the kind there is something to read in: false for null,
// and false with "<shape>" reported for any other kind.
bool readable(const YamlNode& node, YamlKind kind, const FileReport& report, std::string_view shape);

// The entries of one YAML map, read once. Keys that are not names and keys
// given twice are reported on construction; keys nobody took by reportUnknown.
class MapReader {
 public:
  struct Entry {
    std::string_view key;  // held by the map's document
    int keyLine = 0;
    const YamlNode* value = nullptr;
    bool taken = false;
  };

  MapReader(const YamlNode& map, LineReport report);

  // The value of key, or nullptr when the map lacks it.
  const YamlNode* take(std::string_view key);
  bool has(std::string_view key) const;
  // The entries nobody took, in file order; they count as taken afterwards.
  std::vector<Entry*> takeRest();
  // "unknown key "x" <where>" for every entry not taken; true when there was none.
  bool reportUnknown(std::string_view where);
  // No key was a non-name or given twice.
  bool clean() const { return clean_; }

 private:
  std::vector<Entry> entries_;
  LineReport report_;
  bool clean_ = true;
};

}  // namespace engine::scenefile

#include "engine/scene/scene_files.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/scene/scene_paths.h"
#include "engine/scene/yaml_reading.h"

namespace engine::scenefile {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxIncludeDepth = 64;

// The file's bytes; nullopt when it cannot be read, or tooLarge set (and nothing
// read) when it holds more than maxBytes.
std::optional<std::string> readWholeFile(const fs::path& path, std::uintmax_t maxBytes, bool& tooLarge) {
  tooLarge = false;
  if (!isRegularFile(path)) return std::nullopt;
  std::error_code ec;
  const std::uintmax_t bytes = fs::file_size(path, ec);
  if (!ec && bytes > maxBytes) {
    tooLarge = true;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

fs::path identity(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : out;
}

// Notes where documents begin, and counts the size of the YAML as it goes:
// one unit per node and per 16 bytes of text, the way the builder counts.
class DocumentSurvey : public YAML::EventHandler {
 public:
  explicit DocumentSurvey(long& budget) : budget_(budget) {}
  std::vector<YAML::Mark> starts;
  std::optional<YAML::Mark> overBudget;  // where the text ran past the budget

  void OnDocumentStart(const YAML::Mark& mark) override { starts.push_back(mark); }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { spend(mark, 1); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { spend(mark, 1); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override {
    spend(mark, 1 + static_cast<long>(value.size()) / kBytesPerUnit);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    spend(mark, 1);
  }
  void OnSequenceEnd() override {}
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    spend(mark, 1);
  }
  void OnMapEnd() override {}

  // Thrown to stop the parser: nothing past the budget is worth reading.
  struct Stop {};

 private:
  static constexpr long kBytesPerUnit = 16;
  void spend(const YAML::Mark& mark, long units) {
    budget_ -= units;
    if (budget_ >= 0) return;
    overBudget = mark;
    throw Stop{};
  }
  long& budget_;
};

int markLine(const YAML::Mark& mark) { return mark.is_null() ? 0 : mark.line + 1; }

// Whether the text holds one document at most and fits the budget, which it
// uses up. Stops at the second document: on some stray text the parser keeps
// returning empty documents without end.
bool surveyText(const std::string& text, long& budget, long limit, const FileReport& report) {
  std::istringstream in(text);
  YAML::Parser parser(in);
  DocumentSurvey survey(budget);
  try {
    while (survey.starts.size() < 2 && parser.HandleNextDocument(survey)) {
    }
  } catch (const DocumentSurvey::Stop&) {
    report.at(markLine(*survey.overBudget), "the scene is too large: its files hold more than " +
                                                std::to_string(limit) + " units of YAML nodes and text");
    return false;
  }
  if (survey.starts.size() < 2) return true;
  report.at(markLine(survey.starts[1]), "a scene file holds one YAML document; another begins here");
  return false;
}

// The one document of a file; null for an empty file, nullopt after a problem.
std::optional<YAML::Node> parseDocument(const std::string& text, long& budget, long limit, const FileReport& report) {
  try {
    if (!surveyText(text, budget, limit, report)) return std::nullopt;
    return YAML::Load(text);
  } catch (const YAML::DeepRecursion& e) {
    report.at(markLine(e.mark), "YAML nests too deeply here");
  } catch (const YAML::Exception& e) {
    report.at(markLine(e.mark), "YAML syntax: " + e.msg);
  }
  return std::nullopt;
}

class IncludeReader {
 public:
  IncludeReader(fs::path tree, long sizeLimit, ProblemList& problems)
      : tree_(std::move(tree)), limit_(sizeLimit * kSurveySlack), budget_(limit_), problems_(problems) {}

  // Files larger than this are refused unread: no scene that fits the limit comes near it.
  std::uintmax_t maxFileBytes() const { return static_cast<std::uintmax_t>(limit_) * kBytesPerSurveyUnit; }
  std::string tooLargeFile(std::string_view what) const {
    return std::string(what) + " is too large: more than " + std::to_string(maxFileBytes()) + " bytes";
  }

  void read(const std::string& file, const fs::path& path, const std::string& text) {
    const FileReport report(problems_, file);
    const std::optional<YAML::Node> document = parseDocument(text, budget_, limit_, report);
    if (!document || document->IsNull()) return;
    if (!document->IsMap()) {
      report.at(*document, "a scene file is a map of include, materials, templates, render and objects");
      return;
    }
    MapReader top(*document, report.sink());
    const YAML::Node* include = top.take("include");
    SceneFilePart part{file, {}, {}, {}, {}};
    const std::pair<const char*, YAML::Node*> sections[] = {{"materials", &part.materials},
                                                            {"templates", &part.templates},
                                                            {"render", &part.render},
                                                            {"objects", &part.objects}};
    for (const auto& [key, target] : sections)
      if (const YAML::Node* value = top.take(key)) *target = *value;
    top.reportUnknown("at the top of a scene file");

    stack_.push_back(identity(path));
    if (include) readIncludes(*include, path, report);
    stack_.pop_back();
    parts_.push_back(std::move(part));
  }

  std::vector<SceneFilePart> take() { return std::move(parts_); }

 private:
  void readIncludes(const YAML::Node& list, const fs::path& from, const FileReport& report) {
    if (!readable(list, YAML::NodeType::Sequence, report, "include is a list of scene files")) return;
    for (const YAML::Node& entry : list) readInclude(entry, from, report);
  }

  void readInclude(const YAML::Node& entry, const fs::path& from, const FileReport& report) {
    if (!entry.IsScalar()) {
      report.at(entry, "an include is a file name, not " + describeNode(entry));
      return;
    }
    std::string why;
    const std::optional<fs::path> path = resolveInside(tree_, from.parent_path(), entry.Scalar(), why);
    if (!path) {
      report.at(entry, "include \"" + entry.Scalar() + "\": " + why);
      return;
    }
    const fs::path id = identity(*path);
    if (std::find(stack_.begin(), stack_.end(), id) != stack_.end()) {
      report.at(entry, "include \"" + entry.Scalar() + "\" includes itself in a cycle");
      return;
    }
    if (const auto seen = included_.find(id); seen != included_.end()) {
      report.at(entry, "include \"" + entry.Scalar() + "\" is already included at " + seen->second);
      return;
    }
    if (stack_.size() >= kMaxIncludeDepth) {
      report.at(entry, "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " files");
      return;
    }
    bool tooLarge = false;
    const std::optional<std::string> text = readWholeFile(*path, maxFileBytes(), tooLarge);
    if (tooLarge) {
      report.at(entry, tooLargeFile("include \"" + entry.Scalar() + "\""));
      return;
    }
    if (!text) {
      report.at(entry, "include \"" + entry.Scalar() + "\": cannot read " + path->string());
      return;
    }
    included_.emplace(id, report.file() + ":" + std::to_string(lineOf(entry)));
    read(path->string(), *path, *text);
  }

  // The survey counts every node, where the builder counts a list value once:
  // it may run ahead of the builder by this factor before it refuses.
  static constexpr long kSurveySlack = 2;
  static constexpr std::uintmax_t kBytesPerSurveyUnit = 32;

  fs::path tree_;
  long limit_;
  long budget_;
  ProblemList& problems_;
  std::vector<fs::path> stack_;
  std::map<fs::path, std::string> included_;
  std::vector<SceneFilePart> parts_;
};

}  // namespace

std::vector<SceneFilePart> readSceneFiles(const TopSceneFile& top, long sizeLimit, ProblemList& problems) {
  IncludeReader reader(top.tree, sizeLimit, problems);
  if (top.text) {
    reader.read(top.file, top.path, *top.text);
    return reader.take();
  }
  bool tooLarge = false;
  const std::optional<std::string> text = readWholeFile(top.path, reader.maxFileBytes(), tooLarge);
  if (tooLarge) {
    problems.add({top.file, 0, reader.tooLargeFile("the scene file")});
    return {};
  }
  if (!text) {
    problems.add({top.file, 0, "cannot read the scene file"});
    return {};
  }
  reader.read(top.file, top.path, *text);
  return reader.take();
}

}  // namespace engine::scenefile

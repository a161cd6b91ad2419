#include "engine/scene/scene_files.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/file_system.h"
#include "engine/scene/scene_paths.h"
#include "engine/scene/yaml_reading.h"

namespace engine::scenefile {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxIncludeDepth = 64;

std::optional<std::string> readWholeFile(const fs::path& path) { return files().read(path); }

fs::path identity(const fs::path& path) { return files().resolved(path); }

// Notes where documents begin and nothing else.
class DocumentStarts : public YAML::EventHandler {
 public:
  std::vector<YAML::Mark> starts;
  void OnDocumentStart(const YAML::Mark& mark) override { starts.push_back(mark); }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
  void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
  void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
  void OnSequenceEnd() override {}
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
  void OnMapEnd() override {}
};

int markLine(const YAML::Mark& mark) { return mark.is_null() ? 0 : mark.line + 1; }

// Whether the text holds one document at most. Stops at the second: on some
// stray text the parser keeps returning empty documents without end.
bool oneDocument(const std::string& text, const FileReport& report) {
  std::istringstream in(text);
  YAML::Parser parser(in);
  DocumentStarts documents;
  while (documents.starts.size() < 2 && parser.HandleNextDocument(documents)) {
  }
  if (documents.starts.size() < 2) return true;
  report.at(markLine(documents.starts[1]), "a scene file holds one YAML document; another begins here");
  return false;
}

// The one document of a file; null for an empty file, nullopt after a problem.
std::optional<YAML::Node> parseDocument(const std::string& text, const FileReport& report) {
  try {
    if (!oneDocument(text, report)) return std::nullopt;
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
  IncludeReader(fs::path tree, ProblemList& problems) : tree_(std::move(tree)), problems_(problems) {}

  void read(const std::string& file, const fs::path& path, const std::string& text) {
    const FileReport report(problems_, file);
    const std::optional<YAML::Node> document = parseDocument(text, report);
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
    const std::optional<std::string> text = readWholeFile(*path);
    if (!text) {
      report.at(entry, "include \"" + entry.Scalar() + "\": cannot read " + path->string());
      return;
    }
    included_.emplace(id, report.file() + ":" + std::to_string(lineOf(entry)));
    read(path->string(), *path, *text);
  }

  fs::path tree_;
  ProblemList& problems_;
  std::vector<fs::path> stack_;
  std::map<fs::path, std::string> included_;
  std::vector<SceneFilePart> parts_;
};

}  // namespace

std::vector<SceneFilePart> readSceneFiles(const TopSceneFile& top, ProblemList& problems) {
  IncludeReader reader(top.tree, problems);
  if (top.text) {
    reader.read(top.file, top.path, *top.text);
    return reader.take();
  }
  const std::optional<std::string> text = readWholeFile(top.path);
  if (!text) {
    problems.add({top.file, 0, "cannot read the scene file"});
    return {};
  }
  reader.read(top.file, top.path, *text);
  return reader.take();
}

}  // namespace engine::scenefile

#include "engine/scene/scene_files.h"

#include <yaml-cpp/depthguard.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/scene/scene_paths.h"
#include "engine/scene/yaml_reading.h"

namespace engine::scenefile {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxIncludeDepth = 64;

std::optional<std::string> readWholeFile(const fs::path& path) {
  if (!isRegularFile(path)) return std::nullopt;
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

// The one document of a file; null for an empty file, nullopt after a problem.
std::optional<YAML::Node> parseDocument(const std::string& text, const FileReport& report) {
  std::vector<YAML::Node> documents;
  try {
    documents = YAML::LoadAll(text);
  } catch (const YAML::DeepRecursion& e) {
    report.at(e.mark.is_null() ? 0 : e.mark.line + 1, "YAML nests too deeply here");
    return std::nullopt;
  } catch (const YAML::Exception& e) {
    report.at(e.mark.is_null() ? 0 : e.mark.line + 1, "YAML syntax: " + e.msg);
    return std::nullopt;
  }
  if (documents.empty()) return YAML::Node();
  if (documents.size() > 1) {
    report.at(documents[1], "a scene file holds one YAML document");
    return std::nullopt;
  }
  return documents.front();
}

class IncludeReader {
 public:
  IncludeReader(fs::path tree, std::vector<SceneProblem>& problems) : tree_(std::move(tree)), problems_(problems) {}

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
  std::vector<SceneProblem>& problems_;
  std::vector<fs::path> stack_;
  std::map<fs::path, std::string> included_;
  std::vector<SceneFilePart> parts_;
};

}  // namespace

std::vector<SceneFilePart> readSceneFiles(const TopSceneFile& top, std::vector<SceneProblem>& problems) {
  IncludeReader reader(top.tree, problems);
  if (top.text) {
    reader.read(top.file, top.path, *top.text);
    return reader.take();
  }
  const std::optional<std::string> text = readWholeFile(top.path);
  if (!text) {
    problems.push_back({top.file, 0, "cannot read the scene file"});
    return {};
  }
  reader.read(top.file, top.path, *text);
  return reader.take();
}

}  // namespace engine::scenefile

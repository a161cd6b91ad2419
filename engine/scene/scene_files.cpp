/*
 * Turns a top scene file and the files it includes into one flat list of parts. Reading is
 * recursive: read parses a text and picks out its sections, readIncludes walks the include list,
 * and readInclude vets an entry, loads its bytes and calls read again. One reader serves the whole
 * scene, so its files draw on a single budget and share the stack of open files and the record of
 * past includes. A bad include is reported and the entries after it are still tried, so parts can
 * come back alongside problems.
 */
#include "engine/scene/scene_files.h"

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

// The top file counts too, as it is the first on the stack: a chain of 64 files is read, and an
// include inside the 64th is refused. This bounds the recursion of read.
constexpr std::size_t kMaxIncludeDepth = 64;

// The file's bytes; nullopt when it cannot be read, or tooLarge set (and nothing
// read) when it holds more than maxBytes.
std::optional<std::string> readWholeFile(const fs::path& path, std::uintmax_t maxBytes, bool& tooLarge) {
  tooLarge = false;
  if (!isRegularFile(path)) return std::nullopt;
  std::error_code ec;
  const std::uintmax_t bytes = fs::file_size(path, ec);
  // When the size cannot be had, this check is passed over and the text below starts empty, so the
  // whole content comes from the second read.
  if (!ec && bytes > maxBytes) {
    tooLarge = true;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // In one read at the size the file has; what a file that grows meanwhile adds is read after it.
  std::string text(ec ? 0 : static_cast<std::size_t>(bytes), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  // The stream is still good only if every byte asked for arrived. A file that shrank leaves it
  // failed at its end, with the text already cut to what came.
  if (in) {
    std::ostringstream rest;
    rest << in.rdbuf();
    text += rest.str();
  }
  // Hitting the end early sets only the eof and fail bits, so testing bad() keeps a short read
  // from counting as an error.
  if (in.bad()) return std::nullopt;
  return text;
}

// A path's form for comparison: links and dot segments are resolved, so two spellings of one file
// match. If that fails, the path is only tidied as text, which still removes dot segments.
fs::path identity(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : out;
}

// The limit named here is the reader's, with its slack: a scene limit of 200000 is reported as
// 400000 units.
std::string problemText(const YamlError& error, long limit) {
  switch (error.kind) {
    case YamlError::Kind::TooLarge:
      return "the scene is too large: its files hold more than " + std::to_string(limit) +
             " units of YAML nodes and text";
    case YamlError::Kind::SecondDocument: return "a scene file holds one YAML document; another begins here";
    default: return error.message;
  }
}

// The one document of a file, its nodes and text paid from budget; nullopt after a problem.
std::optional<YamlDocument> parseDocument(const std::string& text, long& budget, long limit, const FileReport& report) {
  YamlError error;
  std::optional<YamlDocument> document = readYaml(text, budget, error);
  if (!document) report.at(error.line, problemText(error, limit));
  return document;
}

class IncludeReader {
 public:
  // The budget starts from limit_, which works because limit_ is declared before it; members are
  // initialised in that order, not in the order written here.
  IncludeReader(fs::path tree, long sizeLimit, ProblemList& problems)
      : tree_(std::move(tree)), limit_(sizeLimit * kReadingSlack), budget_(limit_), problems_(problems) {}

  // Files larger than this are refused unread: no scene that fits the limit comes near it.
  std::uintmax_t maxFileBytes() const { return static_cast<std::uintmax_t>(limit_) * kBytesPerReadUnit; }
  std::string tooLargeFile(std::string_view what) const {
    return std::string(what) + " is too large: more than " + std::to_string(maxFileBytes()) + " bytes";
  }

  void read(const std::string& file, const fs::path& path, const std::string& text) {
    const FileReport report(problems_, file);
    std::optional<YamlDocument> document = parseDocument(text, budget_, limit_, report);
    // A failed parse has already been reported. An empty file is no problem: it just adds no part.
    if (!document || document->root().isNull()) return;
    const YamlNode& root = document->root();
    if (!root.isMap()) {
      report.at(root, "a scene file is a map of include, materials, templates, render and objects");
      return;
    }
    MapReader top(root, report.sink());
    const YamlNode* include = top.take("include");
    // The document moves into the part while root, include and the map reader still point at its
    // nodes, so moving a YamlDocument must leave its nodes where they are. The same holds when the
    // part moves into parts_.
    SceneFilePart part{file, std::move(*document)};
    const std::pair<const char*, const YamlNode**> sections[] = {{"materials", &part.materials},
                                                                 {"templates", &part.templates},
                                                                 {"render", &part.render},
                                                                 {"objects", &part.objects}};
    for (const auto& [key, target] : sections)
      if (const YamlNode* value = top.take(key)) *target = value;
    top.reportUnknown("at the top of a scene file");

    // The file stays on the stack just while its includes are read, which is what lets readInclude
    // see a cycle.
    stack_.push_back(identity(path));
    if (include) readIncludes(*include, path, report);
    stack_.pop_back();
    parts_.push_back(std::move(part));
  }

  std::vector<SceneFilePart> take() { return std::move(parts_); }

 private:
  void readIncludes(const YamlNode& list, const fs::path& from, const FileReport& report) {
    if (!readable(list, YamlKind::Sequence, report, "include is a list of scene files")) return;
    for (const YamlNode& entry : list.items()) readInclude(entry, from, report);
  }

  void readInclude(const YamlNode& entry, const fs::path& from, const FileReport& report) {
    if (!entry.isScalar()) {
      report.at(entry, "an include is a file name, not " + describeNode(entry));
      return;
    }
    const std::string name = inQuotes(entry.scalar());
    std::string why;
    const std::optional<fs::path> path = resolveInside(tree_, from.parent_path(), entry.scalar(), why);
    if (!path) {
      report.at(entry, "include " + name + ": " + why);
      return;
    }
    const fs::path id = identity(*path);
    // Looked up before the record of past includes, for two reasons: the top file is never in that
    // record, and any other open file would be called a duplicate instead of a cycle.
    if (std::find(stack_.begin(), stack_.end(), id) != stack_.end()) {
      report.at(entry, "include " + name + " includes itself in a cycle");
      return;
    }
    // The record covers the whole scene, so a file reached by two different routes is reported the
    // second time, even without a cycle.
    if (const auto seen = included_.find(id); seen != included_.end()) {
      report.at(entry, "include " + name + " is already included at " + seen->second);
      return;
    }
    if (stack_.size() >= kMaxIncludeDepth) {
      report.at(entry, "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + " files");
      return;
    }
    bool tooLarge = false;
    const std::optional<std::string> text = readWholeFile(*path, maxFileBytes(), tooLarge);
    if (tooLarge) {
      report.at(entry, tooLargeFile("include " + name));
      return;
    }
    if (!text) {
      report.at(entry, "include " + name + ": cannot read " + path->string());
      return;
    }
    // Entered once the text is in hand but before read goes deeper, so nested files see it. A file
    // that could not be read is not entered, and a later include of it reports that failure again.
    included_.emplace(id, report.file() + ":" + std::to_string(lineOf(entry)));
    read(path->string(), *path, *text);
  }

  // Reading counts every node, where the builder counts a list value once:
  // it may run ahead of the builder by this factor before it refuses.
  static constexpr long kReadingSlack = 2;
  static constexpr std::uintmax_t kBytesPerReadUnit = 32;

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

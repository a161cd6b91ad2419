/*
 * Loads or checks a scene by its name, its path or its text. Each entry point only works out a
 * TopFile, meaning what to read, where includes may reach and what the scene is called; build then
 * does the same work for all of them. It reads the files, builds the objects, runs the added rules
 * and attaches the roots only if no problem turned up. Otherwise the problems are appended to the
 * caller's list and the result is null.
 */
#include "engine/scene/scene_library.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/scene/asset_folder.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/scene_paths.h"

namespace engine {

namespace fs = std::filesystem;
using scenefile::TopSceneFile;

struct SceneLibrary::TopFile {
  TopSceneFile file;
  std::string sceneName;
};

namespace {

// An empty folder means the current one. This also covers the parent of a bare file name such as
// "a.yaml", which is empty.
fs::path folderOrHere(const std::string& dir) { return dir.empty() ? fs::path(".") : fs::path(dir); }

// A rule that throws costs only itself: what it had found so far is kept, the exception becomes
// one more problem, and the remaining rules still run.
void runRules(const std::vector<SceneRule>& rules, const Scene& scene, const std::string& file,
              scenefile::ProblemList& problems) {
  for (const SceneRule& rule : rules) {
    std::vector<SceneProblem> found;
    try {
      rule(scene, found);
    } catch (const std::exception& e) {
      found.push_back({file, 0, std::string("a scene rule failed: ") + e.what()});
    }
    for (SceneProblem& p : found) problems.add(std::move(p));
  }
}

}  // namespace

SceneLibrary::SceneLibrary(SceneLibraryOptions options) : options_(std::move(options)) {}

std::unique_ptr<Scene> SceneLibrary::load(std::string_view name, Engine& engine, std::vector<SceneProblem>& problems) {
  // Checked before the name becomes part of a path; there is no file to name yet, so the problem's
  // file is left empty.
  if (!scenefile::isPlainSceneName(name)) {
    problems.push_back({"", 0, "\"" + std::string(name) + "\" is not a scene name"});
    return nullptr;
  }
  const fs::path scenes = folderOrHere(options_.scenesDir);
  const fs::path path = scenes / (std::string(name) + ".yaml");
  // Held to the rule of includes, pictures and sounds: no link out of the folder.
  if (!scenefile::liesInside(scenes, path)) {
    problems.push_back({path.string(), 0, "the scene file is a link that leads out of " + scenes.string()});
    return nullptr;
  }
  const TopFile top{{path.string(), path, std::nullopt, scenes}, std::string(name)};
  return build(top, engine, problems, true);
}

// With scenes as the scenes folder, "scenes/a/b.yaml" may include from all of scenes, while
// "tmp/b.yaml" is held to tmp. Both scenes are named "b".
SceneLibrary::TopFile SceneLibrary::topFile(const std::string& path) const {
  // A file outside the scenes folder may include from its own folder.
  const fs::path file(path);
  const fs::path scenes = folderOrHere(options_.scenesDir);
  const fs::path tree = scenefile::liesInside(scenes, file) ? scenes : folderOrHere(file.parent_path().string());
  return TopFile{{path, file, std::nullopt, tree}, file.stem().string()};
}

std::unique_ptr<Scene> SceneLibrary::loadFile(const std::string& path, Engine& engine,
                                              std::vector<SceneProblem>& problems) const {
  return build(topFile(path), engine, problems, true);
}

// The path made from fileName is never opened: it gives includes their starting folder and lets an
// include of that same path be caught as a cycle.
std::unique_ptr<Scene> SceneLibrary::loadText(std::string_view yaml, const std::string& fileName, Engine& engine,
                                              std::vector<SceneProblem>& problems) const {
  const fs::path scenes = folderOrHere(options_.scenesDir);
  const TopSceneFile file{fileName, scenes / fileName, std::string(yaml), scenes};
  return build(TopFile{file, fs::path(fileName).stem().string()}, engine, problems, true);
}

// Runs the full build, rules included, but leaves the roots unattached; the finished scene is
// destroyed as soon as it has been compared with null.
bool SceneLibrary::checkFile(const std::string& path, Engine& engine, std::vector<SceneProblem>& problems) const {
  return build(topFile(path), engine, problems, false) != nullptr;
}

std::unique_ptr<Scene> SceneLibrary::build(const TopFile& top, Engine& engine, std::vector<SceneProblem>& problems,
                                           bool attach) const {
  // Problems gather in a list of their own, so success depends on this scene alone and not on what
  // the caller's list already held.
  scenefile::ProblemList found;
  try {
    // Must outlive the builder, which keeps pointers to the nodes inside these parts.
    const std::vector<scenefile::SceneFilePart> parts = scenefile::readSceneFiles(top.file, options_.sizeLimit, found);
    auto scene = std::make_unique<Scene>(engine, top.sceneName);
    scenefile::AssetFolder assets(options_.assetsDir);
    scenefile::SceneBuilder builder(*scene, assets, found, options_.sizeLimit);
    builder.build(parts);
    // Rules run even when reading or building found problems, so a rule can be given a scene that
    // is incomplete.
    runRules(rules_, *scene, top.file.file, found);
    if (found.empty()) {
      if (attach) builder.attach();
      return scene;
    }
  } catch (const std::exception& e) {
    found.add({top.file.file, 0, std::string("the scene could not be read: ") + e.what()});
  }
  for (SceneProblem& p : found.take(top.file.file)) problems.push_back(std::move(p));
  return nullptr;
}

// The returned bool is not needed, since a failed check leaves its problems in the list; the files
// after it are still checked.
std::vector<SceneProblem> checkSceneFiles(const std::vector<std::string>& paths, const SceneLibrary& library,
                                          Engine& engine) {
  std::vector<SceneProblem> problems;
  for (const std::string& path : paths) library.checkFile(path, engine, problems);
  return problems;
}

SceneRule uniqueNamesRule(std::vector<std::string> tags) {
  return [tags = std::move(tags)](const Scene& scene, std::vector<SceneProblem>& problems) {
    for (const std::string& tag : tags) {
      // Fresh for each tag, so objects under different tags may share a name. The first holder of
      // a name stays in the map: three objects named "coin" give two problems, both pointing at
      // the first.
      std::map<std::string, const Object*, std::less<>> first;
      for (const Object* object : scene.findAllWithTag(tag)) {
        const SourceLocation& at = object->source();
        const auto [seen, added] = first.emplace(object->name(), object);
        if (added) continue;
        const SourceLocation& other = seen->second->source();
        problems.push_back({at.file, at.line,
                            "another " + tag + " object is named \"" + object->name() + "\" at " + other.file + ":" +
                                std::to_string(other.line)});
      }
    }
  };
}

}  // namespace engine

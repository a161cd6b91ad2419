#pragma once
// Reading the files of one scene: the top file and, depth first and in
// order, the files it includes. Each file adds its part after the parts of
// the files it includes.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/yaml_reading.h"
#include "engine/scene/yaml_tree.h"

namespace engine::scenefile {

// The sections of one scene file; a section the file leaves out is null.
struct SceneFilePart {
  std::string file;       // as problems name it
  YamlDocument document;  // holds the sections' nodes
  const YamlNode* materials = &YamlNode::none();
  const YamlNode* templates = &YamlNode::none();
  const YamlNode* render = &YamlNode::none();
  const YamlNode* objects = &YamlNode::none();
};

struct TopSceneFile {
  std::string file;                 // as problems name it
  std::filesystem::path path;       // includes resolve against its folder
  std::optional<std::string> text;  // the contents, when not read from path
  std::filesystem::path tree;       // includes must stay inside this folder
};

// Files far larger than sizeLimit (units, as the scene library counts them) are
// refused unread, and the reading of the rest stops once their nodes and text
// run far over it.
std::vector<SceneFilePart> readSceneFiles(const TopSceneFile& top, long sizeLimit, ProblemList& problems);

}  // namespace engine::scenefile

#pragma once
// Reading the files of one scene: the top file and, depth first and in
// order, the files it includes. Each file adds its part after the parts of
// the files it includes.

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/yaml_reading.h"

namespace engine::scenefile {

// The sections of one scene file; a section the file leaves out is null.
struct SceneFilePart {
  std::string file;  // as problems name it
  YAML::Node materials;
  YAML::Node templates;
  YAML::Node render;
  YAML::Node objects;
};

struct TopSceneFile {
  std::string file;                 // as problems name it
  std::filesystem::path path;       // includes resolve against its folder
  std::optional<std::string> text;  // the contents, when not read from path
  std::filesystem::path tree;       // includes must stay inside this folder
};

// Files far larger than sizeLimit (units, as the scene library counts them) are
// refused before they are parsed into nodes.
std::vector<SceneFilePart> readSceneFiles(const TopSceneFile& top, long sizeLimit, ProblemList& problems);

}  // namespace engine::scenefile

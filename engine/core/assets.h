#pragma once
// Pictures and sound clips as the scene data names them. The backends decode
// and cache the files; the model only carries names and resolved paths.

#include <memory>
#include <string>

namespace engine {

struct Picture {
  std::string name;  // as written in the scene data, e.g. "items/key.svg"
  std::string path;  // resolved file path
};

struct SoundClip {
  std::string name;  // e.g. "se01"
  std::string path;
};

using PictureRef = std::shared_ptr<const Picture>;
using SoundRef = std::shared_ptr<const SoundClip>;

class Material;
using MaterialRef = std::shared_ptr<Material>;

}  // namespace engine

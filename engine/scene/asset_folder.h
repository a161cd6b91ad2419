#pragma once
// The pictures and sounds that scene data names, found in the assets folder:
// a picture by its path below the folder ("items/key.svg"), a sound by its
// name in the sounds folder ("se01" for sounds/se01.wav or sounds/se01.ogg).
// Each name is looked up once and shared by every field that names it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/assets.h"

namespace engine::scenefile {

class AssetFolder {
 public:
  explicit AssetFolder(std::string dir) : dir_(std::move(dir)) {}

  // The asset, or nullptr with why set.
  PictureRef picture(std::string_view name, std::string& why);
  SoundRef sound(std::string_view name, std::string& why);

 private:
  std::filesystem::path dir_;
  std::map<std::string, PictureRef, std::less<>> pictures_;
  std::map<std::string, SoundRef, std::less<>> sounds_;
};

}  // namespace engine::scenefile

/*
 * Turns a name from scene data into a shared picture or sound record. Each lookup asks the cache
 * first, then resolves the name inside the folder and checks that a regular file is there. Failed
 * names are not cached, so a file added later is found by the next lookup.
 */
#include "engine/scene/asset_folder.h"

#include "engine/scene/scene_paths.h"

namespace engine::scenefile {

namespace {

// Tried in this order: with both se01.wav and se01.ogg present, the .wav is taken.
constexpr const char* kSoundExtensions[] = {".wav", ".ogg"};

}  // namespace

PictureRef AssetFolder::picture(std::string_view name, std::string& why) {
  if (const auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  if (dir_.empty()) {
    why = "no assets folder is set";
    return nullptr;
  }
  const auto path = resolveInside(dir_, dir_, name, why);
  if (!path) return nullptr;
  if (!isRegularFile(*path)) {
    why = "no such file in " + dir_.string();
    return nullptr;
  }
  auto picture = std::make_shared<const Picture>(Picture{std::string(name), path->string()});
  pictures_.emplace(std::string(name), picture);
  return picture;
}

SoundRef AssetFolder::sound(std::string_view name, std::string& why) {
  if (const auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  if (dir_.empty()) {
    why = "no assets folder is set";
    return nullptr;
  }
  const std::filesystem::path folder = dir_ / "sounds";
  for (const char* extension : kSoundExtensions) {
    // A path that does not resolve ends the search, while a missing file moves on to the next
    // extension.
    const auto path = resolveInside(folder, folder, std::string(name) + extension, why);
    if (!path) return nullptr;
    if (!isRegularFile(*path)) continue;
    auto sound = std::make_shared<const SoundClip>(SoundClip{std::string(name), path->string()});
    sounds_.emplace(std::string(name), sound);
    return sound;
  }
  why = "no .wav or .ogg file of that name in " + folder.string();
  return nullptr;
}

}  // namespace engine::scenefile

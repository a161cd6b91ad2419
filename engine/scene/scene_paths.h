#pragma once
// File names that scene data writes (includes, pictures, sounds) stay inside
// the folder they are meant for: no absolute paths, no "..", and no link that
// leads out of the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::scenefile {

// base/relative when relative is a plain relative path whose file lies inside
// root (base is root itself or a folder below it); otherwise empty, with why set.
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& root, const std::filesystem::path& base,
                                                   std::string_view relative, std::string& why);

// Whether path, once links are followed, lies inside root.
bool liesInside(const std::filesystem::path& root, const std::filesystem::path& path);

bool isRegularFile(const std::filesystem::path& path);

// A scene name is a plain file name: no folders, no leading dot.
bool isPlainSceneName(std::string_view name);

}  // namespace engine::scenefile

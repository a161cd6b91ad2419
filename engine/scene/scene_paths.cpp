/*
 * Decides which file names written in scene data may be used. resolveInside refuses bad spellings
 * from the text alone, then joins and normalises the path and has liesInside compare it with the
 * root. isPlainSceneName is a separate check of the text that touches no file.
 */
#include "engine/scene/scene_paths.h"

#include <algorithm>

#include "engine/core/file_system.h"

namespace engine::scenefile {

namespace fs = std::filesystem;

namespace {

fs::path canonicalOrSelf(const fs::path& path) { return files().resolved(path); }

}  // namespace

bool liesInside(const fs::path& root, const fs::path& path) {
  const fs::path r = canonicalOrSelf(root);
  const fs::path p = canonicalOrSelf(path);
  // A root written with a trailing slash ends in an empty part, which would not match the next
  // part of p, so the comparison stops before it.
  const auto rootEnd = std::find_if(r.begin(), r.end(), [](const fs::path& part) { return part.empty(); });
  auto pi = p.begin();
  for (auto ri = r.begin(); ri != rootEnd; ++ri, ++pi) {
    // Whole parts are compared, so /data/scenes2 is not inside /data/scenes, while the root itself
    // counts as inside.
    if (pi == p.end() || *pi != *ri) return false;
  }
  return true;
}

std::optional<fs::path> resolveInside(const fs::path& root, const fs::path& base, std::string_view relative,
                                      std::string& why) {
  if (relative.empty()) {
    why = "an empty file name";
    return std::nullopt;
  }
  if (relative.find('\0') != std::string_view::npos) {
    why = "a file name with a zero byte";
    return std::nullopt;
  }
  const fs::path rel{std::string(relative)};
  // On Windows neither C:x nor \x is absolute, yet joining them could discard part of base, hence
  // the two root checks.
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
    why = "an absolute path";
    return std::nullopt;
  }
  for (const fs::path& part : rel) {
    if (part == "..") {
      why = "a path with \"..\"";
      return std::nullopt;
    }
  }
  fs::path full = (base / rel).lexically_normal();
  if (!liesInside(root, full)) {
    why = "a path that leads out of " + root.string();
    return std::nullopt;
  }
  return full;
}

bool isRegularFile(const fs::path& path) { return files().isFile(path); }

bool isPlainSceneName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace engine::scenefile

#pragma once
// Textures made from picture files, kept while the window lives. A file that
// cannot be read is tried once and then drawn without its picture.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "engine/desktop/gl_resources.h"

namespace engine::desktop {

class TextureCache {
 public:
  explicit TextureCache(Log& log) : log_(&log) {}
  // Where unreadable pictures are reported from now on.
  void setLog(Log& log) { log_ = &log; }
  // The picture rasterised at about width x height pixels (rounded up to
  // steps, so a resize does not rasterise it again every frame).
  const GlTexture* picture(const std::string& path, int width, int height, bool repeat = false);
  // The picture file's own size, read once.
  std::optional<Vec2> naturalSize(const std::string& path);
  void clear() {
    textures_.clear();
    sizes_.clear();
  }

 private:
  Log* log_;
  std::map<std::tuple<std::string, int, int, bool>, std::unique_ptr<GlTexture>> textures_;
  std::map<std::string, std::optional<Vec2>> sizes_;
};

}  // namespace engine::desktop

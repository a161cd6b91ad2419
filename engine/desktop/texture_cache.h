#pragma once
// Textures made from picture files. A size not drawn for a few seconds is
// dropped, so a picture that grows or shrinks (a spinning effect, a window
// being resized) does not keep a texture for every size it passed through.
// A file that cannot be read is tried once and then drawn without its picture.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "engine/desktop/gl_resources.h"
#include "engine/desktop/raster.h"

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
  // Once per drawn frame: drops the sizes not asked for lately.
  void endFrame();
  std::size_t textureCount() const { return textures_.size(); }

 private:
  struct Kept {
    std::unique_ptr<GlTexture> texture;  // null: the file could not be read
    unsigned long long lastFrame = 0;
  };
  Log* log_;
  unsigned long long frame_ = 0;
  std::map<std::tuple<std::string, int, int, bool>, Kept> textures_;
  std::map<std::string, std::optional<Vec2>> sizes_;
};

// Rasterised texts, kept while they are drawn: a text not asked for between
// beginFrame and endFrame is dropped at its end.
class TextTextures {
 public:
  void beginFrame() { ++frame_; }
  void endFrame();
  // The text laid out in a box of width x height pixels.
  const GlTexture& boxed(const TextStyle& style, int width, int height, float scale);
  // The text at its own size, unwrapped (only line breaks break it).
  const GlTexture& unwrapped(const TextStyle& style, float scale);

 private:
  struct Cached {
    std::unique_ptr<GlTexture> texture;
    unsigned long long lastFrame = 0;
  };
  const GlTexture& kept(const std::string& key, const std::function<Raster()>& rasterize);

  unsigned long long frame_ = 0;
  std::map<std::string, Cached> texts_;
};

}  // namespace engine::desktop

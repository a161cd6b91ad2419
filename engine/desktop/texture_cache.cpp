#include "engine/desktop/texture_cache.h"

#include <algorithm>

#include "engine/desktop/raster.h"

namespace engine::desktop {

namespace {

constexpr int kStep = 32;
constexpr int kMaxSide = 4096;

int roundUp(int pixels) { return std::clamp((pixels + kStep - 1) / kStep * kStep, kStep, kMaxSide); }

}  // namespace

const GlTexture* TextureCache::picture(const std::string& path, int width, int height, bool repeat) {
  const auto key = std::make_tuple(path, roundUp(width), roundUp(height), repeat);
  const auto found = textures_.find(key);
  if (found != textures_.end()) return found->second.get();
  const std::optional<Raster> raster = rasterizePicture(path, std::get<1>(key), std::get<2>(key));
  if (!raster) log_->warning("cannot read the picture " + path);
  auto texture = raster ? std::make_unique<GlTexture>(raster->width, raster->height, raster->rgba.data(), repeat)
                        : nullptr;
  const GlTexture* result = texture.get();
  textures_.emplace(key, std::move(texture));
  return result;
}

std::optional<Vec2> TextureCache::naturalSize(const std::string& path) {
  const auto found = sizes_.find(path);
  if (found != sizes_.end()) return found->second;
  return sizes_.emplace(path, pictureSize(path)).first->second;
}

}  // namespace engine::desktop

/*
 * Holds textures for pictures and texts, so that one is rasterised only when its key is not held
 * yet. Both caches stamp an entry with the current frame number when it is handed out, and
 * endFrame sweeps by that stamp: pictures linger for kKeptFrames, texts go after one frame without
 * use. The caches own the textures, so a returned pointer or reference lasts only until its entry
 * is dropped.
 */
#include "engine/desktop/texture_cache.h"

#include <algorithm>

#include "engine/desktop/raster.h"

namespace engine::desktop {

namespace {

constexpr int kStep = 32;
constexpr int kMaxSide = 4096;
// About five seconds at 60 frames per second: a panel closed and opened again
// soon after finds its pictures still there.
constexpr unsigned long long kKeptFrames = 300;

// Everything that changes how a text looks, as one cache key.
std::string textKey(const TextStyle& s, int width, int height, float scale) {
  std::string key = s.text;
  // Ends the text, so that digits at its end cannot run into the numbers that follow.
  key += '\0';
  for (const float f : {s.color.r, s.color.g, s.color.b, s.color.a, s.lineSpacing, scale})
    key += std::to_string(f) + ",";
  for (const int i : {s.fontSize, static_cast<int>(s.alignment), int(s.richText), int(s.bestFit), s.bestFitMinSize,
                      s.bestFitMaxSize, width, height})
    key += std::to_string(i) + ",";
  return key;
}

// The next multiple of kStep: 33 to 64 all give 64. The clamp lifts 0 to 32 and holds large
// requests at 4096.
int roundUp(int pixels) { return std::clamp((pixels + kStep - 1) / kStep * kStep, kStep, kMaxSide); }

}  // namespace

const GlTexture* TextureCache::picture(const std::string& path, int width, int height, bool repeat) {
  const auto key = std::make_tuple(path, roundUp(width), roundUp(height), repeat);
  const auto found = textures_.find(key);
  if (found != textures_.end()) {
    found->second.lastFrame = frame_;
    return found->second.texture.get();
  }
  const std::optional<Raster> raster = rasterizePicture(path, std::get<1>(key), std::get<2>(key));
  if (!raster) log_->warning("cannot read the picture " + path);
  auto texture =
      raster ? std::make_unique<GlTexture>(raster->width, raster->height, raster->rgba.data(), repeat) : nullptr;
  // Taken before the move below, which leaves texture empty.
  const GlTexture* result = texture.get();
  textures_.emplace(key, Kept{std::move(texture), frame_});
  return result;
}

void TextureCache::endFrame() {
  ++frame_;
  // Unreadable files stay, so each is reported once.
  std::erase_if(textures_, [this](const auto& entry) {
    // A picture last asked for in frame 10 goes when the counter reaches 311.
    return entry.second.texture && frame_ - entry.second.lastFrame > kKeptFrames;
  });
}

std::optional<Vec2> TextureCache::naturalSize(const std::string& path) {
  const auto found = sizes_.find(path);
  if (found != sizes_.end()) return found->second;
  // An empty result is stored as well, so the file is not tried again until clear().
  return sizes_.emplace(path, pictureSize(path)).first->second;
}

void TextTextures::endFrame() {
  // beginFrame, not this sweep, advances the counter, so texts drawn since then still carry its
  // current value.
  std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastFrame != frame_; });
}

const GlTexture& TextTextures::kept(const std::string& key, const std::function<Raster()>& rasterize) {
  Cached& cached = texts_[key];
  if (!cached.texture) {
    const Raster raster = rasterize();
    cached.texture = std::make_unique<GlTexture>(raster.width, raster.height, raster.rgba.data());
  }
  cached.lastFrame = frame_;
  return *cached.texture;
}

const GlTexture& TextTextures::boxed(const TextStyle& style, int width, int height, float scale) {
  return kept(textKey(style, width, height, scale), [&] { return rasterizeText(style, width, height, scale); });
}

// A width and height of 0 marks the unwrapped form in the key.
const GlTexture& TextTextures::unwrapped(const TextStyle& style, float scale) {
  return kept(textKey(style, 0, 0, scale), [&] { return rasterizeUnwrappedText(style, scale); });
}

}  // namespace engine::desktop

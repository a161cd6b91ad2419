#include "engine/desktop/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::desktop {

namespace {

constexpr int kMusicChannels = 8;  // reserved: one-shots never take them
constexpr int kChannels = 32;

int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    startupWarning_ = std::string("no sound device, playing silently: ") + SDL_GetError();
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannels);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::setLog(Log& log) {
  log_ = &log;
  if (!startupWarning_.empty()) warn(startupWarning_);
  startupWarning_.clear();
}

void SdlAudio::warn(const std::string& text) {
  if (log_) log_->warning(text);
}

Mix_Chunk* SdlAudio::chunk(const SoundClip& clip) {
  const auto found = chunks_.find(clip.path);
  if (found != chunks_.end()) return found->second.get();
  Mix_Chunk* loaded = Mix_LoadWAV(clip.path.c_str());
  if (!loaded) warn("cannot read the sound " + clip.path + ": " + Mix_GetError());
  return chunks_.emplace(clip.path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(loaded)).first->second.get();
}

void SdlAudio::playOneShot(const SoundClip& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  const int channel = Mix_PlayChannel(-1, c, 0);
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

int SdlAudio::freeMusicChannel() const {
  for (int channel = 0; channel < kMusicChannels; ++channel) {
    const bool taken =
        std::any_of(music_.begin(), music_.end(), [channel](const auto& m) { return m.second == channel; });
    if (!taken) return channel;
  }
  return -1;
}

void SdlAudio::startMusic(const void* key, const SoundClip& clip, float volume, bool loop) {
  stopMusic(key);
  if (!open_) return;
  Mix_Chunk* c = chunk(clip);
  const int channel = freeMusicChannel();
  if (!c || channel < 0) return;
  Mix_Volume(channel, mixVolume(volume));
  if (Mix_PlayChannel(channel, c, loop ? -1 : 0) >= 0) music_[key] = channel;
}

void SdlAudio::stopMusic(const void* key) {
  const auto found = music_.find(key);
  if (found == music_.end()) return;
  Mix_HaltChannel(found->second);
  music_.erase(found);
}

bool SdlAudio::musicPlaying(const void* key) const {
  const auto found = music_.find(key);
  return found != music_.end() && Mix_Playing(found->second) != 0;
}

void MirroredAudio::playOneShot(const SoundClip& clip, float volume) {
  recorder_->playOneShot(clip, volume);
  speakers_->playOneShot(clip, volume);
}

void MirroredAudio::startMusic(const void* key, const SoundClip& clip, float volume, bool loop) {
  recorder_->startMusic(key, clip, volume, loop);
  speakers_->startMusic(key, clip, volume, loop);
}

void MirroredAudio::stopMusic(const void* key) {
  recorder_->stopMusic(key);
  speakers_->stopMusic(key);
}

}  // namespace engine::desktop

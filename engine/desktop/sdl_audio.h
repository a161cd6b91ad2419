#pragma once
// Sound through SDL2_mixer: one-shots on free channels, overlapping; each
// music object on a channel of its own, so several may play at once. Without
// a sound device the game plays on silently.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"

namespace engine::desktop {

class SdlAudio : public AudioOutput {
 public:
  SdlAudio();
  // Where warnings go (the engine's log, which exists only after its services).
  void setLog(Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void playOneShot(const SoundClip& clip, float volume) override;
  void startMusic(const void* key, const SoundClip& clip, float volume, bool loop) override;
  void stopMusic(const void* key) override;
  bool musicPlaying(const void* key) const override;
  void setPaused(bool paused) override;

  bool hasDevice() const { return open_; }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  Mix_Chunk* chunk(const SoundClip& clip);
  int freeMusicChannel() const;

  void warn(const std::string& text);

  Log* log_ = nullptr;
  std::string startupWarning_;
  bool open_ = false;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::map<const void*, int> music_;  // key to its channel
};

// Sound recorded and played at once, for a script in the window: the recorder
// answers what plays, so the script's checks are those of zephtara-run; the
// speakers only sound it, and fall silent with this.
class MirroredAudio : public AudioOutput {
 public:
  MirroredAudio(std::unique_ptr<AudioOutput> recorder, std::unique_ptr<SdlAudio> speakers)
      : recorder_(std::move(recorder)), speakers_(std::move(speakers)) {}

  void playOneShot(const SoundClip& clip, float volume) override;
  void startMusic(const void* key, const SoundClip& clip, float volume, bool loop) override;
  void stopMusic(const void* key) override;
  bool musicPlaying(const void* key) const override { return recorder_->musicPlaying(key); }
  void setPaused(bool paused) override;

 private:
  std::unique_ptr<AudioOutput> recorder_;
  std::unique_ptr<SdlAudio> speakers_;
};

}  // namespace engine::desktop

#pragma once
// Sound through SDL2_mixer. Short clips (the cues) are decoded once and kept,
// and play on free channels, overlapping. Long clips (music, and one-shots
// longer than a few seconds) are streamed from their files on SDL_mixer's one
// music stream, so starting one costs the frame no decoding and holds no
// decoded sound. Without a sound device the game plays on silently.
//
// The one stream plays the long clip that started last. Music that is on but
// covered by newer music keeps its own clock: when the music over it stops,
// it is heard again where it would be had it played on. A long one-shot is
// never kept under newer music; music under it is heard again once it is
// over, which the backend notices at its next call (nothing mixer-side may
// call back into the mixer).

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
  void pause() override;
  void resume() override;

  bool hasDevice() const { return open_; }

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };
  struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
  };
  // A clip opened for streaming (kept, with its length, once opened).
  struct Stream {
    std::unique_ptr<Mix_Music, MusicDeleter> music;
    double seconds = 0.0;  // 0 when the file does not say
    std::string error;     // why it could not be opened
    bool warned = false;
  };
  // A long clip that is on: a music object's (key) or a long one-shot (no key).
  struct Piece {
    std::uint64_t id = 0;
    const void* key = nullptr;
    const std::string* path = nullptr;
    Mix_Music* music = nullptr;
    double seconds = 0.0;
    float volume = 1.0f;
    bool loop = false;
    std::uint64_t startedAt = 0;  // on the mixed-sound clock
    bool sounded = false;         // has been on the stream
  };

  using Streams = std::map<std::string, Stream>;  // by path

  Mix_Chunk* chunk(const SoundClip& clip);
  Streams::value_type& stream(const SoundClip& clip);
  void startPiece(const void* key, const Streams::value_type& stream, float volume, bool loop);
  void forget(const void* key);
  void settle();
  void hear(Piece& piece);
  bool over(const Piece& piece) const;
  double secondsOn(const Piece& piece) const;
  static void countMixed(int channel, void* stream, int bytes, void* self);

  void warn(const std::string& text);

  Log* log_ = nullptr;
  std::string startupWarning_;
  bool open_ = false;
  int rate_ = 0;
  int frameBytes_ = 0;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  Streams streams_;
  std::vector<Piece> pieces_;  // in the order they started; the last one is heard
  std::uint64_t heard_ = 0;    // id of the piece on the stream, 0 for none
  std::uint64_t nextId_ = 1;
  bool paused_ = false;
  // Frames mixed while not paused: the clock of every piece, which runs with
  // what is heard and stands still while the sound is paused.
  std::atomic<std::uint64_t> mixed_{0};
  std::atomic<bool> clockRuns_{true};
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
  void pause() override;
  void resume() override;

 private:
  std::unique_ptr<AudioOutput> recorder_;
  std::unique_ptr<SdlAudio> speakers_;
};

}  // namespace engine::desktop

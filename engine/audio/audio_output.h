#pragma once
// Where sound goes: a backend plays it (desktop) or records it (headless).

#include <string>

#include "engine/core/assets.h"

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // A one-shot; several may overlap. volume is the source volume times the scale.
  virtual void playOneShot(const SoundClip& clip, float volume) = 0;
  // Music keyed by its source; starting a key that plays restarts it from the beginning.
  virtual void startMusic(const void* key, const SoundClip& clip, float volume, bool loop) = 0;
  virtual void stopMusic(const void* key) = 0;
  // Whether the music of key still plays (a clip that does not loop ends by itself).
  virtual bool musicPlaying(const void* key) const = 0;
  // Silences music and cues, each held where it stands, until resume; music
  // started meanwhile waits too, cues asked for meanwhile are dropped. Only a
  // backend that makes sound has anything to pause.
  virtual void pause() {}
  virtual void resume() {}
};

}  // namespace engine

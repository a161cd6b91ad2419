#pragma once
// A sound source on a scene object: one-shots that overlap, and one clip of
// its own that it plays and stops. A music object (playWhileActive) starts its
// clip from the beginning whenever its object becomes active in the hierarchy
// and stops it when the object goes inactive, is destroyed or its scene ends.

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class AudioSource : public Component {
 public:
  SoundRef clip;
  float volume = 1.0f;
  bool loop = false;
  bool playWhileActive = false;

  // Plays clip once at volume x volumeScale, over whatever this source plays.
  void PlayOneShot(const SoundClip& oneShot, float volumeScale);
  void PlayOneShot(const SoundRef& oneShot, float volumeScale);
  // Starts this source's own clip from the beginning.
  void Play();
  void Stop();
  bool isPlaying() const;

  void onActivated() override;
  void onDeactivated() override;

  static void describe(ClassBuilder<AudioSource>& c);

 private:
  bool playing_ = false;
};

}  // namespace engine

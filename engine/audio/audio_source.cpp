#include "engine/audio/audio_source.h"

#include "engine/core/engine.h"

namespace engine {

// A source on an inactive object is silent, as the music objects need.
void AudioSource::PlayOneShot(const SoundClip& oneShot, float volumeScale) {
  if (!isActive()) return;
  engine().audio().playOneShot(oneShot, volume * volumeScale);
}

void AudioSource::PlayOneShot(const SoundRef& oneShot, float volumeScale) {
  if (!oneShot) return;
  PlayOneShot(*oneShot, volumeScale);
}

void AudioSource::Play() {
  if (!isActive() || !clip) return;
  engine().audio().startMusic(this, *clip, volume, loop);
  playing_ = true;
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  engine().audio().stopMusic(this);
}

bool AudioSource::isPlaying() const { return playing_ && engine().audio().musicPlaying(this); }

void AudioSource::onActivated() {
  if (playWhileActive) Play();
}

// Destruction and the end of a scene deactivate first, so this also covers them.
void AudioSource::onDeactivated() { Stop(); }

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
  ZEPH_FIELD(c, clip);
  ZEPH_FIELD(c, volume);
  ZEPH_FIELD(c, loop);
  ZEPH_FIELD(c, playWhileActive);
  ZEPH_METHOD(c, Play);
  ZEPH_METHOD(c, Stop);
}

}  // namespace engine

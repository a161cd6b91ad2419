/*
 * Keeps what the game asked for in memory instead of playing or opening it, and builds the set of
 * services that does so. Music lives in two lists: one holds what is playing per key and shrinks
 * on a stop, the other is the lasting history of every start.
 */
#include "engine/headless/headless_services.h"

#include <algorithm>

namespace engine::headless {

void RecordingAudio::playOneShot(const SoundClip& clip, float volume) {
  played_.push_back(PlayedSound{clip.name, volume, false, now()});
}

void RecordingAudio::startMusic(const void* key, const SoundClip& clip, float volume, bool) {
  // Dropping the key's old entry first keeps one clip per key and moves a restarted clip to the
  // end of the list.
  stopMusic(key);
  music_.push_back(Music{key, clip.name});
  played_.push_back(PlayedSound{clip.name, volume, true, now()});
}

void RecordingAudio::stopMusic(const void* key) {
  std::erase_if(music_, [&](const Music& m) { return m.key == key; });
}

// Headless music never runs out: clip lengths are unknown here.
bool RecordingAudio::musicPlaying(const void* key) const {
  return std::any_of(music_.begin(), music_.end(), [&](const Music& m) { return m.key == key; });
}

std::vector<std::string> RecordingAudio::playingMusic() const {
  std::vector<std::string> out;
  for (const Music& m : music_) out.push_back(m.clip);
  return out;
}

bool RecordingDevice::openWebAddress(std::string_view address) {
  if (!isSafeWebAddress(address)) {
    refused_.emplace_back(address);
    return false;
  }
  opened_.emplace_back(address);
  return true;
}

HeadlessServices makeServices(SimulatedAdSettings ads) {
  HeadlessServices out;
  auto prefs = std::make_unique<MemoryPreferenceStore>();
  auto audio = std::make_unique<RecordingAudio>();
  auto device = std::make_unique<RecordingDevice>();
  auto network = std::make_unique<SimulatedAdNetwork>(ads);
  // The plain pointers are taken before the moves below, which leave the local owners null. They
  // stay usable only while out.services keeps the objects.
  out.prefs = prefs.get();
  out.audio = audio.get();
  out.device = device.get();
  out.ads = network.get();
  out.services.prefs = std::move(prefs);
  out.services.audio = std::move(audio);
  out.services.device = std::move(device);
  out.services.ads = std::move(network);
  return out;
}

}  // namespace engine::headless

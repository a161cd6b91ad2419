#pragma once
// The headless backend: services that record what the game asked of them, for
// tests and the scenario runner.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::headless {

struct PlayedSound {
  std::string clip;
  float volume = 1.0f;
  bool music = false;
  double time = 0.0;
};

class RecordingAudio : public AudioOutput {
 public:
  void playOneShot(const SoundClip& clip, float volume) override;
  void startMusic(const void* key, const SoundClip& clip, float volume, bool loop) override;
  void stopMusic(const void* key) override;

  const std::vector<PlayedSound>& played() const { return played_; }
  // Names of the music clips playing now.
  std::vector<std::string> playingMusic() const;

 private:
  struct Music {
    const void* key;
    std::string clip;
  };
  std::vector<PlayedSound> played_;
  std::vector<Music> music_;
};

class RecordingDevice : public DeviceServices {
 public:
  void setNeverSleep(bool neverSleep) override { neverSleep_ = neverSleep; }
  Platform platform() const override { return platform_; }
  bool backKeyPressed() const override { return backKey_; }
  bool vibrationSupported() const override { return vibrationSupported_; }
  void vibrate() override { ++vibrations_; }
  bool openWebAddress(std::string_view address) override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  void endFrame() override { backKey_ = false; }

  void setPlatform(Platform p) { platform_ = p; }
  void pressBackKey() { backKey_ = true; }
  void setVibrationSupported(bool s) { vibrationSupported_ = s; }
  bool neverSleep() const { return neverSleep_; }
  int vibrations() const { return vibrations_; }
  const std::vector<std::string>& openedAddresses() const { return opened_; }

 private:
  Platform platform_ = Platform::Android;
  bool backKey_ = false;
  bool vibrationSupported_ = true;
  bool neverSleep_ = false;
  bool quit_ = false;
  int vibrations_ = 0;
  std::vector<std::string> opened_;
};

}  // namespace engine::headless

#include "engine/ads/simulated_ad_network.h"
#include "engine/prefs/memory_preference_store.h"

namespace engine::headless {

// The recording services, with the store kept in memory.
struct HeadlessServices {
  EngineServices services;
  MemoryPreferenceStore* prefs = nullptr;
  RecordingAudio* audio = nullptr;
  RecordingDevice* device = nullptr;
  SimulatedAdNetwork* ads = nullptr;
};
HeadlessServices makeServices(SimulatedAdSettings ads = {});

}  // namespace engine::headless

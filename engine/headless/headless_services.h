#pragma once
// The headless backend: services that record what the game asked of them, for
// tests and the scenario runner.

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/simulated_ad_network.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/prefs/memory_preference_store.h"

namespace engine::headless {

struct PlayedSound {
  std::string clip;
  float volume = 1.0f;
  bool music = false;
  double time = 0.0;  // engine time when it started
};

class RecordingAudio : public AudioOutput {
 public:
  void playOneShot(const SoundClip& clip, float volume) override;
  void startMusic(const void* key, const SoundClip& clip, float volume, bool loop) override;
  void stopMusic(const void* key) override;
  bool musicPlaying(const void* key) const override;

  // The clock that stamps every sound; the engine's owner sets it once the
  // engine exists (sounds read time 0 until then).
  void setClock(const Clock* clock) { clock_ = clock; }

  // Every sound started, in order; music restarts appear again.
  const std::vector<PlayedSound>& played() const { return played_; }
  // Names of the music clips playing now, in the order they started.
  std::vector<std::string> playingMusic() const;

 private:
  struct Music {
    const void* key;
    std::string clip;
  };
  double now() const { return clock_ ? clock_->timeSinceStart() : 0.0; }

  const Clock* clock_ = nullptr;
  std::vector<PlayedSound> played_;
  std::vector<Music> music_;
};

// A phone as the runner sets it up: platform, vibration support and the back
// key are settable; what the game asks of it is kept.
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
  // Pressed between frames, the key reads as down for the whole next frame.
  void pressBackKey() { backKey_ = true; }
  void setVibrationSupported(bool s) { vibrationSupported_ = s; }
  bool neverSleep() const { return neverSleep_; }
  // Every vibration asked for, supported or not, so a missing check shows.
  int vibrations() const { return vibrations_; }
  const std::vector<std::string>& openedAddresses() const { return opened_; }
  const std::vector<std::string>& refusedAddresses() const { return refused_; }

 private:
  Platform platform_ = Platform::Android;
  bool backKey_ = false;
  bool vibrationSupported_ = true;
  bool neverSleep_ = false;
  bool quit_ = false;
  int vibrations_ = 0;
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

// A store that outlives the engines it is lent to, one after another (a
// restart of the game on the same saved data).
class LentPreferenceStore : public PreferenceStore {
 public:
  explicit LentPreferenceStore(std::shared_ptr<PreferenceStore> store) : store_(std::move(store)) {}
  int getInt(std::string_view key) const override { return store_->getInt(key); }
  std::string getString(std::string_view key) const override { return store_->getString(key); }
  bool hasKey(std::string_view key) const override { return store_->hasKey(key); }
  void setInt(std::string_view key, int value) override { store_->setInt(key, value); }
  void setString(std::string_view key, std::string_view value) override { store_->setString(key, value); }
  void deleteKey(std::string_view key) override { store_->deleteKey(key); }
  void deleteAll() override { store_->deleteAll(); }
  void flush() override { store_->flush(); }
  void setLog(Log* log) override { store_->setLog(log); }

  const PreferenceStore& lent() const { return *store_; }

 private:
  std::shared_ptr<PreferenceStore> store_;
};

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

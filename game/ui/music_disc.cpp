#include "game/ui/music_disc.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace game {

namespace {
constexpr float kTakenScale = 0.4f;
constexpr float kRefusedScale = 0.6f;
constexpr float kWarpScale = 0.3f;
constexpr float kFullScale = 1.0f;
}  // namespace

void MusicDisc::start() { audioSource = getComponent<engine::AudioSource>(); }

// A cue asked for by another component's start step may come before this
// component's own start, so the source is also taken on first use.
void MusicDisc::play(const engine::SoundRef& clip, float volumeScale) {
  if (!audioSource) audioSource = getComponent<engine::AudioSource>();
  if (!audioSource || !clip) return;
  audioSource->PlayOneShot(clip, volumeScale);
}

void MusicDisc::MusicOn_SE01() { play(SE01, kTakenScale); }
void MusicDisc::MusicOn_SE02() { play(SE02, kFullScale); }
void MusicDisc::MusicOn_SE03() { play(SE03, kRefusedScale); }
void MusicDisc::MusicOn_SE04() { play(SE04, kFullScale); }
void MusicDisc::MusicOn_SE05() { play(SE05, kWarpScale); }
void MusicDisc::MusicOn_SE06() { play(SE06, kFullScale); }
void MusicDisc::MusicOn_BGM01() { play(BGM01, kFullScale); }

void MusicDisc::describe(engine::ClassBuilder<MusicDisc>& c) {
  c.field("SE01", &MusicDisc::SE01)
      .field("SE02", &MusicDisc::SE02)
      .field("SE03", &MusicDisc::SE03)
      .field("SE04", &MusicDisc::SE04)
      .field("SE05", &MusicDisc::SE05)
      .field("SE06", &MusicDisc::SE06)
      .field("BGM01", &MusicDisc::BGM01)
      .method("MusicOn_SE01", &MusicDisc::MusicOn_SE01)
      .method("MusicOn_SE02", &MusicDisc::MusicOn_SE02)
      .method("MusicOn_SE03", &MusicDisc::MusicOn_SE03)
      .method("MusicOn_SE04", &MusicDisc::MusicOn_SE04)
      .method("MusicOn_SE05", &MusicDisc::MusicOn_SE05)
      .method("MusicOn_SE06", &MusicDisc::MusicOn_SE06)
      .method("MusicOn_BGM01", &MusicDisc::MusicOn_BGM01);
}

}  // namespace game

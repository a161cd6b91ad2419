/*
 * Plays the game scene's sound cues through one audio source found on the component's own object.
 * Each public cue method pairs a clip with a fixed volume scale and hands both to play, which does
 * the lookup and the null checks in one place.
 */
#include "game/ui/music_disc.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace game {

namespace {
// SE01, SE03 and SE05 are scaled down to 0.4, 0.6 and 0.3; the other cues pass 1.0.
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
  // A missing source or an unset clip makes the cue silent, so callers need no check of their own.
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
  ZEPH_FIELD(c, SE01);
  ZEPH_FIELD(c, SE02);
  ZEPH_FIELD(c, SE03);
  ZEPH_FIELD(c, SE04);
  ZEPH_FIELD(c, SE05);
  ZEPH_FIELD(c, SE06);
  ZEPH_FIELD(c, BGM01);
  ZEPH_METHOD(c, MusicOn_SE01);
  ZEPH_METHOD(c, MusicOn_SE02);
  ZEPH_METHOD(c, MusicOn_SE03);
  ZEPH_METHOD(c, MusicOn_SE04);
  ZEPH_METHOD(c, MusicOn_SE05);
  ZEPH_METHOD(c, MusicOn_SE06);
  ZEPH_METHOD(c, MusicOn_BGM01);
}

}  // namespace game

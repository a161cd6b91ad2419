/*
 * Checks what an audio source sends to the audio service, for one-shot sounds and for music tied
 * to its object's active state. The service of the test engine records: played() is the log of
 * every start, and playingMusic() lists the clips still running. Tests change a source or its
 * object, run frames where time matters, and compare both records. The service must have the
 * engine's clock before the first sound, since start times are compared with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "test_support.h"

using namespace engine;

namespace {

// Makes a new clip on every call, so two calls with one name share no pointer. The tests therefore
// compare clips by name.
SoundRef sound(const std::string& name) { return std::make_shared<SoundClip>(SoundClip{name, name + ".ogg"}); }

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { t.audio->setClock(&t.engine().clock()); }

  // A music object built apart and then adopted, as a scene load does.
  AudioSource& adoptMusic(const std::string& clip) {
    // The component gets its clip and flags while the object is still outside the scene, so
    // adoption finds them complete. Moving the unique_ptr hands over ownership without moving the
    // object, which keeps the returned reference valid.
    auto object = std::make_unique<Object>(clip);
    AudioSource& source = object->addComponent<AudioSource>();
    source.clip = sound(clip);
    source.loop = true;
    source.playWhileActive = true;
    t.scene().adoptRoot(std::move(object));
    return source;
  }
  int musicStarts(const std::string& clip) const {
    int count = 0;
    // Adds the condition as 0 or 1. The music flag keeps one-shots of the same clip name out of
    // the count.
    for (const auto& s : t.audio->played()) count += s.music && s.clip == clip;
    return count;
  }
  std::vector<std::string> playing() const { return t.audio->playingMusic(); }

  enginetest::TestEngine t;
};

TEST_F(AudioSourceTest, OneShotsOverlapAtSourceVolumeTimesScaleOverItsOwnClip) {
  Object& disc = t.scene().createObject("disc");
  AudioSource& source = disc.addComponent<AudioSource>();
  source.volume = 0.5f;
  source.clip = sound("theme");
  source.Play();
  t.frames(3);
  const struct {
    const char* clip;
    float scale;
  } cues[] = {{"se01", 0.4f}, {"se02", 1.0f}, {"se03", 0.6f}, {"se05", 0.3f}};
  for (const auto& cue : cues) source.PlayOneShot(sound(cue.clip), cue.scale);

  const auto& played = t.audio->played();
  ASSERT_EQ(played.size(), 1u + std::size(cues));
  for (std::size_t i = 0; i < std::size(cues); ++i) {
    // Entry 0 is the theme started by Play(), so cue i is entry i + 1. The first cue is expected
    // at 0.5 x 0.4 = 0.2.
    const auto& s = played[i + 1];
    EXPECT_EQ(s.clip, cues[i].clip);
    EXPECT_FLOAT_EQ(s.volume, 0.5f * cues[i].scale);
    EXPECT_FALSE(s.music);
    EXPECT_DOUBLE_EQ(s.time, t.engine().clock().timeSinceStart());
  }
  EXPECT_EQ(playing(), (std::vector<std::string>{"theme"})) << "one-shots leave the source's own clip playing";
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(playing().empty());
}

TEST_F(AudioSourceTest, InactiveSourcesAndMissingClipsStaySilent) {
  Object& holder = t.scene().createObject("holder");
  AudioSource& source = holder.addComponent<AudioSource>();
  source.PlayOneShot(SoundRef{}, 1.0f);
  source.Play();  // no clip of its own
  source.clip = sound("theme");
  // The source has a clip from here on, so the inactive object is the one reason left for silence.
  holder.setActive(false);
  source.PlayOneShot(sound("se01"), 1.0f);
  source.Play();
  EXPECT_TRUE(t.audio->played().empty());
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, MusicStartsWhenItsObjectIsAdoptedBeforeAnyStartStep) {
  AudioSource& music = adoptMusic("bgm1");
  EXPECT_FALSE(music.started());
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(playing(), (std::vector<std::string>{"bgm1"}));
}

TEST_F(AudioSourceTest, MusicSwitchedOffAndOnRestartsButOnWhileOnKeepsPlaying) {
  AudioSource& music = adoptMusic("bgm1");
  t.frames(10);
  music.object().setActive(true);
  t.frames(10);
  EXPECT_EQ(musicStarts("bgm1"), 1) << "switching on what is on is no restart";

  music.object().setActive(false);
  EXPECT_TRUE(playing().empty());
  t.frames(10);
  music.object().setActive(true);
  // The fatal check comes first because back() on an empty log would be undefined.
  ASSERT_EQ(musicStarts("bgm1"), 2);
  EXPECT_DOUBLE_EQ(t.audio->played().back().time, t.engine().clock().timeSinceStart());
  EXPECT_EQ(playing(), (std::vector<std::string>{"bgm1"}));
}

TEST_F(AudioSourceTest, MusicStopsHoweverItsObjectGoes) {
  const struct {
    const char* how;
    std::function<void(enginetest::TestEngine&, Object& music, Object& room)> end;
  } cases[] = {
      {"switched off", [](auto&, Object& music, Object&) { music.setActive(false); }},
      {"its room switched off", [](auto&, Object&, Object& room) { room.setActive(false); }},
      {"destroyed",
       [](auto& t, Object& music, Object&) {
         t.scene().destroy(music);
         t.frames(1);
       }},
      {"scene replaced",
       [](auto& t, Object&, Object&) { t.engine().setScene(std::make_unique<Scene>(t.engine(), "Next")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    enginetest::TestEngine fresh;
    Object& room = fresh.scene().createObject("room");
    // The room is off while the music is set up, so nothing starts before the clip and flag are in
    // place. Switching the room on then starts it through the parent.
    room.setActive(false);
    Object& musicObject = fresh.scene().createObject("bgm", &room);
    AudioSource& music = musicObject.addComponent<AudioSource>();
    music.clip = sound("bgm");
    music.playWhileActive = true;
    room.setActive(true);
    fresh.frames(1);
    // Without proof that the music runs, the empty list expected after the ending would mean
    // nothing.
    ASSERT_EQ(fresh.audio->playingMusic(), (std::vector<std::string>{"bgm"}));
    c.end(fresh, musicObject, room);
    EXPECT_TRUE(fresh.audio->playingMusic().empty());
  }
}

}  // namespace

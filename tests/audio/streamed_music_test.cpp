// The music as the desktop backend streams it, recorded from the mixer's
// output and checked sample for sample against the piece decoded whole: a
// room piece runs into its own beginning without a gap; the game's music
// changes put the right piece on the one stream, from its first sample;
// music covered by the ending comes back where it would be; a pause holds
// the music where it stands. SDL's file output device, writing to nowhere as
// fast as it can, stands in for the speakers.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop/sdl_audio.h"

using engine::SoundClip;
using engine::desktop::SdlAudio;

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

class FastOutput : public ::testing::Environment {
 public:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_LogSetAllPriority(SDL_NUM_LOG_PRIORITIES);  // the device warns that it writes a file
  }
};
[[maybe_unused]] const auto* const kFastOutput = ::testing::AddGlobalTestEnvironment(new FastOutput);

SoundClip clip(const std::string& file) {
  return SoundClip{file.substr(0, file.find('.')), std::string(ZEPH_SOURCE_DIR) + "/assets/sounds/" + file};
}

// Interleaved 16-bit frames.
struct Frames {
  std::vector<int16_t> samples;
  std::size_t size() const { return samples.size() / kChannels; }
  int at(std::size_t frame, int channel) const { return samples[frame * kChannels + channel]; }
  bool silent(std::size_t frame) const { return at(frame, 0) == 0 && at(frame, 1) == 0; }
};

// A piece decoded whole, and what it plays at any frame: looped, or silence past its end.
struct Piece {
  Frames frames;
  bool loop = true;
  int at(std::size_t frame, int channel) const {
    if (loop) return frames.at(frame % frames.size(), channel);
    return frame < frames.size() ? frames.at(frame, channel) : 0;
  }
  bool silent(std::size_t frame) const { return at(frame, 0) == 0 && at(frame, 1) == 0; }
};

Piece decoded(const std::string& file, bool loop) {
  static std::map<std::string, Frames> cache;
  auto found = cache.find(file);
  if (found == cache.end()) {
    Frames f;
    if (Mix_Chunk* chunk = Mix_LoadWAV(clip(file).path.c_str())) {
      const auto* begin = reinterpret_cast<const int16_t*>(chunk->abuf);
      f.samples.assign(begin, begin + chunk->alen / sizeof(int16_t));
      Mix_FreeChunk(chunk);
    }
    found = cache.emplace(file, std::move(f)).first;
  }
  return Piece{found->second, loop};
}

std::size_t seconds(double s) { return static_cast<std::size_t>(s * kRate); }

std::size_t firstSound(const Frames& heard, std::size_t from) {
  while (from < heard.size() && heard.silent(from)) ++from;
  return from;
}

// Where the piece, played from `pieceFrame`, begins in what was heard from
// `from` on: at the first sound, less the silence the piece itself begins with.
std::size_t startOf(const Frames& heard, std::size_t from, const Piece& piece, std::size_t pieceFrame) {
  std::size_t quiet = 0;
  while (quiet < seconds(1) && piece.silent(pieceFrame + quiet)) ++quiet;
  const std::size_t sound = firstSound(heard, from);
  return sound >= from + quiet ? sound - quiet : from;
}

// The first frame heard from `at` on that is not the piece played from `pieceFrame`.
std::size_t firstDifference(const Frames& heard, std::size_t at, const Piece& piece, std::size_t pieceFrame) {
  for (std::size_t i = at; i < heard.size(); ++i) {
    const std::size_t p = pieceFrame + (i - at);
    if (heard.at(i, 0) != piece.at(p, 0) || heard.at(i, 1) != piece.at(p, 1)) return i;
  }
  return heard.size();
}

// The game's four music objects, as the backend knows them: by key.
struct MusicObjects {
  std::array<int, 4> keys{};
  const void* operator[](std::size_t i) const { return &keys[i]; }
};

// The frame of the piece that is heard from `at` on, to the end of what was
// heard (the piece looped, or run out into silence), if there is one.
std::optional<std::size_t> heardFrom(const Frames& heard, std::size_t at, const Piece& piece) {
  const std::size_t sound = firstSound(heard, at);
  if (sound == heard.size()) return std::nullopt;
  for (std::size_t p = 0; p < piece.frames.size(); ++p)
    if (firstDifference(heard, sound, piece, p) == heard.size()) return p;
  return std::nullopt;
}

class StreamedMusic : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = std::make_unique<SdlAudio>();
    ASSERT_TRUE(audio->hasDevice()) << SDL_GetError();
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, kRate);
    ASSERT_EQ(channels, kChannels);
    ASSERT_EQ(format, AUDIO_S16SYS);
    Mix_SetPostMix(&StreamedMusic::record, this);
  }
  void TearDown() override {
    Mix_SetPostMix(nullptr, nullptr);
    audio.reset();
  }

  // From now on, everything the mixer puts out is kept.
  void startRecording() {
    std::lock_guard lock(mutex_);
    heard_.samples.clear();
    recording_ = true;
  }
  // Waits until `frames` frames have been heard since the recording started.
  std::size_t waitFor(std::size_t frames) {
    std::unique_lock lock(mutex_);
    const bool got = grown_.wait_for(lock, std::chrono::seconds(60), [&] { return heard_.size() >= frames; });
    EXPECT_TRUE(got) << "the mixer put out " << heard_.size() << " of " << frames << " frames";
    return heard_.size();
  }
  std::size_t heardSoFar() {
    std::lock_guard lock(mutex_);
    return heard_.size();
  }
  Frames stopRecording() {
    std::lock_guard lock(mutex_);
    recording_ = false;
    return heard_;
  }
  // What the mixer puts out as the (paused) sound resumes, and `frames` frames more.
  Frames heardOnResume(std::size_t frames) {
    startRecording();
    audio->resume();
    waitFor(heardSoFar() + frames);
    return stopRecording();
  }

  std::unique_ptr<SdlAudio> audio;
  MusicObjects music;

 private:
  static void record(void* self, Uint8* stream, int bytes) {
    auto& t = *static_cast<StreamedMusic*>(self);
    std::lock_guard lock(t.mutex_);
    if (!t.recording_) return;
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    t.heard_.samples.insert(t.heard_.samples.end(), samples, samples + bytes / sizeof(int16_t));
    t.grown_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable grown_;
  Frames heard_;
  bool recording_ = false;
};

class StreamedRoomPiece : public StreamedMusic, public ::testing::WithParamInterface<const char*> {};

TEST_P(StreamedRoomPiece, RunsIntoItsOwnBeginningSampleForSample) {
  const Piece piece = decoded(GetParam(), true);
  ASSERT_GT(piece.frames.size(), 0u);
  audio->pause();
  audio->startMusic(music[0], clip(GetParam()), 1.0f, true);
  const Frames heard = heardOnResume(piece.frames.size() + seconds(1));
  const std::size_t start = startOf(heard, 0, piece, 0);
  const std::size_t differs = firstDifference(heard, start, piece, 0);
  EXPECT_EQ(differs, heard.size()) << GetParam() << " as heard differs from the piece at its frame " << differs - start
                                   << " of " << piece.frames.size();
  EXPECT_GT(heard.size(), start + piece.frames.size()) << "the recording never reached the loop point";
}

INSTANTIATE_TEST_SUITE_P(Rooms, StreamedRoomPiece, ::testing::Values("bgm1.ogg", "bgm2.ogg", "bgm3.ogg", "bgm4.ogg"),
                         [](const auto& info) { return std::string(info.param).substr(0, 4); });

// What the game does to the music in one frame, with the sound playing, and
// the piece then heard.
struct MusicChange {
  const char* name;
  std::function<void(SdlAudio&, const MusicObjects&)> change;
  const char* heard;
  bool loop;
  std::array<bool, 4> objectsPlaying;
};

class MusicChanges : public StreamedMusic, public ::testing::WithParamInterface<MusicChange> {};

TEST_P(MusicChanges, PutTheRightPieceOnTheStream) {
  const MusicChange& c = GetParam();
  const Piece piece = decoded(c.heard, c.loop);
  ASSERT_GT(piece.frames.size(), 0u);
  c.change(*audio, music);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(audio->musicPlaying(music[i]), c.objectsPlaying[i]) << "music object " << i + 1;
  startRecording();
  // Long enough to hear a piece that plays once run out into silence.
  waitFor(c.loop ? seconds(2) : piece.frames.size() + seconds(1));
  const Frames heard = stopRecording();
  EXPECT_TRUE(heardFrom(heard, 0, piece)) << "not " << c.heard << " alone, from anywhere in it, to the end";
}

const std::array<const char*, 4> kRoomPieces = {"bgm1.ogg", "bgm2.ogg", "bgm3.ogg", "bgm4.ogg"};

INSTANTIATE_TEST_SUITE_P(Game, MusicChanges,
                         ::testing::Values(
                             // The scene loads with every music object on; the room's controller
                             // then switches off all but the first room's, in the same frame.
                             MusicChange{"SceneStart",
                                         [](SdlAudio& a, const MusicObjects& m) {
                                           for (std::size_t i = 0; i < 4; ++i)
                                             a.startMusic(m[i], clip(kRoomPieces[i]), 1.0f, true);
                                           for (std::size_t i = 1; i < 4; ++i) a.stopMusic(m[i]);
                                         },
                                         "bgm1.ogg",
                                         true,
                                         {true, false, false, false}},
                             MusicChange{"RoomOfAnotherGroup",
                                         [](SdlAudio& a, const MusicObjects& m) {
                                           a.startMusic(m[0], clip("bgm1.ogg"), 1.0f, true);
                                           a.stopMusic(m[0]);
                                           a.startMusic(m[1], clip("bgm2.ogg"), 1.0f, true);
                                         },
                                         "bgm2.ogg",
                                         true,
                                         {false, true, false, false}},
                             // The finale switches the room's music off and plays the ending once.
                             MusicChange{"Finale",
                                         [](SdlAudio& a, const MusicObjects& m) {
                                           a.startMusic(m[3], clip("bgm4.ogg"), 1.0f, true);
                                           a.stopMusic(m[3]);
                                           a.playOneShot(clip("bgm01.ogg"), 1.0f);
                                         },
                                         "bgm01.ogg",
                                         false,
                                         {false, false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StreamedMusic, MusicUnderTheEndingComesBackWhereItWouldBe) {
  const Piece room = decoded("bgm1.ogg", true);
  const Piece ending = decoded("bgm01.ogg", false);
  audio->pause();
  audio->startMusic(music[0], clip("bgm1.ogg"), 1.0f, true);
  startRecording();
  audio->resume();
  const std::size_t before = waitFor(seconds(1));
  audio->playOneShot(clip("bgm01.ogg"), 1.0f);
  EXPECT_TRUE(audio->musicPlaying(music[0])) << "the room's music is still on under the ending";
  waitFor(heardSoFar() + ending.frames.size() + seconds(1));
  audio->stopMusic(music[1]);  // any call notices that the ending is over
  waitFor(heardSoFar() + seconds(1));
  const Frames heard = stopRecording();

  const std::size_t start = startOf(heard, 0, room, 0);
  const std::size_t cut = firstDifference(heard, start, room, 0);
  ASSERT_GE(cut, before) << "the room's music stopped before the ending started";
  const std::size_t endingStarts = startOf(heard, cut, ending, 0);
  const std::size_t endingEnds = firstDifference(heard, endingStarts, ending, 0);
  EXPECT_GE(endingEnds, endingStarts + ending.frames.size())
      << "the ending differs at its frame " << endingEnds - endingStarts;
  const std::size_t back = firstSound(heard, endingEnds);
  ASSERT_LT(back, heard.size()) << "the room's music did not come back";
  // Its clock ran on under the ending, to the mixer's buffers: a busy machine
  // may let the mixer run some buffers ahead of the calls that start and
  // switch the music, so this allows half a second either way.
  const std::size_t slack = seconds(0.5);
  const std::size_t expected = back - start + room.frames.size();  // a loop on, to keep clear of 0
  bool where = false;
  for (std::size_t at = expected - slack; at <= expected + slack && !where; ++at)
    where = firstDifference(heard, back, room, at) == heard.size();
  EXPECT_TRUE(where) << "the room's music did not come back where its clock stands, near its frame "
                     << expected % room.frames.size();
}

TEST_F(StreamedMusic, APauseHoldsTheMusicWhereItStandsAndDropsTheCuesAskedForMeanwhile) {
  const Piece room = decoded("bgm2.ogg", true);
  audio->pause();
  audio->startMusic(music[1], clip("bgm2.ogg"), 1.0f, true);
  startRecording();
  audio->resume();
  const std::size_t before = waitFor(seconds(1));
  audio->pause();
  audio->playOneShot(clip("se02.wav"), 1.0f);
  EXPECT_TRUE(audio->musicPlaying(music[1]));
  const std::size_t paused = waitFor(heardSoFar() + seconds(0.5));
  audio->resume();
  waitFor(paused + seconds(1));
  const Frames heard = stopRecording();

  const std::size_t start = startOf(heard, 0, room, 0);
  const std::size_t held = firstDifference(heard, start, room, 0);
  ASSERT_GE(held, before) << "the music broke off before the pause";
  ASSERT_LT(firstSound(heard, held), heard.size()) << "the music did not resume";
  const std::size_t again = startOf(heard, held, room, held - start);
  EXPECT_GE(again, held + seconds(0.25)) << "the pause did not silence the music";
  const std::size_t differs = firstDifference(heard, again, room, held - start);
  EXPECT_EQ(differs, heard.size()) << "after the pause, not the music from where it stood (or a dropped cue sounds)";
}

}  // namespace

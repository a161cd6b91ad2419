// The music as the game plays it: decoded by SDL_mixer into the mixer's own
// format, as the desktop audio loads every clip, and looped from its last
// sample back to its first. A room piece must run for over a minute and join
// without a gap, a click or a dip in level; the ending, played once, must
// start at once and fade out to silence rather than stop mid-note.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The format the desktop audio opens the mixer in.
constexpr int kMixerRate = 44100;
constexpr int kMixerChannels = 2;

constexpr int kSilence = 33;  // -60 dB of full scale, in 16-bit samples
constexpr double kMinimumSeconds = 60.0;
constexpr double kLongestSilenceSeconds = 0.005;

struct Decoded {
  std::vector<int16_t> samples;  // interleaved
  std::size_t frames = 0;

  int at(std::size_t frame, int channel) const { return samples[frame * kMixerChannels + channel]; }
  // The sample a loop plays at `frame`, which may run past either end.
  int looped(long frame, int channel) const {
    const long n = static_cast<long>(frames);
    return at(static_cast<std::size_t>(((frame % n) + n) % n), channel);
  }
  double seconds() const { return static_cast<double>(frames) / kMixerRate; }
};

std::string soundPath(const std::string& file) { return std::string(ZEPH_SOURCE_DIR) + "/assets/sounds/" + file; }

class Mixer : public ::testing::Environment {
 public:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoded here, never heard
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kMixerRate, AUDIO_S16SYS, kMixerChannels, 1024), 0) << Mix_GetError();
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, kMixerRate);
    ASSERT_EQ(channels, kMixerChannels);
    ASSERT_EQ(format, AUDIO_S16SYS);
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

[[maybe_unused]] const auto* const kMixer = ::testing::AddGlobalTestEnvironment(new Mixer);

Decoded decode(const std::string& file) {
  Decoded out;
  Mix_Chunk* chunk = Mix_LoadWAV(soundPath(file).c_str());
  if (!chunk) {
    ADD_FAILURE() << "cannot decode " << file << ": " << Mix_GetError();
    return out;
  }
  const auto* begin = reinterpret_cast<const int16_t*>(chunk->abuf);
  out.samples.assign(begin, begin + chunk->alen / sizeof(int16_t));
  out.frames = out.samples.size() / kMixerChannels;
  Mix_FreeChunk(chunk);
  return out;
}

bool silentFrame(const Decoded& d, long frame) {
  for (int c = 0; c < kMixerChannels; ++c) {
    if (std::abs(d.looped(frame, c)) >= kSilence) return false;
  }
  return true;
}

// Frames of near-silence from the start (step 1) or back from the end (step -1).
double silentSeconds(const Decoded& d, long from, long step) {
  long frame = from;
  long count = 0;
  while (count < static_cast<long>(d.frames) && silentFrame(d, frame)) {
    ++count;
    frame += step;
  }
  return static_cast<double>(count) / kMixerRate;
}

// Level of the looped sound over [from, to), in one channel.
double rms(const Decoded& d, int channel, long from, long to) {
  double sum = 0;
  for (long f = from; f < to; ++f) sum += static_cast<double>(d.looped(f, channel)) * d.looped(f, channel);
  return std::sqrt(sum / static_cast<double>(to - from));
}

// The level of the quiet moments near the loop point: of the 10 ms stretches
// in the half second either side of it, the level that nine in ten exceed.
double quietLevelAround(const Decoded& d, int channel) {
  const long stretch = kMixerRate / 100;
  std::vector<double> levels;
  for (long f = -kMixerRate / 2; f < kMixerRate / 2; f += stretch) {
    if (f + stretch <= -stretch || f >= stretch) levels.push_back(rms(d, channel, f, f + stretch));
  }
  std::sort(levels.begin(), levels.end());
  return levels[levels.size() / 10];
}

// Largest step from one sample to the next within `frames` of the loop point,
// on either side of it, the step over the loop point itself left out.
int largestStepBeside(const Decoded& d, int channel, long frames) {
  int largest = 0;
  for (long f = -frames; f < frames; ++f) {
    if (f == -1) continue;
    largest = std::max(largest, std::abs(d.looped(f + 1, channel) - d.looped(f, channel)));
  }
  return largest;
}

void expectLongAndPrompt(const std::string& file, const Decoded& d) {
  EXPECT_GE(d.seconds(), kMinimumSeconds) << file << " is too short";
  EXPECT_LE(silentSeconds(d, 0, 1), kLongestSilenceSeconds) << file << " starts with a silence";
}

class RoomMusic : public ::testing::TestWithParam<const char*> {};

TEST_P(RoomMusic, LoopsWithoutGapClickOrDip) {
  const std::string file = GetParam();
  const Decoded d = decode(file);
  ASSERT_GT(d.frames, 0u);
  expectLongAndPrompt(file, d);
  EXPECT_LE(silentSeconds(d, static_cast<long>(d.frames) - 1, -1), kLongestSilenceSeconds)
      << file << " ends with a silence";

  const long beside = kMixerRate / 100;  // 10 ms
  for (int c = 0; c < kMixerChannels; ++c) {
    const int seam = std::abs(d.at(0, c) - d.at(d.frames - 1, c));
    const int neighbours = largestStepBeside(d, c, beside);
    // Over the loop point the level holds: it is not faded out and in again,
    // so it is no quieter than the quiet moments around it.
    const double level = rms(d, c, -beside, beside) / quietLevelAround(d, c);
    std::cout << file << " channel " << c << ": " << d.seconds() << " s; step over the loop point " << seam
              << ", largest step within 10 ms of it " << neighbours << "; level at it " << level
              << " of the quiet level around\n";
    EXPECT_LE(seam, neighbours) << file << " channel " << c << " jumps at the loop point";
    EXPECT_GE(level, 0.5) << file << " channel " << c << " dips at the loop point";
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomMusic, ::testing::Values("bgm1.ogg", "bgm2.ogg", "bgm3.ogg", "bgm4.ogg"),
                         [](const auto& info) { return std::string(info.param).substr(0, 4); });

TEST(EndingMusic, StartsAtOnceAndFadesOutToSilence) {
  const Decoded d = decode("bgm01.ogg");
  ASSERT_GT(d.frames, 0u);
  expectLongAndPrompt("bgm01.ogg", d);
  const double fadedTail = silentSeconds(d, static_cast<long>(d.frames) - 1, -1);
  std::cout << "bgm01.ogg: " << d.seconds() << " s, silent for the last " << fadedTail * 1000 << " ms\n";
  EXPECT_GE(fadedTail, 0.01) << "the ending music stops without fading out";
}

}  // namespace

// What the game's music costs the frame loop and the memory: the frame on
// which the game scene starts (its four music objects come on, three go off
// again), the frame on which a room of another group or the ending starts its
// piece, and the peak memory of a session that plays all five pieces and the
// cues. Sound goes to SDL's dummy device unless SDL_AUDIODRIVER says otherwise.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/sdl_audio.h"

namespace {

using engine::SoundClip;
using engine::desktop::SdlAudio;

SoundClip clip(const std::string& name, const std::string& extension) {
  return SoundClip{name, std::string(ZEPH_SOURCE_DIR) + "/assets/sounds/" + name + extension};
}

const std::array<SoundClip, 4> kRoomPieces = {clip("bgm1", ".ogg"), clip("bgm2", ".ogg"), clip("bgm3", ".ogg"),
                                              clip("bgm4", ".ogg")};
const SoundClip kEnding = clip("bgm01", ".ogg");

// The four music objects, as the audio backend knows them: by key.
struct MusicObjects {
  std::array<int, 4> keys{};
  const void* key(std::size_t i) const { return &keys[i]; }
};

template <class Frame>
void timeFirstPlay(benchmark::State& state, Frame&& frame) {
  for (auto _ : state) {
    auto audio = std::make_unique<SdlAudio>();  // nothing loaded yet
    MusicObjects music;
    const auto start = std::chrono::steady_clock::now();
    frame(*audio, music);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// The game scene's first frame: every music object comes on as the scene
// loads, then the room's controller switches off all but the room's own.
void SceneStartFrame(benchmark::State& state) {
  timeFirstPlay(state, [](SdlAudio& audio, const MusicObjects& music) {
    for (std::size_t i = 0; i < 4; ++i) audio.startMusic(music.key(i), kRoomPieces[i], 1.0f, true);
    for (std::size_t i = 1; i < 4; ++i) audio.stopMusic(music.key(i));
  });
}
BENCHMARK(SceneStartFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Entering a room of another group: its piece starts for the first time.
void RoomPieceStartFrame(benchmark::State& state) {
  const auto piece = static_cast<std::size_t>(state.range(0));
  timeFirstPlay(state, [piece](SdlAudio& audio, const MusicObjects& music) {
    audio.startMusic(music.key(piece), kRoomPieces[piece], 1.0f, true);
  });
}
BENCHMARK(RoomPieceStartFrame)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The finale's first frame: the room piece goes off, the ending plays once.
void EndingStartFrame(benchmark::State& state) {
  timeFirstPlay(state, [](SdlAudio& audio, const MusicObjects& music) {
    audio.stopMusic(music.key(3));
    audio.playOneShot(kEnding, 1.0f);
  });
}
BENCHMARK(EndingStartFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr const char* kSessionFlag = "--play-session";
constexpr const char* kOpenOnlyFlag = "--open-only";

// A session as the game plays it: the scene starts in the first group, the
// player walks through the other three, the finale plays the ending; each
// piece sounds for a while and cues sound over it.
void playSession() {
  SdlAudio audio;
  MusicObjects music;
  const auto hold = [] { SDL_Delay(400); };
  for (std::size_t i = 0; i < 4; ++i) audio.startMusic(music.key(i), kRoomPieces[i], 1.0f, true);
  for (std::size_t i = 1; i < 4; ++i) audio.stopMusic(music.key(i));
  hold();
  for (std::size_t i = 1; i < 4; ++i) {
    audio.stopMusic(music.key(i - 1));
    audio.startMusic(music.key(i), kRoomPieces[i], 1.0f, true);
    for (const char* cue : {"se01", "se02", "se03", "se04", "se05", "se06"}) audio.playOneShot(clip(cue, ".wav"), 1.0f);
    hold();
  }
  audio.stopMusic(music.key(3));
  audio.playOneShot(kEnding, 1.0f);
  hold();
}

// The most this process has held resident, in KiB, as the kernel counts it
// for this program alone (a spawned child's own count starts with its parent's).
long ownPeakKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// Peak resident memory, in KiB, of this program run with `flag` (0 on failure).
long peakOfChild(const char* flag) {
  const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " + flag;
  FILE* child = popen(command.c_str(), "r");
  if (!child) return 0;
  long peak = 0;
  if (std::fscanf(child, "%ld", &peak) != 1) peak = 0;
  return pclose(child) == 0 ? peak : 0;
}

void SessionPeakMemory(benchmark::State& state) {
  long session = 0;
  long openOnly = 0;
  for (auto _ : state) {
    session = std::max(session, peakOfChild(kSessionFlag));
    openOnly = std::max(openOnly, peakOfChild(kOpenOnlyFlag));
  }
  if (session == 0 || openOnly == 0) state.SkipWithError("the session did not run");
  state.counters["peak_rss_MiB"] = static_cast<double>(session) / 1024.0;
  state.counters["over_open_mixer_MiB"] = static_cast<double>(session - openOnly) / 1024.0;
}
BENCHMARK(SessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (argc == 2 && std::strcmp(argv[1], kSessionFlag) == 0) {
    playSession();
    std::printf("%ld\n", ownPeakKiB());
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], kOpenOnlyFlag) == 0) {
    SdlAudio audio;
    SDL_Delay(400);
    std::printf("%ld\n", ownPeakKiB());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include "engine/desktop/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::desktop {

namespace {

constexpr int kChannels = 32;
// A one-shot longer than this is streamed like music: decoded whole it would
// hold the frame up by some 2 ms and 172 kB for every second of it.
constexpr double kStreamedFromSeconds = 5.0;

int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    startupWarning_ = std::string("no sound device, playing silently: ") + SDL_GetError();
    return;
  }
  open_ = true;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate_, &format, &channels);
  frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  Mix_AllocateChannels(kChannels);
  Mix_RegisterEffect(MIX_CHANNEL_POST, &SdlAudio::countMixed, nullptr, this);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &SdlAudio::countMixed);
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    pieces_.clear();
    streams_.clear();
    chunks_.clear();
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On the mixer's thread, once for every buffer mixed.
void SdlAudio::countMixed(int, void*, int bytes, void* self) {
  auto& audio = *static_cast<SdlAudio*>(self);
  if (audio.clockRuns_ && audio.frameBytes_ > 0) audio.mixed_ += static_cast<std::uint64_t>(bytes / audio.frameBytes_);
}

void SdlAudio::setLog(Log& log) {
  log_ = &log;
  if (!startupWarning_.empty()) warn(startupWarning_);
  startupWarning_.clear();
}

void SdlAudio::warn(const std::string& text) {
  if (log_) log_->warning(text);
}

Mix_Chunk* SdlAudio::chunk(const SoundClip& clip) {
  const auto found = chunks_.find(clip.path);
  if (found != chunks_.end()) return found->second.get();
  Mix_Chunk* loaded = Mix_LoadWAV(clip.path.c_str());
  if (!loaded) warn("cannot read the sound " + clip.path + ": " + Mix_GetError());
  return chunks_.emplace(clip.path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(loaded)).first->second.get();
}

// Opening reads only the file's headers; the sound is decoded as it plays.
SdlAudio::Streams::value_type& SdlAudio::stream(const SoundClip& clip) {
  const auto found = streams_.find(clip.path);
  if (found != streams_.end()) return *found;
  Stream opened;
  opened.music.reset(Mix_LoadMUS(clip.path.c_str()));
  if (opened.music) opened.seconds = std::max(0.0, Mix_MusicDuration(opened.music.get()));
  else opened.error = Mix_GetError();
  return *streams_.emplace(clip.path, std::move(opened)).first;
}

void SdlAudio::playOneShot(const SoundClip& clip, float volume) {
  if (!open_) return;
  settle();
  const auto& opened = stream(clip);
  if (opened.second.music && opened.second.seconds > kStreamedFromSeconds) {
    startPiece(nullptr, opened, volume, false);
    return;
  }
  // A cue belongs to its moment, which is gone by the time the sound resumes.
  if (paused_) return;
  Mix_Chunk* c = chunk(clip);
  if (!c) return;
  const int channel = Mix_PlayChannel(-1, c, 0);
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudio::startMusic(const void* key, const SoundClip& clip, float volume, bool loop) {
  forget(key);
  if (!open_) return;
  auto& opened = stream(clip);
  Stream& s = opened.second;
  if (!s.music) {
    if (!s.warned) warn("cannot read the sound " + clip.path + ": " + s.error);
    s.warned = true;
    settle();
    return;
  }
  startPiece(key, opened, volume, loop);
}

// Newer music ends a long one-shot rather than covering it: the one-shot
// belongs to the moment it was played for.
void SdlAudio::startPiece(const void* key, const Streams::value_type& stream, float volume, bool loop) {
  std::erase_if(pieces_, [](const Piece& p) { return p.key == nullptr; });
  const auto& [path, s] = stream;
  pieces_.push_back(Piece{nextId_++, key, &path, s.music.get(), s.seconds, volume, loop, mixed_});
  settle();
}

void SdlAudio::stopMusic(const void* key) {
  if (!key) return;
  forget(key);
  settle();
}

void SdlAudio::forget(const void* key) {
  std::erase_if(pieces_, [key](const Piece& p) { return p.key == key; });
}

bool SdlAudio::musicPlaying(const void* key) const {
  const auto found = std::find_if(pieces_.begin(), pieces_.end(), [key](const Piece& p) { return p.key == key; });
  return found != pieces_.end() && !over(*found);
}

double SdlAudio::secondsOn(const Piece& piece) const {
  if (rate_ <= 0) return 0.0;
  return static_cast<double>(mixed_ - piece.startedAt) / rate_;
}

// The piece on the stream is over when the stream ends; a covered one when its
// clock has run past its length.
bool SdlAudio::over(const Piece& piece) const {
  if (piece.id == heard_) return Mix_PlayingMusic() == 0;
  return !piece.loop && piece.seconds > 0.0 && secondsOn(piece) >= piece.seconds;
}

// Puts the piece that started last on the stream, if it is not there yet.
void SdlAudio::settle() {
  std::erase_if(pieces_, [this](const Piece& p) { return over(p); });
  const std::uint64_t wanted = pieces_.empty() ? 0 : pieces_.back().id;
  if (wanted == heard_) return;
  // Starting a piece replaces the one on the stream in one step, between two buffers.
  const bool next = wanted != 0 && !paused_;
  if (heard_ != 0 && !next) Mix_HaltMusic();
  heard_ = 0;
  if (next) hear(pieces_.back());
}

// A piece starts at its first sample; one that comes back is heard where its
// clock stands.
void SdlAudio::hear(Piece& piece) {
  heard_ = piece.id;
  double at = piece.sounded ? secondsOn(piece) : 0.0;
  if (piece.loop && piece.seconds > 0.0) at = std::fmod(at, piece.seconds);
  Mix_VolumeMusic(mixVolume(piece.volume));
  if (Mix_FadeInMusicPos(piece.music, piece.loop ? -1 : 0, 0, at) != 0)
    warn("cannot play the sound " + *piece.path + ": " + Mix_GetError());
  // The mixer may have run on while the stream was being started.
  if (!piece.sounded) piece.startedAt = mixed_;
  piece.sounded = true;
}

// The clock runs while the sound does: it is switched right after the sound,
// as the mixer may run on while a call into it waits its turn.
void SdlAudio::pause() {
  if (paused_ || !open_) return;
  paused_ = true;
  Mix_PauseMusic();
  Mix_Pause(-1);
  clockRuns_ = false;
}

void SdlAudio::resume() {
  if (!paused_) return;
  paused_ = false;
  Mix_Resume(-1);
  if (heard_ != 0) Mix_ResumeMusic();
  settle();
  clockRuns_ = true;
}

void MirroredAudio::playOneShot(const SoundClip& clip, float volume) {
  recorder_->playOneShot(clip, volume);
  speakers_->playOneShot(clip, volume);
}

void MirroredAudio::startMusic(const void* key, const SoundClip& clip, float volume, bool loop) {
  recorder_->startMusic(key, clip, volume, loop);
  speakers_->startMusic(key, clip, volume, loop);
}

void MirroredAudio::stopMusic(const void* key) {
  recorder_->stopMusic(key);
  speakers_->stopMusic(key);
}

void MirroredAudio::pause() {
  recorder_->pause();
  speakers_->pause();
}

void MirroredAudio::resume() {
  recorder_->resume();
  speakers_->resume();
}

}  // namespace engine::desktop

#pragma once
#include <cstdint>

namespace engine {

// Time as the game sees it: the duration of the current frame and the time
// since the application started. Only the frame loop advances it.
class Clock {
 public:
  float deltaTime() const { return deltaTime_; }
  double timeSinceStart() const { return time_; }
  std::uint64_t frameCount() const { return frames_; }

  void advance(float dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frames_;
  }

 private:
  float deltaTime_ = 0.0f;
  double time_ = 0.0;
  std::uint64_t frames_ = 0;
};

}  // namespace engine

#include "engine/desktop/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

namespace {
constexpr double kStepTolerance = 1e-6;  // of a step
}  // namespace

int FrameClock::stepsDue(double now) {
  if (!started_) {
    restart(now);
    return 1;
  }
  // A clock that went backwards (it should not) counts as no time.
  pending_ += std::max(0.0, now - last_);
  last_ = now;
  // A frame a hair short of a step (the rounding of a display's exact pace)
  // still runs it, so that a 60 Hz display does not alternate none and two.
  const double due = std::floor(pending_ / kStepSeconds + kStepTolerance);
  pending_ -= due * kStepSeconds;
  // Rounding may leave a hair below zero or a whole step.
  pending_ = std::clamp(pending_, 0.0, kStepSeconds);
  const long long steps = static_cast<long long>(due);
  if (steps <= kMostStepsPerFrame) return static_cast<int>(steps);
  dropped_ += steps - kMostStepsPerFrame;
  return kMostStepsPerFrame;
}

void FrameClock::restart(double now) {
  started_ = true;
  last_ = now;
  pending_ = 0.0;
}

}  // namespace engine::desktop

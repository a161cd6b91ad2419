#pragma once
// Real time turned into the game's fixed steps. The game always advances by
// kStepSeconds, 60 steps per second, as it does headless, so the same inputs
// at the same steps play the same game on every machine. Each drawn frame
// runs the steps that fell due since the last one: none on a display faster
// than 60 Hz, several on a slower one, and at most kMostStepsPerFrame after a
// stall, whose remaining time is dropped (the game falls behind the wall
// clock rather than racing to catch up). What is left over, less than a step,
// says how far the drawn frame lies between the last step and the next.

namespace engine::desktop {

class FrameClock {
 public:
  static constexpr double kStepSeconds = 1.0 / 60.0;
  static constexpr int kMostStepsPerFrame = 5;

  // The steps to run for a frame drawn at now (seconds on any steady clock).
  // The first frame runs one step.
  int stepsDue(double now);
  // Starts counting afresh from now: the time since the last frame is not the
  // game's (a pause, the program in the background).
  void restart(double now);

  // How far the drawn frame lies past the last step, in steps (0 to 1).
  float blend() const { return static_cast<float>(pending_ / kStepSeconds); }
  // The steps dropped after stalls so far.
  long long droppedSteps() const { return dropped_; }

 private:
  bool started_ = false;
  double last_ = 0.0;
  double pending_ = 0.0;  // real time not yet stepped, below one step after stepsDue
  long long dropped_ = 0;
};

}  // namespace engine::desktop

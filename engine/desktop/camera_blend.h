#pragma once
// The main camera drawn between two steps. The game moves the camera 60 times
// a second; a display faster than that draws frames that fall between two
// steps, and the camera is drawn there, between its pose before the last
// step and its pose after it, so that a glide looks smooth at any display
// rate, one step (1/60 s) behind the game. Only the camera is blended, since
// it moves the whole view; everything else shows the pose of the last step.
// A camera that has just come (a scene loaded) is drawn where it stands, so
// the jump onto the saved viewpoint is never drawn as a glide.

#include <optional>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace engine::desktop {

class CameraBlend {
 public:
  // Before each step: the pose the step starts from.
  void beforeStep(const Scene* scene);
  // Puts the camera at blend (0 to 1) between the pose before the last step
  // and the pose now, for drawing; 1 leaves it where the step put it.
  void apply(const Scene* scene, float blend);
  // Puts it back exactly where the step left it.
  void undo();

 private:
  struct Pose {
    ObjectRef object;  // empty once the camera is gone, even if another takes its place in memory
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  static std::optional<Pose> poseOf(const Scene* scene);

  std::optional<Pose> before_;   // before the last step
  bool steady_ = false;          // the same camera before the step as before the one ahead of it
  std::optional<Pose> applied_;  // where the step left it, while blended
};

}  // namespace engine::desktop

#pragma once
// Registration of the components that move objects on their own: the
// keyframe animator, the trigger volume and the rigid body.

namespace engine {
class Registry;
void registerMotionComponents(Registry& registry);
}  // namespace engine

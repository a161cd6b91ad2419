#include "engine/graphics/graphics_components.h"

#include "engine/core/scene.h"

namespace engine {

void MeshRenderer::describe(ClassBuilder<MeshRenderer>& c) {
  ZEPH_ENUM_FIELD(c, shape, {"box", "plane", "cylinder", "sphere", "cone", "pyramid", "wedge", "torus", "quad"});
  ZEPH_FIELD(c, material);
  ZEPH_FIELD(c, enabled);
}

Camera* Camera::main(const Scene& scene) {
  Camera* found = nullptr;
  scene.forEachObject([&](Object& o) {
    if (found || !o.activeInHierarchy()) return;
    found = o.getComponent<Camera>();
  });
  return found;
}

void Camera::describe(ClassBuilder<Camera>& c) {
  ZEPH_FIELD(c, fieldOfView);
  ZEPH_FIELD(c, nearClip);
  ZEPH_FIELD(c, farClip);
  ZEPH_FIELD(c, background);
}

void Light::describe(ClassBuilder<Light>& c) {
  ZEPH_ENUM_FIELD(c, kind, {"directional", "point"});
  ZEPH_FIELD(c, color);
  ZEPH_FIELD(c, intensity);
  ZEPH_FIELD(c, range);
}

void registerGraphicsComponents(Registry& registry) {
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<Camera>("Camera");
  registry.add<Light>("Light");
}

}  // namespace engine

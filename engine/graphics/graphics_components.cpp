#include "engine/graphics/graphics_components.h"

#include "engine/core/scene.h"

namespace engine {

void MeshRenderer::describe(ClassBuilder<MeshRenderer>& c) {
  c.enumField("shape", &MeshRenderer::shape,
              {"box", "plane", "cylinder", "sphere", "cone", "pyramid", "wedge", "torus", "quad"})
      .field("material", &MeshRenderer::material)
      .field("enabled", &MeshRenderer::enabled);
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
  c.field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("background", &Camera::background);
}

void Light::describe(ClassBuilder<Light>& c) {
  c.enumField("kind", &Light::kind, {"directional", "point"})
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range);
}

void registerGraphicsComponents(Registry& registry) {
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<Camera>("Camera");
  registry.add<Light>("Light");
}

}  // namespace engine

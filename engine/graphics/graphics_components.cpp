#include "engine/graphics/graphics_components.h"

#include "engine/core/scene.h"
#include "engine/graphics/generated_shapes.h"

namespace engine {

namespace {

constexpr const char* kShapeNames[] = {"box",   "plane", "cylinder", "sphere",    "cone",       "pyramid", "wedge",
                                       "torus", "quad",  "lathe",    "extrusion", "roundedBox", "gear",    "arch"};

}  // namespace

const char* shapeName(Shape shape) { return kShapeNames[static_cast<int>(shape)]; }

void MeshRenderer::describe(ClassBuilder<MeshRenderer>& c) {
  using R = MeshRenderer;
  using P = ShapeParams;
  c.enumField("shape", &R::shape, std::vector<std::string>(std::begin(kShapeNames), std::end(kShapeNames)))
      .field("profile", &R::params, &P::profile)
      .field("segments", &R::params, &P::segments)
      .field("outline", &R::params, &P::outline)
      .field("depth", &R::params, &P::depth)
      .field("bevel", &R::params, &P::bevel)
      .field("size", &R::params, &P::size)
      .field("cornerRadius", &R::params, &P::cornerRadius)
      .field("thickness", &R::params, &P::thickness)
      .field("teeth", &R::params, &P::teeth)
      .field("outerRadius", &R::params, &P::outerRadius)
      .field("innerRadius", &R::params, &P::innerRadius)
      .field("material", &R::material)
      .field("enabled", &R::enabled)
      .field("castShadows", &R::castShadows)
      .check([](const R& r, std::vector<FieldProblem>& problems) { checkShape(r.shape, r.params, problems); });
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
      .field("range", &Light::range)
      .field("castShadows", &Light::castShadows);
}

void registerGraphicsComponents(Registry& registry) {
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<Camera>("Camera");
  registry.add<Light>("Light");
}

}  // namespace engine

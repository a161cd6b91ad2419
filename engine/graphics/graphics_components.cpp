/*
 * Tells the registry which fields mesh renderers, cameras and lights have, and adds the three
 * classes under their names. One table of shape names serves both shapeName and the enum field. A
 * mesh renderer's numbers are judged together by checkShape, because which of them count depends
 * on the shape.
 */
#include "engine/graphics/graphics_components.h"

#include "engine/core/scene.h"
#include "engine/graphics/generated_shapes.h"

namespace engine {

namespace {

// Indexed by the value of Shape, so order and count must follow the enum: Lathe is 9, and entry 9
// is "lathe".
constexpr const char* kShapeNames[] = {"box",   "plane", "cylinder", "sphere",    "cone",       "pyramid", "wedge",
                                       "torus", "quad",  "lathe",    "extrusion", "roundedBox", "gear",    "arch"};

}  // namespace

const char* shapeName(Shape shape) { return kShapeNames[static_cast<int>(shape)]; }

void MeshRenderer::describe(ClassBuilder<MeshRenderer>& c) {
  ZEPH_ENUM_FIELD(c, shape, std::vector<std::string>(std::begin(kShapeNames), std::end(kShapeNames)));
  ZEPH_GROUP_FIELD(c, params, profile);
  ZEPH_GROUP_FIELD(c, params, segments);
  ZEPH_GROUP_FIELD(c, params, outline);
  ZEPH_GROUP_FIELD(c, params, depth);
  ZEPH_GROUP_FIELD(c, params, bevel);
  ZEPH_GROUP_FIELD(c, params, size);
  ZEPH_GROUP_FIELD(c, params, cornerRadius);
  ZEPH_GROUP_FIELD(c, params, thickness);
  ZEPH_GROUP_FIELD(c, params, teeth);
  ZEPH_GROUP_FIELD(c, params, outerRadius);
  ZEPH_GROUP_FIELD(c, params, innerRadius);
  ZEPH_FIELD(c, material);
  ZEPH_FIELD(c, enabled);
  ZEPH_FIELD(c, castShadows);
  c.check([](const MeshRenderer& r, std::vector<FieldProblem>& problems) { checkShape(r.shape, r.params, problems); });
}

Camera* Camera::main(const Scene& scene) {
  Camera* found = nullptr;
  scene.forEachObject([&](Object& o) {
    // The walk goes on after a find, so this test is what keeps the first camera. With no camera
    // on an active object the result stays null.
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
  // Names stand in the order of LightKind.
  ZEPH_ENUM_FIELD(c, kind, {"directional", "point"});
  ZEPH_FIELD(c, color);
  ZEPH_FIELD(c, intensity);
  ZEPH_FIELD(c, range);
  ZEPH_FIELD(c, castShadows);
}

void registerGraphicsComponents(Registry& registry) {
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<Camera>("Camera");
  registry.add<Light>("Light");
}

}  // namespace engine

#pragma once
// What the renderer draws: mesh renderers with their shapes and materials,
// the camera, and lights. The model only; the desktop backend draws it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/graphics/material.h"

namespace engine {

// The primitives fill the unit cube round their object and are sized by its
// scale; the generated shapes from Lathe on are built from ShapeParams, in the
// object's own units.
enum class Shape {
  Box,
  Plane,
  Cylinder,
  Sphere,
  Cone,
  Pyramid,
  Wedge,
  Torus,
  Quad,
  Lathe,
  Extrusion,
  RoundedBox,
  Gear,
  Arch
};

inline bool isGenerated(Shape shape) { return shape >= Shape::Lathe; }
// The shape's name in the scene files.
const char* shapeName(Shape shape);

// The numbers a generated shape is built from; each shape reads only its own.
struct ShapeParams {
  std::vector<Vec2> profile;  // lathe: (radius, height) points, from the bottom up
  int segments = 24;          // lathe: sides round the axis; arch: sides of a whole turn of its curve
  std::vector<Vec2> outline;  // extrusion: (x, y) corners in order round the edge
  float depth = 0.2f;         // extrusion, gear: thickness along z, centred on the object
  float bevel = 0.0f;         // extrusion, gear, arch: the chamfer round the front and back faces
  Vec3 size{1.0f};            // rounded box, arch: the box it fills, centred on the object
  float cornerRadius = 0.1f;  // rounded box
  float thickness = 0.2f;     // arch: the width of its band
  int teeth = 12;             // gear
  float outerRadius = 0.5f;   // gear: to the tips of the teeth
  float innerRadius = 0.4f;   // gear: to the roots of the teeth

  bool operator==(const ShapeParams&) const = default;
};

class MeshRenderer : public Component {
 public:
  Shape shape = Shape::Box;
  ShapeParams params;
  MaterialRef material;
  bool enabled = true;
  // Solid renderers cast the key light's shadows unless they glow (see docs/scene-format.md).
  bool castShadows = true;

  static void describe(ClassBuilder<MeshRenderer>& c);
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 500.0f;
  Vec4 background{0.02f, 0.02f, 0.03f, 1.0f};

  // The camera that draws and picks: the first active one of the scene.
  static Camera* main(const class Scene& scene);
  static void describe(ClassBuilder<Camera>& c);
};

enum class LightKind { Directional, Point };

class Light : public Component {
 public:
  LightKind kind = LightKind::Point;
  Vec4 color{1.0f, 0.9f, 0.75f, 1.0f};
  float intensity = 1.0f;
  float range = 10.0f;  // point lights
  // Marks a room's key light: of the active lights marked, the one nearest
  // the camera casts shadows (a point light's fall straight down).
  bool castShadows = false;

  static void describe(ClassBuilder<Light>& c);
};

void registerGraphicsComponents(Registry& registry);

}  // namespace engine

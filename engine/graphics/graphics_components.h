#pragma once
// What the renderer draws: mesh renderers with primitive shapes and materials,
// the camera, and lights. The model only; the desktop backend draws it.

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/graphics/material.h"

namespace engine {

enum class Shape { Box, Plane, Cylinder, Sphere, Cone, Pyramid, Wedge, Torus, Quad };

class MeshRenderer : public Component {
 public:
  Shape shape = Shape::Box;
  MaterialRef material;
  bool enabled = true;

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

  static void describe(ClassBuilder<Light>& c);
};

void registerGraphicsComponents(Registry& registry);

}  // namespace engine

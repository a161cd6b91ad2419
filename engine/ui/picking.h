#pragma once
// Taps on the screen. A point is in canvas units (1080 x 1920, from the
// bottom-left corner). A visible canvas element that blocks rays takes the tap
// first; otherwise a ray from the main camera through the point hits the
// nearest enabled box collider of an active object.

#include <optional>

#include "engine/core/math.h"

namespace engine {

class BoxCollider;
class Object;
class Scene;

struct PickResult {
  enum class Kind { None, Canvas, Scene } kind = Kind::None;
  Object* object = nullptr;         // the canvas element or the scene object hit
  BoxCollider* collider = nullptr;  // the box hit, for a scene hit
};

PickResult pick(const Scene& scene, Vec2 canvasPoint);

// Picks and taps: a button's click bindings and pointer-click entries of the
// canvas element hit, or the tap handlers of the scene object hit.
PickResult tapScreenPoint(Scene& scene, Vec2 canvasPoint);

// Where a world point appears on the canvas through the main camera; empty
// when it is behind the camera or there is no camera.
std::optional<Vec2> projectToCanvas(const Scene& scene, const Vec3& worldPoint);

// Clicks a button element directly (runner, keyboard shortcuts): only while
// it is active and interactable. Returns whether it was clicked.
bool clickButton(Object& buttonObject);

}  // namespace engine

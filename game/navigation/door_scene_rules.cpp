#include "game/navigation/door_scene_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"
#include "engine/graphics/mesh_shapes.h"
#include "game/navigation/t_door.h"

namespace game {

namespace {

// How much of the doorway's width an opened door must leave free: a leaf on
// its hinge stands a few centimetres into the opening, nothing more.
constexpr float kClearShare = 0.9f;
// Parts that only touch the doorway's top or bottom edge are not in the way.
constexpr float kTouch = 1e-3f;

struct Span {
  float lo = 0.0f;
  float hi = 0.0f;
  float length() const { return hi - lo; }
};

// The doorway in the door's own frame: its tap box, across (x) and up (y).
struct Doorway {
  Span across;
  Span up;
};

Doorway doorwayOf(const engine::BoxCollider& box) {
  const engine::Vec3 half = glm::abs(box.size) * 0.5f;
  return {{box.center.x - half.x, box.center.x + half.x}, {box.center.y - half.y, box.center.y + half.y}};
}

// The box round a part's shape in its own frame: a primitive fills the unit
// cube, a generated shape lies where its triangles are.
struct Bounds {
  engine::Vec3 lo{-0.5f};
  engine::Vec3 hi{0.5f};
};

Bounds boundsOf(const engine::MeshRenderer& mesh) {
  if (!engine::isGenerated(mesh.shape)) return {};
  const engine::MeshData data = engine::buildShape(mesh.shape, mesh.params);
  if (data.vertices.empty()) return {};
  Bounds b{data.vertices.front().position, data.vertices.front().position};
  for (const auto& v : data.vertices) {
    b.lo = glm::min(b.lo, v.position);
    b.hi = glm::max(b.hi, v.position);
  }
  return b;
}

// The corners of the part's box, carried into the door's frame, bound what it
// covers of the doorway there.
void addBlockedSpan(const engine::Mat4& toDoor, const Bounds& bounds, const Doorway& doorway,
                    std::vector<Span>& blocked) {
  constexpr float kFar = std::numeric_limits<float>::infinity();
  Span across{kFar, -kFar};
  Span up{kFar, -kFar};
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec4 local((corner & 1) ? bounds.hi.x : bounds.lo.x, (corner & 2) ? bounds.hi.y : bounds.lo.y,
                             (corner & 4) ? bounds.hi.z : bounds.lo.z, 1.0f);
    const engine::Vec3 p(toDoor * local);
    across = {std::min(across.lo, p.x), std::max(across.hi, p.x)};
    up = {std::min(up.lo, p.y), std::max(up.hi, p.y)};
  }
  if (std::min(up.hi, doorway.up.hi) - std::max(up.lo, doorway.up.lo) <= kTouch) return;
  const Span inside{std::max(across.lo, doorway.across.lo), std::min(across.hi, doorway.across.hi)};
  if (inside.length() > 0.0f) blocked.push_back(inside);
}

// The drawn parts of the moving object and its active children.
void collectBlocked(const engine::Object& part, const engine::Mat4& toDoor, const Doorway& doorway,
                    std::vector<Span>& blocked) {
  if (!part.activeSelf()) return;
  const auto* mesh = part.getComponent<engine::MeshRenderer>();
  if (mesh && mesh->enabled) addBlockedSpan(toDoor, boundsOf(*mesh), doorway, blocked);
  for (const auto& child : part.children()) collectBlocked(*child, toDoor * child->localMatrix(), doorway, blocked);
}

// The widest free stretch of the doorway's width between the blocked spans.
float widestClear(const Span& across, std::vector<Span> blocked) {
  std::sort(blocked.begin(), blocked.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
  float widest = 0.0f;
  float freeFrom = across.lo;
  for (const Span& s : blocked) {
    widest = std::max(widest, s.lo - freeFrom);
    freeFrom = std::max(freeFrom, s.hi);
  }
  return std::max(widest, across.hi - freeFrom);
}

// The moving object in the door's frame, posed as the animator leaves it open.
engine::Mat4 openPlacementInDoor(const engine::Object& door, const LeafAnimator& animator) {
  const engine::Object& moving = *animator.tDoorMove_Obj;
  const engine::Mat4 parent = moving.parent() ? moving.parent()->worldMatrix() : engine::Mat4(1.0f);
  const engine::Mat4 open = engine::composeTransform(
      animator.tDoorMove_Obj_Pos, engine::rotationFromEuler(animator.tDoorMove_Obj_Rota), moving.localScale());
  return glm::inverse(door.worldMatrix()) * parent * open;
}

void checkDoor(const engine::Object& door, const LeafAnimator& animator, std::vector<engine::SceneProblem>& problems) {
  const auto* box = door.getComponent<engine::BoxCollider>();
  if (!box || !animator.tDoorMove_Obj) return;  // the animator's own check names a missing part
  const Doorway doorway = doorwayOf(*box);
  if (doorway.across.length() <= 0.0f) return;
  std::vector<Span> blocked;
  collectBlocked(*animator.tDoorMove_Obj, openPlacementInDoor(door, animator), doorway, blocked);
  const float share = widestClear(doorway.across, blocked) / doorway.across.length();
  if (share >= kClearShare) return;
  const int percent = static_cast<int>(std::floor(share * 100.0f));
  problems.push_back({door.source().file, door.source().line,
                      door.name() + ": opened (tDoorMove_Obj_Pos, tDoorMove_Obj_Rota), its " +
                          animator.tDoorMove_Obj->name() + " leaves only " + std::to_string(percent) +
                          "% of the doorway's width free; it must swing aside on its hinge (at least " +
                          std::to_string(static_cast<int>(kClearShare * 100.0f)) + "%)"});
}

}  // namespace

void checkDoorways(const engine::Scene& scene, std::vector<engine::SceneProblem>& problems) {
  scene.forEachObject([&](engine::Object& o) {
    if (const auto* animator = o.getComponent<LeafAnimator>()) checkDoor(o, *animator, problems);
  });
}

}  // namespace game

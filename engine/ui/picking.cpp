/*
 * Finds what a tap at a canvas point reaches and runs its handlers. The canvases are asked first,
 * from the top one down; when no element takes the point, a ray from the main camera looks for the
 * box collider entered at the smallest depth. Picking and the projection of world points share one
 * camera view, so both agree on field of view and aspect.
 */
#include "engine/ui/picking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/box_collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_click_trigger.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

// ---- canvas ----

bool takesTaps(const Object& element) {
  const Image* image = element.getComponent<Image>();
  if (image && image->raycastTarget) return true;
  const TextLabel* label = element.getComponent<TextLabel>();
  if (label && label->raycastTarget) return true;
  return element.getComponent<Button>() || element.getComponent<PointerClickTrigger>();
}

// Children draw over their parent and later siblings over earlier ones, so the
// walk runs from the last drawn back to the first. A nested canvas picks on its own.
Object* topmostElementAt(Object& element, const RectFrame& frame, Vec2 point) {
  const auto& children = element.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Object& child = **it;
    // Skipping a child drops its whole subtree; canvasesTopFirst() lists an active nested canvas
    // separately, so its elements are not tried twice.
    if (!child.activeInHierarchy() || child.getComponent<Canvas>()) continue;
    if (Object* hit = topmostElementAt(child, childRectFrame(frame, child), point)) return hit;
  }
  return takesTaps(element) && frame.contains(point) ? &element : nullptr;
}

// Equal sort orders: the canvas later in the scene draws on top.
std::vector<Object*> canvasesTopFirst(const Scene& scene) {
  std::vector<Object*> canvases;
  scene.forEachObject([&](Object& o) {
    if (o.activeInHierarchy() && o.getComponent<Canvas>()) canvases.push_back(&o);
  });
  // The stable sort keeps the reversed scene order among equals: orders A0, B5, C0 become C0, B5,
  // A0 and then B5, C0, A0.
  std::reverse(canvases.begin(), canvases.end());
  std::stable_sort(canvases.begin(), canvases.end(), [](const Object* a, const Object* b) {
    return a->getComponent<Canvas>()->sortOrder > b->getComponent<Canvas>()->sortOrder;
  });
  return canvases;
}

Object* pickCanvas(const Scene& scene, Vec2 point) {
  for (Object* canvas : canvasesTopFirst(scene))
    if (Object* hit = topmostElementAt(*canvas, canvasRootFrame(), point)) return hit;
  return nullptr;
}

// The first handler from the element up to its canvas: a button clicks when
// interactable, pointer-click entries always run.
void clickElement(Object& element) {
  for (Object* o = &element; o; o = o->parent()) {
    Button* button = o->getComponent<Button>();
    PointerClickTrigger* trigger = o->getComponent<PointerClickTrigger>();
    if (button || trigger) {
      if (button) button->click();
      if (trigger) trigger->click();
      // The walk ends here even if the button refused the click, so a handler further up does not
      // run in its place.
      return;
    }
    if (o->getComponent<Canvas>()) return;
  }
}

// ---- scene ----

// The main camera's view: its direction vectors have depth 1 along the view,
// so a ray parameter is the depth of the point it reaches.
struct CameraView {
  Vec3 position;
  Quat rotation;
  Vec2 halfExtent;  // of the view at depth 1
  float nearClip;
  float farClip;
};

std::optional<CameraView> mainView(const Scene& scene) {
  const Camera* camera = Camera::main(scene);
  if (!camera) return std::nullopt;
  // The field of view is vertical: 60 degrees gives half extents of 0.577 in y and 0.577 * 0.5625
  // = 0.325 in x.
  const float tanHalf = std::tan(camera->fieldOfView * kDegToRad * 0.5f);
  const float aspect = kCanvasWidth / kCanvasHeight;
  return CameraView{camera->object().worldPosition(), camera->object().worldRotation(), Vec2(tanHalf * aspect, tanHalf),
                    std::max(camera->nearClip, 0.0f), camera->farClip};
}

// Maps the canvas to -1..1 on both axes: (540, 960) becomes (0, 0) and (1080, 1920) becomes (1,
// 1).
Vec2 canvasToView(Vec2 point) { return Vec2(point.x / kCanvasWidth, point.y / kCanvasHeight) * 2.0f - Vec2(1.0f); }

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

Ray rayThrough(const CameraView& view, Vec2 canvasPoint) {
  const Vec2 onPlane = canvasToView(canvasPoint) * view.halfExtent;
  return Ray{view.position, view.rotation * Vec3(onPlane, 1.0f)};
}

// Where the ray enters the collider's oriented box, as a ray parameter; empty
// when it misses. A ray starting inside the box does not hit it.
std::optional<float> entryAlong(const BoxCollider& collider, const Ray& ray) {
  const Mat4 world = collider.object().worldMatrix();
  // A box flattened to zero scale on an axis has no inverse matrix and cannot be hit.
  if (std::fabs(glm::determinant(world)) < 1e-12f) return std::nullopt;
  const Mat4 toLocal = glm::inverse(world);
  const Vec3 origin(toLocal * Vec4(ray.origin, 1.0f));
  // With w = 0 the translation is left out, and as nothing is normalised, a parameter found in
  // local space holds for the world ray too.
  const Vec3 direction(toLocal * Vec4(ray.direction, 0.0f));
  const Vec3 half = glm::abs(collider.size) * 0.5f;
  const Vec3 lo = collider.center - half;
  const Vec3 hi = collider.center + half;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces would divide by about zero; it misses unless it runs
    // between them.
    if (std::fabs(direction[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / direction[axis];
    float t1 = (hi[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    // The ray is inside the box from its latest entry to its earliest exit over the three pairs of
    // faces. With faces at z -1 and 1, an origin at z -5 and a direction of 1, that is from 4 to
    // 6.
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    if (enter > exit) return std::nullopt;
  }
  if (enter < 0.0f) return std::nullopt;
  return enter;
}

PickResult pickSceneObjects(const Scene& scene, Vec2 point) {
  const std::optional<CameraView> view = mainView(scene);
  if (!view) return {};
  const Ray ray = rayThrough(*view, point);
  PickResult best;
  float bestDepth = std::numeric_limits<float>::infinity();
  scene.forEachObject([&](Object& o) {
    if (!o.activeInHierarchy()) return;
    for (const auto& component : o.components()) {
      auto* collider = dynamic_cast<BoxCollider*>(component.get());
      if (!collider || !collider->enabled) continue;
      const std::optional<float> depth = entryAlong(*collider, ray);
      // Only the entry depth counts: a box that starts before the near plane is skipped even if it
      // reaches past it. On equal depths the box visited first stays.
      if (!depth || *depth < view->nearClip || *depth > view->farClip || *depth >= bestDepth) continue;
      bestDepth = *depth;
      best = PickResult{PickResult::Kind::Scene, &o, collider};
    }
  });
  return best;
}

}  // namespace

PickResult pick(const Scene& scene, Vec2 canvasPoint) {
  if (Object* element = pickCanvas(scene, canvasPoint)) return PickResult{PickResult::Kind::Canvas, element, nullptr};
  return pickSceneObjects(scene, canvasPoint);
}

PickResult tapScreenPoint(Scene& scene, Vec2 canvasPoint) {
  const PickResult hit = pick(scene, canvasPoint);
  // An element without a handler, such as a plain image, still uses up the tap: the scene behind
  // it gets nothing.
  if (hit.kind == PickResult::Kind::Canvas) clickElement(*hit.object);
  if (hit.kind == PickResult::Kind::Scene) hit.collider->tap();
  return hit;
}

std::optional<Vec2> projectToCanvas(const Scene& scene, const Vec3& worldPoint) {
  const std::optional<CameraView> view = mainView(scene);
  if (!view) return std::nullopt;
  const Vec3 local = glm::inverse(view->rotation) * (worldPoint - view->position);
  if (local.z <= 0.0f) return std::nullopt;
  // Undoes rayThrough(): with a half width of 0.325, a point 3.25 to the right at depth 10 gives
  // 1, which lands on x = 1080. Points outside the view give coordinates beyond the canvas.
  const Vec2 onView = Vec2(local) / (local.z * view->halfExtent);
  return (onView + Vec2(1.0f)) * 0.5f * Vec2(kCanvasWidth, kCanvasHeight);
}

bool clickButton(Object& buttonObject) {
  Button* button = buttonObject.getComponent<Button>();
  return button && button->click();
}

}  // namespace engine

/*
 * Works out where a canvas element lies by climbing its parents: rectFrameOf recurses up to the
 * layout root, then childRectFrame builds each frame on the way back from the parent's size and
 * transform. No frame is kept between calls, so a query sees the current anchors and positions at
 * the cost of one step per ancestor. The setters run the same formulas backwards to find the
 * sizeDelta or localPosition to store.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_size.h"

namespace engine {

namespace {

// Belongs to no object, so only its plain fields may be read; methods such as size() need
// object().
const UiRect kDefaultRect;

const UiRect& rectOf(const Object& object) {
  const UiRect* rect = object.getComponent<UiRect>();
  return rect ? *rect : kDefaultRect;
}

// A Canvas makes its object a root even under a parent, so that object's own position, scale and
// anchors don't count.
bool isLayoutRoot(const Object& object) { return !object.parent() || object.getComponent<Canvas>(); }

// The canvas-plane part of a frame: the element lies in its own z = 0 plane,
// and the screen shows x and y.
struct Affine2 {
  // Where the local x axis, y axis and origin land: local p maps to p.x * x + p.y * y + t.
  Vec2 x, y, t;
};

Affine2 planeOf(const Mat4& m) { return {Vec2(m[0]), Vec2(m[1]), Vec2(m[3])}; }

// A degenerate frame (zero scale, turned edge-on) maps nothing back.
bool invert(const Affine2& a, Vec2 point, Vec2& local) {
  const float det = a.x.x * a.y.y - a.y.x * a.x.y;
  // local stays unset on false, so callers must check. With scale 2 and t (100, 50), point (110,
  // 50) gives det 4 and local (5, 0).
  if (std::fabs(det) < 1e-12f) return false;
  const Vec2 d = point - a.t;
  local = Vec2(d.x * a.y.y - d.y * a.y.x, a.x.x * d.y - a.x.y * d.x) / det;
  return true;
}

}  // namespace

Vec2 RectFrame::toCanvasPoint(Vec2 local) const { return Vec2(toCanvas * Vec4(local, 0.0f, 1.0f)); }

RectCorners RectFrame::corners() const {
  const Vec2 lo = localMin();
  const Vec2 hi = localMax();
  return {toCanvasPoint(lo), toCanvasPoint(Vec2(lo.x, hi.y)), toCanvasPoint(hi), toCanvasPoint(Vec2(hi.x, lo.y))};
}

bool RectFrame::contains(Vec2 canvasPoint) const {
  Vec2 local;
  if (!invert(planeOf(toCanvas), canvasPoint, local)) return false;
  const Vec2 lo = localMin();
  const Vec2 hi = localMax();
  // Edges count as inside, so a point on a shared edge lies in both neighbours.
  return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

RectFrame canvasRootFrame() {
  RectFrame root;
  root.size = Vec2(kCanvasWidth, kCanvasHeight);
  root.pivot = Vec2(0.5f);
  root.toCanvas = composeTransform(Vec3(root.size * 0.5f, 0.0f), identityRotation(), Vec3(1.0f));
  return root;
}

Vec2 anchorReferencePoint(const RectFrame& parent, const Object& child) {
  const UiRect& r = rectOf(child);
  // The pivot picks the point between the anchors: with anchors 0 and 1, pivot 0.25 and a centred
  // parent 200 wide, x is -100 + 0.25 * 200 = -50.
  const Vec2 anchor = r.anchorMin + (r.anchorMax - r.anchorMin) * r.pivot;
  return parent.localMin() + anchor * parent.size;
}

RectFrame childRectFrame(const RectFrame& parent, const Object& child) {
  const UiRect& r = rectOf(child);
  const Vec2 at = anchorReferencePoint(parent, child) + Vec2(child.localPosition());
  RectFrame frame;
  frame.size = (r.anchorMax - r.anchorMin) * parent.size + r.sizeDelta;
  frame.pivot = r.pivot;
  // The parent's transform comes first, so its turn and scale carry down to the child; size itself
  // stays unscaled.
  frame.toCanvas = parent.toCanvas * composeTransform(Vec3(at, 0.0f), child.localRotation(), child.localScale());
  return frame;
}

RectFrame rectFrameOf(const Object& object) {
  if (isLayoutRoot(object)) return canvasRootFrame();
  return childRectFrame(rectFrameOf(*object.parent()), object);
}

Vec2 UiRect::size() const { return rectFrameOf(object()).size; }

void UiRect::setSize(Vec2 newSize) {
  const Vec2 parentSize = isLayoutRoot(object()) ? Vec2(0.0f) : rectFrameOf(*object().parent()).size;
  // Inverse of the size formula: stretched over a parent 200 wide, a wanted width of 180 stores
  // -20.
  sizeDelta = newSize - (anchorMax - anchorMin) * parentSize;
}

RectCorners UiRect::canvasCorners() const { return rectFrameOf(object()).corners(); }

Vec2 UiRect::canvasPosition() const { return rectFrameOf(object()).toCanvasPoint(Vec2(0.0f)); }

void UiRect::setCanvasPosition(Vec2 canvasPoint) {
  if (isLayoutRoot(object())) return;
  const RectFrame parent = rectFrameOf(*object().parent());
  Vec2 local;
  // Under a parent that can't be inverted the element stays where it is.
  if (!invert(planeOf(parent.toCanvas), canvasPoint, local)) return;
  const Vec2 offset = local - anchorReferencePoint(parent, object());
  object().setLocalPosition(Vec3(offset, object().localPosition().z));
}

void UiRect::describe(ClassBuilder<UiRect>& c) {
  ZEPH_FIELD(c, anchorMin);
  ZEPH_FIELD(c, anchorMax);
  ZEPH_FIELD(c, pivot);
  ZEPH_FIELD(c, sizeDelta);
}

}  // namespace engine

#pragma once
// The rectangle of a canvas element within its parent's rectangle.
//
// The element's position is its object's localPosition (x, y), measured from
// the anchor reference point in the parent rect to the element's pivot; its
// size is (anchorMax - anchorMin) * parent size + sizeDelta. The object's
// localScale and localRotation apply about the pivot. Canvas coordinates count
// from the bottom-left corner of the screen, 0..kCanvasWidth x 0..kCanvasHeight.
// An object under a canvas without a UiRect is placed like one with the
// default values: a point at its parent's centre, moved by its localPosition.

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace engine {

class Object;

// Bottom-left, top-left, top-right, bottom-right, as the player sees them
// when the element is not turned.
using RectCorners = std::array<Vec2, 4>;

// An element's own frame: origin at its pivot, mapped onto the canvas through
// all parents' placements.
struct RectFrame {
  Mat4 toCanvas{1.0f};
  Vec2 size{0.0f};
  Vec2 pivot{0.5f};

  Vec2 localMin() const { return -pivot * size; }
  Vec2 localMax() const { return (Vec2(1.0f) - pivot) * size; }
  Vec2 toCanvasPoint(Vec2 local) const;
  RectCorners corners() const;
  // Whether the canvas point lies on the element's real (turned, scaled) quad.
  bool contains(Vec2 canvasPoint) const;
};

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{0.0f};

  Vec2 size() const;
  // Keeps the anchors and changes sizeDelta so that the size becomes size.
  void setSize(Vec2 size);
  RectCorners canvasCorners() const;
  // The pivot's place on the canvas, and moving the element so its pivot lands
  // on a canvas point (a press position, for instance).
  Vec2 canvasPosition() const;
  void setCanvasPosition(Vec2 canvasPoint);

  static void describe(ClassBuilder<UiRect>& c);
};

// The frame of a canvas root: the whole screen, origin at its centre.
RectFrame canvasRootFrame();
// The frame of child, given the frame of its parent.
RectFrame childRectFrame(const RectFrame& parent, const Object& child);
// The frame of any object, through its parents up to the nearest canvas (or,
// outside any canvas, the root of its tree, laid out as if it were one).
RectFrame rectFrameOf(const Object& object);
// The point of the parent's own frame that child's localPosition counts from.
Vec2 anchorReferencePoint(const RectFrame& parent, const Object& child);

}  // namespace engine

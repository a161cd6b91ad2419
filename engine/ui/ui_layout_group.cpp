#include "engine/ui/ui_layout_group.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

// Moves child so that its upper-left corner sits offset (x right, y down)
// from the upper-left corner of the group's rect.
void placeAt(const RectFrame& group, Object& child, Vec2 size, Vec2 offset) {
  const UiRect* rect = child.getComponent<UiRect>();
  const Vec2 pivot = rect ? rect->pivot : Vec2(0.5f);
  const Vec2 upperLeft(group.localMin().x + offset.x, group.localMax().y - offset.y);
  const Vec2 at = upperLeft + Vec2(pivot.x * size.x, -(1.0f - pivot.y) * size.y);
  const Vec2 local = at - anchorReferencePoint(group, child);
  child.setLocalPosition(Vec3(local, child.localPosition().z));
}

// A child destroyed this frame already gives up its place, so that the
// children replacing it stand right for the next tap.
bool takesPlace(const Object& child) { return child.activeSelf() && !child.destroyRequested(); }

Vec2 largestChild(const Object& group, const RectFrame& frame) {
  Vec2 largest(0.0f);
  for (const auto& child : group.children())
    if (takesPlace(*child)) largest = glm::max(largest, childRectFrame(frame, *child).size);
  return largest;
}

}  // namespace

void UiLayoutGroup::arrange() {
  const RectFrame frame = rectFrameOf(object());
  const Vec2 cell = direction == LayoutDirection::Grid ? largestChild(object(), frame) : Vec2(0.0f);
  const int perRow = std::max(columns, 1);
  Vec2 offset = padding;
  int index = 0;
  for (const auto& owned : object().children()) {
    Object& child = *owned;
    if (!takesPlace(child)) continue;
    const Vec2 size = childRectFrame(frame, child).size;
    switch (direction) {
      case LayoutDirection::Horizontal:
        placeAt(frame, child, size, offset);
        offset.x += size.x + spacing.x;
        break;
      case LayoutDirection::Vertical:
        placeAt(frame, child, size, offset);
        offset.y += size.y + spacing.y;
        break;
      case LayoutDirection::Grid: {
        // NOLINTNEXTLINE(bugprone-integer-division): index / perRow is the row, a whole number
        const Vec2 slot(static_cast<float>(index % perRow), static_cast<float>(index / perRow));
        placeAt(frame, child, size, padding + slot * (cell + spacing));
        break;
      }
    }
    ++index;
  }
}

void UiLayoutGroup::describe(ClassBuilder<UiLayoutGroup>& c) {
  ZEPH_ENUM_FIELD(c, direction, {"horizontal", "vertical", "grid"});
  ZEPH_FIELD(c, spacing);
  ZEPH_FIELD(c, padding);
  ZEPH_FIELD(c, columns);
}

}  // namespace engine

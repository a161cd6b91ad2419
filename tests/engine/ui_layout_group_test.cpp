/*
 * Checks where a layout group puts its children by reading their upper-left corners on the canvas.
 * The fixture builds a canvas, a content rect and the group, child() adds rects under it, and the
 * tests change the group's settings or its set of children. Placement happens while a frame runs,
 * so each change needs t.frames() before the corners are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout_group.h"
#include "engine/ui/ui_rect.h"
#include "test_support.h"

using namespace engine;

namespace {

// The strip: a 600 x 400 rect whose upper-left corner is at canvas (240, 1160).
class LayoutGroupTest : public ::testing::Test {
 protected:
  LayoutGroupTest() {
    Object& canvas = t.scene().createObject("Canvas");
    canvas.addComponent<Canvas>();
    Object& content = t.scene().createObject("Content", &canvas);
    content.addComponent<UiRect>().sizeDelta = Vec2(600, 400);
    group = &content.addComponent<UiLayoutGroup>();
    // Spacing and padding differ in x and y so that a swapped axis shows. The first child starts
    // at 240 + 5 = 245 and 1160 - 15 = 1145.
    group->spacing = Vec2(10, 20);
    group->padding = Vec2(5, 15);
  }
  UiRect& child(const std::string& name, Vec2 size, Vec2 pivot = Vec2(0.5f)) {
    Object& o = t.scene().createObject(name, &group->object());
    // Far from any place the group would choose, with a depth of 7 to show that only x and y are
    // rewritten.
    o.setLocalPosition(Vec3(999, 999, 7));
    UiRect& r = o.addComponent<UiRect>();
    r.setSize(size);
    r.pivot = pivot;
    return r;
  }
  // Corners run clockwise from the bottom left, so index 1 is the upper left.
  static Vec2 upperLeft(const UiRect& r) { return r.canvasCorners()[1]; }

  enginetest::TestEngine t;
  UiLayoutGroup* group = nullptr;
};

TEST_F(LayoutGroupTest, PlacesActiveChildrenFromTheUpperLeftCorner) {
  struct Case {
    const char* what;
    LayoutDirection direction;
    int columns;
    std::vector<Vec2> upperLefts;  // of a, c, d (b is inactive)
  };
  // Row: 245 + 100 + 10 = 355, then 355 + 50 + 10 = 415. Column: 1145 - 100 - 20 = 1025, then 1025
  // - 80 - 20 = 925. Grid cells are 100 x 100, the size of a, because the inactive b doesn't
  // count; the next grid row is therefore 120 lower.
  const Case cases[] = {
      {"row", LayoutDirection::Horizontal, 1, {Vec2(245, 1145), Vec2(355, 1145), Vec2(415, 1145)}},
      {"column", LayoutDirection::Vertical, 1, {Vec2(245, 1145), Vec2(245, 1025), Vec2(245, 925)}},
      {"grid of two: cells of the largest child",
       LayoutDirection::Grid,
       2,
       {Vec2(245, 1145), Vec2(355, 1145), Vec2(245, 1025)}},
      {"grid with no columns counts one", LayoutDirection::Grid, 0, {Vec2(245, 1145), Vec2(245, 1025), Vec2(245, 905)}},
  };
  UiRect& a = child("a", Vec2(100, 100));
  UiRect& b = child("b", Vec2(300, 300));
  // Corner pivots on c and d check that children are lined up by their edges and not by their
  // pivots.
  UiRect& c = child("c", Vec2(50, 80), Vec2(0, 1));
  UiRect& d = child("d", Vec2(40, 40), Vec2(1, 0));
  b.object().setActive(false);
  for (const Case& k : cases) {
    group->direction = k.direction;
    group->columns = k.columns;
    t.frames(1);
    const UiRect* placed[] = {&a, &c, &d};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(upperLeft(*placed[i]).x, k.upperLefts[i].x, 1e-3f) << k.what << " child " << i;
      EXPECT_NEAR(upperLeft(*placed[i]).y, k.upperLefts[i].y, 1e-3f) << k.what << " child " << i;
    }
    EXPECT_EQ(a.object().localPosition().z, 7.0f) << "depth is left alone";
    EXPECT_EQ(c.size(), Vec2(50, 80)) << "children keep their sizes";
  }
}

TEST_F(LayoutGroupTest, FollowsChildrenAddedAndRemovedDuringPlay) {
  group->direction = LayoutDirection::Horizontal;
  UiRect& first = child("first", Vec2(100, 100));
  UiRect& second = child("second", Vec2(100, 100));
  t.frames(1);
  EXPECT_NEAR(upperLeft(second).x, 355.0f, 1e-3f);
  first.object().setActive(false);
  t.frames(1);
  EXPECT_NEAR(upperLeft(second).x, 245.0f, 1e-3f);
  // With first inactive and second destroyed, third is the one child left to place, so it starts
  // the row at 245.
  t.scene().destroy(second.object());
  UiRect& third = child("third", Vec2(100, 100));
  t.frames(1);
  EXPECT_NEAR(upperLeft(third).x, 245.0f, 1e-3f) << "a destroyed child leaves its place";
}

}  // namespace

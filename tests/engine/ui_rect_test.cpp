/*
 * Checks how anchors, pivot, sizeDelta and the transforms of parents combine into places on a 1080
 * x 1920 canvas whose origin is at the bottom left. rect() makes a child with a local position and
 * a sizeDelta, and the tests then set the rest. Corners, positions and sizes are read back
 * straight away with no frame run, so they have to follow from the current fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "test_support.h"

using namespace engine;

namespace {

void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class RectLayoutTest : public ::testing::Test {
 protected:
  RectLayoutTest() : canvas(t.scene().createObject("Canvas")) { canvas.addComponent<Canvas>(); }

  UiRect& rect(Object& parent, const std::string& name, Vec2 position, Vec2 sizeDelta) {
    Object& o = t.scene().createObject(name, &parent);
    o.setLocalPosition(Vec3(position, 0.0f));
    UiRect& r = o.addComponent<UiRect>();
    r.sizeDelta = sizeDelta;
    return r;
  }

  // Must stay declared before canvas, whose initialiser creates an object in this engine's scene.
  enginetest::TestEngine t;
  Object& canvas;
};

TEST_F(RectLayoutTest, AnchorsAndPivotPlaceAChildOfTheCanvas) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vec2 bottomLeft, topRight;
  };
  // Size is the anchors' span plus sizeDelta, and position leads from the anchor point to the
  // pivot. First case: the pivot is at (540, 960 - 96 = 864), and half of 100 x 50 around it gives
  // (490, 839) to (590, 889). Inset case: 1080 - 100 = 980 wide, so from 50 to 1030.
  const Case cases[] = {
      {"default anchors: below the centre", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0, -96), Vec2(100, 50),
       Vec2(490, 839), Vec2(590, 889)},
      {"bottom-left point, pivot at its corner", Vec2(0), Vec2(0), Vec2(0), Vec2(10, 20), Vec2(100, 50), Vec2(10, 20),
       Vec2(110, 70)},
      {"top-right point, pivot at its corner", Vec2(1), Vec2(1), Vec2(1), Vec2(-10, -20), Vec2(100, 50),
       Vec2(970, 1850), Vec2(1070, 1900)},
      {"stretched over the screen", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0), Vec2(0, 0), Vec2(1080, 1920)},
      {"stretched, inset by sizeDelta", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(-100, -200), Vec2(50, 100),
       Vec2(1030, 1820)},
      {"band along the top", Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0, 150), Vec2(0, 1770),
       Vec2(1080, 1920)},
      {"stretched, moved from the pivot's anchor point", Vec2(0), Vec2(1), Vec2(0), Vec2(5, 5), Vec2(0), Vec2(5, 5),
       Vec2(1085, 1925)},
  };
  for (const Case& c : cases) {
    UiRect& r = rect(canvas, c.what, c.position, c.sizeDelta);
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    const RectCorners corners = r.canvasCorners();
    expectNear(corners[0], c.bottomLeft, c.what);
    expectNear(corners[2], c.topRight, c.what);
    // Fixes the corner order as clockwise from the bottom left: corner 1 is the upper left.
    expectNear(corners[1], Vec2(c.bottomLeft.x, c.topRight.y), c.what);
  }
}

TEST_F(RectLayoutTest, ParentsPlacementsCarryThroughToChildren) {
  UiRect& parent = rect(canvas, "Parent", Vec2(100, 0), Vec2(400, 400));
  // Puts the parent's bottom-left corner, which is also its pivot, at (100, 0), so its top-right
  // corner is at (500, 400).
  parent.anchorMin = parent.anchorMax = parent.pivot = Vec2(0);
  UiRect& child = rect(parent.object(), "Child", Vec2(0), Vec2(50, 50));
  child.anchorMin = child.anchorMax = Vec2(1);
  UiRect& stretched = rect(parent.object(), "Stretched", Vec2(0), Vec2(-40, -40));
  stretched.anchorMin = Vec2(0);
  stretched.anchorMax = Vec2(1);

  expectNear(child.canvasPosition(), Vec2(500, 400), "on the parent's top-right corner");
  expectNear(stretched.size(), Vec2(360, 360), "stretched within the parent");

  // The pivot stays at (100, 0) while the child's offset from it, (400, 400), doubles: 100 + 800 =
  // 900. The child's half size grows from 25 to 50.
  parent.object().setLocalScale(Vec3(2, 2, 1));
  expectNear(child.canvasPosition(), Vec2(900, 800), "the parent scales about its pivot");
  expectNear(child.canvasCorners()[2], Vec2(950, 850), "and scales the child too");

  parent.object().setLocalScale(Vec3(1));
  // A quarter turn takes the offset (400, 400) to (-400, 400), so x is 100 - 400 = -300.
  parent.object().setLocalEulerAngles(Vec3(0, 0, 90));
  expectNear(child.canvasPosition(), Vec2(-300, 400), "the parent turns the child about its pivot");

  // The parent is still turned, so the expected point is the one from the step before.
  canvas.setLocalPosition(Vec3(3000, -500, 0));
  canvas.setLocalScale(Vec3(4));
  expectNear(child.canvasPosition(), Vec2(-300, 400), "a canvas always covers the screen");
}

TEST_F(RectLayoutTest, TurnsAreCounterClockwiseAboutThePivot) {
  UiRect& r = rect(canvas, "Panel", Vec2(0), Vec2(200, 100));
  // The bottom-left offset (-100, -50) turns into (50, -100), which from the centre (540, 960)
  // gives (590, 860).
  r.object().setLocalEulerAngles(Vec3(0, 0, 90));
  const RectCorners turned = r.canvasCorners();
  expectNear(turned[0], Vec2(590, 860), "bottom-left swings to the lower right");
  expectNear(turned[2], Vec2(490, 1060), "top-right swings to the upper left");

  // The bottom-left corner now sits at the canvas centre, and the top-right offset (200, 100)
  // turns into (-100, 200).
  r.pivot = Vec2(0, 0);
  expectNear(r.canvasCorners()[0], Vec2(540, 960), "the pivot stays put");
  expectNear(r.canvasCorners()[2], Vec2(440, 1160), "");
}

TEST_F(RectLayoutTest, ElementsUnderPlainObjectsAreMeasuredFromThatPoint) {
  // Has no UiRect, so it acts as a bare point: 540 - 100 + 10 = 450 and 960 + 50 = 1010.
  Object& group = t.scene().createObject("Group", &canvas);
  group.setLocalPosition(Vec3(-100, 50, 0));
  UiRect& r = rect(group, "Icon", Vec2(10, 0), Vec2(20, 20));
  expectNear(r.canvasPosition(), Vec2(450, 1010), "");
}

TEST_F(RectLayoutTest, SetSizeKeepsAnchorsAndCanvasPositionRoundTrips) {
  UiRect& parent = rect(canvas, "Parent", Vec2(30, -40), Vec2(600, 300));
  // setCanvasPosition() has to undo this turn and uneven scale, while the sizes below stay in the
  // parent's own units, unaffected by either.
  parent.object().setLocalEulerAngles(Vec3(0, 0, 30));
  parent.object().setLocalScale(Vec3(1.5f, 0.5f, 1));
  UiRect& point = rect(parent.object(), "Point", Vec2(0), Vec2(0));
  point.setSize(Vec2(120, 120));
  expectNear(point.sizeDelta, Vec2(120, 120), "point anchors: sizeDelta is the size");

  UiRect& band = rect(parent.object(), "Band", Vec2(0), Vec2(0));
  band.anchorMin = Vec2(0, 0.5f);
  band.anchorMax = Vec2(1, 0.5f);
  // The anchors span the parent's full width of 600 and none of its height, so sizeDelta becomes
  // (500 - 600, 80 - 0).
  band.setSize(Vec2(500, 80));
  expectNear(band.size(), Vec2(500, 80), "stretched anchors");
  expectNear(band.sizeDelta, Vec2(-100, 80), "");

  // Pivot and anchors are both off centre, so leaving either out of the inverse would miss the
  // point.
  point.pivot = Vec2(0.2f, 0.9f);
  point.anchorMin = point.anchorMax = Vec2(0.25f, 0.75f);
  point.setCanvasPosition(Vec2(700, 300));
  expectNear(point.canvasPosition(), Vec2(700, 300), "the pivot lands on the point");
}

}  // namespace

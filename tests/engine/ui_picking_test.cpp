/*
 * Taps canvas points and checks which canvas element or scene box answers and whose handlers run.
 * Tests call pick() where the target alone matters and tapScreenPoint() where a click must follow,
 * which then shows in a TapCounter's hits or in a lambda's variables. Helpers build both kinds of
 * target and bind their events to counters. Canvas elements come before boxes, and boxes need a
 * camera; projectToCanvas() turns world points into tap points, so picking is also checked as the
 * inverse of projection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/box_collider.h"
#include "engine/graphics/graphics_components.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/image.h"
#include "engine/ui/picking.h"
#include "engine/ui/pointer_click_trigger.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "test_support.h"

using namespace engine;

namespace {

// The middle of the 1080 x 1920 canvas, with y pointing up. An element directly under a canvas has
// its position measured from here.
const Vec2 kCentre(540.0f, 960.0f);

// Counts the taps and clicks bound to it.
class TapCounter : public Component {
 public:
  int hits = 0;
  void Hit() { ++hits; }
  // Registers Hit by name, which is how bindHit() finds it through classInfo().
  static void describe(ClassBuilder<TapCounter>& c) { ZEPH_METHOD(c, Hit); }
};

class PickingTest : public ::testing::Test {
 protected:
  // Runs for each test, since gtest builds a new fixture every time, so the same type and name are
  // added repeatedly.
  PickingTest() { registry().add<TapCounter>("PickingTapCounter"); }

  Scene& scene() { return t.scene(); }

  Object& canvas(const std::string& name, int sortOrder = 0) {
    Object& o = scene().createObject(name);
    o.addComponent<Canvas>().sortOrder = sortOrder;
    return o;
  }
  // A plain rectangle centred at pos (from the parent's centre).
  Object& element(Object& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Object& o = scene().createObject(name, &parent);
    o.setLocalPosition(Vec3(pos, 0.0f));
    o.addComponent<UiRect>().sizeDelta = size;
    return o;
  }
  Object& imageElement(Object& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Object& o = element(parent, name, pos, size);
    o.addComponent<Image>();
    return o;
  }
  static void bindHit(Bindings& bindings, TapCounter& counter) {
    bindings.push_back(MethodBinding{AnyComponentRef(&counter), counter.classInfo().method("Hit"), {}});
  }
  TapCounter& makeButton(Object& o) {
    Button& button = o.addComponent<Button>();
    TapCounter& counter = o.addComponent<TapCounter>();
    bindHit(button.onClick, counter);
    return counter;
  }
  // The collider keeps its default size. The expected hits and misses below take it as a unit
  // cube, reaching 0.5 from the object's position.
  TapCounter& box(const std::string& name, Vec3 pos) {
    Object& o = scene().createObject(name);
    o.setLocalPosition(pos);
    BoxCollider& collider = o.addComponent<BoxCollider>();
    TapCounter& counter = o.addComponent<TapCounter>();
    bindHit(collider.onTap, counter);
    return counter;
  }
  // At the origin, looking along +z.
  Camera& camera() {
    Camera& cam = scene().createObject("Camera").addComponent<Camera>();
    // A vertical angle: half of it, 30 degrees, reaches the top edge of the canvas, as the
    // projection test computes.
    cam.fieldOfView = 60.0f;
    return cam;
  }
  // A point that can't be projected fails the test and comes back as (-1, -1), off the canvas, so
  // the test can go on without reading an empty optional.
  Vec2 onScreen(Vec3 world) {
    const std::optional<Vec2> p = projectToCanvas(scene(), world);
    EXPECT_TRUE(p.has_value());
    return p.value_or(Vec2(-1.0f));
  }

  enginetest::TestEngine t;
};

// ---- canvas elements ----

TEST_F(PickingTest, CanvasTakesTheTapBeforeTheSceneBehindIt) {
  camera();
  TapCounter& behind = box("Box", Vec3(0, 0, 5));
  Object& ui = canvas("Canvas");
  TapCounter& button = makeButton(imageElement(ui, "Button", Vec2(0, 0), Vec2(100, 100)));

  EXPECT_EQ(tapScreenPoint(scene(), kCentre).kind, PickResult::Kind::Canvas);
  EXPECT_EQ(button.hits, 1);
  EXPECT_EQ(behind.hits, 0);

  // 80 to the right is past the button's half width of 50 but still over the box, whose front
  // face, 4.5 units away, spans about 185 to each side.
  const PickResult beside = tapScreenPoint(scene(), kCentre + Vec2(80, 0));
  EXPECT_EQ(beside.kind, PickResult::Kind::Scene);
  EXPECT_EQ(behind.hits, 1);
  EXPECT_EQ(button.hits, 1);
}

TEST_F(PickingTest, LaterDrawnElementsAndHigherCanvasesAreOnTop) {
  // Created first but ordered higher: its elements win over the later canvas.
  Object& high = canvas("High", 5);
  Object& low = canvas("Low", 0);
  Object& lowParent = imageElement(low, "Parent", Vec2(0), Vec2(600, 600));
  Object& lowChild = imageElement(lowParent, "Child", Vec2(0), Vec2(300, 300));
  Object& lowLater = imageElement(low, "Later", Vec2(-250, 0), Vec2(200, 200));
  Object& highSmall = imageElement(high, "Small", Vec2(250, 250), Vec2(50, 50));

  EXPECT_EQ(pick(scene(), kCentre).object, &lowChild) << "a child is drawn over its parent";
  EXPECT_EQ(pick(scene(), kCentre + Vec2(-250, 0)).object, &lowLater) << "a later sibling over an earlier one";
  // This point is within Parent, which reaches 300 each way, but outside Child, which reaches 150,
  // and Later, which ends at x = -150.
  EXPECT_EQ(pick(scene(), kCentre + Vec2(200, -200)).object, &lowParent);
  EXPECT_EQ(pick(scene(), kCentre + Vec2(250, 250)).object, &highSmall);

  // Until now Small won on its canvas's order alone. With equal orders Low comes out on top, and
  // its Parent is the one Low element that covers this point.
  high.getComponent<Canvas>()->sortOrder = 0;
  EXPECT_EQ(pick(scene(), kCentre + Vec2(250, 250)).object, &lowParent) << "equal orders: the later canvas on top";
}

TEST_F(PickingTest, InvisibleBlockerSwallowsTapsButNonTargetsLetThemThrough) {
  camera();
  TapCounter& behind = box("Box", Vec3(0, 0, 5));
  Object& ui = canvas("Canvas");
  TapCounter& button = makeButton(imageElement(ui, "Button", Vec2(0), Vec2(100, 100)));
  Object& overlay = canvas("Overlay", 10);
  // Covers the whole canvas, so a tap that reaches anything below has passed through it.
  Object& blocker = imageElement(overlay, "Blocker", Vec2(0), Vec2(kCanvasWidth, kCanvasHeight));
  Image& blockerImage = *blocker.getComponent<Image>();
  // Alpha 0 hides the image but doesn't stop it from taking taps; raycastTarget is what turns that
  // off.
  blockerImage.color = Color(1, 1, 1, 0);

  // The blocker has no handler, yet the tap ends here instead of moving on to the button or the
  // box.
  EXPECT_EQ(tapScreenPoint(scene(), kCentre).object, &blocker);
  EXPECT_EQ(tapScreenPoint(scene(), kCentre + Vec2(200, 0)).object, &blocker);
  EXPECT_EQ(button.hits, 0);
  EXPECT_EQ(behind.hits, 0);

  blockerImage.raycastTarget = false;
  tapScreenPoint(scene(), kCentre);
  EXPECT_EQ(button.hits, 1);
}

TEST_F(PickingTest, InactiveButtonsAreSkippedAndNonInteractableOnesBlockWithoutClicking) {
  Object& ui = canvas("Canvas");
  Object& under = imageElement(ui, "Under", Vec2(0), Vec2(400, 400));
  TapCounter& underButton = makeButton(under);
  // Has no Image: the Button by itself makes the element a target.
  Object& top = element(ui, "Top", Vec2(0), Vec2(100, 100));
  TapCounter& topButton = makeButton(top);

  top.setActive(false);
  EXPECT_EQ(tapScreenPoint(scene(), kCentre).object, &under);
  EXPECT_EQ(underButton.hits, 1);

  top.setActive(true);
  top.getComponent<Button>()->interactable = false;
  EXPECT_EQ(tapScreenPoint(scene(), kCentre).object, &top);
  // The direct call obeys interactable just as a tap does, and its return value tells whether a
  // click happened.
  EXPECT_FALSE(clickButton(top));
  EXPECT_EQ(topButton.hits, 0);
  EXPECT_EQ(underButton.hits, 1);

  top.getComponent<Button>()->interactable = true;
  EXPECT_TRUE(clickButton(top));
  // Top itself stays active; switching off its canvas is enough to stop clickButton() and to leave
  // nothing to pick. The single hit comes from the successful call above.
  ui.setActive(false);
  EXPECT_FALSE(clickButton(top)) << "a button under an inactive canvas";
  EXPECT_EQ(pick(scene(), kCentre).kind, PickResult::Kind::None);
  EXPECT_EQ(topButton.hits, 1);
}

TEST_F(PickingTest, TapOnALabelReachesTheNearestHandlerAbove) {
  Object& ui = canvas("Canvas");
  Object& outer = element(ui, "Outer", Vec2(0), Vec2(400, 400));
  TapCounter& outerButton = makeButton(outer);
  Object& view = imageElement(outer, "View", Vec2(0), Vec2(300, 300));
  std::vector<int> calls;
  auto& trigger = view.addComponent<PointerClickTrigger>();
  // Both entries run for one click, in the order they were added.
  trigger.addClickEntry([&] { calls.push_back(1); });
  trigger.addClickEntry([&] { calls.push_back(2); });
  Object& text = element(view, "Text (Legacy)", Vec2(0), Vec2(200, 50));
  text.addComponent<TextLabel>().raycastTarget = true;

  // The label takes the tap but has no handler, so the click climbs from text to view and stops
  // there. The result still names the label that was touched, not the object that handled it.
  EXPECT_EQ(tapScreenPoint(scene(), kCentre).object, &text);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(outerButton.hits, 0) << "only the first handler up the tree";

  text.getComponent<TextLabel>()->raycastTarget = false;
  view.getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(tapScreenPoint(scene(), kCentre).object, &view) << "a trigger takes taps on its own";
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(PickingTest, ClickEntryAddedDuringAClickWaitsForTheNextOne) {
  Object& ui = canvas("Canvas");
  Object& view = element(ui, "View", Vec2(0), Vec2(100, 100));
  auto& trigger = view.addComponent<PointerClickTrigger>();
  int first = 0;
  int added = 0;
  trigger.addClickEntry([&] {
    ++first;
    // Grows the list of entries while a click is going through it. That click keeps to the entries
    // it began with, so added stays 0 after the first tap.
    trigger.addClickEntry([&] { ++added; });
  });
  tapScreenPoint(scene(), kCentre);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(added, 0);
  tapScreenPoint(scene(), kCentre);
  EXPECT_EQ(first, 2);
  // The second tap runs the entry added during the first one, while the entry it adds itself waits
  // in turn, so the count is 1 and not 2.
  EXPECT_EQ(added, 1);
}

TEST_F(PickingTest, TurnedAndScaledElementsHitByTheirRealQuad) {
  struct Case {
    const char* what;
    float turn;  // degrees about z
    Vec3 scale;
    Vec2 offset;  // from the element's centre
    bool hit;
  };
  // The panel reaches 100 along x and 50 along y from its centre. Turned 45 degrees, the offset
  // (-90, 45) becomes about (-32, 95) in the panel's own axes, beyond 50, although the unturned
  // panel would contain it. A scale of zero leaves no area to hit, even at the exact centre.
  const Case cases[] = {
      {"plain, inside along x", 0, Vec3(1), Vec2(80, 0), true},
      {"plain, outside along y", 0, Vec3(1), Vec2(0, 80), false},
      {"turned, now outside along x", 90, Vec3(1), Vec2(80, 0), false},
      {"turned, now inside along y", 90, Vec3(1), Vec2(0, 80), true},
      {"turned 45, corner cut off", 45, Vec3(1), Vec2(-90, 45), false},
      {"scaled twice, inside", 0, Vec3(2, 2, 1), Vec2(180, 90), true},
      {"scaled to nothing", 0, Vec3(0), Vec2(0, 0), false},
  };
  Object& ui = canvas("Canvas");
  Object& panel = imageElement(ui, "Panel", Vec2(100, -200), Vec2(200, 100));
  for (const Case& c : cases) {
    // Turn and scale are both set for each case, because the panel is reused and would otherwise
    // keep the values of the case before.
    panel.setLocalEulerAngles(Vec3(0, 0, c.turn));
    panel.setLocalScale(c.scale);
    const PickResult hit = pick(scene(), kCentre + Vec2(100, -200) + c.offset);
    EXPECT_EQ(hit.object == &panel, c.hit) << c.what;
  }
}

// ---- scene objects ----

TEST_F(PickingTest, NearestAvailableBoxInFrontOfTheCameraWins) {
  struct Case {
    const char* what;
    void (*spoil)(Object& nearBox);  // makes the near box unavailable, or not
    bool nearWins;
  };
  const Case cases[] = {
      {"both available", [](Object&) {}, true},
      {"near collider disabled", [](Object& o) { o.getComponent<BoxCollider>()->enabled = false; }, false},
      {"near object inactive", [](Object& o) { o.setActive(false); }, false},
  };
  for (const Case& c : cases) {
    // A new scene for each case, since the last one may hold a disabled or inactive box. The
    // camera and boxes are made again because they belonged to the old scene.
    t.engine().setScene(std::make_unique<Scene>(t.engine(), c.what));
    camera();
    TapCounter& far = box("Far", Vec3(0, 0, 9));  // first in scene order
    TapCounter& near = box("Near", Vec3(0, 0, 4));
    // At distance 2 this box is closer than the other two, so it would win if picking went by
    // distance and ignored direction.
    box("Behind", Vec3(0, 0, -2));
    c.spoil(near.object());
    const PickResult hit = tapScreenPoint(scene(), kCentre);
    EXPECT_EQ(hit.object, c.nearWins ? &near.object() : &far.object()) << c.what;
    EXPECT_EQ(hit.collider, hit.object->getComponent<BoxCollider>()) << c.what;
    // Exactly one box gets the tap: the loser isn't clicked as well.
    EXPECT_EQ(near.hits + far.hits, 1) << c.what;
  }
}

TEST_F(PickingTest, BoxesBehindOrAroundTheCameraAreNotHit) {
  Camera& cam = camera();
  box("Behind", Vec3(0, 0, -3));
  TapCounter& around = box("Around", Vec3(0, 0, 0));
  // Ten times its size, the box encloses the camera at the origin, and a ray that starts inside a
  // box doesn't count as a hit.
  around.object().setLocalScale(Vec3(10));
  EXPECT_EQ(pick(scene(), kCentre).kind, PickResult::Kind::None);

  // Half a turn about y makes the camera look along -z, where Behind stands. Around is switched
  // off so that it plays no part in this check.
  cam.object().setLocalEulerAngles(Vec3(0, 180, 0));
  around.object().setActive(false);
  EXPECT_EQ(pick(scene(), kCentre).object, scene().findByPath("/Behind")) << "turned round, it is in front";
}

TEST_F(PickingTest, TurnedAndScaledBoxesHitByTheirRealShape) {
  struct Case {
    const char* what;
    Vec3 turn;
    Vec3 scale;
    Vec3 aim;  // world point the tap aims at
    bool hit;
  };
  // A box scaled to 4 reaches 2 from its centre and covers an aim 1.5 away; a unit box reaches 0.5
  // and doesn't. Turned 45 degrees, its edge points along x and reaches about 0.71, so 0.6 hits,
  // while (0.45, 0.45) lies 0.64 out, square to a face only 0.5 away, and misses.
  const Case cases[] = {
      {"long along x, aim at its end", Vec3(0), Vec3(4, 1, 1), Vec3(1.5f, 0, 10), true},
      {"unscaled misses there", Vec3(0), Vec3(1), Vec3(1.5f, 0, 10), false},
      {"long axis turned along z", Vec3(0, 90, 0), Vec3(4, 1, 1), Vec3(1.5f, 0, 10), false},
      {"long axis turned upright", Vec3(0, 0, 90), Vec3(4, 1, 1), Vec3(0, 1.5f, 10), true},
      {"turned 45 about z, corner region", Vec3(0, 0, 45), Vec3(1), Vec3(0.45f, 0.45f, 10), false},
      {"turned 45 about z, along diagonal", Vec3(0, 0, 45), Vec3(1), Vec3(0.6f, 0, 10), true},
  };
  camera();
  TapCounter& target = box("Target", Vec3(0, 0, 10));
  for (const Case& c : cases) {
    target.object().setLocalEulerAngles(c.turn);
    target.object().setLocalScale(c.scale);
    EXPECT_EQ(pick(scene(), onScreen(c.aim)).object == &target.object(), c.hit) << c.what;
  }
}

TEST_F(PickingTest, ColliderCentreAndSizeCountInTheObjectsOwnFrame) {
  camera();
  Object& parent = scene().createObject("Parent");
  parent.setLocalPosition(Vec3(0, 0, 10));
  parent.setLocalScale(Vec3(2));
  TapCounter& child = box("Child", Vec3(0));
  // The expected points need the child to keep its local position of zero here, which puts it at
  // the parent's (0, 0, 10).
  child.object().setParent(&parent);
  BoxCollider& collider = *child.object().getComponent<BoxCollider>();
  // The parent's scale doubles centre and size alike: the collider lies around world x = 2, from
  // 1.5 to 2.5, so a tap at the child's own position misses it.
  collider.center = Vec3(1, 0, 0);
  collider.size = Vec3(0.5f);
  EXPECT_EQ(pick(scene(), onScreen(Vec3(2, 0, 10))).object, &child.object());
  EXPECT_EQ(pick(scene(), onScreen(Vec3(0, 0, 10))).kind, PickResult::Kind::None);
}

// ---- projection ----

TEST_F(PickingTest, ProjectionMatchesTheViewAndRoundTripsThroughPick) {
  EXPECT_FALSE(projectToCanvas(scene(), Vec3(0, 0, 5))) << "no camera";
  Camera& cam = camera();
  // Height of the view's upper edge 10 units away, from half the 60 degree angle.
  const float topAtDepth10 = 10.0f * std::tan(30.0f * kDegToRad);
  const Vec2 top = onScreen(Vec3(0, topAtDepth10, 10));
  EXPECT_NEAR(top.x, 540.0f, 1e-3f);
  EXPECT_NEAR(top.y, kCanvasHeight, 1e-2f);
  // The view's width follows from its height by the canvas's proportions, so on this tall canvas
  // the right edge is closer to the axis than the top.
  const Vec2 rightEdge = onScreen(Vec3(topAtDepth10 * kCanvasWidth / kCanvasHeight, 0, 10));
  EXPECT_NEAR(rightEdge.x, kCanvasWidth, 1e-2f);
  EXPECT_FALSE(projectToCanvas(scene(), Vec3(0, 0, -1))) << "behind the camera";

  // Camera and box are moved and turned about all three axes, so that a wrong rotation order or
  // sign can't cancel out.
  cam.object().setLocalPosition(Vec3(1, 2, -3));
  cam.object().setLocalEulerAngles(Vec3(20, 35, 10));
  TapCounter& target = box("Target", Vec3(4, 1, 5));
  target.object().setLocalEulerAngles(Vec3(10, 60, 5));
  // Projecting the box's centre and tapping the result has to lead back to the same box.
  const Vec2 p = onScreen(target.object().worldPosition());
  EXPECT_EQ(tapScreenPoint(scene(), p).object, &target.object());
  EXPECT_EQ(target.hits, 1);
}

}  // namespace

/*
 * Builds small object trees and checks placement, parenting, activity, paths, tags, start steps
 * and taps on them. Most checks read the tree straight after a change, because these answers must
 * not wait for a frame; start steps are the exception and need frames() to run. A counting
 * component shows how often the engine called it. Its type is registered before a test adds one,
 * so its method can be looked up by name.
 */
#include <gtest/gtest.h>

#include "engine/core/box_collider.h"
#include "test_support.h"

using namespace engine;

namespace {

class Counter : public Component {
 public:
  int taps = 0;
  int starts = 0;
  ObjectRef wake;  // activated by this component's start step
  void start() override {
    ++starts;
    // An unset reference reads as false, so a counter without a target just counts its start.
    if (wake) wake->setActive(true);
  }
  void Tap() { ++taps; }
  static void describe(ClassBuilder<Counter>& c) {
    ZEPH_FIELD(c, wake);
    ZEPH_METHOD(c, Tap);
  }
};

class SceneGraphTest : public ::testing::Test {
 protected:
  void SetUp() override { registry().add<Counter>("Counter"); }
  enginetest::TestEngine t;
};

void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SceneGraphTest, WorldPlacementComposesParents) {
  Object& room = t.scene().createObject("room");
  room.setLocalPosition({10, 0, 0});
  room.setLocalEulerAngles({0, 90, 0});
  room.setLocalScale({2, 2, 2});
  Object& box = t.scene().createObject("box", &room);
  box.setLocalPosition({0, 0, 1});
  // The parent's scale makes (0, 0, 1) into (0, 0, 2), its quarter turn about y carries that to
  // (2, 0, 0), and its position adds 10 to x.
  expectNear(box.worldPosition(), {12, 0, 0});
  EXPECT_TRUE(sameRotation(box.worldRotation(), rotationFromEuler({0, 90, 0})));
}

TEST_F(SceneGraphTest, ReparentingKeepsLocalOrWorldPlacement) {
  Object& a = t.scene().createObject("a");
  a.setLocalPosition({5, 0, 0});
  Object& b = t.scene().createObject("b");
  b.setLocalPosition({1, 2, 3});
  // With true the world placement stays and the local one is worked out anew: (1, 2, 3) - (5, 0,
  // 0) = (-4, 2, 3).
  b.setParent(&a, true);
  expectNear(b.worldPosition(), {1, 2, 3});
  expectNear(b.localPosition(), {-4, 2, 3});
  // Without the flag the local numbers stay as they are, so (-4, 2, 3) now counts from the scene's
  // root and the object moves in the world.
  b.setParent(nullptr);
  expectNear(b.worldPosition(), {-4, 2, 3});
  EXPECT_EQ(t.scene().findByPath("/b"), &b);
  // Puts a under b first, so that the next call would close a loop. That call is refused and b
  // stays a root.
  a.setParent(&b);
  b.setParent(&a);  // never under its own subtree
  EXPECT_EQ(b.parent(), nullptr);
}

TEST_F(SceneGraphTest, ActiveInHierarchyFollowsParents) {
  Object& room = t.scene().createObject("room");
  Object& item = t.scene().createObject("item", &room);
  room.setActive(false);
  EXPECT_TRUE(item.activeSelf());
  EXPECT_FALSE(item.activeInHierarchy());
  item.setActive(false);
  room.setActive(true);
  EXPECT_FALSE(item.activeInHierarchy());
  item.setActive(true);
  EXPECT_TRUE(item.activeInHierarchy());
}

TEST_F(SceneGraphTest, PathsFindTheNthOfEqualNames) {
  Object& a = t.scene().createObject("A");
  t.scene().createObject("Key", &a);
  Object& second = t.scene().createObject("Key", &a);
  // The index counts from 0 among siblings of equal name, so [1] is the second Key and [2] finds
  // nothing. path() leaves the index out, which means a path it returns may also fit an earlier
  // sibling.
  EXPECT_EQ(t.scene().findByPath("/A/Key[1]"), &second);
  EXPECT_EQ(second.path(), "/A/Key");
  EXPECT_EQ(t.scene().findByPath("/A/Key[2]"), nullptr);
  EXPECT_EQ(t.scene().findByPath("A/Key"), nullptr);
}

// Tag lookups answer from an index: every change to tags, objects and their
// order must show in the next lookup.
TEST_F(SceneGraphTest, TagLookupsFollowEveryChangeToTheTree) {
  Scene& scene = t.scene();
  Object& first = scene.createObject("first");
  first.setTag("Door");
  EXPECT_EQ(scene.findWithTag("Door"), &first);
  Object& room = scene.createObject("room");
  Object& second = scene.createObject("second", &room);
  second.setTag("Door");
  EXPECT_EQ(scene.findAllWithTag("Door"), (std::vector<Object*>{&first, &second}));
  first.setParent(&room);  // now after second in scene order
  EXPECT_EQ(scene.findAllWithTag("Door"), (std::vector<Object*>{&second, &first}));
  second.setTag("Box");
  EXPECT_EQ(scene.findWithTag("Door"), &first);
  EXPECT_EQ(scene.findWithTag("Box"), &second);
  // The copy takes over the tag but not the inactive room: it is still found once the room is
  // switched off.
  Object& copy = scene.instantiate(second);
  EXPECT_EQ(scene.findAllWithTag("Box"), (std::vector<Object*>{&second, &copy}));
  room.setActive(false);
  EXPECT_EQ(scene.findWithTag("Box"), &copy);
  EXPECT_EQ(scene.findAllActiveWithTag("Door"), std::vector<Object*>{});
  // destroy() alone only marks the object. The flush removes it now, without running a frame, and
  // the index must drop it too.
  scene.destroy(copy);
  scene.flushDestroyed();
  EXPECT_EQ(scene.findWithTag("Box"), nullptr);
  EXPECT_EQ(scene.findAllWithTag("Box"), (std::vector<Object*>{&second}));
}

TEST_F(SceneGraphTest, AStartStepThatActivatesAnObjectStartsItInTheSameFrame) {
  Object& sleeper = t.scene().createObject("sleeper");
  Counter& late = sleeper.addComponent<Counter>();
  // The sleeper is created before the waker, so one pass in creation order would already be past
  // it when the waker switches it on. Its start must still come within the same frame.
  sleeper.setActive(false);
  Counter& waker = t.scene().createObject("waker").addComponent<Counter>();
  waker.wake = &sleeper;
  t.frames(1);
  EXPECT_EQ(waker.starts, 1);
  EXPECT_EQ(late.starts, 1);
  t.frames(3);
  EXPECT_EQ(late.starts, 1);
}

TEST_F(SceneGraphTest, TapsCallBindingsOnlyWhileActiveAndEnabled) {
  Object& box = t.scene().createObject("box");
  Counter& counter = box.addComponent<Counter>();
  auto& collider = box.addComponent<BoxCollider>();
  collider.onTap.push_back(MethodBinding{AnyComponentRef(&counter), counter.classInfo().method("Tap"), {}});
  // The same binding a second time is not merged with the first, so one tap counts 2.
  collider.onTap.push_back(MethodBinding{AnyComponentRef(&counter), counter.classInfo().method("Tap"), {}});
  EXPECT_TRUE(collider.tap());
  EXPECT_EQ(counter.taps, 2) << "every binding, in order";
  collider.enabled = false;
  EXPECT_FALSE(collider.tap());
  collider.enabled = true;
  box.setActive(false);
  EXPECT_FALSE(collider.tap());
  EXPECT_EQ(counter.taps, 2);
}

TEST_F(SceneGraphTest, ComponentsAddedDuringPlayStartInTheNextFrame) {
  t.frames(1);
  Object& spawned = t.scene().instantiate(t.scene().createObject("proto"));
  Counter& c = spawned.addComponent<Counter>();
  // Adding a component to a running scene does not call start() on the spot; the next frame does.
  EXPECT_EQ(c.starts, 0);
  t.frames(1);
  EXPECT_EQ(c.starts, 1);
}

}  // namespace

/*
 * Pins down the order in which the engine calls components within a frame and across scene
 * changes. Probes append "object:step" entries to a shared journal, and a test empties it with
 * take() before the part it wants to see, so that setup leaves no entries in the comparison.
 * Delayed calls and routines are counted instead, since their time matters more than their order.
 * Probe types must be registered before they are added, because the registry holds their execution
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

using namespace engine;

namespace {

// Points at the running test's journal and is null between tests; note() writes nothing while it
// is null.
std::vector<std::string>* gJournal = nullptr;

// Writes what it does into the journal under its object's name.
class Probe : public Component {
 public:
  int hits = 0;
  ObjectRef other;
  void start() override { note("start"); }
  void update() override { note("update"); }
  void onActivated() override { note("on"); }
  void onDeactivated() override { note("off"); }
  void Hit() {
    ++hits;
    note("Hit");
  }
  void note(const char* what) {
    if (gJournal) gJournal->push_back(object().name() + ":" + what);
  }
  static void describe(ClassBuilder<Probe>& c) {
    ZEPH_FIELD(c, hits);
    ZEPH_FIELD(c, other);
    ZEPH_METHOD(c, Hit);
  }
};

// A type of its own because the execution order belongs to the registered type, not to a single
// component.
class EarlyProbe : public Probe {
 public:
  static void describe(ClassBuilder<EarlyProbe>& c) { ZEPH_METHOD(c, Hit); }
};

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry().add<Probe>("Probe");
    // Lower numbers run earlier, so -100 puts this type ahead of probes registered without a
    // number.
    registry().add<EarlyProbe>("EarlyProbe", -100);
    gJournal = &journal;
  }
  // The journal is declared after the engine and so is destroyed before it. Clearing the pointer
  // here keeps a probe that is switched off during the engine's teardown from writing into a dead
  // vector.
  void TearDown() override { gJournal = nullptr; }
  Probe& probe(const std::string& name, Object* parent = nullptr) {
    return t.scene().createObject(name, parent).addComponent<Probe>();
  }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    // The swap hands out the entries and leaves the journal empty in one step, so consecutive
    // calls never show an entry twice.
    out.swap(journal);
    return out;
  }

  enginetest::TestEngine t;
  std::vector<std::string> journal;
};

TEST_F(FrameLoopTest, StartRunsBeforeFirstUpdateAndExecutionOrderWins) {
  probe("a");
  t.scene().createObject("b").addComponent<EarlyProbe>();
  take();
  t.frames(1);
  // b was created second yet leads through its type's order. Both starts come before the first
  // update, rather than each probe starting and updating in turn.
  EXPECT_EQ(take(), (std::vector<std::string>{"b:start", "a:start", "b:update", "a:update"}));
  t.frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"b:update", "a:update"}));
}

TEST_F(FrameLoopTest, InactiveObjectsWaitAndStartWhenActivated) {
  Object& parent = t.scene().createObject("parent");
  probe("child", &parent);
  parent.setActive(false);
  take();
  t.frames(2);
  EXPECT_TRUE(take().empty());
  parent.setActive(true);
  // The activation call happens inside setActive(), while start() waits for the next frame.
  EXPECT_EQ(take(), (std::vector<std::string>{"child:on"}));
  t.frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"child:start", "child:update"}));
}

TEST_F(FrameLoopTest, ReverseAndShuffleKeepExecutionOrderGroups) {
  for (const char* n : {"a", "b", "c"}) probe(n);
  t.scene().createObject("early").addComponent<EarlyProbe>();
  t.frames(1);
  take();
  // Reverse turns a, b, c round within their group; the early probe stays in front because groups
  // keep their order.
  t.engine().setUpdateOrder(UpdateOrder::Reverse);
  t.frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"early:update", "c:update", "b:update", "a:update"}));
  t.engine().setUpdateOrder(UpdateOrder::Shuffle, 7);
  t.frames(1);
  const auto first = take();
  t.frames(1);
  // The shuffled order itself is left open. It must only be the same in both frames and keep the
  // early group first.
  EXPECT_EQ(take(), first) << "a shuffle repeats for the same seed";
  EXPECT_EQ(first.front(), "early:update");
}

TEST_F(FrameLoopTest, DelayedCallsRunByNameWhenDue) {
  Probe& p = probe("p");
  t.frames(1);
  p.invoke("Hit", 0.5f);
  p.invoke("NoSuchMethod", 0.1f);
  EXPECT_TRUE(t.engine().log().contains("no method NoSuchMethod on Probe to call later"));
  // 29 frames of 1/60 s make about 0.483 s, still short of 0.5; the thirtieth makes the call due.
  // The frame run before invoke() does not count.
  t.frames(29, 1.0f / 60.0f);
  EXPECT_EQ(p.hits, 0);
  t.frames(1, 1.0f / 60.0f);
  EXPECT_EQ(p.hits, 1);
}

TEST_F(FrameLoopTest, RoutinesAreDroppedWhileTheirObjectIsInactive) {
  Probe& p = probe("p");
  int ran = 0;
  p.waitThen(0.1f, [&] { ++ran; });
  t.frames(10);
  EXPECT_EQ(ran, 1);
  p.waitThen(0.1f, [&] { ++ran; });
  p.object().setActive(false);
  t.frames(10);
  EXPECT_EQ(ran, 1);
}

TEST_F(FrameLoopTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  Probe& keeper = probe("keeper");
  Probe& doomed = probe("doomed");
  keeper.other = &doomed.object();
  t.frames(1);
  t.scene().destroy(doomed.object());
  // destroy() leaves the object readable until the end of the next frame. It even gets one more
  // update there, and is switched off after all updates.
  EXPECT_TRUE(keeper.other);
  take();
  t.frames(1);
  EXPECT_FALSE(keeper.other) << "a reference to a destroyed object reads as empty";
  EXPECT_EQ(take(), (std::vector<std::string>{"keeper:update", "doomed:update", "doomed:off"}));
  t.frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"keeper:update"}));
}

TEST_F(FrameLoopTest, InstantiatePointsInnerReferencesIntoTheCopy) {
  Object& proto = t.scene().createObject("proto");
  Object& outside = t.scene().createObject("outside");
  Probe& root = proto.addComponent<Probe>();
  Object& inner = t.scene().createObject("inner", &proto);
  Probe& innerProbe = inner.addComponent<Probe>();
  // One reference leads into the copied tree and one out of it. The copy must point the first at
  // its own child and keep the second, or changing a copy would reach into its prototype.
  root.other = &inner;
  innerProbe.other = &outside;
  root.hits = 5;
  Object& copy = t.scene().instantiate(proto);
  auto* copyProbe = copy.getComponent<Probe>();
  ASSERT_NE(copyProbe, nullptr);
  EXPECT_EQ(copyProbe->hits, 5);
  EXPECT_EQ(copyProbe->other.get(), copy.child(0));
  EXPECT_EQ(copy.child(0)->getComponent<Probe>()->other.get(), &outside);
}

TEST_F(FrameLoopTest, TagsFindActiveObjectsOnly) {
  Object& a = t.scene().createObject("a");
  Object& b = t.scene().createObject("b");
  a.setTag("Box");
  b.setTag("Box");
  a.setActive(false);
  EXPECT_EQ(t.scene().findWithTag("Box"), &b);
  EXPECT_EQ(t.scene().findAllActiveWithTag("Box").size(), 1u);
  EXPECT_EQ(t.scene().findAllWithTag("Box").size(), 2u);
  EXPECT_EQ(t.scene().findWithTag("Door"), nullptr);
}

TEST_F(FrameLoopTest, SurvivorsMoveToTheNextSceneWithoutStartingAgain) {
  Probe& banner = probe("banner");
  banner.object().markSurviveSceneChange();
  probe("other");
  t.frames(1);
  take();
  t.engine().setScene(std::make_unique<Scene>(t.engine(), "Next"));
  // The survivor writes nothing during the change: it is neither switched off nor on, and later
  // gets updates without a second start.
  EXPECT_EQ(take(), (std::vector<std::string>{"other:off"}));
  t.frames(1);
  EXPECT_EQ(take(), (std::vector<std::string>{"banner:update"}));
  EXPECT_EQ(t.scene().findByPath("/banner"), &banner.object());
}

}  // namespace

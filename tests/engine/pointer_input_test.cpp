// The pointer as every input source feeds it: edges that last one frame, a
// tap at the pressed point for a short press, none for a drag, and a pointer
// and state of its own for each engine.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "test_support.h"

using namespace engine;

namespace {

class PressCounter : public Component {
 public:
  int presses = 0;
  void Press() { ++presses; }
  static void describe(ClassBuilder<PressCounter>& c) { ZEPH_METHOD(c, Press); }
};

// A button over the middle of the screen, 200 units wide.
PressCounter& middleButton(Scene& scene) {
  registry().add<PressCounter>("PointerPressCounter");
  Object& canvas = scene.createObject("Canvas");
  canvas.addComponent<Canvas>();
  Object& o = scene.createObject("Button", &canvas);
  o.addComponent<UiRect>().sizeDelta = Vec2(200.0f);
  Button& button = o.addComponent<Button>();
  PressCounter& counter = o.addComponent<PressCounter>();
  button.onClick.push_back(MethodBinding{AnyComponentRef(&counter), counter.classInfo().method("Press"), {}});
  return counter;
}

TEST(Pointer, EdgesLastOneFrameAndAReleaseWithoutPressIsNoEdge) {
  enginetest::TestEngine t;
  PointerInput& input = t.engine().input();
  const Pointer& p = t.engine().pointer();
  input.release({5, 5});
  EXPECT_FALSE(p.releasedThisFrame());
  input.press({100, 200});
  EXPECT_TRUE(p.pressedThisFrame());
  EXPECT_TRUE(p.isDown());
  EXPECT_EQ(p.position(), Vec2(100, 200));
  t.frames(1);
  EXPECT_FALSE(p.pressedThisFrame());
  EXPECT_TRUE(p.isDown());
  input.release({110, 190});
  EXPECT_TRUE(p.releasedThisFrame());
  EXPECT_FALSE(p.isDown());
  t.frames(1);
  EXPECT_FALSE(p.releasedThisFrame());
}

TEST(Pointer, AShortPressTapsWhereItBeganAndADragDoesNot) {
  enginetest::TestEngine t;
  PressCounter& counter = middleButton(t.scene());
  PointerInput& input = t.engine().input();
  const struct {
    Vec2 from, to;
    int presses;
  } cases[] = {
      {{540, 960}, {540, 960}, 1},
      {{540, 960}, {540 + kTapTravel, 960}, 1},  // a finger wobbles
      {{540, 960}, {800, 960}, 0},               // a drag off the button
      {{700, 960}, {700, 960}, 0},               // beside it
  };
  for (const auto& c : cases) {
    counter.presses = 0;
    input.press(c.from);
    input.move((c.from + c.to) * 0.5f);
    input.release(c.to);
    EXPECT_EQ(counter.presses, c.presses) << c.from.x << " to " << c.to.x;
    t.frames(1);
  }
  // A tap seen by the frame after it, as the mouse's is.
  input.tap({540, 960});
  EXPECT_EQ(counter.presses, 1);
  EXPECT_TRUE(t.engine().pointer().pressedThisFrame());
  EXPECT_TRUE(t.engine().pointer().releasedThisFrame());
  input.touch({540, 960});
  EXPECT_EQ(counter.presses, 1);
}

struct Marker {
  int value = 0;
};

TEST(EngineState, EachEngineHasItsOwnPointerAndState) {
  enginetest::TestEngine first;
  enginetest::TestEngine second;
  first.engine().input().press({10, 10});
  first.engine().state().get<Marker>().value = 7;
  EXPECT_FALSE(second.engine().pointer().isDown());
  EXPECT_EQ(second.engine().state().find<Marker>(), nullptr);
  EXPECT_EQ(second.engine().state().get<Marker>().value, 0);
  EXPECT_EQ(first.engine().state().find<Marker>()->value, 7);
}

}  // namespace

// The window's time: fixed steps from real time at any display rate, a cap
// after a stall, and the camera drawn between two steps.

#include "engine/desktop/frame_clock.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/desktop/camera_blend.h"
#include "engine/graphics/graphics_components.h"
#include "engine/headless/headless_services.h"

using namespace engine;
using namespace engine::desktop;

namespace {

TEST(FrameClock, StepsSixtyTimesASecondAtAnyDisplayRate) {
  const struct {
    double hertz;
    int fewest;  // steps in one drawn frame
    int most;
  } cases[] = {{60.0, 1, 1}, {144.0, 0, 1}, {240.0, 0, 1}, {75.0, 0, 1}, {30.0, 2, 2}, {24.0, 2, 3}, {50.0, 1, 2}};
  for (const auto& c : cases) {
    FrameClock clock;
    int total = clock.stepsDue(100.0);
    int fewest = 1000, most = 0;
    const int frames = static_cast<int>(c.hertz * 10.0);
    for (int i = 1; i <= frames; ++i) {
      const int steps = clock.stepsDue(100.0 + i / c.hertz);
      fewest = std::min(fewest, steps);
      most = std::max(most, steps);
      total += steps;
      EXPECT_GE(clock.blend(), 0.0f);
      EXPECT_LE(clock.blend(), 1.0f);
    }
    EXPECT_NEAR(total, 601, 1) << c.hertz << " Hz";
    EXPECT_EQ(fewest, c.fewest) << c.hertz << " Hz";
    EXPECT_EQ(most, c.most) << c.hertz << " Hz";
    EXPECT_EQ(clock.droppedSteps(), 0) << c.hertz << " Hz";
  }
}

TEST(FrameClock, AStallRunsAtMostFiveStepsAndDropsTheRest) {
  FrameClock clock;
  clock.stepsDue(0.0);
  EXPECT_EQ(clock.stepsDue(1.0), FrameClock::kMostStepsPerFrame);
  EXPECT_EQ(clock.droppedSteps(), 60 - FrameClock::kMostStepsPerFrame);
  // Then on at the normal pace, not racing to catch up.
  EXPECT_EQ(clock.stepsDue(1.0 + 1.0 / 60.0), 1);
  // Time away that is not the game's: nothing to run for it.
  clock.restart(50.0);
  EXPECT_EQ(clock.stepsDue(50.0), 0);
  EXPECT_EQ(clock.stepsDue(50.0 + 1.0 / 60.0), 1);
}

class CameraBlendTest : public ::testing::Test {
 protected:
  CameraBlendTest() : engine(headless::makeServices().services) {
    registerEngineComponents();
    engine.setScene(std::make_unique<Scene>(engine, "A"));
    camera = &newCamera();
  }
  Object& newCamera() {
    Object& o = engine.scene()->createObject("Camera");
    o.addComponent<Camera>();
    return o;
  }
  // A step that moves the camera to x, turned by yaw degrees.
  void step(float x, float yaw) {
    blend.beforeStep(engine.scene());
    camera->setLocalPosition(Vec3(x, 0.0f, 0.0f));
    camera->setLocalRotation(rotationFromEuler(Vec3(0.0f, yaw, 0.0f)));
  }

  Engine engine;
  Object* camera = nullptr;
  CameraBlend blend;
};

TEST_F(CameraBlendTest, TheCameraIsDrawnBetweenItsLastTwoStepsAndPutBackExactly) {
  step(0.0f, 0.0f);
  step(2.0f, 20.0f);
  step(4.0f, 40.0f);
  blend.apply(engine.scene(), 0.25f);
  EXPECT_FLOAT_EQ(camera->localPosition().x, 2.5f);
  EXPECT_NEAR(camera->localEulerAngles().y, 25.0f, 1e-3f);
  blend.undo();
  EXPECT_EQ(camera->localPosition(), Vec3(4.0f, 0.0f, 0.0f));
  EXPECT_EQ(camera->localRotation(), rotationFromEuler(Vec3(0.0f, 40.0f, 0.0f)));
  // At 1 the camera stands where the step put it.
  blend.apply(engine.scene(), 1.0f);
  EXPECT_EQ(camera->localPosition(), Vec3(4.0f, 0.0f, 0.0f));
}

// A scene just loaded: the camera's jump onto its first pose is never drawn as a glide.
TEST_F(CameraBlendTest, ACameraJustComeIsDrawnWhereItStands) {
  step(0.0f, 0.0f);
  step(2.0f, 0.0f);
  engine.setScene(std::make_unique<Scene>(engine, "B"));
  camera = &newCamera();
  step(10.0f, 90.0f);
  blend.apply(engine.scene(), 0.5f);
  EXPECT_EQ(camera->localPosition(), Vec3(10.0f, 0.0f, 0.0f));
  blend.undo();
  step(12.0f, 90.0f);
  blend.apply(engine.scene(), 0.5f);
  EXPECT_FLOAT_EQ(camera->localPosition().x, 11.0f);
  blend.undo();
}

}  // namespace

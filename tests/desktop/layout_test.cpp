/*
 * Checks the figures behind the desktop picture: where the portrait canvas sits in a window, how
 * window pixels become canvas points, how large the window opens, and how frame times and the
 * renderer's name turn into statistics and drawing quality. Each test passes plain values and
 * compares what comes back. The mapping test builds on letterbox, since its viewport sets both the
 * offset and the scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/desktop/desktop_game.h"
#include "engine/desktop/desktop_window.h"
#include "engine/desktop/letterbox.h"
#include "engine/desktop/scene_target.h"
#include "engine/ui/canvas_size.h"

using namespace engine;
using namespace engine::desktop;

namespace {

TEST(Letterbox, KeepsThePortraitAspectCentredInAnyWindow) {
  // In the wide window the height limits: 1080 * 9 / 16 = 607.5, rounded to 608, and (1920 - 608)
  // / 2 leaves bars of 656. In the tall one the width limits: 1920 rows are used, and (2400 -
  // 1920) / 2 = 240.
  const struct {
    int w, h;
    Viewport expected;
  } cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},
      {1920, 1080, {656, 0, 608, 1080}},   // wide: bars left and right
      {1080, 2400, {0, 240, 1080, 1920}},  // tall: bars above and below
      {540, 960, {0, 0, 540, 960}},
  };
  for (const auto& c : cases) {
    const Viewport v = letterbox(c.w, c.h);
    EXPECT_EQ(v.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.expected.height) << c.w << "x" << c.h;
  }
}

TEST(Letterbox, WindowPointsMapToCanvasPointsFromTheBottomLeft) {
  const Viewport v = letterbox(1920, 1080);  // canvas 608 wide from x 656
  // Window pixels per canvas unit, so dividing by it turns a pixel distance into a canvas
  // distance.
  const float s = v.scale();
  const struct {
    Vec2 pixel;
    Vec2 canvas;
    bool inside;
  } cases[] = {
      {{656, 1080}, {0, 0}, true},                                // bottom-left corner
      {{656 + 608, 0}, {608 / s, kCanvasHeight}, true},           // top-right corner
      {{960, 540}, {(960 - 656) / s, kCanvasHeight / 2}, true},   // centre
      {{100, 540}, {(100 - 656) / s, kCanvasHeight / 2}, false},  // on the left bar
  };
  for (const auto& c : cases) {
    // Window rows count down from the top and canvas heights up from the bottom, so row 1080 maps
    // to 0. A point on a bar is not clamped: pixel 100 gives a negative x, and insideViewport has
    // to tell it apart.
    const Vec2 got = windowToCanvas(v, 1080, c.pixel);
    EXPECT_NEAR(got.x, c.canvas.x, 0.01f);
    EXPECT_NEAR(got.y, c.canvas.y, 0.01f);
    EXPECT_EQ(insideViewport(v, 1080, c.pixel), c.inside);
  }
}

TEST(Letterbox, WindowOpensPortraitAndFitsTheScreen) {
  // Both limits occur: the height on the 1920 x 1080 screen, the width on the 800 x 2400 one. The
  // aspect has a tolerance because sizes are whole pixels.
  const struct { int usableW, usableH; } screens[] = {{1920, 1080}, {1280, 1024}, {800, 2400}, {3840, 2160}};
  for (const auto& s : screens) {
    const WindowSize size = fittedWindowSize(s.usableW, s.usableH);
    EXPECT_LE(size.width, s.usableW);
    EXPECT_LE(size.height, s.usableH);
    EXPECT_NEAR(static_cast<float>(size.width) / size.height, kCanvasWidth / kCanvasHeight, 0.01f);
  }
}

TEST(FrameStatsFigures, MedianAndNinetyFifthPercentile) {
  std::vector<double> millis;
  // Filled from 100 down to 1, so figures that relied on sorted input would fail. The exact median
  // is 50.5, and the tolerance of 0.6 admits either middle value, 50 or 51.
  for (int i = 100; i >= 1; --i) millis.push_back(i);
  const FrameStats s = frameStats(millis);
  EXPECT_NEAR(s.median, 50.5, 0.6);
  EXPECT_NEAR(s.percentile95, 95.0, 1.0);
  // With no frames there is no middle value to read; the answer has to be zero.
  EXPECT_EQ(frameStats({}).median, 0.0);
}

}  // namespace

// The 3D view is multisampled on graphics cards and drawn smaller, with a
// smaller shadow map, on Mesa's software rasterisers, where every pixel costs
// processor time.
TEST(SceneTargetQualityTest, DependsOnTheRenderer) {
  struct Case {
    const char* renderer;
    int samples;
    float scale;
    int shadowMapSide;
  };
  // The word Mesa alone does not lower the quality: the Intel card named with it keeps 4 samples
  // and full scale. A missing name also gets the full settings.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0.5f, 1024},
      {"softpipe", 0, 0.5f, 1024},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4, 1.0f, 2048},
      {nullptr, 4, 1.0f, 2048},
  };
  for (const Case& c : cases) {
    const engine::desktop::SceneTargetQuality q = engine::desktop::qualityForRenderer(c.renderer);
    EXPECT_EQ(q.samples, c.samples) << (c.renderer ? c.renderer : "none");
    EXPECT_FLOAT_EQ(q.scale, c.scale) << (c.renderer ? c.renderer : "none");
    EXPECT_EQ(q.shadowMapSide, c.shadowMapSide) << (c.renderer ? c.renderer : "none");
  }
}

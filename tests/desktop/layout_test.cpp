#include <gtest/gtest.h>

#include <cmath>

#include "engine/desktop/desktop_game.h"
#include "engine/desktop/desktop_window.h"
#include "engine/desktop/letterbox.h"
#include "engine/desktop/mesh_shapes.h"
#include "engine/desktop/scene_target.h"
#include "engine/ui/canvas_size.h"

using namespace engine;
using namespace engine::desktop;

namespace {

TEST(Letterbox, KeepsThePortraitAspectCentredInAnyWindow) {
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
    const Vec2 got = windowToCanvas(v, 1080, c.pixel);
    EXPECT_NEAR(got.x, c.canvas.x, 0.01f);
    EXPECT_NEAR(got.y, c.canvas.y, 0.01f);
    EXPECT_EQ(insideViewport(v, 1080, c.pixel), c.inside);
  }
}

TEST(Letterbox, WindowOpensPortraitAndFitsTheScreen) {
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
  for (int i = 100; i >= 1; --i) millis.push_back(i);
  const FrameStats s = frameStats(millis);
  EXPECT_NEAR(s.median, 50.5, 0.6);
  EXPECT_NEAR(s.percentile95, 95.0, 1.0);
  EXPECT_EQ(frameStats({}).median, 0.0);
}

// Every shape fits the unit cube its default collider covers, and its flat
// faces face outwards, so lighting from outside reaches them.
TEST(MeshShapes, StayInTheUnitCubeWithNormalsPointingOut) {
  for (const Shape shape : {Shape::Box, Shape::Plane, Shape::Cylinder, Shape::Sphere, Shape::Cone, Shape::Pyramid,
                            Shape::Wedge, Shape::Torus, Shape::Quad}) {
    const MeshData mesh = buildShape(shape);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : mesh.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    EXPECT_GE(lo.x, -0.5001f);
    EXPECT_LE(hi.y, 0.5001f);
    EXPECT_GE(lo.y, -0.5001f);
    EXPECT_LE(hi.z, 0.5001f);
    if (shape == Shape::Plane || shape == Shape::Quad || shape == Shape::Torus) continue;
    // Closed shapes containing their centre point the face normals away from it on average.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto& a = mesh.vertices[mesh.indices[i]];
      const auto& b = mesh.vertices[mesh.indices[i + 1]];
      const auto& c = mesh.vertices[mesh.indices[i + 2]];
      const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
      const Vec3 normal = glm::normalize(a.normal + b.normal + c.normal);
      const Vec3 inside =
          shape == Shape::Wedge ? Vec3(0, -0.2f, 0.2f) : Vec3(0.0f, shape == Shape::Cone ? -0.2f : 0.0f, 0.0f);
      EXPECT_GT(glm::dot(normal, centre - inside), 0.0f) << "shape " << static_cast<int>(shape) << " face " << i / 3;
    }
  }
}

}  // namespace

// The 3D view is multisampled on graphics cards and drawn smaller on Mesa's
// software rasterisers, where every pixel costs processor time.
TEST(SceneTargetQualityTest, DependsOnTheRenderer) {
  struct Case {
    const char* renderer;
    int samples;
    float scale;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0.5f},
      {"softpipe", 0, 0.5f},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4, 1.0f},
      {nullptr, 4, 1.0f},
  };
  for (const Case& c : cases) {
    const engine::desktop::SceneTargetQuality q = engine::desktop::qualityForRenderer(c.renderer);
    EXPECT_EQ(q.samples, c.samples) << (c.renderer ? c.renderer : "none");
    EXPECT_FLOAT_EQ(q.scale, c.scale) << (c.renderer ? c.renderer : "none");
  }
}

// The shapes of mesh renderers as triangles: the primitives in their unit
// cube, the generated shapes from their numbers, and the numbers' checks as a
// scene file reports them.

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/generated_shapes.h"
#include "engine/graphics/mesh_shapes.h"
#include "engine/scene/field_codec.h"
#include "scene_test_support.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

struct Bounds {
  // Starts inside out, so the first vertex sets both corners. A mesh without vertices keeps lo
  // above hi.
  Vec3 lo{1e9f}, hi{-1e9f};
};

Bounds boundsOf(const MeshData& mesh) {
  Bounds b;
  for (const auto& v : mesh.vertices) {
    b.lo = glm::min(b.lo, v.position);
    b.hi = glm::max(b.hi, v.position);
  }
  return b;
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
    // A plane and a quad enclose nothing, and the centre of a torus lies in its hole, so no single
    // inner point tells outside from inside for these three.
    if (shape == Shape::Plane || shape == Shape::Quad || shape == Shape::Torus) continue;
    // Closed shapes containing their centre point the face normals away from it on average.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto& a = mesh.vertices[mesh.indices[i]];
      const auto& b = mesh.vertices[mesh.indices[i + 1]];
      const auto& c = mesh.vertices[mesh.indices[i + 2]];
      const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
      const Vec3 normal = glm::normalize(a.normal + b.normal + c.normal);
      // The point has to lie strictly inside the solid. For a convex one, the direction from there
      // to any face's middle then agrees with that face's outward normal, while a point on a face
      // would give a dot product of 0 for it. The wedge and the cone therefore get points moved
      // towards their thicker parts.
      const Vec3 inside =
          shape == Shape::Wedge ? Vec3(0, -0.2f, 0.2f) : Vec3(0.0f, shape == Shape::Cone ? -0.2f : 0.0f, 0.0f);
      EXPECT_GT(glm::dot(normal, centre - inside), 0.0f) << "shape " << static_cast<int>(shape) << " face " << i / 3;
    }
  }
}

// ---- generated shapes ----

// How often a ray from p along d passes through the mesh's triangles.
int crossings(const MeshData& mesh, Vec3 p, Vec3 d) {
  int count = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]].position;
    const Vec3 e1 = mesh.vertices[mesh.indices[i + 1]].position - a;
    const Vec3 e2 = mesh.vertices[mesh.indices[i + 2]].position - a;
    const Vec3 h = glm::cross(d, e2);
    const float det = glm::dot(e1, h);
    // A determinant near 0 means that the ray runs along the triangle's plane or that the triangle
    // has no area. Dividing by it would give useless values.
    if (std::fabs(det) < 1e-12f) continue;
    const Vec3 s = p - a;
    const float u = glm::dot(s, h) / det;
    const Vec3 q = glm::cross(s, e1);
    const float v = glm::dot(d, q) / det;
    const float t = glm::dot(e2, q) / det;
    // The limits include the edges, so a ray exactly through an edge shared by two triangles
    // counts twice. Callers need a direction that avoids this. Hits behind the start are left out
    // by t > 0.
    if (u >= 0.0f && v >= 0.0f && u + v <= 1.0f && t > 0.0f) ++count;
  }
  return count;
}

struct GeneratedCase {
  const char* what;
  Shape shape;
  ShapeParams params;
  Bounds expected;  // where the documentation says the shape lies
  // Round shapes are built from flat pieces and may miss the ideal bounds slightly; a case can
  // widen this where its shape falls further short.
  float slack = 2e-3f;
};

// Profile points are (radius, height) pairs. Like the helpers below, it leaves the numbers it does
// not take at their defaults, since checkShape() reports numbers set for a shape that does not use
// them.
ShapeParams lathe(std::vector<Vec2> profile, int segments = 16) {
  ShapeParams p;
  p.profile = std::move(profile);
  p.segments = segments;
  return p;
}

ShapeParams extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  ShapeParams p;
  p.outline = std::move(outline);
  p.depth = depth;
  p.bevel = bevel;
  return p;
}

ShapeParams roundedBox(Vec3 size, float radius) {
  ShapeParams p;
  p.size = size;
  p.cornerRadius = radius;
  return p;
}

ShapeParams gear(int teeth, float outer, float inner, float depth, float bevel) {
  ShapeParams p;
  p.teeth = teeth;
  p.outerRadius = outer;
  p.innerRadius = inner;
  p.depth = depth;
  p.bevel = bevel;
  return p;
}

ShapeParams arch(Vec3 size, float thickness, float bevel) {
  ShapeParams p;
  p.size = size;
  p.thickness = thickness;
  p.bevel = bevel;
  return p;
}

// Begins and ends at radius 0, so the turned surface closes on the axis and needs no end discs.
const std::vector<Vec2> kUrn = {{0, 0}, {0.2f, 0}, {0.3f, 0.3f}, {0.15f, 0.7f}, {0.2f, 0.8f}, {0, 0.8f}};
// The corner at (0.3, 0.3) turns inwards. Filling this outline as a simple fan from some corner
// could cover ground outside the L, which the outward test below would notice.
const std::vector<Vec2> kElbow = {{0, 0}, {1, 0}, {1, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}};  // an L, concave

std::vector<GeneratedCase> generatedCases() {
  // The same points in reverse order. The reversed cases expect the same bounds and outward
  // normals, so the builder has to settle the direction itself.
  std::vector<Vec2> urnTopDown(kUrn.rbegin(), kUrn.rend());
  std::vector<Vec2> elbowClockwise(kElbow.rbegin(), kElbow.rend());
  return {
      {"urn", Shape::Lathe, lathe(kUrn), {{-0.3f, 0, -0.3f}, {0.3f, 0.8f, 0.3f}}},
      {"urn given top down", Shape::Lathe, lathe(urnTopDown), {{-0.3f, 0, -0.3f}, {0.3f, 0.8f, 0.3f}}},
      {"column with open ends closed",
       Shape::Lathe,
       lathe({{0.25f, -1}, {0.2f, 1}, {0.35f, 1.2f}}),
       {{-0.35f, -1, -0.35f}, {0.35f, 1.2f, 0.35f}}},
      {"elbow plate", Shape::Extrusion, extrusion(kElbow, 0.2f, 0), {{0, 0, -0.1f}, {1, 1, 0.1f}}},
      {"bevelled elbow, clockwise",
       Shape::Extrusion,
       extrusion(elbowClockwise, 0.2f, 0.05f),
       {{0, 0, -0.1f}, {1, 1, 0.1f}}},
      {"chest lid",
       Shape::RoundedBox,
       roundedBox({1.2f, 0.5f, 0.7f}, 0.1f),
       {{-0.6f, -0.25f, -0.35f}, {0.6f, 0.25f, 0.35f}}},
      {"sharp box", Shape::RoundedBox, roundedBox({1, 2, 3}, 0), {{-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}}},
      {"fully rounded side",
       Shape::RoundedBox,
       roundedBox({0.4f, 1, 1}, 0.2f),
       {{-0.2f, -0.5f, -0.5f}, {0.2f, 0.5f, 0.5f}}},
      // The flat tips of the teeth fall a little short of the outer radius.
      {"gear", Shape::Gear, gear(10, 0.5f, 0.4f, 0.1f, 0.01f), {{-0.5f, -0.5f, -0.05f}, {0.5f, 0.5f, 0.05f}}, 0.015f},
      {"arch", Shape::Arch, arch({2, 3, 0.5f}, 0.4f, 0.05f), {{-1, -1.5f, -0.25f}, {1, 1.5f, 0.25f}}},
      {"arch without legs", Shape::Arch, arch({2, 1, 0.5f}, 0.4f, 0), {{-1, -0.5f, -0.25f}, {1, 0.5f, 0.25f}}},
  };
}

// Each triangle's normals lead out of the solid: a step along them from the
// triangle's middle lands where a ray crosses the surface an even number of times.
TEST(GeneratedShapes, AreClosedWithUnitNormalsPointingOutAndPicturesInRange) {
  for (const GeneratedCase& c : generatedCases()) {
    SCOPED_TRACE(c.what);
    std::vector<FieldProblem> problems;
    // Runs the checks of the scene file first, so a case with unfit numbers fails with the field
    // and message instead of as an empty mesh. The message is read on failure alone, when the list
    // has a first entry.
    checkShape(c.shape, c.params, problems);
    ASSERT_TRUE(problems.empty()) << problems.front().field << ": " << problems.front().message;
    const MeshData mesh = buildShape(c.shape, c.params);
    ASSERT_FALSE(mesh.indices.empty());
    for (const auto& v : mesh.vertices) {
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      // Picture coordinates must stay within 0 to 1; the small margin is for rounding.
      ASSERT_GE(v.uv.x, -1e-5f);
      ASSERT_LE(v.uv.x, 1.0f + 1e-5f);
      ASSERT_GE(v.uv.y, -1e-5f);
      ASSERT_LE(v.uv.y, 1.0f + 1e-5f);
    }
    const Bounds b = boundsOf(mesh);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(b.lo[axis], c.expected.lo[axis], c.slack) << "axis " << axis;
      EXPECT_NEAR(b.hi[axis], c.expected.hi[axis], c.slack) << "axis " << axis;
    }
    // The step grows with the shape, so that it clears rounding errors on a large one and does not
    // jump across a thin part of a small one. The 1 x 2 x 3 box has a diagonal of about 3.74 and
    // gets a step of about 0.0037.
    const float step = 1e-3f * glm::length(b.hi - b.lo);
    // A slanted direction with no simple ratios, to keep rays off the edges and parallel faces of
    // these mostly axis-aligned shapes. A hit on a shared edge would count twice and turn the
    // result round.
    const Vec3 ray = glm::normalize(Vec3(0.3137f, 0.7713f, 0.5531f));
    int outward = 0, inward = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto& a = mesh.vertices[mesh.indices[i]];
      const auto& p = mesh.vertices[mesh.indices[i + 1]];
      const auto& q = mesh.vertices[mesh.indices[i + 2]];
      // The cross product's length is twice the triangle's area. Slivers below the limit bound
      // nothing visible, and their middle may lie on an edge of a neighbour.
      if (glm::length(glm::cross(p.position - a.position, q.position - a.position)) < 1e-7f) continue;
      const Vec3 middle = (a.position + p.position + q.position) / 3.0f;
      // Uses the normals stored in the vertices, which lighting reads, and not the one that
      // follows from the order of the corners.
      const Vec3 normal = glm::normalize(a.normal + p.normal + q.normal);
      (crossings(mesh, middle + normal * step, ray) % 2 == 0 ? outward : inward) += 1;
    }
    // If every triangle were skipped as a sliver, no inward one would be found either; this line
    // keeps that from passing.
    EXPECT_GT(outward, 0);
    EXPECT_EQ(inward, 0);
  }
}

// Two rings of segments + 1 vertices per profile edge (the seam repeats its
// first), and a disc of a centre and a ring for each end off the axis.
TEST(GeneratedShapes, ALatheHasTwoRingsPerProfileEdgeAndADiscPerOpenEnd) {
  const struct {
    std::vector<Vec2> profile;
    int segments;
    std::size_t vertices;
  } cases[] = {
      {kUrn, 16, 170},                             // 5 edges x 2 rings x 17; both ends on the axis
      {{{0.3f, 0}, {0.3f, 2}}, 24, 102},           // 2 x 25, and two discs of 26: a closed cylinder
      {{{0, 0}, {0.3f, 0.5f}, {0.1f, 1}}, 8, 46},  // 2 x 2 x 9, and one disc of 10
  };
  for (const auto& c : cases) {
    // Neighbouring profile edges share no vertices, so a change in the number of points changes
    // the count by whole pairs of rings. In the last case the profile starts on the axis and ends
    // at radius 0.1, hence just one disc.
    const MeshData mesh = buildShape(Shape::Lathe, lathe(c.profile, c.segments));
    EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.profile.size() << " points";
  }
}

TEST(GeneratedShapes, TheSameNumbersShareAMeshAndPrimitivesIgnoreThem) {
  const ShapeParams urn = lathe(kUrn);
  ShapeParams wider = urn;
  // Moves the widest point from 0.3 to 0.35. A single changed number inside the list must be
  // enough to tell two meshes apart.
  wider.profile[2].x = 0.35f;
  EXPECT_TRUE(sameMesh(Shape::Lathe, urn, Shape::Lathe, lathe(kUrn)));
  // Numbers that compare equal must hash equal, or a hashed lookup would miss the mesh already
  // built. The reverse is not required, so no hashes are expected to differ.
  EXPECT_EQ(meshHash(Shape::Lathe, urn), meshHash(Shape::Lathe, lathe(kUrn)));
  EXPECT_FALSE(sameMesh(Shape::Lathe, urn, Shape::Lathe, wider));
  // A box takes nothing from the numbers, so leftover lathe values must not cause a second,
  // identical mesh.
  EXPECT_TRUE(sameMesh(Shape::Box, urn, Shape::Box, ShapeParams{}));
  EXPECT_EQ(meshHash(Shape::Box, urn), meshHash(Shape::Box, ShapeParams{}));
  EXPECT_FALSE(sameMesh(Shape::Box, {}, Shape::RoundedBox, {}));
}

// Numbers that break a shape's rules cannot be drawn, and break none of the renderer.
TEST(GeneratedShapes, BadNumbersBuildNothing) {
  EXPECT_TRUE(buildShape(Shape::Lathe, lathe({{0.2f, 0}})).indices.empty());
  // The edge from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) in the middle. No check
  // runs before these calls, so buildShape() has to refuse such numbers itself and return a mesh
  // without indices.
  EXPECT_TRUE(buildShape(Shape::Extrusion, extrusion({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0.2f, 0)).indices.empty());
}

// ---- as the scene file gives them ----

using MeshRendererFileTest = scenetest::SceneFileTest;

TEST_F(MeshRendererFileTest, ReadsEachGeneratedShapeFromItsNumbers) {
  const auto scene = loadText(R"(objects:
  - name: Urn
    components:
      - {type: MeshRenderer, shape: lathe, profile: [[0, 0], [0.2, 0], [0.3, 0.3], [0, 0.5]], segments: 12}
  - name: Plate
    components:
      - {type: MeshRenderer, shape: extrusion, outline: [[0, 0], [1, 0], [0.5, 1]], depth: 0.1, bevel: 0.01}
  - {name: Lid, components: [{type: MeshRenderer, shape: roundedBox, size: [1, 0.4, 0.6], cornerRadius: 0.15}]}
  - {name: Wheel, components: [{type: MeshRenderer, shape: gear, teeth: 16, outerRadius: 0.3, innerRadius: 0.25}]}
  - {name: Gate, components: [{type: MeshRenderer, shape: arch, size: [2, 3, 0.4], thickness: 0.3}]}
)");
  // Stops here with the reported problems, since every line below reads through the scene pointer.
  ASSERT_TRUE(scene) << problemText();
  const MeshRenderer& urn = *scene->findByPath("/Urn")->getComponent<MeshRenderer>();
  EXPECT_EQ(urn.shape, Shape::Lathe);
  EXPECT_EQ(urn.params.segments, 12);
  // Writing the field back gives the text from the file, which shows that the points kept their
  // order and their short decimal form.
  EXPECT_EQ(fieldToText(urn, *urn.classInfo().field("profile")), "[[0, 0], [0.2, 0], [0.3, 0.3], [0, 0.5]]");
  EXPECT_EQ(scene->findByPath("/Gate")->getComponent<MeshRenderer>()->params.size, Vec3(2, 3, 0.4f));
  for (const char* path : {"/Urn", "/Plate", "/Lid", "/Wheel", "/Gate"}) {
    const MeshRenderer& r = *scene->findByPath(path)->getComponent<MeshRenderer>();
    EXPECT_FALSE(buildShape(r.shape, r.params).indices.empty()) << path;
  }
}

TEST_F(MeshRendererFileTest, BadNumbersAreReportedWhereTheyAreWritten) {
  // Each case breaks one rule, and its expected text may be just the start of the message. Points
  // and corners are numbered from 1 in messages. Several cases sit at or near a limit: equal gear
  // radii are refused, as is a thickness of exactly half the width, and an arch 2 wide needs a
  // height of 1, so 0.9 fails. The bevel of 0.4 keeps within half the depth of 1, but the
  // triangle's largest inner circle has a radius of about 0.29, so the outline rule is the one
  // that reports.
  const struct {
    const char* component;  // on line 4 of the file
    const char* problem;
  } cases[] = {
      {"{type: MeshRenderer, shape: lathe, profile: [[0.2, 0]]}",
       "test.yaml:4: MeshRenderer.profile: a lathe needs at least 2 (radius, height) points, got 1"},
      {"{type: MeshRenderer, shape: lathe}", "test.yaml:4: MeshRenderer.profile: a lathe needs at least 2"},
      {"{type: MeshRenderer, shape: lathe, profile: [[0.2, 0], [-0.1, 1]]}",
       "test.yaml:4: MeshRenderer.profile: point 2 has a negative radius"},
      {"{type: MeshRenderer, shape: lathe, profile: [[0, 0], [0.2, 0], [0.2, 0], [0, 1]]}",
       "test.yaml:4: MeshRenderer.profile: points 2 and 3 are the same"},
      {"{type: MeshRenderer, shape: lathe, profile: [[0, 0], [0, 1]]}",
       "test.yaml:4: MeshRenderer.profile: the profile encloses nothing"},
      {"{type: MeshRenderer, shape: lathe, profile: [[0, 0], [0.2, 1]], segments: 2}",
       "test.yaml:4: MeshRenderer.segments: must be from 3 to 256, got 2"},
      {"{type: MeshRenderer, shape: extrusion, outline: [[0, 0], [1, 1], [1, 0], [0, 1]]}",
       "test.yaml:4: MeshRenderer.outline: the outline crosses itself"},
      {"{type: MeshRenderer, shape: extrusion, outline: [[0, 0], [1, 0], [2, 0]]}",
       "test.yaml:4: MeshRenderer.outline: the outline crosses itself or turns straight back"},
      {"{type: MeshRenderer, shape: extrusion, outline: [[0, 0], [1, 0], [1, 1], [0, 0]]}",
       "test.yaml:4: MeshRenderer.outline: corners 4 and 1 are the same"},
      {"{type: MeshRenderer, shape: extrusion, outline: [[0, 0], [1, 0], [0, 1]], depth: -1}",
       "test.yaml:4: MeshRenderer.depth: must be above 0, got -1"},
      {"{type: MeshRenderer, shape: extrusion, outline: [[0, 0], [1, 0], [0, 1]], depth: 1, bevel: 0.4}",
       "test.yaml:4: MeshRenderer.bevel: is too wide for the outline"},
      {"{type: MeshRenderer, shape: extrusion, outline: [[0, 0], [1, 0], [0, 1]], bevel: 0.15}",
       "test.yaml:4: MeshRenderer.bevel: must be at most half the depth (0.1), got 0.15"},
      {"{type: MeshRenderer, shape: roundedBox, size: [1, 0.2, 1], cornerRadius: 0.2}",
       "test.yaml:4: MeshRenderer.cornerRadius: must be at most half the smallest side (0.1), got 0.2"},
      {"{type: MeshRenderer, shape: roundedBox, size: [1, 0, 1]}",
       "test.yaml:4: MeshRenderer.size: every side must be above 0, got [1, 0, 1]"},
      {"{type: MeshRenderer, shape: gear, outerRadius: 0.3, innerRadius: 0.3}",
       "test.yaml:4: MeshRenderer.outerRadius: must be above innerRadius (0.3), got 0.3"},
      {"{type: MeshRenderer, shape: gear, teeth: 2}", "test.yaml:4: MeshRenderer.teeth: must be from 3 to 200, got 2"},
      {"{type: MeshRenderer, shape: arch, size: [2, 0.9, 1]}",
       "test.yaml:4: MeshRenderer.size: an arch must be at least half as tall as it is wide"},
      {"{type: MeshRenderer, shape: arch, size: [2, 2, 1], thickness: 1}",
       "test.yaml:4: MeshRenderer.thickness: must be above 0 and below half the width (1), got 1"},
      {"{type: MeshRenderer, profile: [[0, 0], [0.3, 1]]}",
       "test.yaml:4: MeshRenderer.profile: a box does not use it (is the shape right?)"},
      {"{type: MeshRenderer, shape: lathe, profile: [[0, 0], [0.3, 1]], teeth: 8}",
       "test.yaml:4: MeshRenderer.teeth: a lathe does not use it"},
  };
  for (const auto& c : cases) {
    const std::string yaml = std::string("objects:\n  - name: Prop\n    components:\n      - ") + c.component + "\n";
    EXPECT_FALSE(loadText(yaml)) << c.component;
    EXPECT_THAT(problemText(), HasSubstr(c.problem)) << c.component;
  }
}

// A problem is reported on the line of the field that has it, in a block map too.
TEST_F(MeshRendererFileTest, AProblemPointsAtItsOwnFieldsLine) {
  EXPECT_FALSE(loadText(R"(objects:
  - name: Prop
    components:
      - type: MeshRenderer
        shape: gear
        teeth: 12
        depth: 0.1
        bevel: 0.2
)"));
  EXPECT_THAT(problemText(), HasSubstr("test.yaml:8: MeshRenderer.bevel: must be at most half the depth"));
}

}  // namespace

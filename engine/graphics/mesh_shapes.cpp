/*
 * Turns a shape into triangles: primitives are built here to fixed sizes, while generated shapes
 * go on to buildGeneratedShape with their numbers. Flat faces are mostly given to MeshBuilder as
 * corners, and curved sides as functions of (u, v) that set position and normal. sameMesh and
 * meshHash follow the same split, ignoring the numbers of a primitive, so that they can serve
 * together as equality and hash for a table of built meshes.
 */
#include "engine/graphics/mesh_shapes.h"

#include <cmath>
#include <functional>

#include "engine/graphics/generated_shapes.h"
#include "engine/graphics/mesh_builder.h"

namespace engine {

namespace {

constexpr int kRoundSegments = 20;

MeshData box() {
  MeshBuilder m;
  const float h = 0.5f;
  m.quad({-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h});  // front (facing -z)
  m.quad({h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h});      // back
  m.quad({-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h});  // left
  m.quad({h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h});      // right
  m.quad({-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h});      // top
  m.quad({-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h});  // bottom
  return m.take();
}

MeshData plane() {
  // Written out with its normal, since the face passes through the origin, where the builder's
  // default outward test has no side to choose.
  MeshData data;
  const Vec3 up(0, 1, 0);
  data.vertices = {{{-0.5f, 0, -0.5f}, up, {0, 0}},
                   {{0.5f, 0, -0.5f}, up, {1, 0}},
                   {{0.5f, 0, 0.5f}, up, {1, 1}},
                   {{-0.5f, 0, 0.5f}, up, {0, 1}}};
  data.indices = {0, 1, 2, 0, 2, 3};
  return data;
}

MeshData quadShape() {
  MeshData data;
  const Vec3 toward(0, 0, -1);
  // Picture v is 0 along the top edge and 1 along the bottom, the reverse of what
  // MeshBuilder::quad gives corners in this order.
  data.vertices = {{{-0.5f, -0.5f, 0}, toward, {0, 1}},
                   {{0.5f, -0.5f, 0}, toward, {1, 1}},
                   {{0.5f, 0.5f, 0}, toward, {1, 0}},
                   {{-0.5f, 0.5f, 0}, toward, {0, 0}}};
  data.indices = {0, 1, 2, 0, 2, 3};
  return data;
}

MeshData cylinder() {
  MeshBuilder m;
  m.surface(kRoundSegments, 1, [](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * kPi * u;
    n = {std::cos(a), 0, std::sin(a)};
    p = {0.5f * n.x, v - 0.5f, 0.5f * n.z};
  });
  m.disc(0.5f, 0.5f, true, kRoundSegments);
  m.disc(-0.5f, 0.5f, false, kRoundSegments);
  return m.take();
}

MeshData cone() {
  MeshBuilder m;
  // The slant's normal leans up by the cone's half angle.
  const float slope = 0.5f;  // radius over height
  m.surface(kRoundSegments, 1, [slope](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * kPi * u;
    // Shrinks to 0 at v = 1, so the top row is 21 vertices at the tip, each with the normal of its
    // own direction.
    const float r = 0.5f * (1.0f - v);
    p = {r * std::cos(a), v - 0.5f, r * std::sin(a)};
    // Square to the slant, which runs (-0.5 cos a, 1, -0.5 sin a): the dot product is -0.5 + 0.5 =
    // 0.
    n = glm::normalize(Vec3(std::cos(a), slope, std::sin(a)));
  });
  m.disc(-0.5f, 0.5f, false, kRoundSegments);
  return m.take();
}

MeshData sphere() {
  MeshBuilder m;
  // 20 columns round and 10 rows from pole to pole make steps of 18 degrees both ways.
  m.surface(kRoundSegments, kRoundSegments / 2, [](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * kPi * u;
    const float b = kPi * (v - 0.5f);
    n = {std::cos(b) * std::cos(a), std::sin(b), std::cos(b) * std::sin(a)};
    p = 0.5f * n;
  });
  return m.take();
}

MeshData pyramid() {
  MeshBuilder m;
  const float h = 0.5f;
  const Vec3 apex(0, h, 0);
  const Vec3 a(-h, -h, -h), b(h, -h, -h), c(h, -h, h), d(-h, -h, h);
  m.flatTriangle(a, b, apex);
  m.flatTriangle(b, c, apex);
  m.flatTriangle(c, d, apex);
  m.flatTriangle(d, a, apex);
  m.quad(d, c, b, a);
  return m.take();
}

MeshData wedge() {
  // The solid lies where y is at most z. This point has y = -0.2 below z = 0.2, so the slope's
  // normal comes out up and towards -z.
  MeshBuilder m(Vec3(0.0f, -0.2f, 0.2f));  // the slope passes through the centre
  const float h = 0.5f;
  // Full height at the back (z = +0.5), a sharp edge at the bottom front.
  m.quad({-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h});    // slope
  m.quad({h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h});      // back
  m.quad({-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h});  // bottom
  m.flatTriangle({-h, -h, -h}, {-h, -h, h}, {-h, h, h});
  m.flatTriangle({h, -h, h}, {h, -h, -h}, {h, h, h});
  return m.take();
}

MeshData torus() {
  MeshBuilder m;
  // The two radii add up to 0.5, the side of the unit cube, and leave a hole of radius 0.2.
  const float major = 0.35f;
  const float minor = 0.15f;
  m.surface(kRoundSegments * 2, kRoundSegments / 2, [=](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * kPi * u;
    const float b = 2.0f * kPi * v;
    const Vec3 ring(std::cos(a), 0, std::sin(a));
    n = glm::normalize(ring * std::cos(b) + Vec3(0, std::sin(b), 0));
    p = ring * major + n * minor;
  });
  return m.take();
}

}  // namespace

MeshData buildShape(Shape shape, const ShapeParams& params) {
  switch (shape) {
    case Shape::Box: return box();
    case Shape::Plane: return plane();
    case Shape::Cylinder: return cylinder();
    case Shape::Sphere: return sphere();
    case Shape::Cone: return cone();
    case Shape::Pyramid: return pyramid();
    case Shape::Wedge: return wedge();
    case Shape::Torus: return torus();
    case Shape::Quad: return quadShape();
    case Shape::Lathe:
    case Shape::Extrusion:
    case Shape::RoundedBox:
    case Shape::Gear:
    case Shape::Arch: return buildGeneratedShape(shape, params);
  }
  // Reached only by a value outside the enum, as each named shape returns above.
  return box();
}

bool sameMesh(Shape a, const ShapeParams& pa, Shape b, const ShapeParams& pb) {
  // Equality covers all the params, so two gears that differ only in cornerRadius count as
  // different meshes.
  return a == b && (!isGenerated(a) || pa == pb);
}

std::size_t meshHash(Shape shape, const ShapeParams& params) {
  std::size_t h = std::hash<int>()(static_cast<int>(shape));
  // Must stop here for primitives: sameMesh calls them equal whatever their numbers, and equal
  // meshes need equal hashes.
  if (!isGenerated(shape)) return h;
  // The multiplication comes before the xor, which makes the result depend on the order of the
  // numbers as well as their values.
  const auto mix = [&h](float value) { h = h * 1099511628211u ^ std::hash<float>()(value); };
  for (const Vec2& p : params.profile) mix(p.x), mix(p.y);
  for (const Vec2& p : params.outline) mix(p.x), mix(p.y);
  for (const float v : {params.depth, params.bevel, params.size.x, params.size.y, params.size.z, params.cornerRadius,
                        params.thickness, params.outerRadius, params.innerRadius})
    mix(v);
  mix(static_cast<float>(params.segments));
  mix(static_cast<float>(params.teeth));
  return h;
}

MeshData buildSkyDome() {
  MeshBuilder m;
  m.surface(kRoundSegments * 2, kRoundSegments, [](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * kPi * u;
    const float b = kPi * (v - 0.5f);
    p = {std::cos(b) * std::cos(a), std::sin(b), std::cos(b) * std::sin(a)};
    // Only the normals face inwards; the triangles keep the same corner order as those of
    // sphere().
    n = -p;
  });
  return m.take();
}

}  // namespace engine

/*
 * Generates the vertices and triangle indices of the primitive shapes in plain memory, without
 * calling GL. Shapes with flat faces give each face its own corners, so edges stay sharp; curved
 * ones pass MeshBuilder::surface a formula from (u, v) to a position and a normal. Plane and quad
 * are written out directly. Lighting direction comes from the stored normals alone, as the order
 * of a triangle's corners is not kept to one side.
 */
#include "engine/desktop/mesh_shapes.h"

#include <cmath>
#include <functional>

namespace engine::desktop {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRoundSegments = 20;

// Collects one mesh: shapes append their parts and take() hands over the result. Indices count
// from the start of the whole mesh, so parts can be added in any order.
class MeshBuilder {
 public:
  // Flat faces point away from this point inside the shape.
  explicit MeshBuilder(Vec3 inside = Vec3(0.0f)) : inside_(inside) {}

  unsigned vertex(Vec3 p, Vec3 n, Vec2 uv) {
    data_.vertices.push_back({p, n, uv});
    return static_cast<unsigned>(data_.vertices.size() - 1);
  }
  void triangle(unsigned a, unsigned b, unsigned c) { data_.indices.insert(data_.indices.end(), {a, b, c}); }
  // A flat face of four corners in order round its edge.
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The normal comes from three corners, so the fourth has to lie in their plane.
    const Vec3 n = faceNormal(a, b, c);
    const unsigned i = vertex(a, n, {0, 0});
    vertex(b, n, {1, 0});
    vertex(c, n, {1, 1});
    vertex(d, n, {0, 1});
    triangle(i, i + 1, i + 2);
    triangle(i, i + 2, i + 3);
  }
  void flatTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 n = faceNormal(a, b, c);
    const unsigned i = vertex(a, n, {0, 0});
    vertex(b, n, {1, 0});
    vertex(c, n, {0.5f, 1});
    triangle(i, i + 1, i + 2);
  }
  // A grid of (columns + 1) x (rows + 1) vertices from a surface function of (u, v).
  void surface(int columns, int rows, const std::function<void(float, float, Vec3&, Vec3&)>& at) {
    // The grid may follow other parts, so its indices start from here.
    const unsigned base = static_cast<unsigned>(data_.vertices.size());
    for (int r = 0; r <= rows; ++r) {
      // Both ends are included. On a closed surface the last column repeats the first one's
      // positions with u = 1 instead of 0; sharing those vertices would squeeze the whole texture
      // backwards into the last strip.
      for (int c = 0; c <= columns; ++c) {
        const float u = static_cast<float>(c) / static_cast<float>(columns);
        const float v = static_cast<float>(r) / static_cast<float>(rows);
        Vec3 p, n;
        at(u, v, p, n);
        vertex(p, n, {u, v});
      }
    }
    const unsigned stride = static_cast<unsigned>(columns + 1);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        // Vertices lie row by row. With 20 columns the stride is 21, and the first cell becomes
        // the triangles 0, 1, 22 and 0, 22, 21.
        const unsigned i = base + static_cast<unsigned>(r) * stride + static_cast<unsigned>(c);
        triangle(i, i + 1, i + stride + 1);
        triangle(i, i + stride + 1, i + stride);
      }
    }
  }
  // A flat disc at height y, facing up or down.
  void disc(float y, float radius, bool up) {
    // Only the normal follows up. The corners run the same way round for both facings, so their
    // order does not tell which side is the front.
    const Vec3 n(0, up ? 1.0f : -1.0f, 0);
    const unsigned centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= kRoundSegments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / kRoundSegments;
      vertex({radius * std::cos(a), y, radius * std::sin(a)}, n,
             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    // The rim has 21 vertices, the last on top of the first, so the final triangle ends at centre
    // + 21 without wrapping round.
    for (unsigned s = 0; s < kRoundSegments; ++s) triangle(centre, centre + 1 + s, centre + 2 + s);
  }
  // Moves the data out, so the builder is finished after this.
  MeshData take() { return std::move(data_); }

 private:
  // Outward for corners given either way round.
  Vec3 faceNormal(Vec3 a, Vec3 b, Vec3 c) const {
    // The corners must not lie on one line: their cross product would be zero and have no
    // direction. The normal is then turned to point from inside_ towards the middle of the face;
    // the corner order is left alone.
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    if (glm::dot(n, (a + b + c) / 3.0f - inside_) < 0.0f) n = -n;
    return n;
  }
  Vec3 inside_;
  MeshData data_;
};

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
  MeshData data;
  const Vec3 up(0, 1, 0);
  // The plane passes through the origin, where faceNormal's test has no side to choose, so the
  // normal is given directly.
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
  // v runs downwards, 0 at the top edge, because textures store their rows from the top. A picture
  // therefore stands upright.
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
    // The side's normal is level and one unit long, and half of it is the position on the rim. v
    // from 0 to 1 becomes y from -0.5 to 0.5.
    n = {std::cos(a), 0, std::sin(a)};
    p = {0.5f * n.x, v - 0.5f, 0.5f * n.z};
  });
  m.disc(0.5f, 0.5f, true);
  m.disc(-0.5f, 0.5f, false);
  return m.take();
}

MeshData cone() {
  MeshBuilder m;
  // The slant's normal leans up by the cone's half angle.
  const float slope = 0.5f;  // radius over height
  // The side runs from radius 0.5 at the bottom to 0 at the top, a direction of (-0.5, 1). The
  // normal (1, 0.5) is at right angles to it: -0.5 + 0.5 = 0. At the tip the vertices share one
  // point but keep their own normals, so the shading stays smooth around it.
  m.surface(kRoundSegments, 1, [slope](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * kPi * u;
    const float r = 0.5f * (1.0f - v);
    p = {r * std::cos(a), v - 0.5f, r * std::sin(a)};
    n = glm::normalize(Vec3(std::cos(a), slope, std::sin(a)));
  });
  m.disc(-0.5f, 0.5f, false);
  return m.take();
}

MeshData sphere() {
  MeshBuilder m;
  m.surface(kRoundSegments, kRoundSegments / 2, [](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * kPi * u;
    // The angle above the equator, from -90 to 90 degrees. The first and last rows shrink to the
    // poles, where one triangle of each cell has no area.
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
  // The solid is where y is below z. Measured from the origin, the slope's side test would come
  // out as 0 give or take rounding, and its normal could point either way.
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
  // The two radii add up to 0.5, so the ring just touches the sides of the unit cube; the hole has
  // radius 0.2.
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

MeshData buildShape(Shape shape) {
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
  }
  // Reached by a value that matches no case, which then shows as a box.
  return box();
}

MeshData buildSkyDome() {
  MeshBuilder m;
  m.surface(kRoundSegments * 2, kRoundSegments, [](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * kPi * u;
    const float b = kPi * (v - 0.5f);
    p = {std::cos(b) * std::cos(a), std::sin(b), std::cos(b) * std::sin(a)};
    // Points inwards, towards the viewer at the centre.
    n = -p;
  });
  return m.take();
}

}  // namespace engine::desktop

/*
 * Appends vertices and indices to one growing mesh until take moves it out. Each piece adds its
 * own vertices, so faces that meet at an edge keep separate normals. Flat faces get their normals
 * turned outward, but their triangles keep the corner order the caller gave.
 */
#include "engine/graphics/mesh_builder.h"

#include <cmath>

namespace engine {

unsigned MeshBuilder::vertex(Vec3 p, Vec3 n, Vec2 uv) {
  data_.vertices.push_back({p, n, uv});
  return static_cast<unsigned>(data_.vertices.size() - 1);
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const Vec3 n = faceNormal(a, b, c);
  const unsigned i = vertex(a, n, {0, 0});
  vertex(b, n, {1, 0});
  vertex(c, n, {1, 1});
  vertex(d, n, {0, 1});
  quadIndices(i, i + 1, i + 2, i + 3);
}

void MeshBuilder::flatTriangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 n = faceNormal(a, b, c);
  const unsigned i = vertex(a, n, {0, 0});
  vertex(b, n, {1, 0});
  vertex(c, n, {0.5f, 1});
  triangle(i, i + 1, i + 2);
}

void MeshBuilder::surface(int columns, int rows, const std::function<void(float, float, Vec3&, Vec3&)>& at) {
  // Taken before the grid adds vertices, so its indices stay right after earlier pieces.
  const unsigned base = nextIndex();
  for (int r = 0; r <= rows; ++r) {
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
      // With 20 columns the stride is 21: row 1, column 2 starts at base + 23 and joins 23, 24, 45
      // and 44.
      const unsigned i = base + static_cast<unsigned>(r) * stride + static_cast<unsigned>(c);
      quadIndices(i, i + 1, i + stride + 1, i + stride);
    }
  }
}

void MeshBuilder::disc(float y, float radius, bool up, int sides) {
  const Vec3 n(0, up ? 1.0f : -1.0f, 0);
  const unsigned centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
  // The rim's first point is repeated at the end, so the last triangle needs no wrap.
  for (int s = 0; s <= sides; ++s) {
    const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(sides);
    vertex({radius * std::cos(a), y, radius * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (unsigned s = 0; s < static_cast<unsigned>(sides); ++s) triangle(centre, centre + 1 + s, centre + 2 + s);
}

Vec3 MeshBuilder::faceNormal(Vec3 a, Vec3 b, Vec3 c) const {
  Vec3 n = glm::normalize(glm::cross(b - a, c - a));
  // A face whose plane holds inside_ gives about zero here, leaving its side undecided; such
  // shapes need another inside point.
  if (glm::dot(n, (a + b + c) / 3.0f - inside_) < 0.0f) n = -n;
  return n;
}

}  // namespace engine

#pragma once
// Builds MeshData piece by piece: vertices, triangles, flat faces whose normals
// point away from a point inside the shape, grids from surface functions, discs.

#include <functional>

#include "engine/graphics/mesh_data.h"

namespace engine {

class MeshBuilder {
 public:
  // Flat faces point away from this point inside the shape.
  explicit MeshBuilder(Vec3 inside = Vec3(0.0f)) : inside_(inside) {}

  unsigned vertex(Vec3 p, Vec3 n, Vec2 uv);
  void triangle(unsigned a, unsigned b, unsigned c) { data_.indices.insert(data_.indices.end(), {a, b, c}); }
  // Two triangles over four vertices in order round their edge.
  void quadIndices(unsigned a, unsigned b, unsigned c, unsigned d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A flat face of four corners in order round its edge.
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  void flatTriangle(Vec3 a, Vec3 b, Vec3 c);
  // A grid of (columns + 1) x (rows + 1) vertices from a surface function of (u, v).
  void surface(int columns, int rows, const std::function<void(float, float, Vec3&, Vec3&)>& at);
  // A flat disc at height y, facing up or down, of that many sides.
  void disc(float y, float radius, bool up, int sides);
  unsigned nextIndex() const { return static_cast<unsigned>(data_.vertices.size()); }
  MeshData take() { return std::move(data_); }

 private:
  // Outward for corners given either way round.
  Vec3 faceNormal(Vec3 a, Vec3 b, Vec3 c) const;

  Vec3 inside_;
  MeshData data_;
};

inline constexpr float kPi = 3.14159265f;

}  // namespace engine

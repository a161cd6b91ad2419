#pragma once
// Triangles with positions, normals and picture coordinates: what every shape
// of a mesh renderer is built into before a backend draws it.

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MeshData {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
  };
  std::vector<Vertex> vertices;
  std::vector<unsigned> indices;
};

}  // namespace engine

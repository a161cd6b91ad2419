#pragma once
// The shapes of mesh renderers as triangles. The primitives lie inside the
// unit cube centred on the object (so a default box collider covers them): box;
// plane (flat, facing up); quad (upright, facing the camera of zero rotation);
// cylinder, cone, sphere and pyramid standing on y = -0.5; wedge (a box cut from
// its top back edge to its bottom front edge); torus lying flat. Curved sides
// are smooth, flat faces keep their own normals: a low-poly look. The generated
// shapes are built from their numbers (generated_shapes.h).

#include <cstddef>

#include "engine/graphics/graphics_components.h"
#include "engine/graphics/mesh_data.h"

namespace engine {

// The shape's triangles; a generated shape whose numbers break its rules has none.
MeshData buildShape(Shape shape, const ShapeParams& params = {});
// The sky: a sphere seen from inside, radius 1.
MeshData buildSkyDome();

// Renderers that build the same triangles: the same primitive, whatever its
// numbers, or the same generated shape from equal numbers. The hash agrees.
bool sameMesh(Shape a, const ShapeParams& pa, Shape b, const ShapeParams& pb);
std::size_t meshHash(Shape shape, const ShapeParams& params);

}  // namespace engine

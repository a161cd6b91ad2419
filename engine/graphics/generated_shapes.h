#pragma once
// Shapes built from a few numbers of their mesh renderer (ShapeParams), in the
// object's own units:
//   lathe       a profile of (radius, height) points turned about the y axis;
//               an end off the axis is closed by a flat disc
//   extrusion   an outline of (x, y) corners pushed out along z, depth thick and
//               centred on z = 0, with an optional chamfer (bevel) round both faces
//   roundedBox  a box of size centred on the object, its edges and corners
//               rounded to cornerRadius
//   gear        an extrusion of a toothed wheel about the z axis
//   arch        an extrusion of a round-topped arch filling a box of size
// Flat faces keep their own normals, curves are smooth; picture coordinates
// run from 0 to 1 over each face.

#include <vector>

#include "engine/core/registry.h"
#include "engine/graphics/graphics_components.h"
#include "engine/graphics/mesh_data.h"

namespace engine {

inline constexpr int kMinSegments = 3;
inline constexpr int kMaxSegments = 256;
inline constexpr int kMaxTeeth = 200;

// What is wrong with the numbers for the shape, each naming its field:
// numbers out of range, too few or repeated points, an outline that crosses
// itself or encloses nothing, a bevel too wide for its outline, and numbers the
// shape does not read (set for another shape).
void checkShape(Shape shape, const ShapeParams& params, std::vector<FieldProblem>& problems);

// The triangles of a generated shape; none when checkShape finds a problem.
MeshData buildGeneratedShape(Shape shape, const ShapeParams& params);

}  // namespace engine

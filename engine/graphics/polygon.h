#pragma once
// Plane polygons for the generated shapes: a list of corners in order round
// the edge, the last joined back to the first. Counter-clockwise is the order
// that keeps the inside on the left, with x right and y up.

#include <vector>

#include "engine/core/math.h"

namespace engine::polygon {

// Positive for counter-clockwise corners.
float signedArea(const std::vector<Vec2>& corners);
// Whether two edges cross or touch anywhere but at the corner they share, or
// an edge has no length or turns straight back along the one before.
bool crossesItself(const std::vector<Vec2>& corners);
// Triangles over the corners of a simple counter-clockwise polygon, as corner
// indices, each counter-clockwise.
std::vector<unsigned> triangulate(const std::vector<Vec2>& corners);
// The counter-clockwise polygon with every edge moved inwards by distance.
// Empty when it would turn inside out or cross itself: the distance is too
// wide for the polygon.
std::vector<Vec2> inset(const std::vector<Vec2>& corners, float distance);

// The outward normals (to the right of the way the line runs) at the two ends
// of each edge of a line of points: an edge's own, or shared with the edge next
// to it where the two meet at less than the crease angle, so that curves drawn
// as many short edges look smooth and corners stay sharp.
struct EdgeNormals {
  Vec2 start;
  Vec2 end;
};
inline constexpr float kCreaseDegrees = 35.0f;
std::vector<EdgeNormals> edgeNormals(const std::vector<Vec2>& points, bool closed);

}  // namespace engine::polygon

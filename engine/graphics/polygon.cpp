/*
 * Works on outlines as plain lists of corners, with lengths and areas judged against tolerances
 * scaled to the polygon, so that large and small outlines are treated alike. Nearly everything
 * rests on orient, whose sign tells on which side of a line a point lies. triangulate and inset
 * expect a simple counter-clockwise polygon, which signedArea and crossesItself can establish
 * first; inset also runs both on its own result. edgeNormals stands apart and takes open lines
 * too.
 */
#include "engine/graphics/polygon.h"

#include <algorithm>
#include <cmath>

namespace engine::polygon {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Twice the signed area of the triangle abc: positive when c lies left of the line from a to b.
float orient(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - a); }
// A quarter turn clockwise: (1, 0) becomes (0, -1), which is outward for the bottom edge of a
// counter-clockwise polygon.
Vec2 rightOf(Vec2 direction) { return Vec2(direction.y, -direction.x); }

// Lengths below this share of the polygon's size count as none; areas below its square as none.
constexpr float kTiny = 1e-5f;

float sizeOf(const std::vector<Vec2>& corners) {
  // Needs at least one corner; callers turn away short lists first.
  Vec2 lo(corners.front()), hi(corners.front());
  for (const Vec2& p : corners) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The floor keeps the tolerances above zero when all corners coincide.
  return std::max(std::max(hi.x - lo.x, hi.y - lo.y), 1e-6f);
}

// p, on the line through a and b, lies between them.
bool within(Vec2 a, Vec2 b, Vec2 p, float eps) {
  return p.x >= std::min(a.x, b.x) - eps && p.x <= std::max(a.x, b.x) + eps && p.y >= std::min(a.y, b.y) - eps &&
         p.y <= std::max(a.y, b.y) + eps;
}

// The segments ab and cd cross or touch.
bool meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float eps) {
  const float area = eps * eps;
  const float d1 = orient(c, d, a), d2 = orient(c, d, b), d3 = orient(a, b, c), d4 = orient(a, b, d);
  // Both ends must lie clearly off the line, on different sides; an end on the line is left to the
  // touching tests below.
  const auto opposite = [area](float u, float v) { return (u > area && v < -area) || (u < -area && v > area); };
  if (opposite(d1, d2) && opposite(d3, d4)) return true;
  return (std::fabs(d1) <= area && within(c, d, a, eps)) || (std::fabs(d2) <= area && within(c, d, b, eps)) ||
         (std::fabs(d3) <= area && within(a, b, c, eps)) || (std::fabs(d4) <= area && within(a, b, d, eps));
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Holds only for a counter-clockwise triangle, and counts points on its border as inside.
  return orient(a, b, p) >= 0.0f && orient(b, c, p) >= 0.0f && orient(c, a, p) >= 0.0f;
}

}  // namespace

float signedArea(const std::vector<Vec2>& corners) {
  float twice = 0.0f;
  // The unit square from (0, 0) gives 0 + 1 + 1 + 0 = 2, halved to 1; run clockwise it gives -1.
  for (std::size_t i = 0; i < corners.size(); ++i) twice += cross(corners[i], corners[(i + 1) % corners.size()]);
  return 0.5f * twice;
}

bool crossesItself(const std::vector<Vec2>& corners) {
  const std::size_t n = corners.size();
  if (n < 3) return true;
  const float eps = kTiny * sizeOf(corners);
  const auto edge = [&](std::size_t i) { return corners[(i + 1) % n] - corners[i % n]; };
  // Neighbouring edges always touch at their shared corner, so meet cannot judge them; this loop
  // looks for a fold back between them instead.
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 e = edge(i), next = edge(i + 1);
    if (glm::length(e) <= eps) return true;
    // The cross product over the length of next is how far e strays sideways from the line of
    // next.
    const bool straightBack = std::fabs(cross(e, next)) <= eps * glm::length(next) && glm::dot(e, next) < 0.0f;
    if (straightBack) return true;
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // they share the first corner
      if (meet(corners[i], corners[(i + 1) % n], corners[j], corners[(j + 1) % n], eps)) return true;
    }
  }
  return false;
}

// Ear clipping: cut off corners whose triangle is convex and holds no other corner.
std::vector<unsigned> triangulate(const std::vector<Vec2>& corners) {
  std::vector<unsigned> left(corners.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<unsigned>(i);
  std::vector<unsigned> out;
  if (corners.size() < 3) return out;
  const float eps = kTiny * sizeOf(corners);
  const float area = eps * eps;
  while (left.size() > 3) {
    const std::size_t n = left.size();
    bool cut = false;
    for (std::size_t i = 0; i < n && !cut; ++i) {
      const unsigned a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      // Skips corners that turn inwards or run straight; only a clear left turn can be cut off.
      if (orient(corners[a], corners[b], corners[c]) <= area) continue;
      bool empty = true;
      for (const unsigned p : left) {
        if (p == a || p == b || p == c) continue;
        if (insideTriangle(corners[p], corners[a], corners[b], corners[c])) empty = false;
      }
      if (!empty) continue;
      // For a square the first cut is 3, 0, 1, and the remaining 1, 2, 3 is added after the loop.
      out.insert(out.end(), {a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
    }
    // Only straight corners are left to drop, or a polygon that is not simple.
    for (std::size_t i = 0; i < n && !cut; ++i) {
      const unsigned a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      if (std::fabs(orient(corners[a], corners[b], corners[c])) > area) continue;
      // Dropping a straight corner loses no area, but leaves that corner out of the triangles
      // still to come.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
    }
    // Nothing could be removed, so the loop would never end; the triangles cut so far are
    // returned.
    if (!cut) return out;
  }
  if (orient(corners[left[0]], corners[left[1]], corners[left[2]]) > area)
    out.insert(out.end(), left.begin(), left.end());
  return out;
}

std::vector<Vec2> inset(const std::vector<Vec2>& corners, float distance) {
  const std::size_t n = corners.size();
  std::vector<Vec2> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 before = glm::normalize(corners[i] - corners[(i + n - 1) % n]);
    const Vec2 after = glm::normalize(corners[(i + 1) % n] - corners[i]);
    const Vec2 inBefore = -rightOf(before), inAfter = -rightOf(after);
    // One plus the cosine of the turn. At a square's corner (1, 0) the inward normals (0, 1) and
    // (-1, 0) give 1, so the corner moves by (-distance, distance). Near 0 the edges fold back and
    // the new corner would run far away.
    const float meeting = 1.0f + glm::dot(inBefore, inAfter);
    if (meeting < 1e-4f) return {};
    // Moves both edges at the corner by distance.
    out[i] = corners[i] + (inBefore + inAfter) / meeting * distance;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    // An edge that now runs the other way has been used up. A unit square inset by 0.6 has its
    // bottom edge run from x = 0.6 to 0.4, yet its area is still positive, so the test below would
    // miss it.
    if (glm::dot(out[j] - out[i], corners[j] - corners[i]) <= 0.0f) return {};
  }
  if (signedArea(out) <= 0.0f || crossesItself(out)) return {};
  return out;
}

std::vector<EdgeNormals> edgeNormals(const std::vector<Vec2>& points, bool closed) {
  const std::size_t n = points.size();
  // An open line has one edge fewer than points, so it needs at least one point; repeated
  // neighbours would have no direction to normalize.
  const std::size_t edges = closed ? n : n - 1;
  std::vector<Vec2> own(edges);
  for (std::size_t k = 0; k < edges; ++k) own[k] = rightOf(glm::normalize(points[(k + 1) % n] - points[k]));
  const float smooth = std::cos(kCreaseDegrees * kDegToRad);
  const auto shared = [&](std::size_t a, std::size_t b) {
    // The fallback is the normal of b, so the edge being filled in must be passed second. A
    // regular 24-sided outline turns 15 degrees at each corner and is smoothed; a square turns 90
    // and stays sharp.
    return glm::dot(own[a], own[b]) > smooth ? glm::normalize(own[a] + own[b]) : own[b];
  };
  std::vector<EdgeNormals> out(edges);
  for (std::size_t k = 0; k < edges; ++k) {
    const bool hasBefore = closed || k > 0;
    const bool hasAfter = closed || k + 1 < edges;
    // Adding edges before subtracting 1 keeps the unsigned index from going below zero at k = 0.
    out[k].start = hasBefore ? shared((k + edges - 1) % edges, k) : own[k];
    out[k].end = hasAfter ? shared((k + 1) % edges, k) : own[k];
  }
  return out;
}

}  // namespace engine::polygon

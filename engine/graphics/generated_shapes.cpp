#include "engine/graphics/generated_shapes.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/polygon.h"

namespace engine {

namespace {

constexpr int kRoundSteps = 3;  // sides of a rounded edge per eighth of a turn
constexpr float kTiny = 1e-5f;  // lengths below this are none

// ---- the numbers ----

std::string text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string text(Vec3 v) { return "[" + text(v.x) + ", " + text(v.y) + ", " + text(v.z) + "]"; }

void problem(std::vector<FieldProblem>& problems, const char* field, std::string message) {
  problems.push_back(FieldProblem{field, std::move(message)});
}

// Which numbers each generated shape reads.
struct Reads {
  bool profile = false, segments = false, outline = false, depth = false, bevel = false, size = false,
       cornerRadius = false, thickness = false, teeth = false, radii = false;
};

Reads readsOf(Shape shape) {
  Reads r;
  switch (shape) {
    case Shape::Lathe: r.profile = r.segments = true; break;
    case Shape::Extrusion: r.outline = r.depth = r.bevel = true; break;
    case Shape::RoundedBox: r.size = r.cornerRadius = true; break;
    case Shape::Gear: r.teeth = r.radii = r.depth = r.bevel = true; break;
    case Shape::Arch: r.size = r.thickness = r.segments = r.bevel = true; break;
    default: break;
  }
  return r;
}

// Numbers changed from their defaults that the shape does not read: most
// likely the shape itself is not the one meant.
void checkUnread(Shape shape, const ShapeParams& p, std::vector<FieldProblem>& problems) {
  const ShapeParams d;
  const Reads r = readsOf(shape);
  const std::string message = std::string("a ") + shapeName(shape) + " does not use it (is the shape right?)";
  const auto unread = [&](bool reads, bool changed, const char* field) {
    if (!reads && changed) problem(problems, field, message);
  };
  unread(r.profile, p.profile != d.profile, "profile");
  unread(r.segments, p.segments != d.segments, "segments");
  unread(r.outline, p.outline != d.outline, "outline");
  unread(r.depth, p.depth != d.depth, "depth");
  unread(r.bevel, p.bevel != d.bevel, "bevel");
  unread(r.size, p.size != d.size, "size");
  unread(r.cornerRadius, p.cornerRadius != d.cornerRadius, "cornerRadius");
  unread(r.thickness, p.thickness != d.thickness, "thickness");
  unread(r.teeth, p.teeth != d.teeth, "teeth");
  unread(r.radii, p.outerRadius != d.outerRadius, "outerRadius");
  unread(r.radii, p.innerRadius != d.innerRadius, "innerRadius");
}

bool above(std::vector<FieldProblem>& problems, const char* field, float value, float least) {
  if (value > least) return true;
  problem(problems, field, "must be above " + text(least) + ", got " + text(value));
  return false;
}

bool checkSegments(const ShapeParams& p, std::vector<FieldProblem>& problems) {
  if (p.segments >= kMinSegments && p.segments <= kMaxSegments) return true;
  problem(problems, "segments",
          "must be from " + std::to_string(kMinSegments) + " to " + std::to_string(kMaxSegments) + ", got " +
              std::to_string(p.segments));
  return false;
}

// Points given one after another must differ; in an outline the last and the first too.
bool checkDistinct(const std::vector<Vec2>& points, bool closed, const char* field, const char* what,
                   std::vector<FieldProblem>& problems) {
  const std::size_t n = points.size();
  const std::size_t pairs = closed ? n : n - 1;
  for (std::size_t i = 0; i < pairs; ++i) {
    const std::size_t j = (i + 1) % n;
    if (glm::length(points[j] - points[i]) > kTiny) continue;
    problem(problems, field,
            std::string(what) + "s " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " are the same");
    return false;
  }
  return true;
}

// The profile closed along the axis: the plane polygon the lathe turns.
std::vector<Vec2> closedProfile(const std::vector<Vec2>& profile) {
  std::vector<Vec2> out = profile;
  if (out.back().x > kTiny) out.emplace_back(0.0f, out.back().y);
  if (out.front().x > kTiny) out.emplace_back(0.0f, out.front().y);
  return out;
}

void checkLathe(const ShapeParams& p, std::vector<FieldProblem>& problems) {
  checkSegments(p, problems);
  if (p.profile.size() < 2) {
    problem(problems, "profile",
            "a lathe needs at least 2 (radius, height) points, got " + std::to_string(p.profile.size()));
    return;
  }
  for (std::size_t i = 0; i < p.profile.size(); ++i) {
    if (p.profile[i].x >= 0.0f) continue;
    problem(problems, "profile", "point " + std::to_string(i + 1) + " has a negative radius");
    return;
  }
  if (!checkDistinct(p.profile, false, "profile", "point", problems)) return;
  const std::vector<Vec2> closed = closedProfile(p.profile);
  if (std::fabs(polygon::signedArea(closed)) <= kTiny * kTiny) {
    problem(problems, "profile", "the profile encloses nothing: it lies on the axis or along one line");
    return;
  }
  if (polygon::crossesItself(closed))
    problem(problems, "profile", "the profile crosses itself or touches the axis between its ends");
}

bool checkOutline(const std::vector<Vec2>& outline, std::vector<FieldProblem>& problems) {
  if (outline.size() < 3) {
    problem(problems, "outline", "an extrusion needs at least 3 (x, y) corners, got " + std::to_string(outline.size()));
    return false;
  }
  if (!checkDistinct(outline, true, "outline", "corner", problems)) return false;
  if (polygon::crossesItself(outline)) {
    problem(problems, "outline", "the outline crosses itself or turns straight back");
    return false;
  }
  if (std::fabs(polygon::signedArea(outline)) <= kTiny * kTiny) {
    problem(problems, "outline", "the outline encloses nothing");
    return false;
  }
  return true;
}

// A bevel takes its width off both faces, and the faces shrink by it.
void checkBevel(const std::vector<Vec2>& ccwOutline, float depth, float bevel, std::vector<FieldProblem>& problems) {
  if (bevel < 0.0f) {
    problem(problems, "bevel", "must not be negative, got " + text(bevel));
    return;
  }
  if (bevel == 0.0f || depth <= 0.0f) return;
  if (bevel > 0.5f * depth) {
    problem(problems, "bevel", "must be at most half the depth (" + text(0.5f * depth) + "), got " + text(bevel));
    return;
  }
  if (!ccwOutline.empty() && polygon::inset(ccwOutline, bevel).empty())
    problem(problems, "bevel", "is too wide for the outline: its faces would turn inside out");
}

std::vector<Vec2> counterClockwise(std::vector<Vec2> corners) {
  if (polygon::signedArea(corners) < 0.0f) std::reverse(corners.begin(), corners.end());
  return corners;
}

void dropRepeats(std::vector<Vec2>& corners) {
  std::vector<Vec2> kept;
  for (const Vec2& c : corners)
    if (kept.empty() || glm::length(c - kept.back()) > kTiny) kept.push_back(c);
  while (kept.size() > 1 && glm::length(kept.front() - kept.back()) <= kTiny) kept.pop_back();
  corners = std::move(kept);
}

// Four corners a tooth: up a flank from the root, across the tip, down again;
// the first tooth points along +x.
std::vector<Vec2> gearOutline(const ShapeParams& p) {
  constexpr float kShares[] = {-0.3f, -0.15f, 0.15f, 0.3f};
  std::vector<Vec2> out;
  const float pitch = 2.0f * kPi / static_cast<float>(p.teeth);
  for (int t = 0; t < p.teeth; ++t) {
    for (int k = 0; k < 4; ++k) {
      const float a = pitch * (static_cast<float>(t) + kShares[k]);
      const float r = k == 1 || k == 2 ? p.outerRadius : p.innerRadius;
      out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
  }
  return out;
}

// The band of a round-topped arch over its opening, standing on the bottom of its box.
std::vector<Vec2> archOutline(const ShapeParams& p) {
  const float outer = 0.5f * p.size.x;
  const float inner = outer - p.thickness;
  const float spring = p.size.y - outer;  // where the legs turn into the curve
  const int steps = std::max(2, p.segments / 2);
  std::vector<Vec2> out{{-outer, 0.0f}, {-inner, 0.0f}};
  for (int k = 0; k <= steps; ++k) {
    const float a = kPi * (1.0f - static_cast<float>(k) / static_cast<float>(steps));
    out.emplace_back(inner * std::cos(a), spring + inner * std::sin(a));
  }
  out.emplace_back(inner, 0.0f);
  out.emplace_back(outer, 0.0f);
  for (int k = 0; k <= steps; ++k) {
    const float a = kPi * static_cast<float>(k) / static_cast<float>(steps);
    out.emplace_back(outer * std::cos(a), spring + outer * std::sin(a));
  }
  for (Vec2& c : out) c.y -= 0.5f * p.size.y;
  dropRepeats(out);
  return out;
}

void checkExtrusion(const ShapeParams& p, std::vector<FieldProblem>& problems) {
  const bool outlineOk = checkOutline(p.outline, problems);
  const bool depthOk = above(problems, "depth", p.depth, 0.0f);
  checkBevel(outlineOk && depthOk ? counterClockwise(p.outline) : std::vector<Vec2>{}, p.depth, p.bevel, problems);
}

void checkRoundedBox(const ShapeParams& p, std::vector<FieldProblem>& problems) {
  const float smallest = std::min({p.size.x, p.size.y, p.size.z});
  if (smallest <= 0.0f) {
    problem(problems, "size", "every side must be above 0, got " + text(p.size));
    return;
  }
  if (p.cornerRadius < 0.0f) problem(problems, "cornerRadius", "must not be negative, got " + text(p.cornerRadius));
  if (p.cornerRadius > 0.5f * smallest)
    problem(problems, "cornerRadius",
            "must be at most half the smallest side (" + text(0.5f * smallest) + "), got " + text(p.cornerRadius));
}

void checkGear(const ShapeParams& p, std::vector<FieldProblem>& problems) {
  bool ok = above(problems, "depth", p.depth, 0.0f);
  if (p.teeth < kMinSegments || p.teeth > kMaxTeeth) {
    problem(problems, "teeth",
            "must be from " + std::to_string(kMinSegments) + " to " + std::to_string(kMaxTeeth) + ", got " +
                std::to_string(p.teeth));
    ok = false;
  }
  ok = above(problems, "innerRadius", p.innerRadius, 0.0f) && ok;
  if (p.outerRadius <= p.innerRadius) {
    problem(problems, "outerRadius",
            "must be above innerRadius (" + text(p.innerRadius) + "), got " + text(p.outerRadius));
    ok = false;
  }
  checkBevel(ok ? counterClockwise(gearOutline(p)) : std::vector<Vec2>{}, p.depth, p.bevel, problems);
}

void checkArch(const ShapeParams& p, std::vector<FieldProblem>& problems) {
  bool ok = checkSegments(p, problems);
  if (std::min({p.size.x, p.size.y, p.size.z}) <= 0.0f) {
    problem(problems, "size", "every side must be above 0, got " + text(p.size));
    ok = false;
  } else if (p.size.y < 0.5f * p.size.x) {
    problem(problems, "size", "an arch must be at least half as tall as it is wide, got " + text(p.size));
    ok = false;
  }
  if (p.thickness <= 0.0f || p.thickness >= 0.5f * p.size.x) {
    problem(problems, "thickness",
            "must be above 0 and below half the width (" + text(0.5f * p.size.x) + "), got " + text(p.thickness));
    ok = false;
  }
  checkBevel(ok ? counterClockwise(archOutline(p)) : std::vector<Vec2>{}, p.size.z, p.bevel, problems);
}

// ---- the triangles ----

// The corners' extent, for picture coordinates across a face.
struct Extent {
  Vec2 lo, size;
};

Extent extentOf(const std::vector<Vec2>& corners) {
  Vec2 lo(corners.front()), hi(corners.front());
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return Extent{lo, glm::max(hi - lo, Vec2(kTiny))};
}

// A flat face over a counter-clockwise polygon at depth z, facing -z or +z. The
// picture reads the right way round from the side it faces.
void cap(MeshBuilder& m, const std::vector<Vec2>& face, const Extent& extent, float z, bool towardsPlusZ) {
  const Vec3 normal(0.0f, 0.0f, towardsPlusZ ? 1.0f : -1.0f);
  const unsigned base = m.nextIndex();
  for (const Vec2& c : face) {
    Vec2 uv = (c - extent.lo) / extent.size;
    uv = Vec2(towardsPlusZ ? 1.0f - uv.x : uv.x, 1.0f - uv.y);
    m.vertex(Vec3(c, z), normal, uv);
  }
  const std::vector<unsigned> triangles = polygon::triangulate(face);
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const unsigned a = base + triangles[i], b = base + triangles[i + 1], c = base + triangles[i + 2];
    if (towardsPlusZ) m.triangle(a, c, b);
    else m.triangle(a, b, c);
  }
}

// The strip round an extrusion between two loops of corners, from the loop
// `from` at depth zFrom to `to` at zTo. Its normals are the outline's, tipped
// by tilt towards +z (a chamfer's lean), and the picture runs round it with u.
void band(MeshBuilder& m, const std::vector<Vec2>& from, float zFrom, const std::vector<Vec2>& to, float zTo,
          const std::vector<polygon::EdgeNormals>& normals, const std::vector<float>& u, float tilt, float depth) {
  const std::size_t n = from.size();
  const float front = -0.5f * depth;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t j = (k + 1) % n;
    const Vec3 startN = glm::normalize(Vec3(normals[k].start, tilt));
    const Vec3 endN = glm::normalize(Vec3(normals[k].end, tilt));
    const float vFrom = (zFrom - front) / depth, vTo = (zTo - front) / depth;
    const unsigned a = m.vertex(Vec3(from[k], zFrom), startN, {u[k], vFrom});
    const unsigned b = m.vertex(Vec3(from[j], zFrom), endN, {u[k + 1], vFrom});
    const unsigned c = m.vertex(Vec3(to[j], zTo), endN, {u[k + 1], vTo});
    const unsigned d = m.vertex(Vec3(to[k], zTo), startN, {u[k], vTo});
    m.quadIndices(a, b, c, d);
  }
}

// The share of the way round at each corner, 0 at the first and 1 back at it.
std::vector<float> shareRound(const std::vector<Vec2>& corners) {
  const std::size_t n = corners.size();
  std::vector<float> at(n + 1, 0.0f);
  for (std::size_t k = 0; k < n; ++k) at[k + 1] = at[k] + glm::length(corners[(k + 1) % n] - corners[k]);
  for (float& a : at) a /= std::max(at[n], kTiny);
  return at;
}

MeshData extrude(const std::vector<Vec2>& ccwOutline, float depth, float bevel) {
  MeshBuilder m;
  const float front = -0.5f * depth, back = 0.5f * depth;
  const std::vector<Vec2> face = bevel > 0.0f ? polygon::inset(ccwOutline, bevel) : ccwOutline;
  const Extent extent = extentOf(ccwOutline);
  const std::vector<polygon::EdgeNormals> normals = polygon::edgeNormals(ccwOutline, true);
  const std::vector<float> u = shareRound(ccwOutline);
  cap(m, face, extent, front, false);
  cap(m, face, extent, back, true);
  band(m, ccwOutline, front + bevel, ccwOutline, back - bevel, normals, u, 0.0f, depth);
  if (bevel > 0.0f) {
    band(m, face, front, ccwOutline, front + bevel, normals, u, -1.0f, depth);
    band(m, ccwOutline, back - bevel, face, back, normals, u, 1.0f, depth);
  }
  return m.take();
}

// The profile is turned with its closed side counter-clockwise, so that the
// right of the way it runs is outside and its first end is at the bottom.
MeshData lathe(const ShapeParams& p) {
  std::vector<Vec2> profile = p.profile;
  if (polygon::signedArea(closedProfile(profile)) < 0.0f) std::reverse(profile.begin(), profile.end());
  const std::vector<polygon::EdgeNormals> normals = polygon::edgeNormals(profile, false);
  const std::size_t edges = profile.size() - 1;
  std::vector<float> v(profile.size(), 0.0f);
  for (std::size_t k = 0; k < edges; ++k) v[k + 1] = v[k] + glm::length(profile[k + 1] - profile[k]);
  for (float& share : v) share /= v.back();

  MeshBuilder m;
  const int sides = p.segments;
  const unsigned ring = static_cast<unsigned>(sides + 1);
  for (std::size_t k = 0; k < edges; ++k) {
    const unsigned base = m.nextIndex();
    for (int end = 0; end < 2; ++end) {
      const Vec2 point = profile[k + end];
      const Vec2 n = end == 0 ? normals[k].start : normals[k].end;
      for (int s = 0; s <= sides; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(sides);
        const float c = std::cos(2.0f * kPi * u), sn = std::sin(2.0f * kPi * u);
        m.vertex({point.x * c, point.y, point.x * sn}, glm::normalize(Vec3(n.x * c, n.y, n.x * sn)), {u, v[k + end]});
      }
    }
    for (unsigned s = 0; s < static_cast<unsigned>(sides); ++s)
      m.quadIndices(base + s, base + ring + s, base + ring + s + 1, base + s + 1);
  }
  if (profile.front().x > kTiny) m.disc(profile.front().y, profile.front().x, false, sides);
  if (profile.back().x > kTiny) m.disc(profile.back().y, profile.back().x, true, sides);
  return m.take();
}

// Where the grid lines of a rounded box's face fall along one axis: the flat
// middle's two ends, and past them points whose normals lean by equal steps
// up to half a right angle, where the next face takes over.
std::vector<float> roundedSteps(float half, float radius) {
  const float flat = half - radius;
  std::vector<float> out;
  if (radius > 0.0f)
    for (int k = kRoundSteps; k >= 1; --k)
      out.push_back(-(flat + radius * std::tan(0.25f * kPi * static_cast<float>(k) / kRoundSteps)));
  out.push_back(radius > 0.0f ? -flat : -half);
  if (flat > kTiny) out.push_back(radius > 0.0f ? flat : half);
  if (radius > 0.0f)
    for (int k = 1; k <= kRoundSteps; ++k)
      out.push_back(flat + radius * std::tan(0.25f * kPi * static_cast<float>(k) / kRoundSteps));
  return out;
}

// Each face is a grid laid on the box's face and pulled onto the rounded
// surface: a point moves to the inner box (the box shrunk by the radius) plus
// the radius along the way from there.
MeshData roundedBox(const ShapeParams& p) {
  MeshBuilder m;
  const Vec3 half = 0.5f * p.size;
  const float r = p.cornerRadius;
  const Vec3 flat = half - Vec3(r);
  for (int axis = 0; axis < 3; ++axis) {
    // The face's picture: across (u) and down (v); on the top and bottom, down is +z.
    const int across = axis == 0 ? 2 : 0;
    const int down = axis == 1 ? 2 : 1;
    const std::vector<float> us = roundedSteps(half[across], r);
    const std::vector<float> vs = roundedSteps(half[down], r);
    for (const float side : {-1.0f, 1.0f}) {
      const unsigned base = m.nextIndex();
      for (const float cv : vs) {
        for (const float cu : us) {
          Vec3 onFace(0.0f);
          onFace[axis] = side * half[axis];
          onFace[across] = cu;
          onFace[down] = cv;
          const Vec3 inner = glm::clamp(onFace, -flat, flat);
          Vec3 normal(0.0f);
          normal[axis] = side;
          if (r > 0.0f) normal = glm::normalize(onFace - inner);
          const Vec3 at = r > 0.0f ? inner + normal * r : onFace;
          const Vec2 uv((cu + half[across]) / p.size[across],
                        down == 1 ? (half[down] - cv) / p.size[down] : (cv + half[down]) / p.size[down]);
          m.vertex(at, normal, uv);
        }
      }
      const unsigned stride = static_cast<unsigned>(us.size());
      for (unsigned row = 0; row + 1 < vs.size(); ++row)
        for (unsigned col = 0; col + 1 < stride; ++col) {
          const unsigned i = base + row * stride + col;
          m.quadIndices(i, i + 1, i + stride + 1, i + stride);
        }
    }
  }
  return m.take();
}

// The rules of the numbers the shape reads.
void checkOwnNumbers(Shape shape, const ShapeParams& params, std::vector<FieldProblem>& problems) {
  switch (shape) {
    case Shape::Lathe: checkLathe(params, problems); break;
    case Shape::Extrusion: checkExtrusion(params, problems); break;
    case Shape::RoundedBox: checkRoundedBox(params, problems); break;
    case Shape::Gear: checkGear(params, problems); break;
    case Shape::Arch: checkArch(params, problems); break;
    default: break;
  }
}

}  // namespace

void checkShape(Shape shape, const ShapeParams& params, std::vector<FieldProblem>& problems) {
  checkUnread(shape, params, problems);
  checkOwnNumbers(shape, params, problems);
}

MeshData buildGeneratedShape(Shape shape, const ShapeParams& params) {
  std::vector<FieldProblem> problems;
  checkOwnNumbers(shape, params, problems);
  if (!problems.empty()) return {};
  switch (shape) {
    case Shape::Lathe: return lathe(params);
    case Shape::Extrusion: return extrude(counterClockwise(params.outline), params.depth, params.bevel);
    case Shape::RoundedBox: return roundedBox(params);
    case Shape::Gear: return extrude(counterClockwise(gearOutline(params)), params.depth, params.bevel);
    case Shape::Arch: return extrude(counterClockwise(archOutline(params)), params.size.z, params.bevel);
    default: return {};
  }
}

}  // namespace engine

#pragma once
// Reading the numbers, flags and vectors of a scenario script, writing values
// back the way a script would, and comparing field values with the runner's
// tolerances.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/device/device_services.h"

namespace engine::headless {

// Tolerances of the runner's comparisons: float fields and vector parts, local
// positions (distance) and rotations (angle between them, degrees).
inline constexpr double kFloatTolerance = 1e-4;
inline constexpr double kPositionTolerance = 1e-3;
inline constexpr double kRotationToleranceDegrees = 0.1;

std::optional<long long> parseInteger(std::string_view text);
std::optional<double> parseNumber(std::string_view text);  // finite only
std::optional<bool> parseBool(std::string_view text);      // "true" or "false"
std::optional<Vec3> parseVector(std::string_view text);    // "[x, y, z]"
std::optional<Vec4> parseColor(std::string_view text);     // "[r, g, b, a]"

struct OrderChoice {
  UpdateOrder order = UpdateOrder::Scene;
  unsigned seed = 0;
};
std::optional<OrderChoice> parseOrder(std::string_view text);  // "scene", "reverse", "shuffle:SEED"
std::optional<Platform> parsePlatform(std::string_view text);  // "android", "iphone", "desktop"

// The nearest of names to text by edit distance, when it is close enough to be a typo.
std::optional<std::string> nearestName(std::string_view text, const std::vector<std::string>& names);

std::string formatNumber(double value);
std::string formatVector(const Vec3& value);
std::string formatColor(const Vec4& value);
std::string quoted(std::string_view text);  // always in quotes, escaped as a script writes it
std::string joined(const std::vector<std::string>& parts, std::string_view separator = ", ");

bool closeEnough(double a, double b);
// Part by part.
bool closeEnough(const Vec3& a, const Vec3& b);
bool closeEnough(const Vec4& a, const Vec4& b);
// The angle between two rotations in degrees (a rotation and its negation are equal).
double angleBetween(const Quat& a, const Quat& b);

// Whether the field holds the same value in both components: numbers within
// kFloatTolerance, everything else by its written form.
bool sameFieldValue(const FieldInfo& field, const Component& a, const Component& b);
// The field's value as a script would write it (strings quoted).
std::string describeField(const Component& component, const FieldInfo& field);

// Field types whose written values can be checked without a scene to resolve names in.
bool isPlainFieldType(FieldType type);

}  // namespace engine::headless

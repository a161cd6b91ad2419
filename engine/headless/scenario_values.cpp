/*
 * Turns script text into values and back, and decides whether two values count as equal. A parser
 * accepts the whole text or gives nullopt, with vectors built on parseNumber and shuffle seeds on
 * parseInteger. Float comparisons, whether of single numbers, vector parts or list items, all end
 * in closeEnough(double, double), so changing its rule changes them together. sameFieldValue picks
 * the comparison by field type.
 */
#include "engine/headless/scenario_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/headless/scenario_script.h"
#include "engine/scene/field_codec.h"

namespace engine::headless {

namespace {

// from_chars does not skip blanks, so the parts of "[1, 2, 3]" need this before parseNumber. The
// result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

template <class V>
bool sameList(const std::vector<V>& a, const std::vector<V>& b, bool (*same)(const V&, const V&)) {
  // Checked first so that b[i] below stays in range.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return false;
  return true;
}

bool sameFloat(const float& a, const float& b) { return closeEnough(a, b); }

template <int N, class V>
bool sameParts(const V& a, const V& b) {
  for (int i = 0; i < N; ++i)
    if (!closeEnough(a[i], b[i])) return false;
  return true;
}

bool sameVec3(const Vec3& a, const Vec3& b) { return sameParts<3>(a, b); }

}  // namespace

std::optional<long long> parseInteger(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of end, and a
  // number too big for long long sets ec. A leading '+' or blank is refused too.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> parseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

namespace {

// "[a, b, ...]" with exactly N numbers.
template <int N>
std::optional<glm::vec<N, float>> parseNumbers(std::string_view text) {
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
  std::string_view rest = text.substr(1, text.size() - 2);
  glm::vec<N, float> out{0.0f};
  for (int i = 0; i < N; ++i) {
    const std::size_t comma = rest.find(',');
    // A comma must follow every part but the last. With N = 3, "[1, 2]" fails at i = 1 for want of
    // a comma and "[1, 2, 3, 4]" at i = 2 for having one.
    if ((comma == std::string_view::npos) != (i == N - 1)) return std::nullopt;
    const std::optional<double> part = parseNumber(trimmed(rest.substr(0, comma)));
    if (!part) return std::nullopt;
    out[i] = static_cast<float>(*part);
    if (comma != std::string_view::npos) rest = rest.substr(comma + 1);
  }
  return out;
}

}  // namespace

std::optional<Vec3> parseVector(std::string_view text) { return parseNumbers<3>(text); }
std::optional<Vec4> parseColor(std::string_view text) { return parseNumbers<4>(text); }

std::optional<OrderChoice> parseOrder(std::string_view text) {
  if (text == "scene") return OrderChoice{UpdateOrder::Scene, 0};
  if (text == "reverse") return OrderChoice{UpdateOrder::Reverse, 0};
  constexpr std::string_view shuffle = "shuffle:";
  if (text.substr(0, shuffle.size()) != shuffle) return std::nullopt;
  const std::optional<long long> seed = parseInteger(text.substr(shuffle.size()));
  // The range is checked before the cast, which would otherwise wrap a negative or too large seed
  // to a different one.
  if (!seed || *seed < 0 || *seed > static_cast<long long>(std::numeric_limits<unsigned>::max())) return std::nullopt;
  return OrderChoice{UpdateOrder::Shuffle, static_cast<unsigned>(*seed)};
}

std::optional<Platform> parsePlatform(std::string_view text) {
  if (text == "android") return Platform::Android;
  if (text == "iphone") return Platform::IPhone;
  if (text == "desktop") return Platform::Desktop;
  return std::nullopt;
}

std::optional<std::string> nearestName(std::string_view text, const std::vector<std::string>& names) {
  // Edit distance in a single row: before step i, row[j] is the cost of turning the first i - 1
  // characters of a into the first j of b. "scne" against "scene" gives 1.
  const auto distance = [](std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      std::size_t diagonal = row[0];
      row[0] = i;
      for (std::size_t j = 1; j <= b.size(); ++j) {
        // Saved before it is overwritten, because the next j needs the previous row's value as its
        // diagonal.
        const std::size_t above = row[j];
        row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
        diagonal = above;
      }
    }
    return row[b.size()];
  };
  std::optional<std::string> best;
  // One more than the largest distance accepted: 2 for texts of up to 11 characters, 3 for 12 to
  // 15. The strict comparison below keeps the first of equally near names.
  std::size_t bestDistance = std::max<std::size_t>(2, text.size() / 4) + 1;
  for (const std::string& name : names) {
    const std::size_t d = distance(text, name);
    if (d < bestDistance) {
      bestDistance = d;
      best = name;
    }
  }
  return best;
}

std::string formatNumber(double value) {
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

std::string formatVector(const Vec3& value) {
  return "[" + formatNumber(value.x) + ", " + formatNumber(value.y) + ", " + formatNumber(value.z) + "]";
}

std::string formatColor(const Vec4& value) {
  return "[" + formatNumber(value.r) + ", " + formatNumber(value.g) + ", " + formatNumber(value.b) + ", " +
         formatNumber(value.a) + "]";
}

bool closeEnough(const Vec3& a, const Vec3& b) { return sameParts<3>(a, b); }
bool closeEnough(const Vec4& a, const Vec4& b) { return sameParts<4>(a, b); }

std::string quoted(std::string_view text) {
  const std::string written = quoteForScript(text);
  // A result already in quotes is returned as it is, so that it is not wrapped twice.
  return written.front() == '"' ? written : "\"" + written + "\"";
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : std::string(separator)) + part;
  return out;
}

bool closeEnough(double a, double b) {
  // The tolerance is absolute up to magnitude 1 and grows with the larger value beyond it: 1000
  // and 1000.05 match (0.05 against about 0.1), 0 and 0.0002 do not. NaN matches nothing, itself
  // included.
  return std::fabs(a - b) <= kFloatTolerance * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

double angleBetween(const Quat& a, const Quat& b) {
  // The conjugate is the inverse only for a unit quaternion, hence the normalising; d is then the
  // turn from a to b.
  const Quat d = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
  const double sine = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
  // sine and |w| belong to half the angle, so a quarter turn gives atan2(0.707, 0.707) = 45,
  // doubled to 90. atan2 stays accurate for tiny angles, where acos near 1 loses digits.
  return 2.0 * std::atan2(sine, std::fabs(double(d.w))) * 180.0 / 3.14159265358979323846;
}

bool sameFieldValue(const FieldInfo& field, const Component& a, const Component& b) {
  switch (field.type) {
    case FieldType::Float: return sameFloat(field.of<float>(a), field.of<float>(b));
    case FieldType::Vec2: return sameParts<2>(field.of<Vec2>(a), field.of<Vec2>(b));
    case FieldType::Vec3: return sameVec3(field.of<Vec3>(a), field.of<Vec3>(b));
    case FieldType::Color: return sameParts<4>(field.of<Color>(a), field.of<Color>(b));
    case FieldType::FloatList:
      return sameList(field.of<std::vector<float>>(a), field.of<std::vector<float>>(b), sameFloat);
    case FieldType::Vec2List:
      return sameList(field.of<std::vector<Vec2>>(a), field.of<std::vector<Vec2>>(b), sameParts<2, Vec2>);
    case FieldType::Vec3List: return sameList(field.of<std::vector<Vec3>>(a), field.of<std::vector<Vec3>>(b), sameVec3);
    case FieldType::String: return field.of<std::string>(a) == field.of<std::string>(b);
    // Types without a case above, such as Bool, Int and Enum, must match exactly in their text.
    default: return fieldToText(a, field) == fieldToText(b, field);
  }
}

std::string describeField(const Component& component, const FieldInfo& field) {
  if (field.type == FieldType::String) return quoted(field.of<std::string>(component));
  return fieldToText(component, field);
}

bool isPlainFieldType(FieldType type) {
  switch (type) {
    case FieldType::Bool:
    case FieldType::Int:
    case FieldType::Float:
    case FieldType::String:
    case FieldType::Vec2:
    case FieldType::Vec3:
    case FieldType::Color:
    case FieldType::Enum:
    case FieldType::IntList:
    case FieldType::FloatList:
    case FieldType::StringList:
    case FieldType::Vec2List:
    case FieldType::Vec3List: return true;
    // A new FieldType counts as not plain until it is listed above.
    default: return false;
  }
}

}  // namespace engine::headless

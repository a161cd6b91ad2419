/*
 * Turns raw 64-bit generator output into bounded integers and floats.
 */
#include "engine/core/random.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the difference of two ints can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely, the same on every library.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t value = gen_();
  while (value >= limit) value = gen_();
  // For range(5, 8) a value of 10 gives 5 + 10 % 3 = 6.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(value % span));
}

float Random::rangeFloat(float minInclusive, float maxInclusive) {
  // The top 53 bits over 2^53 - 1 reach exactly 1.
  const double unit = static_cast<double>(gen_() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace engine

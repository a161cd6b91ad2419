#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's one source of randomness, seeded, so that a run repeats.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
  void seed(std::uint64_t seed) { gen_.seed(seed); }
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  float rangeFloat(float minInclusive, float maxInclusive);
  std::uint64_t next() { return gen_(); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine

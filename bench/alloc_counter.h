#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {
// Heap allocations made by this process since it started.
std::size_t allocationCount();

// Times one frame per iteration and reports the heap allocations per frame
// as the counter "allocs_per_frame" (a frame at rest must make none).
template <class Frame>
void timeFrames(benchmark::State& state, Frame&& frame) {
  const std::size_t before = allocationCount();
  std::size_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const std::size_t allocations = allocationCount() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
}  // namespace bench

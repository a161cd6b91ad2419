#pragma once
#include <cstddef>

namespace bench {
// Heap allocations made by this process since it started.
std::size_t allocationCount();
}  // namespace bench

// Counts every heap allocation of the benchmark process.
#include "alloc_counter.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t gAllocations = 0;
}

namespace bench {
std::size_t allocationCount() { return gAllocations; }
}  // namespace bench

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// Counts every heap allocation of the benchmark process: C++ new of every
// kind and C malloc alike, since all of them end in the C allocator, which
// this file replaces with a counting front of glibc's own (as glibc allows a
// program to). Linked into the benchmark programs only.
#include "alloc_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// glibc's own allocator entry points, by the names glibc gives them.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {
std::atomic<std::size_t> gAllocations{0};

void counted() { gAllocations.fetch_add(1, std::memory_order_relaxed); }

bool isPowerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }
}  // namespace

namespace bench {
std::size_t allocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace bench

extern "C" {

void* malloc(std::size_t size) noexcept {
  counted();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  counted();
  return __libc_calloc(count, size);
}

// Growing or moving a block allocates; freeing through realloc(p, 0) does not count.
void* realloc(void* p, std::size_t size) noexcept {
  if (size != 0 || !p) counted();
  return __libc_realloc(p, size);
}

void free(void* p) noexcept { __libc_free(p); }

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  counted();
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  counted();
  return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
  counted();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"

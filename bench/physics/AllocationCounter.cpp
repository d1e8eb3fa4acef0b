/*
 * Replaces the global operator new and delete so that heap allocations made through them are
 * counted. Each new form goes through one of two helpers that raise a shared atomic counter before
 * allocating, and AllocationCount reads that counter. The count is never reset, so a caller takes
 * the difference of two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace derrape::bench {
namespace {

// A function-local static, so the counter is there even when operator new runs during another
// file's static initialisation.
std::atomic<std::uint64_t>& Counter() {
  static std::atomic<std::uint64_t> count{0};
  return count;
}

void* Allocate(std::size_t size) {
  Counter().fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  Counter().fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment: 40 bytes at 32 become 64. Zero
  // stays zero and is replaced by one full alignment unit.
  const std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
  throw std::bad_alloc();
}

}  // namespace

std::uint64_t AllocationCount() { return Counter().load(std::memory_order_relaxed); }

}  // namespace derrape::bench

// Box2D allocates through malloc (b2Alloc), which this does not see; the engine's C++ does.
void* operator new(std::size_t size) { return derrape::bench::Allocate(size); }
void* operator new[](std::size_t size) { return derrape::bench::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) {
  return derrape::bench::AllocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return derrape::bench::AllocateAligned(size, a);
}
// free takes memory from both malloc and aligned_alloc, so all the delete forms can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

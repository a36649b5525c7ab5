#pragma once
// Counts every allocation through the global operator new of the program, for the tests and
// benchmarks that check that a frame allocates nothing. Include it in one file of a program
// only: it replaces the program's operator new and delete.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace testsupport {

inline std::atomic<size_t> g_allocations{0};

/// Allocations made so far by this program, on any thread.
inline size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace testsupport

// GCC cannot see that new and delete below are a malloc / free pair and warns about a
// mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace testsupport {
inline void* CountedMalloc(size_t size) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}
}  // namespace testsupport

// Every plain form, so no block is allocated by one allocator and freed by another.
void* operator new(size_t size) {
  if (void* p = testsupport::CountedMalloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t size) {
  if (void* p = testsupport::CountedMalloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return testsupport::CountedMalloc(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return testsupport::CountedMalloc(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#pragma once
// Counts the heap allocations of a benchmark executable: the global allocation
// functions are replaced by counting ones. Include this in exactly one source of the
// executable (every benchmark is one source) and read the count around the code measured.
// The count is atomic: the sweeps' workers allocate too.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::atomic<long long> allocations{0};
}  // namespace bench_support

// GCC takes the free() of memory from this operator new for a mismatch once both are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

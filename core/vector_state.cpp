#include "core/vector_state.h"

// Out of line, so that no caller keeps a vector value in a register across it.
[[gnu::noinline]] void ClearWideVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool wide = __builtin_cpu_supports("avx");
  if (wide) asm volatile("vzeroupper" ::: "memory");
#endif
}

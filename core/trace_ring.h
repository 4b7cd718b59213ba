#pragma once
// A thread's own trace ring: while a tScopedTraceRing lives, Trace on the thread that
// made it writes to the ring given (a worker of a sweep keeps its trace apart from the
// program's), and the exit report of a crash on that thread shows that ring.

#include "core/trace.h"

class tScopedTraceRing {
public:
  explicit tScopedTraceRing(tTraceState& ring);
  ~tScopedTraceRing();
  tScopedTraceRing(const tScopedTraceRing&) = delete;
  tScopedTraceRing& operator=(const tScopedTraceRing&) = delete;

private:
  tTraceState* previous_;
};

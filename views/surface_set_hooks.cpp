/*
 * Keeps the program-wide table of surface-set calls, registers a reset that restores its defaults,
 * and tests whether view angles are square.
 */
#include "views/surface_set_hooks.h"

#include <cmath>

#include "platform/program_state.h"

tSurfaceSetHooks SurfaceSetHooks;

namespace {
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SurfaceSetHooks.Reset(); });

bool RightAngle(double a) {
  if (!std::isfinite(a)) return false;
  // The remainder is taken from the nearest multiple, so 269.9995 gives -0.0005 and passes.
  const double r = std::remainder(a, 90.0);
  return std::fabs(r) < 0.001;
}
}  // namespace

bool IsRightAngleView(double a1, double a2, double a3) { return RightAngle(a1) && RightAngle(a2) && RightAngle(a3); }

#pragma once
// The mirror image of a point in the plane through three points: the second point at
// the same three distances from them, which the bell-crank and monoshock point solves
// use to check their solution. A plane that cannot be formed cleanly or a mirror image
// that fails its checks (it must keep its three distances, lie in the plane's equation
// and lie farther from the reference point than the point itself) is reported in
// message boxes and the quick 3-D view; the mirrored point is returned in every case.

#include <string_view>

#include "core/point3d.h"

struct tReflectionPlane {
  t3Dpoint Rotate1, Rotate2, Target;
};

// What the messages show beside the points: a reference point (the solve's start) and
// three reference lengths (the distances the solve aimed at).
struct tReflectionReference {
  t3Dpoint Static;
  double L1 = 0.0, L2 = 0.0, L3 = 0.0;
};

t3Dpoint ReflectPointAboutPlane(const tReflectionPlane& Plane, const tReflectionReference& Reference,
                                const t3Dpoint& Solve1, std::string_view Label);

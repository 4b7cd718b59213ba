#pragma once
// The T-bar of a third-spring layout: a rigid T that pivots on the chassis at the
// anti-roll bar mid-point (its local point 0, also its rotation point), whose point 1
// keeps a fixed distance from the anti-roll bar axis point and whose blade ends
// (points 2 right, 3 left) hang on drop links of known length from the two sides.
// All six degrees of freedom are solved at once, from the bar's home placement at
// every call. A solve that fails shows its remaining error and leaves the bar where
// the last trial put it.
//
// LinkUnitVectorAndMoment sets up a link's force equation for the bell-crank analysis.

#include <cstdint>

#include "core/point3d.h"

struct t3Dpart;

struct tTbarMounts {
  const t3Dpart& pChassisR;  // carries the axis and mid points
  const t3Dpart& pChassisL;  // not needed by the solve
  std::int32_t nAxis, nMid;
  std::int32_t nSpring;  // the third spring's chassis point, not needed by the solve
  const t3Dpart& pTargetR;
  const t3Dpart& pTargetL;
  std::int32_t nTarget;  // the drop links' lower ends, the same point number on both sides
  double Lng1;           // axis point to the bar's point 1
  double Lng2, Lng3;     // right and left drop links
};

void AttachTbar(const tTbarMounts& Mounts, t3Dpart& pTbar);

// U = (A - B) / |A - B| and the moment U x (A - C) as its Z, X and Y components; all
// six 0 when A and B lie within 0.001.
struct tLinkVectorMoment {
  double Ux = 0.0, Uy = 0.0, Uz = 0.0;
  double Mxy = 0.0, Myz = 0.0, Mzx = 0.0;
};
tLinkVectorMoment LinkUnitVectorAndMoment(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C);

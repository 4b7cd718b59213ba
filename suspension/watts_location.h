#pragma once
// The Watt's linkage of a solid axle: its design measures, taken once a run from the
// design points, and the place of its rocking bar for a trial lateral movement of the
// axle. The bar turns about its pivot axis P-Q; its right end M keeps its design
// distances to P and Q and moves sideways by the trial; the left end lies opposite,
// through the bar's centre on the axis, at the lever ratio of the design.
//
// The measures live in WattsLinkage (program state) from InitialWattsLocation to the
// next run. Problems are shown once per solution (see tRearAxleNotices) and never stop
// the computation: the bar is then placed as near as the search came.

#include <string>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
class tRearAxleNotices;

struct tWattsLinkage {
  double RightLinkLength = 0.0;  // M (31) to W (32)
  double LeftLinkLength = 0.0;   // M (75) to W (76)
  double WattsDistMP1 = 0.0;     // right end M (31) to P (29)
  double RightEndToQ = 0.0;      // M (31) to Q (30)
  double LeftEndToP = 0.0, LeftEndToQ = 0.0;
  double BarLength = 0.0;        // M (31) to M (75)
  double LeverRatio = 0.0;       // |C - left end| / |C - right end|, negative with both ends on one side of C
  double CentreFraction = 0.0;   // C = fraction * P + (1 - fraction) * Q
  int WattsMajorAxis = 0;        // 1 / -1 along X, 2 along Y, 3 / -3 along Z, 0 none dominant
  double CentreDistance = 0.0;   // from C to the bar's line

  void Reset() { *this = tWattsLinkage{}; }
};

// One a thread: the goals of a run measure it, and each worker of a sweep measures its own.
extern thread_local tWattsLinkage WattsLinkage;

// Measures the design linkage (right-numbered points in true coordinates). A linkage the
// solver cannot follow (no axis along X or Z, or a bar whose line misses the axis) is
// shown.
void InitialWattsLocation(const TSuspensionGeometryRecord& Geo);

struct tWattsBarEnds {
  t3Dpoint Right;  // M
  t3Dpoint Left;   // N
};

// The bar's ends for the present pivot axis P-Q when the axle has moved sideways by
// `move`. `start` is the right end's last place, where the search begins; `left` the
// left end's (given back unchanged, with `start`, when the axis code is not usable).
tWattsBarEnds ComputeWattsLocation(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& start, const t3Dpoint& left,
                                   double move, tRearAxleNotices& notices);

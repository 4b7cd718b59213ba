#pragma once
// The two constructions the shaft displays measure a constant-velocity joint with: the
// working angle between a shaft and the axis its joint turns about, and how far a joint
// would have to slide along its own line to keep the shaft's static length. Neither keeps
// state; a value that cannot be taken is the -99 mark.

#include "core/point3d.h"

inline constexpr double kShaftNoValue = -99.0;

// The angle in degrees, 0 to 90, between the shaft A->B and the line C->D. P is the point
// on the line through A parallel to C->D at the shaft's length from A (taken towards the
// shaft's side, so only P, never the angle, depends on the direction of C->D). A shaft or
// line of no length gives -99 and leaves P at A.
double JointAngle(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C, const t3Dpoint& D, t3Dpoint& P);

// The point X on the line P1->P2 at distance R from C that lies nearest P1, and the
// distance |P1 X|. When the line misses the sphere of radius R about C the result is
// -99, X is left as it was and `term`, when given, receives the negative discriminant;
// P1 = P2 gives -99 and leaves `term` alone.
double PointToLine(const t3Dpoint& C, const t3Dpoint& P1, const t3Dpoint& P2, double R, t3Dpoint& X,
                   double* term = nullptr);

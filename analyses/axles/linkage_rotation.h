#pragma once
// The turn of a rigid rocker about its pivot axis P-Q: it carries two arm ends, M joined
// by rod one to W and N joined by rod two to V. Given the static linkage and the moved
// axis and rod ends, SolveRotation finds where M and N go when the rocker turns so that
// rod one keeps its length, and returns how much rod two would have to change.
//
// The work is done in a local "Watts" frame whose first axis runs from Q to P along
// the coordinate axis P-Q follows most; one routine serves the three cases through the
// table tWattsVariant. Nothing lives between calls. Problems (a rod that cannot reach,
// inconsistent axis points) are said through platform::ShowMessage, so the caller picks
// where they go with a message route; when listings are asked for, they are written into
// the listing in their place instead. Linkages on which the formulas have no value
// (M on the axis, W on the moved axis, rod one shorter than W's offset along the axis)
// give one message and the -99 mark for the angle, the error and the result.

#include <string>
#include <vector>

#include "body/values_store.h"  // kNoValue
#include "core/point3d.h"

namespace axles {

// The six points of the linkage before the move, the moved axis and rod ends, and a
// reference place of M after the move that is only listed.
struct tLinkagePoints {
  t3Dpoint Pstatic, Qstatic, Mstatic, Wstatic, Nstatic, Vstatic;
  t3Dpoint Pmove, Qmove, Wdynamic, Vdynamic, MdynOrig;
};

struct tRotationResult {
  t3Dpoint Mdyn, Ndyn;
  double RotationAngle = kNoValue;  // degrees, not folded into a range
  double MaxError = kNoValue;       // the largest change of a distance the rocker keeps
  double Change = kNoValue;         // rod two's length change; also the routines' result
};

// The diagnostic listings of one call, in order, with the problems among them. A null
// listing switches them off.
using tRotationListing = std::vector<std::string>;

// The coordinate axis (1 X, 2 Y, 3 Z) along which A-B runs most, ties to X before Y
// before Z; second gets the next one.
int MajorAxis(const t3Dpoint& A, const t3Dpoint& B, int* second = nullptr);

// The three cases of the frame: which coordinate is the pivot axis, which pair (h, v)
// angles about it are measured in, and the letter of the routines' texts.
struct tWattsVariant {
  int Axis, H, V;  // coordinate indices 0 X, 1 Y, 2 Z
  char Letter;
};
const tWattsVariant& WattsVariant(int majorAxis);  // 1, 2 or 3

// A local frame: origin PointPQ, the direction Q to P onto the variant's axis, fixed by
// two turn angles (radians).
struct tWattsFrame {
  tWattsVariant Variant{0, 1, 2, 'X'};
  t3Dpoint PointPQ;
  double Alpha = 0.0, Beta = 0.0;
  double SinA = 0.0, CosA = 1.0, SinB = 0.0, CosB = 1.0;
};
tWattsFrame MakeWattsFrame(const tWattsVariant& variant, const t3Dpoint& P, const t3Dpoint& Q,
                           const t3Dpoint& pointPQ);
t3Dpoint ToWattsCoords(const tWattsFrame& frame, const t3Dpoint& T);
t3Dpoint FromWattsCoords(const tWattsFrame& frame, const t3Dpoint& T);

double SolveRotation(const tLinkagePoints& points, tRotationListing* listing, tRotationResult& out);
double RotateWattsSystemX(const tLinkagePoints& points, bool coincident, tRotationListing* listing,
                          tRotationResult& out);
double RotateWattsSystemY(const tLinkagePoints& points, bool coincident, tRotationListing* listing,
                          tRotationResult& out);
double RotateWattsSystemZ(const tLinkagePoints& points, bool coincident, tRotationListing* listing,
                          tRotationResult& out);
double RotateWattsSystem(const tWattsVariant& variant, const tLinkagePoints& points, bool coincident,
                         tRotationListing* listing, tRotationResult& out);

// The two-circle solution for M in the moved frame: M's circle about the axis and rod
// one's circle about W's projection; of the two crossings the one nearer Mcompare (the
// first on a tie).
struct tPlaneSolve {
  t3Dpoint BasePoint, Wpoint, Mcompare;
  double Radius = 0.0, RodLength = 0.0, BaseToW = 0.0;
};
t3Dpoint SolveForPointPlane(const tWattsVariant& variant, const tPlaneSolve& solve, tRotationListing* listing);
t3Dpoint SolveForPointXplane(const tPlaneSolve& solve, tRotationListing* listing);
t3Dpoint SolveForPointYplane(const tPlaneSolve& solve, tRotationListing* listing);
t3Dpoint SolveForPointZplane(const tPlaneSolve& solve, tRotationListing* listing);

// The largest change over the eight distances the rocker keeps (P-Q, the axis foot of M
// to P and Q, M and N to P and Q, rod one).
double CheckDistances(const tLinkagePoints& points, const t3Dpoint& PQstat, const t3Dpoint& PQmove,
                      const tRotationResult& moved, tRotationListing* listing);
// The seven values of the rocker and rod one, static against the points in the moved
// places (MdynOrig for M); only listed. Returns their largest difference.
double VerifySolution(const std::string& title, const tLinkagePoints& points, tRotationListing* listing);

// Says a problem: into the listing when there is one, else as an error message.
void SayRotationProblem(const std::string& text, tRotationListing* listing);

}  // namespace axles

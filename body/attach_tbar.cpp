/*
 * Sets a rigid T-bar by trial: the solver proposes three angles and a position, the bar itself is
 * moved there, and three link lengths and the pivot's place go back as results until Completion
 * ends the loop. The small helper at the end repacks GeoMath's output into a struct.
 */
#include "body/attach_tbar.h"

#include "body/attach_points.h"
#include "body/rigid_part.h"
#include "core/difference_matrix.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

using namespace attach_points;

namespace {

constexpr int kTbarVariables = 6;
constexpr double kTbarStep = 0.1;
constexpr double kTbarAccuracy = 5.0E-10;

}  // namespace

void AttachTbar(const tTbarMounts& Mounts, t3Dpart& pTbar) {
  const t3Dpoint XA = PointOf(Mounts.pChassisR, Mounts.nAxis), YM = PointOf(Mounts.pChassisR, Mounts.nMid);
  const t3Dpoint TR = PointOf(Mounts.pTargetR, Mounts.nTarget), TL = PointOf(Mounts.pTargetL, Mounts.nTarget);

  // Variables: AngleXY, AngleXZ, AngleYZ (degrees), then the position X, Y, Z.
  tDifferenceMatrix tSolverTbar;
  tSolverTbar.Init(kTbarVariables, true, kTbarAccuracy, true, "Tbar");
  // Goal i belongs to Results[i], so this order must match r[0] to r[5] in the loop: three
  // lengths, then the pivot on the mid-point.
  const double goals[kTbarVariables] = {Mounts.Lng1, Mounts.Lng2, Mounts.Lng3, YM.X, YM.Y, YM.Z};
  for (int i = 0; i < kTbarVariables; ++i) {
    tSolverTbar.Values[i] = 0.0;
    tSolverTbar.StepSizes[i] = kTbarStep;
    tSolverTbar.Goals[i] = goals[i];
  }
  tSolverTbar.ClearListing();
  tSolverTbar.Reset();
  do {
    tSolverTbar.Process();
    const auto& v = tSolverTbar.Values;
    // A placement takes the position first, while Values holds the angles first, hence v[3] to
    // v[5] ahead of v[0] to v[2].
    pTbar.MovePart({v[3], v[4], v[5], v[0], v[1], v[2]});
    const t3Dpoint pivot = PointOf(pTbar, 0);
    auto& r = tSolverTbar.Results;
    r[0] = Distance(XA, PointOf(pTbar, 1));
    r[1] = Distance(TR, PointOf(pTbar, 2));
    r[2] = Distance(TL, PointOf(pTbar, 3));
    r[3] = pivot.X;
    r[4] = pivot.Y;
    r[5] = pivot.Z;
  } while (!tSolverTbar.Completion());
  if (tSolverTbar.Failed())
    platform::ShowMessage("tSolverTbar success accuracy is " +
                          FormatRealWithExponent(12, 7, tSolverTbar.MaximumError()));
  tSolverTbar.Done();
}

tLinkVectorMoment LinkUnitVectorAndMoment(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C) {
  tLinkVectorMoment link;
  GeoMath::UnitVectorAndMoment(A, B, C, false, link.Ux, link.Uy, link.Uz, link.Mxy, link.Myz, link.Mzx);
  return link;
}

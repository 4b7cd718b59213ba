#include "analyses/bellcrank/shadow_crank.h"

#include "suspension/design_points.h"

namespace {
constexpr int kV = 28, kP = 29, kQ = 30, kM = 31, kBarR = 36, kShockLower = 62, kPotLower = 64, kRotationPoint = 97;
}  // namespace

bool SpringOnCrank(const TSuspensionGeometryRecord& g) {
  return g.Want_Spring && (g.Attach_Spring == 4 || g.Attach_Spring == 5);
}

bool ShockOnCrank(const TSuspensionGeometryRecord& g) { return g.Want_Separate_Shock && g.Attach_Shock == 4; }

void PlaceShadowCrank(const TSuspensionGeometryRecord& g, bool rightSide, t3Dpart& part) {
  const tSidePoints side(g, rightSide ? tSide::Right : tSide::Left);
  part.SetOrderFreeLimit(kShadowCrankLastPoint);
  side.Define(part, 0, kP);
  side.Define(part, 1, kQ);
  side.Define(part, 2, kM);
  if (SpringOnCrank(g)) side.Define(part, 3, kV);
  if (ShockOnCrank(g)) side.Define(part, 4, kShockLower);
  if (g.Want_Data_Pot && g.Attach_Poten == 4) side.Define(part, 5, kPotLower);
  if (g.Want_Swaybar && g.Attach_Swaybar == 4) side.Define(part, 6, kBarR);
  side.DefineCentral(part, kShadowCrankLastPoint, kRotationPoint);
  part.PrepareCheckSums();
  part.SetRotationPoint(kShadowCrankLastPoint);
  part.ComputeLength();
  // Carried as the solver carries the chassis that holds the pivot axis: turned about the
  // rotation point. The part-offset shifts belong to the chassis' own first points (its arm
  // pivots), not to the crank: shifting the crank's points by them would move the axis off
  // where the solver keeps it.
  part.MovePart({0.0, 0.0, g.Current_Ride, 0.0, -g.Current_Pitch, -g.Current_Roll});
}

// The pitman-arm jig the steering input turns: rebuilt from the design points at every
// preparation, the pitman arm's pivot P with its axis point Q and its tie-rod points;
// at every pass set on the axis as the chassis carries it and turned by the input.

#include "body/part_procedures.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "suspension/design_points.h"
#include "suspension/member_point_numbers.h"
#include "suspension/solver_extensions.h"

using namespace member_points;

namespace {
constexpr double kAxisLength = 5.0;  // B lies this far behind A: the jig's second axis point

tAarmBodyPoints ArmPoints(const t3Dpoint& a, const t3Dpoint& c) {
  return {a, {a.X + kAxisLength, a.Y, a.Z, 0}, c};
}

}  // namespace

void BuildPitmanArmJig(TSuspensionGeometryRecord& Geo) {
  tJigAarmData& jig = Geo.PitmanArmJig;
  // The jig of an earlier preparation goes first.
  if (Geo.Have_PitmanArm) Done(jig);
  Init(jig, "PitmanArm", Geo.Metric_Units, false);
  const tSidePoints right(Geo, tSide::Right), left(Geo, tSide::Left);
  SetAarmPoints(jig, ArmPoints(right.Point(kIdlerP), right.Point(kIdlerQ)), {0, 0}, 0, tInitial::Set);
  const int tieRod = Geo.SolidAxle_Steer ? kSolidRackT : kT;
  tAarmExtraPoints extra;
  extra.B2 = {-99.0, -99.0, -99.0, 0};
  extra.P = right.Point(tieRod);
  extra.Q = left.Point(tieRod);
  extra.HaveB2 = extra.HaveP = true;
  extra.HaveQ = false;
  SetExtraPoints(jig, extra, tInitial::Set);
  SetPointNames(jig, "P", "*", "Q");
  SetExtraPointNames(jig, "T", "T*");
  Geo.Have_PitmanArm = true;
}

void TurnPitmanArmJig(TSuspensionGeometryRecord& Geo, t3Dpart& rackR, t3Dpart& rackL) {
  t3Dpoint p, q;
  rackR.GetPointLocation3(kRackPitmanP, p);
  rackR.GetPointLocation3(kRackPitmanQ, q);
  SetAarmPoints(Geo.PitmanArmJig, ArmPoints(p, q), {0, 0}, 0, tInitial::Keep);
  PlacePointZero(RotateP(Geo.PitmanArmJig, Geo.Steer_Posit), rackR);
  PlacePointZero(RotateQ(Geo.PitmanArmJig, Geo.Steer_Posit), rackL);
}

// The pitman-arm jig the steering input turns: rebuilt from the design points at every
// preparation, the pitman arm's pivot P with its axis point Q and its tie-rod points.

#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "suspension/design_points.h"
#include "suspension/member_point_numbers.h"
#include "suspension/solver_extensions.h"

using namespace member_points;

namespace {
constexpr double kAxisLength = 5.0;  // B lies this far behind A: the jig's second axis point
}

void BuildPitmanArmJig(TSuspensionGeometryRecord& Geo) {
  tJigAarmData& jig = Geo.PitmanArmJig;
  // The jig of an earlier preparation goes first.
  if (Geo.Have_PitmanArm) Done(jig);
  Init(jig, "PitmanArm", Geo.Metric_Units, false);
  const tSidePoints right(Geo, tSide::Right), left(Geo, tSide::Left);
  t3Dpoint a = right.Point(kIdlerP);
  t3Dpoint b{a.X + kAxisLength, a.Y, a.Z, 0};
  SetAarmPoints(jig, {a, b, right.Point(kIdlerQ)}, {0, 0}, 0, tInitial::Set);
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

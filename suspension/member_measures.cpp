#include "suspension/member_measures.h"

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "suspension/bar_twist.h"
#include "suspension/dependent_placement.h"
#include "suspension/member_lengths.h"
#include "suspension/member_point_numbers.h"
#include "suspension/rocker_rotation.h"
#include "suspension/solver_model.h"

using namespace member_points;

namespace {

constexpr double kNotMeasured = -99.0;

bool Placed(const t3Dpart* part) { return part && PointsAreNumbers(*part); }

// The member's length (its change from design unless absolute lengths are asked for), or
// -99 when the part is missing or was not placed.
double Length(tVehicleSuspension& corner, t3Dpart* member, bool velocityRatio = true) {
  if (!Placed(member)) return kNotMeasured;
  double ratio = 0.0;
  return GetLength(corner, *member, velocityRatio, ratio);
}

t3Dpoint Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

t3Dpoint LinkEnd(const t3Dpart* link) {
  t3Dpoint p;
  if (link) link->GetPointLocation3(1, p);
  return p;
}

}  // namespace

void MeasureSideMembers(TSuspensionGeometryRecord& Geo, tKinematicModel& m, bool right) {
  TSuspensionGeometryRecord& g = Geo;
  tVehicleSuspension& corner = right ? g.tSuspenRight : g.tSuspenLeft;
  const std::size_t side = right ? 0 : 1;
  const tMemberUse& use = g.MemberUse;
  t3Dpart* pivot = (right ? m.pPivotR : m.pPivotL).get();
  if (!g.RearAxle_Type && use.BellCrank && Placed(pivot))
    GetRotateAngle(corner, *pivot, Design(g, right ? kRodM : kRodM + 100), Design(g, right ? kRodW : kRodW + 100));
  if (use.Spring) g.Measured.SpringLength[side] = Length(corner, (right ? m.pSpringR : m.pSpringL).get());
  if (use.Shock) g.Measured.ShockLength[side] = Length(corner, (right ? m.pShockR : m.pShockL).get());
  if (use.Poten) g.Measured.PotenLength[side] = Length(corner, (right ? m.pPotenR : m.pPotenL).get());
  if (use.Halfshaft && (right || !g.RearAxle_Type))
    g.Measured.HalfshaftLength[side] = Length(corner, (right ? m.pHalfsR : m.pHalfsL).get(), false);
  if (use.Swaybar) Length(corner, (right ? m.pARBshadowR : m.pARBshadowL).get());
}

void MeasureCarMembers(TSuspensionGeometryRecord& Geo, tKinematicModel& m) {
  TSuspensionGeometryRecord& g = Geo;
  tVehicleSuspension& R = g.tSuspenRight;
  tVehicleSuspension& L = g.tSuspenLeft;
  const tMemberUse& use = g.MemberUse;
  if (use.Ubar && Placed(m.pAntirollR.get()) && Placed(m.pAntirollL.get())) {
    tUbarTwistInput input;
    input.Right = m.pAntirollR.get();
    input.RightStatic = m.pAntirollRx.get();
    input.LeftStatic = m.pAntirollLx.get();
    input.Left = m.pAntirollL.get();
    input.ThirdRight = m.pThirdR.get();
    input.ThirdLeft = m.pThirdL.get();
    input.ThirdSpring = g.Want_Third_Spring && m.pThirdR && m.pThirdL;
    input.NewTwist = ProgramOptions.NewTwist;
    input.RightAttach = LinkEnd(m.pARBshadowR.get());
    input.LeftAttach = LinkEnd(m.pARBshadowL.get());
    GetTwistUbar(L, input);
  }
  if (use.Tbar && Placed(m.pTbar.get())) {
    tTbarTwistInput input;
    input.Bar = m.pTbar.get();
    input.Static = m.pTbarX.get();
    input.Report = !use.Ubar;
    input.NewTwist = ProgramOptions.NewTwist;
    input.RightAttach = LinkEnd(m.pARBshadowR.get());
    input.LeftAttach = LinkEnd(m.pARBshadowL.get());
    GetTwistTbar(L, input);
  }
  if (!g.Want_Third_Spring) return;
  if (use.Ubar) {
    Length(R, m.pThirdR.get());
    Length(L, m.pThirdL.get());
  }
  if (use.Tbar || use.Monoshock) {
    Length(R, m.pThirdT.get());
    Length(L, m.pThirdT.get());
  }
  if (use.CrossRocker) Length(L, m.pCross.get());
}

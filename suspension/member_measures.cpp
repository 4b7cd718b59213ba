#include "suspension/member_measures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "suspension/bar_twist.h"
#include "suspension/corner_model.h"
#include "suspension/corner_reporting.h"
#include "suspension/dependent_placement.h"
#include "suspension/member_lengths.h"
#include "suspension/member_point_numbers.h"
#include "suspension/rocker_rotation.h"
#include "suspension/solver_model.h"

using namespace member_points;

namespace {

constexpr double kNotMeasured = -99.0;

// A member the base pass could not place leaves no base for the rates of the position:
// what the pass before measured of it is another position's.
void ForgetBase(const tVehicleSuspension& corner, t3Dpart* member) {
  if (!member || !corner.BasePass) return;
  for (int k = 1; k <= 9; ++k) member->StoreBaseValue(k, std::numeric_limits<double>::quiet_NaN());
}

bool Placed(const t3Dpart* part) { return part && PointsAreNumbers(*part); }

// Whether the member is placed; one that is not has its base forgotten.
bool Placed(const tVehicleSuspension& corner, t3Dpart* part) {
  if (Placed(part)) return true;
  ForgetBase(corner, part);
  return false;
}

// The member's length (its change from design unless absolute lengths are asked for), or
// -99 when the part is missing or was not placed.
double Length(tVehicleSuspension& corner, t3Dpart* member, bool velocityRatio = true) {
  if (!Placed(corner, member)) return kNotMeasured;
  double ratio = 0.0;
  return GetLength(corner, *member, velocityRatio, ratio);
}

// The member's reported length and motion ratio; -99 and 0 when it was not placed. The
// displacement is its change from design, which its force law takes whatever the
// length reports.
struct tMeasure {
  double Length = kNotMeasured, Ratio = 0.0, Displacement = 0.0;
  bool Placed = false;
};

tMeasure Measure(tVehicleSuspension& corner, t3Dpart* member) {
  tMeasure m;
  if (!Placed(corner, member)) return m;
  m.Placed = true;
  m.Length = GetLength(corner, *member, true, m.Ratio);
  m.Displacement = DisplayOptions.AuxLength ? m.Length - member->GetLength() : m.Length;
  return m;
}

// The law's force at the measure, written into the member's record; the law lists its
// lines when there is a listing.
tMemberForce ForceOf(const tSpringForces& law, const tMeasure& m, tStringList* listing) {
  tMemberForce f;
  f.Length = m.Length;
  f.Ratio = m.Ratio;
  f.Force = Marked(law.GetSpringForceListing(listing != nullptr, false, listing, m.Displacement, f.Segment, f.Rate));
  f.WheelForce = Marked(f.Force * f.Ratio);
  f.Valid = true;
  return f;
}

// Spring, shock and potentiometer of a side: their forces, the segment code and the
// load they put into the corner's tire-load slot.
void MeasureForceMembers(TSuspensionGeometryRecord& g, tKinematicModel& m, tVehicleSuspension& corner, bool right,
                         tStringList* listing) {
  const std::size_t side = right ? 0 : 1;
  tPositionMeasures& measured = g.Measured;
  const tMemberUse& use = g.MemberUse;
  measured.SpringMember[side] = measured.ShockMember[side] = measured.PotenMember[side] = {};
  // A member not placed has no force here, nor that of the position before.
  if (use.Spring) measured.SpringForce[side] = kNotMeasured;
  if (use.Shock) measured.ShockForce[side] = kNotMeasured;
  if (use.Poten) measured.PotenForce[side] = kNotMeasured;
  measured.TireLoadValid[side] = false;
  measured.CornerLoad[side] = {};
  int& code = measured.SegmentCode[side];
  code = -1;
  if (ProgramOptions.UseStaticLoad) {
    const double weight = right ? g.Corner_Weight_Right : g.Corner_Weight_Left;
    measured.CornerLoad[side] = {true, weight};
    AddStaticLoad(corner, weight);
  }
  if (use.Spring) {
    const tMeasure spring = Measure(corner, (right ? m.pSpringR : m.pSpringL).get());
    measured.SpringLength[side] = spring.Length;
    if (spring.Placed) {
      const tMemberForce f = ForceOf(right ? g.RightSpring : g.LeftSpring, spring, listing);
      measured.SpringMember[side] = f;
      measured.SpringForce[side] = f.Force;
      code = std::max(f.Segment, 0);
      SetLoad(corner, f.Force, f.Ratio);
    }
  }
  // A damper or second spring with next to no force or ratio adds nothing to the wheel.
  if (use.Shock) {
    const tMeasure shock = Measure(corner, (right ? m.pShockR : m.pShockL).get());
    measured.ShockLength[side] = shock.Length;
    if (shock.Placed) {
      const tMemberForce f = ForceOf(right ? g.RightDamper : g.LeftDamper, shock, listing);
      measured.ShockForce[side] = f.Force;
      if (std::fabs(f.Force) > 0.001 && std::fabs(f.Ratio) > 0.001) {
        measured.ShockMember[side] = f;
        if (f.Segment >= 0) code += 10 * f.Segment;
        AddLoad(corner, f.Force, f.Ratio);
      }
    }
  }
  if (use.Poten) {
    const tMeasure poten = Measure(corner, (right ? m.pPotenR : m.pPotenL).get());
    measured.PotenLength[side] = poten.Length;
    if (poten.Placed) {
      const tMemberForce f = ForceOf(right ? g.RightSecond : g.LeftSecond, poten, listing);
      measured.PotenForce[side] = f.Force;
      if (std::fabs(f.Force) > 0.001) {
        measured.PotenMember[side] = f;
        if (f.Segment >= 0) code += 100 * f.Segment;
        AddLoad(corner, f.Force, f.Ratio);
      }
    }
  }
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

void MeasureSideMembers(TSuspensionGeometryRecord& Geo, tKinematicModel& m, bool right, bool listing) {
  TSuspensionGeometryRecord& g = Geo;
  tVehicleSuspension& corner = right ? g.tSuspenRight : g.tSuspenLeft;
  const std::size_t side = right ? 0 : 1;
  const tMemberUse& use = g.MemberUse;
  t3Dpart* pivot = (right ? m.pPivotR : m.pPivotL).get();
  if (!g.RearAxle_Type && use.BellCrank && Placed(corner, pivot))
    GetRotateAngle(corner, *pivot, Design(g, right ? kRodM : kRodM + 100), Design(g, right ? kRodW : kRodW + 100));
  MeasureForceMembers(g, m, corner, right, listing ? &g.tListForcces : nullptr);
  if (use.Halfshaft && (right || !g.RearAxle_Type))
    g.Measured.HalfshaftLength[side] = Length(corner, (right ? m.pHalfsR : m.pHalfsL).get(), false);
  if (use.Swaybar) Length(corner, (right ? m.pARBshadowR : m.pARBshadowL).get());
}

double MeasureCarMembers(TSuspensionGeometryRecord& Geo, tKinematicModel& m) {
  TSuspensionGeometryRecord& g = Geo;
  tVehicleSuspension& R = g.tSuspenRight;
  tVehicleSuspension& L = g.tSuspenLeft;
  const tMemberUse& use = g.MemberUse;
  double twist = 0.0;
  g.Measured.BarSway = {kNotMeasured, kNotMeasured};
  // The bar's base lives on its right arm (the T-bar's on the bar).
  if (use.Ubar && !(Placed(m.pAntirollR.get()) && Placed(m.pAntirollL.get()))) ForgetBase(L, m.pAntirollR.get());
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
    const tBarTwist bar = GetTwistUbar(L, input);
    twist = bar.Twist;
    g.Measured.BarSway = {bar.SwayR, bar.SwayL};
  }
  if (use.Tbar && Placed(L, m.pTbar.get())) {
    tTbarTwistInput input;
    input.Bar = m.pTbar.get();
    input.Static = m.pTbarX.get();
    input.Report = !use.Ubar;
    input.NewTwist = ProgramOptions.NewTwist;
    input.RightAttach = LinkEnd(m.pARBshadowR.get());
    input.LeftAttach = LinkEnd(m.pARBshadowL.get());
    twist = GetTwistTbar(L, input).Twist;
  }
  if (!g.Want_Third_Spring) return twist;
  if (use.Ubar) {
    Length(R, m.pThirdR.get());
    Length(L, m.pThirdL.get());
  }
  if (use.Tbar || use.Monoshock) {
    Length(R, m.pThirdT.get());
    Length(L, m.pThirdT.get());
  }
  if (use.CrossRocker) Length(L, m.pCross.get());
  return twist;
}

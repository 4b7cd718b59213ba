#include "suspension/instant_centres.h"

#include <cmath>
#include <initializer_list>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "suspension/corner_model.h"
#include "suspension/corner_reporting.h"
#include "suspension/front_view_arms.h"
#include "suspension/motion_centre.h"

namespace {

// Base values kept on the centre's sketch part between the base pass and the rate pass
// (5 belongs to the force application point).
enum tCentreBase { kBaseJackHeight = 1, kBaseCentreY = 2, kBaseCentreZ = 3, kBaseJackIncline = 4, kBaseLength = 6 };

double BaseValue(const t3Dpart* sketch, int k) { return sketch != nullptr ? sketch->GetBaseValue(k) : 0.0; }
void KeepBaseValue(const tVehicleSuspension& corner, t3Dpart* sketch, int k, double value) {
  if (corner.BasePass && sketch != nullptr) sketch->StoreBaseValue(k, value);
}

// The centre where the two arm lines cross; an arm without a trace leaves it invalid at
// (99 Py, 0), far outboard on the ground.
tFrontViewCentre CrossArms(const tArmTrace& lower, const tArmTrace& upper, const t3Dpoint& P, const char* name) {
  tFrontViewCentre centre{false, 99.0 * P.Y, 0.0};
  if (!lower.Found || !upper.Found) return centre;
  centre.Valid = GeoMath::IntersectTwoLines(lower.Axis.Y, lower.Axis.Z, lower.Joint.Y, lower.Joint.Z, upper.Axis.Y,
                                            upper.Axis.Z, upper.Joint.Y, upper.Joint.Z, ProgramOptions.ErrorWarn < 1,
                                            name, centre.Y, centre.Z);
  return centre;
}

// The line from the centre (taken at X = centreX) through the contact point, where it
// crosses the centre of gravity's Y: (crossing X, G's Y, the jacking height). A line
// standing straight up keeps the centre's place.
t3Dpoint JackingCrossing(const tFrontViewCentre& centre, double centreX, const t3Dpoint& P, const t3Dpoint& G,
                         bool report, const char* name) {
  t3Dpoint crossing{0, G.Y, 0, 0};
  GeoMath::LineCrossPlane(centre.Y, centreX, centre.Z, P.Y, P.X, P.Z, G.Y, report, name, crossing.X, crossing.Z);
  return crossing;
}

// Where the centre of two arm lines that do not cross lies: infinitely far along them
// when they run parallel. Gives a point of the line from P that way (P moved along the
// lower arm) and true; false when an arm has no trace or shows as a point, where the
// lines give no direction.
bool AlongParallelArms(const tArmTrace& lower, const tArmTrace& upper, const t3Dpoint& P, t3Dpoint& along) {
  if (!lower.Found || !upper.Found) return false;
  const double lowerY = lower.Joint.Y - lower.Axis.Y, lowerZ = lower.Joint.Z - lower.Axis.Z;
  const double upperY = upper.Joint.Y - upper.Axis.Y, upperZ = upper.Joint.Z - upper.Axis.Z;
  constexpr double kPointLine = 1e-6;
  if (!(std::hypot(lowerY, lowerZ) > kPointLine && std::hypot(upperY, upperZ) > kPointLine)) return false;
  along = {P.X, P.Y + lowerY, P.Z + lowerZ, 0};
  return true;
}

// Every coordinate of the points is a number (what a sketch must have to be drawn).
bool AllFinite(std::initializer_list<const t3Dpoint*> points) {
  for (const t3Dpoint* q : points)
    if (!IsFinitePoint(*q)) return false;
  return true;
}

// -100 on a corner right of the centre line, +100 on the left: a line rising inboard is positive.
double InboardPercent(const t3Dpoint& P) { return P.Y >= 0.0 ? -100.0 : 100.0; }

void KeepJacking(JackingRecord& jacking, const t3Dpoint& P, double slope, double height, double arm) {
  if (P.Y >= 0.0) {
    jacking.RightSlope = slope, jacking.RightHeight = height, jacking.RightArm = arm;
  } else {
    jacking.LeftSlope = slope, jacking.LeftHeight = height, jacking.LeftArm = arm;
  }
}

}  // namespace

tFrontViewCentre GetInstantCenter(tVehicleSuspension& corner, const tInstantCenterInput& input,
                                  JackingRecord& jacking, tArmReading* reading) {
  // The points and traces are read straight into the reading the caller hands on (a
  // reading of its own only without one: it is not a small record to clear).
  if (reading == nullptr) {
    tArmReading own;
    return GetInstantCenter(corner, input, jacking, &own);
  }
  tArmReading& r = *reading;
  const tArmPoints& p = r.Points;
  if (!ReadArmPoints(corner, "GetInstantCenter", r.Points)) return {};
  t3Dpart* sketch = input.Sketch;
  const t3Dpoint P = corner.ContactPoint;
  // An axis that crosses the plane gives the same trace with or without the fallback.
  // The traces are written where they are kept and read there (a trace copied soon after
  // it is written waits for memory).
  tArmTrace fallbackLower, fallbackUpper;
  ArmTrace(r.Lower, p.A, p.C, p.B, P.X, "GetInstantCenter1", tAxisFallback::None);
  if (!r.Lower.Found) ArmTrace(fallbackLower, p.A, p.C, p.B, P.X, "GetInstantCenter1", tAxisFallback::ArmPlane);
  const tArmTrace& lower = r.Lower.Found ? r.Lower : fallbackLower;
  if (input.MacPherson) {
    r.Upper = {};
    fallbackUpper = StrutTrace(p.D, p.E, p.S, P.X);
  } else {
    ArmTrace(r.Upper, p.D, p.F, p.E, P.X, "GetInstantCenter2", tAxisFallback::None);
    if (!r.Upper.Found) ArmTrace(fallbackUpper, p.D, p.F, p.E, P.X, "GetInstantCenter2", tAxisFallback::ArmPlane);
  }
  const tArmTrace& upper = !input.MacPherson && r.Upper.Found ? r.Upper : fallbackUpper;
  r.Read = true;
  const tFrontViewCentre ic = CrossArms(lower, upper, P, "GetIC");
  // Traced without a fallback, the arms cross where the tangent centre would find them.
  r.Crossed = !input.MacPherson && r.Lower.Found && r.Upper.Found && ic.Valid;
  r.Centre = ic;
  const int mark = ic.Valid ? 0 : 99;
  // The line from the contact point towards the centre: through the centre, or along
  // parallel arms; none when the arms give neither.
  t3Dpoint along;
  const bool parallel = !ic.Valid && AlongParallelArms(lower, upper, P, along);
  const bool jackLine = ic.Valid || parallel;
  const tFrontViewCentre towards = parallel ? tFrontViewCentre{false, along.Y, along.Z} : ic;

  t3Dpoint crossing = JackingCrossing(towards, P.X, P, p.G, false, "GetInstantCenter");
  if (!jackLine) crossing.Z = kNoValue;
  const double jackHeight = crossing.Z;
  const double jackPercent = jackLine ? MarkedRatio((towards.Z - P.Z) * InboardPercent(P), towards.Y - P.Y) : kNoValue;
  const double slope = !jackLine ? kNoValue : std::fabs(P.Y - p.G.Y) <= 1e-6 ? 0.0 : jackHeight / (P.Y - p.G.Y);
  KeepJacking(jacking, P, slope, jackHeight, jackLine ? p.G.Z - jackHeight : kNoValue);
  // The incline of the line from the centre through P, as the centre moves out along
  // parallel arms: minus their slope.
  const double incline = !jackLine                  ? kNoValue
                         : std::fabs(P.Y) <= 0.001 ? 0.0
                         : ic.Valid                ? MarkedRatio(ic.Z, P.Y - ic.Y)
                                                   : MarkedRatio(P.Z - along.Z, along.Y - P.Y);
  // Only a centre that exists has a place to measure.
  const double length = ic.Valid ? std::fabs(ic.Y - P.Y) : kNoValue;
  const double height = ic.Valid ? ic.Z : kNoValue;
  const bool lengthOption = input.LengthOption > 0;

  KeepBaseValue(corner, sketch, kBaseJackHeight, jackHeight);
  KeepBaseValue(corner, sketch, kBaseCentreY, ic.Y);
  KeepBaseValue(corner, sketch, kBaseCentreZ, ic.Z);
  KeepBaseValue(corner, sketch, kBaseJackIncline, incline);
  if (lengthOption) KeepBaseValue(corner, sketch, kBaseLength, length);
  // A rate needs a value in both passes.
  const auto rate = [&](double value, double base) {
    return value == kNoValue || base == kNoValue ? kNoValue : RateAgainst(corner, value, base);
  };
  const double jackRate = rate(jackHeight, BaseValue(sketch, kBaseJackHeight));
  const double inclineRate = rate(incline, BaseValue(sketch, kBaseJackIncline));
  double lengthRate = 0.0;
  if (corner.RatePass) {
    corner.JackingRate = jackRate;
    const double baseLength = BaseValue(sketch, kBaseLength);
    if (lengthOption)
      lengthRate = !ic.Valid ? kNoValue : baseLength > 0.0 ? RateAgainst(corner, length, baseLength) : -999.0;
  }
  const tCornerMotion motion = CornerMotionCentre(corner, sketch, p.N, p.H, tViewPlane::Front, p.G.Y);
  // The front view's percent is signed by the side of the car, so it is formed here;
  // without a centre it is marked like the other motion values.
  double motionPercent = 0.0;
  if (corner.RatePass)
    motionPercent = motion.Found ? MarkedRatio((motion.V - P.Z) * InboardPercent(P), motion.U - P.Y) : kNoValue;

  // The side's line goes to the roll centre when asked for; the sketch is drawn in every
  // pass but a base pass that hands the line on (the rate pass's drawing is the one seen).
  const t3Dpoint centre{P.X, ic.Y, ic.Z, 0};
  if (input.Line != nullptr) *input.Line = {true, jackLine, ic.Valid ? centre : along, P};
  if (!corner.BasePass || input.Line == nullptr ||
      !AllFinite({&p.A, &p.C, &p.B, &p.D, &p.F, &p.E, &upper.Axis, &lower.Axis, &centre, &P}))
    RedrawSketch(sketch, {p.A, p.C, p.B, p.D, p.F, p.E, upper.Axis, lower.Axis, centre, P},
                 {{0, 1}, {3, 4}, {2, 8}, {5, 8}});

  StoreResult(corner, tCornerSlot::InstantCenterLength, length);
  StoreResult(corner, tCornerSlot::InstantCenterHeight, height);
  StoreResult(corner, tCornerSlot::JackingHeight, jackHeight);
  StoreResult(corner, tCornerSlot::JackingIncline, incline);
  StoreResult(corner, tCornerSlot::JackingRate, corner.JackingRate);
  StoreResult(corner, tCornerSlot::InstantCenterLengthRate, lengthRate);

  StoreDisplayValue3(corner, "Ins.Cen.", 2, {0, 50, 10}, length, height, lengthRate, mark);
  StoreDisplayValue(corner, "Jack-CG", 2, {0, 25, 10}, jackHeight,
                    ProgramOptions.FAP2pct < 1 ? jackRate : jackPercent, mark);
  StoreDisplayValue(corner, "Jack-In", 2, {0, 25, 10}, incline, inclineRate, mark);
  StoreDisplayValue(corner, "Ins-CenM", 2, {0, 30, 10}, motion.U, motion.V, mark);
  StoreDisplayValue(corner, "Jack-Mot", 2, {0, 25, 30}, motion.Height, motionPercent, mark);
  if (lengthOption) StoreDisplayValue(corner, "dIClng", 1, {0, 60, 2}, lengthRate, 0.0, mark);

  if (corner.ListOn)
    ListFrontViewCentre(corner, {&p, lower, upper, centre, crossing, length, lengthOption, lengthRate,
                                 lengthOption});
  return ic;
}

void GetTangentCenter(tVehicleSuspension& corner, t3Dpart* sketch, const tArmReading* reading) {
  if (reading == nullptr || !reading->Read) {
    // Read and traced here, into a reading of its own only then (it is not a small record
    // to clear); not crossed, so that the arms are crossed under this centre's name.
    tArmReading own;
    if (!ReadArmPoints(corner, "GetTangentCenter", own.Points)) return;
    const tArmPoints& p = own.Points;
    const double x = corner.ContactPoint.X;
    ArmTrace(own.Lower, p.A, p.C, p.B, x, "GetTangentCenter1", tAxisFallback::None);
    ArmTrace(own.Upper, p.D, p.F, p.E, x, "GetTangentCenter2", tAxisFallback::None);
    own.Read = true;
    GetTangentCenter(corner, sketch, &own);
    return;
  }
  const tArmPoints& p = reading->Points;
  const t3Dpoint P = corner.ContactPoint;
  const tArmTrace& lower = reading->Lower;
  const tArmTrace& upper = reading->Upper;
  // Parallel arms are crossed (and reported) under this centre's own name.
  tFrontViewCentre ic = reading->Crossed ? reading->Centre : CrossArms(lower, upper, P, "Tangent Center");
  // As for the instant centre, the jacking line runs along parallel arms.
  t3Dpoint along;
  const bool parallel = !ic.Valid && AlongParallelArms(lower, upper, P, along);
  t3Dpoint crossing =
      JackingCrossing(parallel ? tFrontViewCentre{false, along.Y, along.Z} : ic, 0.0, P, p.G, true, "GetTangentCenter");
  if (!ic.Valid && !parallel) crossing.Z = kNoValue;

  // The tangent point: where the line through both pivot axes meets the line through
  // both ball joints. Axes that meet in the front view give that common point.
  const t3Dpoint& L = lower.Axis;
  const t3Dpoint& U = upper.Axis;
  const t3Dpoint& lowerJoint = lower.Joint;
  const t3Dpoint& upperJoint = upper.Joint;
  t3Dpoint T{P.X, L.Y, L.Z, 0};
  double trajectory = 0.0, angleSum = 0.0;
  const bool axesApart = std::fabs(U.Y - L.Y) > 0.001 || std::fabs(U.Z - L.Z) > 0.001;
  if (axesApart && !corner.BasePass) {
    if (!GeoMath::IntersectTwoLines(L.Y, L.Z, U.Y, U.Z, lowerJoint.Y, lowerJoint.Z, upperJoint.Y, upperJoint.Z,
                                    ProgramOptions.ErrorWarn < 1, "CRpoint", T.Y, T.Z))
      ic.Valid = false;
    if (corner.RatePass && sketch != nullptr) {
      const double pole = ArcTanDegrees(T.Y - ic.Y, T.Z - ic.Z);
      const double lowerAngle = ArcTanDegrees(L.Y - lowerJoint.Y, L.Z - lowerJoint.Z);
      const double upperAngle = ArcTanDegrees(U.Y - upperJoint.Y, U.Z - upperJoint.Z);
      trajectory = ArcTanDegrees(ic.Y - sketch->GetBaseValue(kBaseCentreY),
                                 ic.Z - sketch->GetBaseValue(kBaseCentreZ) - corner.DerivativeStep);
      // An arm standing straight up has no angle, and then neither has the sum.
      const bool angled = pole != kNoValue && lowerAngle != kNoValue && upperAngle != kNoValue;
      angleSum = angled ? lowerAngle - pole + upperAngle : kNoValue;
    }
  }
  const int mark = ic.Valid ? 0 : 99;

  KeepBaseValue(corner, sketch, kBaseJackHeight, crossing.Z);
  KeepBaseValue(corner, sketch, kBaseCentreY, ic.Y);
  KeepBaseValue(corner, sketch, kBaseCentreZ, ic.Z);
  if (corner.RatePass) {
    const double base = BaseValue(sketch, kBaseJackHeight);
    corner.JackingRate =
        crossing.Z == kNoValue || base == kNoValue ? kNoValue : RateAgainst(corner, crossing.Z, base);
  }

  RedrawShownSketch(corner, sketch, {p.A, p.C, p.B, p.D, p.F, p.E, U, L, T, {0, ic.Y, ic.Z, 0}},
                    {{2, 8}, {1, 8}, {8, 9}});

  // Only a centre that exists has a place to measure.
  const double length = ic.Valid ? std::fabs(ic.Y - P.Y) : kNoValue;
  StoreResult(corner, tCornerSlot::InstantCenterLength, length);
  StoreResult(corner, tCornerSlot::InstantCenterHeight, ic.Valid ? ic.Z : kNoValue);
  if (ic.Valid) {
    StoreDisplayValue(corner, "Tan.Cen.", 2, {0, 50, 20}, T.Y, T.Z, mark);
    StoreDisplayValue(corner, "Traject.", 2, {0, 25, 20}, trajectory, angleSum, mark);
  }
  if (corner.ListOn)
    ListFrontViewCentre(corner, {&p, lower, upper, {0, ic.Y, ic.Z, 0}, crossing, length, true, 0.0, false});
}

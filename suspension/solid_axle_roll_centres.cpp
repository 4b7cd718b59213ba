#include "suspension/solid_axle_roll_centres.h"

#include <cmath>
#include <optional>
#include <string>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "platform/messages.h"
#include "suspension/corner_model.h"
#include "suspension/corner_reporting.h"
#include "suspension/roll_centre.h"

namespace {

const std::string kBreak = platform::kLineBreak;
// The display kind of a value that is not applicable.
constexpr int kNotApplicable = 99;

// The points the constructions read. Chassis 0 and axle 0 are the ends of the lower
// link (or truck arm), chassis 4 and axle 1 those of the upper link, axle 2 the contact
// point and axle 3 the hub centre; W is the Watt's link pivot.
struct tAxlePoints {
  t3Dpoint G, CR0, CL0, CR4, CL4, AR0, AL0, AR1, AL1, PR, PL, AR3, P0, P1, W;
  bool HaveRod = false;
};

t3Dpoint Midpoint(const t3Dpoint& a, const t3Dpoint& b) {
  return {(a.X + b.X) * 0.5, (a.Y + b.Y) * 0.5, (a.Z + b.Z) * 0.5, 0};
}

// `threeD`: the truck-arm construction takes the Watt's pivot from one point (axle 14 or
// the left chassis' 17) and no rod with a Watt's link; the others the midpoints of the
// pivot's two points (axle 14 and 15, or the right chassis' 17 and 18).
bool ReadAxlePoints(const tVehicleSuspension& corner, const tAxleRollCentreInput& input, const char* routine,
                    bool threeD, tAxlePoints& p) {
  if (!HavePart(corner, input.RearaxleR, routine, "right rear-axle") ||
      !HavePart(corner, input.ChassisR, routine, "right chassis") ||
      !HavePart(corner, input.RearaxleL, routine, "left rear-axle") ||
      !HavePart(corner, input.ChassisL, routine, "left chassis"))
    return false;
  const t3Dpart &axleR = *input.RearaxleR, &axleL = *input.RearaxleL;
  const t3Dpart &chassisR = *input.ChassisR, &chassisL = *input.ChassisL;
  p.G = GravityPoint(corner);
  p.CR0 = PartPoint(chassisR, 0), p.CL0 = PartPoint(chassisL, 0);
  p.AR0 = PartPoint(axleR, 0), p.AL0 = PartPoint(axleL, 0);
  p.PR = PartPoint(axleR, 2), p.PL = PartPoint(axleL, 2);
  p.AR3 = PartPoint(axleR, 3);
  if (input.NoLateralLink) {
    p.CR4 = PartPoint(chassisR, 4), p.CL4 = PartPoint(chassisL, 4);
    p.AR1 = PartPoint(axleR, 1), p.AL1 = PartPoint(axleL, 1);
  }
  if (input.WattsLink) {
    if (input.WattsOnAxle)
      p.W = threeD ? PartPoint(axleR, 14) : Midpoint(PartPoint(axleR, 14), PartPoint(axleR, 15));
    else
      p.W = threeD ? PartPoint(chassisL, 17) : Midpoint(PartPoint(chassisR, 17), PartPoint(chassisR, 18));
  }
  p.HaveRod = input.Panhard != nullptr && !(threeD && input.WattsLink);
  if (p.HaveRod) p.P0 = PartPoint(*input.Panhard, 0), p.P1 = PartPoint(*input.Panhard, 1);
  return true;
}

double RodAngle(const tAxlePoints& p, bool withoutRod) {
  if (withoutRod || !p.HaveRod) return kNoValue;
  return ArcTanDegrees(p.P0.Y - p.P1.Y, p.P0.Z - p.P1.Z);
}

// Where the lines a1-a2 and b1-b2 cross in plan view (X and Y of `crossing`).
bool PlanCrossing(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2, bool report,
                  const char* name, t3Dpoint& crossing) {
  return GeoMath::IntersectTwoLines(a1.X, a1.Y, a2.X, a2.Y, b1.X, b1.Y, b2.X, b2.Y, report, name, crossing.X,
                                    crossing.Y);
}

// The height of the line a-b in side view at x.
double HeightAt(const t3Dpoint& a, const t3Dpoint& b, double x) {
  return GeoMath::InterpolateLinear(a.X, a.Z, b.X, b.Z, x);
}

// Where the line a-b crosses the plane X = x: (x, Y, Z); none for a line parallel to it.
std::optional<t3Dpoint> CrossingAtX(const t3Dpoint& a, const t3Dpoint& b, double x, const char* name) {
  t3Dpoint crossing{x, 0, 0, 0};
  double slopeY = 0.0, slopeZ = 0.0;
  if (!GeoMath::LineIntersectPlane(a.X, a.Y, a.Z, b.X, b.Y, b.Z, x, true, name, crossing.Y, crossing.Z, slopeY, slopeZ))
    return std::nullopt;
  return crossing;
}

// A pole of the roll axis: the plan-view crossing of a pair of links at its links' mean
// height there, or, for links parallel in plan, the direction the crossing runs off to
// (per unit of X, the mean side-view slope of the pair).
struct tPole {
  bool Finite = false, Exists = false;
  t3Dpoint Point;                 // a finite pole
  double SlopeY = 0, SlopeZ = 0;  // a pole at infinity
};

tPole PairPole(const t3Dpoint& a1, const t3Dpoint& a2, const t3Dpoint& b1, const t3Dpoint& b2, const char* name) {
  tPole pole;
  if (PlanCrossing(a1, a2, b1, b2, false, name, pole.Point)) {
    pole.Point.Z = (HeightAt(a1, a2, pole.Point.X) + HeightAt(b1, b2, pole.Point.X)) * 0.5;
    pole.Finite = pole.Exists = true;
    return pole;
  }
  const double runA = a2.X - a1.X, runB = b2.X - b1.X;
  // Links that run straight across have no direction fore and aft to run off in.
  if (!(std::fabs(runA) > 1e-9 && std::fabs(runB) > 1e-9)) return pole;
  pole.SlopeY = ((a2.Y - a1.Y) / runA + (b2.Y - b1.Y) / runB) * 0.5;
  pole.SlopeZ = ((a2.Z - a1.Z) / runA + (b2.Z - b1.Z) / runB) * 0.5;
  pole.Exists = std::isfinite(pole.SlopeY) && std::isfinite(pole.SlopeZ);
  return pole;
}

struct tLayoutCentre {
  bool Valid = false;
  double Width = 0.0, Height = 0.0;
  int Mark = 0;
  bool TruckArms = false;  // the sketch joins the centre to the arms' plan-view instant centre
  t3Dpoint Instant;        // that instant centre; the origin for the other layouts
};

// Four links: the roll axis runs through the plan-view instant centres of the lower and
// of the upper pair, each at its links' mean height there. A pair parallel in plan has
// its centre at infinity: the axis then runs from the other pair's centre parallel to
// that pair, which is the line the axis approaches as the pair turns parallel, so the
// centre is the one the neighbouring positions close in on. With both pairs parallel the
// axle has no roll axis at a finite place: no centre.
tLayoutCentre LinkCentre(const tAxlePoints& p) {
  tLayoutCentre c;
  const tPole lower = PairPole(p.CR0, p.AR0, p.CL0, p.AL0, "LowerPlanInsCen");
  const tPole upper = PairPole(p.AL1, p.CL4, p.AR1, p.CR4, "UpperPlanInsCen");
  if (!lower.Exists || !upper.Exists || (!lower.Finite && !upper.Finite)) return c;
  const double x = (p.PL.X + p.PR.X) * 0.5;
  if (lower.Finite && upper.Finite) {
    c.Width = GeoMath::InterpolateLinear(upper.Point.X, upper.Point.Y, lower.Point.X, lower.Point.Y, x);
    c.Height = GeoMath::InterpolateLinear(upper.Point.X, upper.Point.Z, lower.Point.X, lower.Point.Z, x);
  } else {
    const tPole& through = lower.Finite ? lower : upper;
    const tPole& along = lower.Finite ? upper : lower;
    c.Width = through.Point.Y + (x - through.Point.X) * along.SlopeY;
    c.Height = through.Point.Z + (x - through.Point.X) * along.SlopeZ;
  }
  // The poles stand apart fore and aft unless both are one point.
  c.Valid = std::isfinite(c.Width) && std::isfinite(c.Height) && c.Width != kNoValue && c.Height != kNoValue;
  return c;
}

// Truck arms: the axle rolls about the line from the midpoint of the arms' front pivots
// to where the rod crosses the line from there to the centre of gravity's Y.
tLayoutCentre TruckArmCentre(const tAxlePoints& p) {
  tLayoutCentre c;
  c.TruckArms = true;
  const bool warn = ProgramOptions.ErrorWarn < 1;
  const t3Dpoint M = Midpoint(p.CL0, p.CR0);
  t3Dpoint I;
  c.Valid = p.HaveRod && PlanCrossing(M, {0, p.G.Y, 0, 0}, p.P0, p.P1, warn, "GetTruckRC", I);
  if (c.Valid) {
    double slopeX = 0.0, slopeZ = 0.0;
    GeoMath::LineIntersectPlane(p.P0.Y, p.P0.X, p.P0.Z, p.P1.Y, p.P1.X, p.P1.Z, I.Y, true,
                                "GetRearaxleRC: I and J", I.X, I.Z, slopeX, slopeZ);
    const std::optional<t3Dpoint> rc = CrossingAtX(M, I, 0.0, "GetRearaxleRC: xFrontMid and xTruckArm");
    c.Valid = rc.has_value();
    if (rc) c.Width = rc->Y, c.Height = rc->Z;
  }
  PlanCrossing(p.CR0, p.AR0, p.CL0, p.AL0, warn, "GetTruckRC", c.Instant);
  c.Instant.Z = (p.CL0.Z + p.CR0.Z) * 0.5;
  c.Mark = c.Valid ? 0 : 99;
  return c;
}

// Watt's link: the line from the lower links' front midpoint through the link's pivot,
// in the plane of the hub centres.
tLayoutCentre WattsCentre(const tAxlePoints& p) {
  const std::optional<t3Dpoint> rc = CrossingAtX(Midpoint(p.CL0, p.CR0), p.W, p.AR3.X, "GetRearaxleRC: Watts");
  if (!rc) return {};
  return {true, rc->Y, rc->Z, 0, false, {}};
}

// Panhard rod: where it crosses the centre line.
tLayoutCentre PanhardCentre(const tAxlePoints& p) {
  if (!p.HaveRod || std::fabs(p.P0.Y - p.P1.Y) <= 0.001) return {};
  const double t = -p.P1.Y / (p.P0.Y - p.P1.Y);
  return {true, 0.0, t * p.P0.Z + (1.0 - t) * p.P1.Z, 0, false, {}};
}

// Four links, truck-arm form: the mean of where the two upper links cross the axle's plane.
tLayoutCentre UpperLinkCentre(const tAxlePoints& p) {
  const std::optional<t3Dpoint> left = CrossingAtX(p.AL1, p.CL4, 0.0, "GetRearaxleRC: S and T");
  const std::optional<t3Dpoint> right = CrossingAtX(p.AR1, p.CR4, 0.0, "GetRearaxleRC Sopp and Topp");
  if (!left || !right) return {};
  return {true, (left->Y + right->Y) * 0.5, (left->Z + right->Z) * 0.5, 0, false, {}};
}

// The truck arms' own centre: on the side-view line from their plan-view instant
// centre T through the lateral link (the Watt's pivot, or where the rod crosses the
// plan line from T to the centre of gravity's Y), in the axle's plane.
std::optional<double> TruckArmHeight(const tAxlePoints& p, const tAxleRollCentreInput& input) {
  t3Dpoint T;
  if (!PlanCrossing(p.AL0, p.CL0, p.AR0, p.CR0, true, "PlanInsCen", T) || input.NoLateralLink) return std::nullopt;
  T.Z = (HeightAt(p.AL0, p.CL0, T.X) + HeightAt(p.AR0, p.CR0, T.X)) * 0.5;
  if (input.WattsLink) {
    platform::ShowMessage("Watts Pivot HERE");
    return HeightAt(p.W, T, 0.0);
  }
  t3Dpoint I;
  if (!PlanCrossing(T, {0, p.G.Y, 0, 0}, p.P0, p.P1, false, "PlanPanhard", I)) {
    platform::ShowMessage("No intersection on Panhard rod" + kBreak + "Forward InsCen " + RealToText10(T.X) +
                          RealToText10(T.Y) + kBreak + "Center Gravity " + RealToText10(p.G.Y) + kBreak +
                          "Results        " + RealToText10(I.X) + RealToText10(I.Y));
    return std::nullopt;
  }
  I.Z = GeoMath::InterpolateLinear(p.P0.Y, p.P0.Z, p.P1.Y, p.P1.Z, I.Y);
  return HeightAt(I, T, 0.0);
}

// What every construction shares: the jacking of each side from the construction's
// centre, then the reported centre (the truck arms' own one when given) with its base
// values, sketch, values, slots and listings. Where the construction finds no centre
// (its lines do not meet at a finite place) the position has none: every figure built
// on it is no value, shown not applicable, and the base pass keeps no base for its rates.
void ReportAxleCentre(tVehicleSuspension& corner, const tAxleRollCentreInput& input, const tAxlePoints& p,
                      const tLayoutCentre& layout, std::optional<double> truckArmHeight, tAxleRollCentre& out) {
  out.Width = layout.Valid ? layout.Width : kNoValue;
  out.Height = layout.Valid ? layout.Height : kNoValue;
  // The height at the centre line of the line from each contact point through the centre.
  const double slopeR = layout.Valid ? MarkedRatio(out.Height, p.PR.Y - out.Width) : kNoValue;
  const double slopeL = layout.Valid ? MarkedRatio(out.Height, p.PL.Y - out.Width) : kNoValue;
  const double jackR = slopeR == kNoValue ? kNoValue : p.PR.Y * slopeR;
  const double jackL = slopeL == kNoValue ? kNoValue : p.PL.Y * slopeL;

  bool valid = layout.Valid;
  int mark = layout.Valid ? layout.Mark : kNotApplicable;
  if (truckArmHeight) {
    out.Width = p.G.Y, out.Height = *truckArmHeight;
    valid = true, mark = 0;
  }
  const double w = out.Width, h = out.Height;
  const tRollCentreValues current{w, h, jackL, jackR};
  KeepRollCentreBase(corner, input.Sketch, current);
  const tRollCentreValues base = RollCentreBase(input.Sketch);
  const tRollCentreValues rates = RollCentreRates(corner, current, base);
  if (valid) {
    const t3Dpoint centre{0, w, h, 0};
    const std::initializer_list<t3Dpoint> points{p.PR, centre, p.PL, centre, layout.Instant,
                                                 {0, w + 1, h + 1, 0}, {0, w - 1, h + 1, 0},
                                                 {0, w + 1, h - 1, 0}, {0, w - 1, h - 1, 0}};
    if (layout.TruckArms)
      RedrawSketch(input.Sketch, points, {{0, 1}, {2, 3}, {3, 7}, {5, 6}, {3, 4}});
    else
      RedrawSketch(input.Sketch, points, {{0, 1}, {2, 3}, {3, 7}, {5, 6}});
  } else if (input.Sketch && !corner.BasePass) {
    input.Sketch->ClearPart();  // no centre to draw, nor the one of another position
  }

  const double slopeRate = corner.RatePass ? kNoValue : 0.0;
  const double armY = valid ? p.G.Y - w : kNoValue, armZ = valid ? p.G.Z - h : kNoValue;
  StoreCarDisplayValue(corner, "Roll Cen", 2, {0, 0, 10}, w, h, mark);
  StoreCarDisplayValue(corner, "Mnt. Arm", 2, {0, 0, 10}, armY, armZ, mark);
  StoreCarDisplayValue(corner, "Jack-CG", 2, {0, 25, 10}, jackR, rates.Right, mark);
  StoreCarDisplayValue(corner, "Jack-In", 2, {0, 25, 10}, slopeR, slopeRate, mark);
  StoreCarDisplayValue(corner, "Jack-CG", 2, {0, -25, 10}, jackL, rates.Left, mark);
  StoreCarDisplayValue(corner, "Jack-In", 2, {0, -25, 10}, slopeL, slopeRate, mark);
  StoreResult(corner, tCornerSlot::RollCenterWidth, w);
  StoreResult(corner, tCornerSlot::RollCenterHeight, h);
  StoreResult(corner, tCornerSlot::RollCenterMomentArm, armZ);
  StoreResult(corner, tCornerSlot::PanhardAngle, out.PanhardAngle);
  ListRollCentre(corner, {w,
                          h,
                          {{"   Contact point R:  ", p.PR},
                           {"   Contact point L:  ", p.PL},
                           {"   Instant Center:   ", layout.Instant}},
                          current,
                          base,
                          rates});
}

}  // namespace

void GetRearaxleRC(tVehicleSuspension& corner, const tAxleRollCentreInput& input, tAxleRollCentre& centre) {
  tAxlePoints p;
  if (!ReadAxlePoints(corner, input, "GetRearaxleRC", false, p)) return;
  centre.PanhardAngle = RodAngle(p, input.NoLateralLink);
  tLayoutCentre layout;
  if (input.NoLateralLink)
    layout = LinkCentre(p);
  else if (input.TruckArms)
    layout = TruckArmCentre(p);
  else if (input.WattsLink)
    layout = WattsCentre(p);
  else
    layout = PanhardCentre(p);
  ReportAxleCentre(corner, input, p, layout, std::nullopt, centre);
}

void GetRearaxle3dRC(tVehicleSuspension& corner, const tAxleRollCentreInput& input, tAxleRollCentre& centre) {
  tAxlePoints p;
  if (!ReadAxlePoints(corner, input, "GetRearaxle3dRC", true, p)) return;
  centre.PanhardAngle = RodAngle(p, input.NoLateralLink || input.WattsLink);
  const std::optional<double> truckArmHeight = TruckArmHeight(p, input);
  tLayoutCentre layout;
  if (input.NoLateralLink) {
    layout = UpperLinkCentre(p);
  } else {
    layout = TruckArmCentre(p);
    if (input.WattsLink)
      platform::ShowMessage("O_Suspen  GetRearaxle3dRC  zTruckIC" + RealToText10(layout.Instant.Z) + kBreak +
                            "Watts pivot PointI " + RealToText10(p.W.X) + RealToText10(p.W.Y) + RealToText10(p.W.Z));
  }
  ReportAxleCentre(corner, input, p, layout, truckArmHeight, centre);
}

/*
 * Measures a U-bar at its design and at its solved position and draws what it found.
 * ComputeSwaybarLoad copies both sides' points from the record, puts the solved ones in the
 * display frame, derives arms, perpendiculars, link shares and levers, and ends with the rates;
 * the text and drawing functions read the tSwaybarLoad it has filled. Both halves go through the
 * same helpers, the opposite bar point giving the bar's axis. A figure that cannot be had is -99,
 * and code that would do arithmetic on one tests for that mark first.
 */
#include "analyses/bars/swaybar_load.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/bars/bar_points.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/jig_records.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_dynamic.h"
#include "platform/label_places.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "suspension/member_force_run.h"
#include "suspension/member_point_numbers.h"

namespace bars {
namespace {

constexpr int kLeft = 100;
constexpr int kRollbarTwist = 23;  // results vector
constexpr int kOrigin = 0, kRotationPoint = 97, kContact = 13;
// In the order of tArmPoint, so that Arms[kArmS] holds point 8; number 7 has no place in the list.
constexpr int kArmNumbers[kArmPoints] = {1, 2, 3, 4, 5, 6, 8, 9};
constexpr double kToDegrees = 180.0 / std::numbers::pi;
// Below this a length is no length.
constexpr double kTiny = 0.001;

const platform::Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kMaroon{128, 0, 0}, kLime{0, 255, 0},
    kFuchsia{255, 0, 255};

// Degrees in the jig's XZ plane, which the bar's axis (jig Y) stands square to, measured from X
// towards Z: X = 1, Z = 1 gives 45.
double Angle(const t3Dpoint& jig) { return GeoMath::AngleOfVector(jig.Z, jig.X) * kToDegrees; }

double Perpendicular(const t3Dpoint& blade, const t3Dpoint& barA, const t3Dpoint& barB, t3Dpoint& foot) {
  return GeoMath::PointToLineDistance(barA, barB, blade, foot);
}

// The share of the drop link along the normal of the plane of the bar's axis and blade.
double Effect(const t3Dpoint& bar, const t3Dpoint& otherBar, const t3Dpoint& blade, const t3Dpoint& attach,
              double dropLength) {
  // dropLength is the design length while the points are solved ones; the test keeps a link of no
  // length out of the division below.
  if (dropLength <= kTiny) return -99.0;
  double nx = 0, ny = 0, nz = 0;
  // nx, ny, nz serve as a second point on the normal through the blade, not as a direction. The
  // attach point's foot on that line marks off the link's part along the normal: with a link of 10
  // whose attach point lies 8 along the normal and 6 beside it, the share is 0.8. Being a
  // distance, it carries no sign.
  GeoMath::GetPerpendicularToPlane(bar, otherBar, blade, blade, nx, ny, nz);
  t3Dpoint foot;
  GeoMath::PointToLineDistance(blade, {nx, ny, nz, 0}, attach, foot);
  return GeoMath::PointDistance(blade, foot) / dropLength;
}

void LoadSide(const TSuspensionGeometryRecord& g, int offset, tSwaybarSide& s) {
  using namespace member_points;
  s.StaticBar = TrueDesignPoint(g, kBarX + offset);
  s.StaticBlade = TrueDesignPoint(g, kBarZ + offset);
  s.StaticAttach = TrueDesignPoint(g, kBarR + offset);
  s.DynamicBar = RecordPoint(g, kBarX + offset);
  s.DynamicBlade = RecordPoint(g, kBarZ + offset);
  s.DynamicAttach = RecordPoint(g, kBarR + offset);
  s.Contact = RecordPoint(g, kContact + offset);
  s.DesignContact = TrueDesignPoint(g, kContact + offset);
  s.AboveContact = {s.Contact.X, s.Contact.Y, s.Contact.Z + 1.0, 0};
  for (int k = 0; k < kArmPoints; ++k) s.Arms[static_cast<std::size_t>(k)] = RecordPoint(g, kArmNumbers[k] + offset);
}

// Reads Ride, Roll, Pitch and RotationPoint from `load`, so these have to be set first. The
// Dynamic points are kept, but Contact, AboveContact and Arms are overwritten in place: a second
// call without a fresh LoadSide would transform them twice.
void ToVehicle(const tSwaybarLoad& load, tSwaybarSide& s) {
  s.ShownBar = TransformToVehicle(load, s.DynamicBar, false);
  s.ShownBlade = TransformToVehicle(load, s.DynamicBlade, false);
  s.ShownAttach = TransformToVehicle(load, s.DynamicAttach, false);
  s.Contact = TransformToVehicle(load, s.Contact, false);
  s.AboveContact = TransformToVehicle(load, s.AboveContact, false);
  for (auto& p : s.Arms) p = TransformToVehicle(load, p, false);
}

}  // namespace

void ComputeBarRates(tBarRates& r) {
  // Marked first, so that an early return or an arm of no length leaves -99 and not a rate from an
  // earlier call.
  r.Rate = r.LeftRate = r.RightRate = -99.0;
  if (r.Length <= kTiny) return;
  // Outer and Inner are diameters. With the defaults 1 - 0.3164 = 0.6836, times 1178000 is about
  // 805273, and a bar 40 long gets about 20132.
  r.Rate = (std::pow(r.Outer, 4) - std::pow(r.Inner, 4)) * r.Modulus / r.Length;
  // The arm counts twice, once for force and once for travel, hence its square: 20132 with an arm
  // of 10 gives about 201.
  if (r.LeftArm > kTiny) r.LeftRate = r.Rate / (r.LeftArm * r.LeftArm);
  if (r.RightArm > kTiny) r.RightRate = r.Rate / (r.RightArm * r.RightArm);
}

std::string RateText(double rate) { return rate == -99.0 ? "Bad data" : RealToText10(rate); }

t3Dpoint TransformToVehicle(const tSwaybarLoad& load, const t3Dpoint& p, bool addOrigin) {
  double x = p.X, y = p.Y, z = p.Z - load.Ride;
  const t3Dpoint& c = load.RotationPoint;
  // Turns (u, z) about (cu, c.Z) by the angle: roll turns Y and Z, then pitch X and Z.
  const auto turn = [&](double& u, double cu, double angle) {
    const double du = u - cu, dz = z - c.Z, r = std::hypot(du, dz);
    // A negligible angle or a point at the centre stays as it is. Put as a negation, the test also
    // returns when the angle or the radius is NaN.
    if (!(std::fabs(angle) >= 1e-6 && r > kTiny)) return;
    // Polar form about the centre: a point 10 out at the centre's height, turned by 0.1, ends
    // 9.950 out and 0.998 up.
    const double a = GeoMath::AngleOfVector(dz, du);
    u = r * std::cos(a + angle) + cu;
    z = r * std::sin(a + angle) + c.Z;
  };
  // The pitch starts from the height the roll has left, so exchanging the two lines would change
  // the result when both angles count.
  turn(y, c.Y, load.Roll);
  turn(x, c.X, load.Pitch);
  if (addOrigin) x += load.Origin.X, y += load.Origin.Y, z += load.Origin.Z;
  return {x, y, z, p.ID};
}

double GetJigAngle(const t3Dpoint& barA, const t3Dpoint& barB, const t3Dpoint& bladeA, const t3Dpoint& bladeB,
                   const t3Dpoint& drop, double& factor, bool show) {
  tJigPart jig;
  Init(jig, "AngleJig");
  factor = 0.0;
  // A failed placement returns -99 but leaves the factor at 0; a caller that looks at the factor
  // alone sees 0, for which DrawSwaybarThreeViews gives no right/left ratio.
  if (!RotateToJig(jig, {barA, barB, bladeA})) return -99.0;
  const t3Dpoint jA = PointOnJig(jig, barA), jB = PointOnJig(jig, barB), jBladeA = PointOnJig(jig, bladeA),
                 jBladeB = PointOnJig(jig, bladeB), jDrop = PointOnJig(jig, drop);
  const double angle = Angle(jBladeB);
  double ux = 0, uy = 0, uz = 0, mz = 0, mx = 0;
  // The moment is taken about jA. With a force of unit size its Y part is a length, the lever; the
  // other outputs are dropped.
  GeoMath::UnitVectorAndMomentOf(jBladeA, jDrop, jA, ux, uy, uz, mz, mx, factor);
  if (show)
    platform::ShowMessage(platform::Lines(
        {("GetJigAngle" + RealToText15(angle)).substr(0, 26), "BarA =" + VectorToText10(barA),
         "BarB =" + VectorToText10(barB), "BladeA" + VectorToText10(bladeA), "BladeB" + VectorToText10(bladeB),
         "DebugA" + VectorToText10(jA), "DebugB" + VectorToText10(jB), "JigA =" + VectorToText10(jBladeA),
         "JigB =" + VectorToText10(jBladeB), "JigDrop" + VectorToText10(jDrop), "Moment" + RealToText15(factor)}));
  return angle;
}

// Takes the opposite blade's angle on the jig twice, at design and after the jig has followed this
// half, and returns the difference: 3 degrees before and 5.5 after give 2.5.
double GetDynamicJigAngle(const t3Dpoint& staticBarA, const t3Dpoint& staticBarB, const t3Dpoint& staticBladeA,
                          const t3Dpoint& staticBladeB, const t3Dpoint& barA, const t3Dpoint& barB,
                          const t3Dpoint& bladeA, const t3Dpoint& bladeB, bool show) {
  tJigPart jig;
  Init(jig, "AngleJig");
  if (!RotateToJig(jig, {staticBarA, staticBarB, staticBladeA})) return -99.0;
  const double before = Angle(PointOnJig(jig, staticBladeB));
  // The jig must already stand on the design points, as this step moves it from there to the
  // solved ones; a failure in either placement returns -99.
  if (!AlignJigToDynamic(jig, {barA, barB, bladeA}, 0)) return -99.0;
  const t3Dpoint jA = PointOnJigDynamic(jig, barA), jB = PointOnJigDynamic(jig, barB),
                 jBladeA = PointOnJigDynamic(jig, bladeA), jBladeB = PointOnJigDynamic(jig, bladeB);
  const double after = Angle(jBladeB);
  if (show)
    platform::ShowMessage(platform::Lines(
        {("GetDynamicJigAngle" + RealToText15(after - before)),
         "Angles" + RealToText15(before) + RealToText15(after), "DynBarA =" + VectorToText10(barA),
         "DynBarB =" + VectorToText10(barB), "DynBladeA" + VectorToText10(bladeA),
         "DynBladeB" + VectorToText10(bladeB), "DebugA" + VectorToText10(jA), "DebugB" + VectorToText10(jB),
         "JigA =" + VectorToText10(jBladeA), "JigB =" + VectorToText10(jBladeB)}));
  return after - before;
}

void ComputeSwaybarLoad(const TSuspensionGeometryRecord& g, bool vehicleFrame, tSwaybarLoad& load) {
  load.VehicleFrame = vehicleFrame;
  load.Ride = g.Current_Ride;
  load.Roll = g.Current_Roll / kToDegrees;
  load.Pitch = g.Current_Pitch / kToDegrees;
  load.Origin = TrueDesignPoint(g, kOrigin);
  load.RotationPoint = TrueDesignPoint(g, kRotationPoint);
  load.TotalTwist = g.Results_Vector.size() > kRollbarTwist ? g.Results_Vector[kRollbarTwist] : -99.0;
  tSwaybarSide& r = load.Right;
  tSwaybarSide& l = load.Left;
  LoadSide(g, 0, r);
  LoadSide(g, kLeft, l);
  const tSolvedPosition solved(g);
  // A position that was not computed counts as solved; the flag falls when one was computed and a
  // corner stayed open.
  load.Solved = !solved.Computed() || solved.BothClosed();
  load.NotClosed = load.Solved ? std::string() : solved.NotClosedLine(solved.Closed(false));
  load.Mid = MidPoint(r.StaticBar, l.StaticBar);
  load.BarLength = GeoMath::PointDistance(r.StaticBar, l.StaticBar);
  for (tSwaybarSide* s : {&r, &l}) {
    if (vehicleFrame) {
      ToVehicle(load, *s);
    } else {
      s->ShownBar = s->DynamicBar, s->ShownBlade = s->DynamicBlade, s->ShownAttach = s->DynamicAttach;
    }
    s->StaticArm = GeoMath::PointDistance(s->StaticBar, s->StaticBlade);
    s->DynamicArm = GeoMath::PointDistance(s->DynamicBar, s->DynamicBlade);
    s->DropLength = GeoMath::PointDistance(s->StaticAttach, s->StaticBlade);
  }
  r.StaticPerp = Perpendicular(r.StaticBlade, r.StaticBar, l.StaticBar, r.StaticFoot);
  l.StaticPerp = Perpendicular(l.StaticBlade, l.StaticBar, r.StaticBar, l.StaticFoot);
  // The shown points put the foot in the display frame, where it is drawn. This needs both sides'
  // ShownBar, so it has to wait until the loop above is done.
  r.DynamicPerp = Perpendicular(r.ShownBlade, r.ShownBar, l.ShownBar, r.DynamicFoot);
  l.DynamicPerp = Perpendicular(l.ShownBlade, l.ShownBar, r.ShownBar, l.DynamicFoot);
  r.Effect = Effect(r.DynamicBar, l.DynamicBar, r.DynamicBlade, r.DynamicAttach, r.DropLength);
  l.Effect = Effect(l.DynamicBar, r.DynamicBar, l.DynamicBlade, l.DynamicAttach, l.DropLength);
  // The returned angle is dropped; the lever comes back through the factor. The half being
  // measured is passed first, so that the jig stands on its own blade.
  GetJigAngle(l.StaticBar, r.StaticBar, l.StaticBlade, r.StaticBlade, l.StaticAttach, l.StaticFactor, false);
  GetJigAngle(l.DynamicBar, r.DynamicBar, l.DynamicBlade, r.DynamicBlade, l.DynamicAttach, l.DynamicFactor, false);
  GetJigAngle(r.StaticBar, l.StaticBar, r.StaticBlade, l.StaticBlade, r.StaticAttach, r.StaticFactor, false);
  GetJigAngle(r.DynamicBar, l.DynamicBar, r.DynamicBlade, l.DynamicBlade, r.DynamicAttach, r.DynamicFactor, false);

  // Comes after the calculations above, which would otherwise overwrite the marks with figures
  // from points that have no solved place. Design lengths, perpendiculars and static levers are
  // left standing.
  if (!load.Solved) {
    const t3Dpoint mark{-99.0, -99.0, -99.0, 0};
    load.TotalTwist = -99.0;
    for (tSwaybarSide* s : {&r, &l}) {
      s->DynamicBar = s->DynamicBlade = s->DynamicAttach = s->Contact = s->AboveContact = mark;
      s->ShownBar = s->ShownBlade = s->ShownAttach = s->DynamicFoot = mark;
      s->Arms.fill(mark);
      s->DynamicArm = s->DynamicPerp = s->Effect = s->DynamicFactor = -99.0;
    }
  }
  // Length and arms come from the design points, so the rates are worked out for an unsolved
  // position too.
  load.Rates.Length = load.BarLength;
  load.Rates.LeftArm = l.StaticArm;
  load.Rates.RightArm = r.StaticArm;
  ComputeBarRates(load.Rates);
}

double FactorRatio(double factor, double arm) { return arm > kTiny ? factor * 100.0 / arm : -99.0; }

std::array<std::string, 2> EffectTexts(const tSwaybarLoad& load) {
  const auto text = [](const char* head, const tSwaybarSide& s) {
    // Without this an unknown share would be multiplied: an arm of 10 would show -990 where -99 is
    // meant.
    const bool known = s.Effect != -99.0;
    return platform::Lines({head + RealToText10(s.StaticArm), "Drop length is  " + RealToText10(s.DropLength),
                            "Effective angle " + RealToText15(s.Effect),
                            "Length * Effect " + RealToText15(known ? s.StaticArm * s.Effect : -99.0),
                            "Moment * Effect " + RealToText15(known ? s.DynamicFactor * s.Effect : -99.0)});
  };
  return {text("RIGHT arm length", load.Right), text("LEFT arm length ", load.Left)};
}

namespace {

void DrawSideLines(const tSwaybarSide& s, bool solved, platform::Color dynamicColor, tDrawingUnit& u,
                   platform::Canvas& c) {
  SetBarPen(c, kBlue, 3);
  u.DrawLine3D(s.StaticBar, s.StaticBlade, c);
  SetBarPen(c, kBlue, 1);
  u.DrawLine3D(s.StaticFoot, s.StaticBlade, c);
  SetBarPen(c, platform::colors::Black, 1);
  u.DrawLine3D(s.StaticAttach, s.StaticBlade, c);
  // The solved points may hold the -99 mark from here on, which must not be drawn as a place.
  if (!solved) return;
  SetBarPen(c, dynamicColor, 2);
  u.DrawLine3D(s.ShownBar, s.ShownBlade, c);
  u.DrawLine3D(s.DynamicFoot, s.ShownBlade, c);
  SetBarPen(c, platform::colors::Black, 3);
  u.DrawLine3D(s.ShownAttach, s.ShownBlade, c);
  u.DrawLine3D(s.Contact, s.AboveContact, c);
  for (const int k : {kArmA, kArmC, kArmE}) u.DrawLine3D(s.Arms[kArmB], s.Arms[static_cast<std::size_t>(k)], c);
  SetBarPen(c, platform::colors::Black, 1);
  u.DrawLine3D(s.Arms[kArmE], s.Arms[kArmD], c);
  u.DrawLine3D(s.Arms[kArmE], s.Arms[kArmF], c);
  u.DrawLine3D(s.Arms[kArmS], s.Arms[kArmT], c);
}

}  // namespace

void DrawSwaybarThreeViews(const tSwaybarLoad& load, int side, double multiple, tDrawingUnit& u,
                           platform::Canvas& c) {
  const tSwaybarSide& r = load.Right;
  const tSwaybarSide& l = load.Left;
  t3Dpoint lo = side == 1 ? r.StaticBar : l.StaticBar, hi = lo;
  // The solved points widen the views only where they exist.
  const bool solved = load.Solved;
  if (side != 2) {
    // The addresses tell the design points apart from the solved ones, which are skipped while
    // they hold -99; one such mark would stretch the box out to a place where nothing stands.
    for (const t3Dpoint* p : {&r.StaticBlade, &r.StaticAttach, &r.ShownBar, &r.ShownBlade, &r.ShownAttach,
                              &r.Contact, &l.Contact})
      if (solved || p == &r.StaticBlade || p == &r.StaticAttach) WidenBox(lo, hi, *p);
    // The views still span the tires.
    if (!solved) WidenBox(lo, hi, r.DesignContact), WidenBox(lo, hi, l.DesignContact);
  }
  if (side != 1)
    for (const t3Dpoint* p : {&l.StaticBlade, &l.StaticAttach, &l.ShownBar, &l.ShownBlade, &l.ShownAttach})
      if (solved || p == &l.StaticBlade || p == &l.StaticAttach) WidenBox(lo, hi, *p);
  const int W = c.Width(), H = c.Height();
  c.pen = {};
  c.brush = {};
  c.Rectangle({0, 0, W, H});
  tViewLayout layout;
  layout.Caption = "Jig";
  layout.LeftPercent = 50;
  layout.ScalePercent = multiple;
  layout.SpanWidth = hi.Z - lo.Z;
  layout.SpanHeight = hi.Y - lo.Y;
  layout.X0 = 0.5 * (lo.X + hi.X), layout.Y0 = 0.5 * (lo.Y + hi.Y), layout.Z0 = 0.5 * (lo.Z + hi.Z);
  layout.Area = {0, 0, W, H};
  u.DefineFourViews(layout, c);
  // The figures down the views' left edges first: the ticks along their feet break for them.
  u.DrawRearScaleZ(false, true, false, c);
  u.DrawSideScaleZ(false, true, false, c);
  u.DrawPlanScaleY(false, true, false, c);
  u.DrawRearScaleY(false, c);
  u.DrawSideScaleX(false, c);
  const int h = c.TextHeight("X") + 2;
  // On the picture's ground, which the scales' rules give way to.
  platform::TextOnGround(c, 2, h, load.VehicleFrame ? "Vehicle Frame of Reference" : "Track Frame of reference",
                         platform::colors::White);

  SetBarPen(c, kRed, 5);
  u.DrawLine3D(l.StaticBar, r.StaticBar, c);
  u.DrawLine3D(r.StaticBar, load.Mid, c);
  u.DrawLine3D(l.StaticBar, load.Mid, c);
  u.DrawPointLabel(load.Mid, 7, "", c);
  SetBarPen(c, kMaroon, 2);
  if (solved) u.DrawLine3D(l.ShownBar, r.ShownBar, c);
  DrawSideLines(r, solved, kFuchsia, u, c);
  DrawSideLines(l, solved, kLime, u, c);
  if (solved) u.DrawLine3D(r.Contact, l.Contact, c);

  const int x = W / 2 + 5;
  const auto row = [&](int n, const std::string& text) { c.TextOut(x, n * h, text); };
  const auto values = [](const char* head, double arm, double perp, double factor) {
    // A lever of -99 is passed on as it is; as a ratio on an arm of 10 it would read -990.
    return head + ResultText10(arm) + ResultText10(perp) + ResultText10(factor) +
           ResultText15(factor == -99.0 ? -99.0 : FactorRatio(factor, arm)) + " %";
  };
  if (side == 0) {
    row(2, "Drop-Link Force-Moment factors");
    row(3, "             Arm-length  Perp-Lng    Moment   Moment-Ratio");
    row(4, values("Left static  ", l.StaticArm, l.StaticPerp, l.StaticFactor));
    row(5, values("Left dynamic ", l.DynamicArm, l.DynamicPerp, l.DynamicFactor));
    row(7, values("Right static ", r.StaticArm, r.StaticPerp, r.StaticFactor));
    row(8, values("Right dynamic", r.DynamicArm, r.DynamicPerp, r.DynamicFactor));
    // Unsolved levers are both -99 and would give a believable ratio of 1, hence the test of
    // `solved`; a lever of 0 would divide by zero.
    const bool both = solved && l.DynamicFactor != 0.0 && r.DynamicFactor != 0.0;
    row(10, "Right/Left = " + ResultText15(both ? r.DynamicFactor / l.DynamicFactor : -99.0) +
                ResultText15(both ? l.DynamicFactor / r.DynamicFactor : -99.0));
  } else if (side == 1) {
    SetBarPen(c, kFuchsia, 5);
    row(2, "Right Blade Sta" + VectorToText10(r.StaticBlade));
    row(6, "Right Refer Sta" + VectorToText10(r.StaticAttach));
    row(8, "Right Blade Dyn" + VectorToText10(r.DynamicBlade));
    row(12, "Right Refer Dyn" + VectorToText10(r.DynamicAttach));
  } else {
    SetBarPen(c, kLime, 5);
    row(12, "Left Refer Dyn" + VectorToText10(l.DynamicAttach));
  }
  SetBarPen(c, platform::colors::Black, 1);
}

void DrawBarSection(const tBarRates& rates, double multiple, tDrawingUnit& u, platform::Canvas& c) {
  const int W = c.Width(), H = c.Height();
  c.pen = {};
  c.brush = {};
  c.Rectangle({0, 0, W, H});
  tViewLayout layout;
  layout.Caption = "Swaybar";
  layout.ScalePercent = multiple;
  layout.SpanWidth = layout.SpanHeight = 3.5;
  layout.Area = {0, 0, W, H};
  u.SetSideScales(layout, c);
  u.DrawSideScaleZ(false, true, false, c);  // before the ticks along the foot, which break for its figures
  u.DrawSideScaleX(false, c);
  SetBarPen(c, platform::colors::Black, 3);
  for (const double radius : {rates.Inner / 2.0, rates.Outer / 2.0}) {
    t3Dpoint last{0, 0, radius, 0};
    // The circle is 24 chords of 15 degrees, from the top round to the start: k = 6 reaches
    // (radius, 0, 0) and k = 24 closes it.
    for (int k = 1; k <= 24; ++k) {
      const double a = k * 15.0 / kToDegrees;
      const t3Dpoint next{radius * std::sin(a), 0, radius * std::cos(a), 0};
      u.DrawLine3D(last, next, c);
      last = next;
    }
  }
  SetBarPen(c, platform::colors::Black, 1);
}

}  // namespace bars

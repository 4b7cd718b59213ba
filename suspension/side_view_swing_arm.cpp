#include "suspension/side_view_swing_arm.h"

#include <cmath>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "suspension/corner_reporting.h"
#include "suspension/front_view_arms.h"
#include "suspension/motion_centre.h"

namespace {

constexpr int kSecondLowerJoint = 11;
constexpr int kBaseLength = 6;

// Where the line first-second crosses the plane Y = y; a line parallel to it is reported.
t3Dpoint InWheelPlane(const t3Dpoint& first, const t3Dpoint& second, double y) {
  t3Dpoint p{0, y, 0, 0};
  GeoMath::LineCrossPlane(first.Y, first.X, first.Z, second.Y, second.X, second.Z, y, true, "GetSideViewSwingArm",
                          p.X, p.Z);
  return p;
}

// Per cent of the weight transfer an arm line of this slope takes: slope x wheelbase /
// centre-of-gravity height; its sign follows which end of the car the wheel is.
double AntiPercent(double slope, const tSideViewSwingArmInput& input) {
  if (std::fabs(input.GravityZ) <= 0.001) return kNoValue;
  const double anti = slope * input.Wheelbase / input.GravityZ * 100.0;
  return input.GravityX < 0.0 ? -anti : anti;
}

}  // namespace

tSideViewCentre GetSideViewSwingArm(tVehicleSuspension& corner, const tSideViewSwingArmInput& input) {
  if (input.Points == nullptr) {
    // Without the instant centre's points, read here into points of its own (only then:
    // they are not a small record to clear).
    tArmPoints own;
    if (!ReadArmPoints(corner, "GetSideViewSwingArm", own)) return {};
    tSideViewSwingArmInput read = input;
    read.Points = &own;
    return GetSideViewSwingArm(corner, read);
  }
  const tArmPoints& p = *input.Points;
  const t3Dpoint P = corner.ContactPoint;
  const t3Dpoint lowerRear = input.SecondLowerJoint ? PartPoint(*corner.pUpright, kSecondLowerJoint) : p.B;
  const t3Dpoint A1 = InWheelPlane(p.A, p.B, P.Y);
  const t3Dpoint C1 = InWheelPlane(p.C, lowerRear, P.Y);
  t3Dpoint D1, F1;
  if (input.MacPherson) {
    D1 = {p.D.X, P.Y, p.D.Z, 0};
    F1 = {p.D.X + (input.StrutZ - p.E.Z), P.Y, p.D.Z - (input.StrutX - p.E.X), 0};
  } else {
    D1 = InWheelPlane(p.D, p.E, P.Y);
    F1 = InWheelPlane(p.F, p.E, P.Y);
  }

  tSideViewCentre sv;
  sv.Valid = GeoMath::IntersectTwoLines(A1.X, A1.Z, C1.X, C1.Z, D1.X, D1.Z, F1.X, F1.Z, ProgramOptions.ErrorWarn < 1,
                                        "SVSA", sv.X, sv.Z);
  const int mark = sv.Valid ? 0 : 99;
  // Parallel arm traces (level pivot axes, no anti) have their centre at no finite
  // place: nothing is measured from the fallback point.
  const double dX = sv.Valid ? sv.X - P.X : kNoValue, dZ = sv.Valid ? sv.Z - P.Z : kNoValue;
  const bool level = !sv.Valid || std::fabs(dX) <= 0.001;
  const double slope = level ? kNoValue : dZ / dX;
  const double slopeIn = level ? kNoValue : (dZ - input.TireRadius) / dX;
  const double antiOut = level ? kNoValue : AntiPercent(slope, input);
  const double antiIn = level ? kNoValue : AntiPercent(slopeIn, input);
  const double pitchCentre =
      !sv.Valid || std::fabs(sv.X) <= 1e-6 ? kNoValue : MarkedRatio((p.G.X - P.X) * sv.Z, dX);

  // The length's rate needs a centre in both passes (-99 kept for a base pass without one).
  const double length = sv.Valid ? std::fabs(dX) : kNoValue;
  if (corner.BasePass && input.Sketch != nullptr) input.Sketch->StoreBaseValue(kBaseLength, length);
  const double baseLength = input.Sketch != nullptr ? input.Sketch->GetBaseValue(kBaseLength) : 0.0;
  const double lengthRate = input.Sketch == nullptr                         ? 0.0
                            : length == kNoValue || baseLength == kNoValue ? kNoValue
                                                                            : RateAgainst(corner, length, baseLength);
  const tCornerMotion motion = CornerMotionCentre(corner, input.Sketch, p.N, p.H, tViewPlane::Side, p.G.X);

  const t3Dpoint centre{sv.X, P.Y, sv.Z, 0};
  RedrawShownSketch(corner, input.Sketch, {p.A, p.C, p.B, p.D, p.F, p.E, A1, C1, D1, F1, centre},
                    {{0, 6}, {1, 7}, {3, 8}, {4, 9}, {6, 10}, {7, 10}, {8, 10}, {9, 10}});

  StoreResult(corner, tCornerSlot::SwingArmHeight, sv.Valid ? sv.Z : kNoValue);
  StoreResult(corner, tCornerSlot::SwingArmLength, dX);
  StoreResult(corner, tCornerSlot::SwingArmIncline, slope);
  StoreDisplayValue3(corner, "SVSA", 2, {0, 75, 10}, dX, dZ, lengthRate, mark);
  StoreDisplayValue(corner, "PitchCen", 1, {0, 75, 20}, pitchCentre, 0.0, mark);
  StoreDisplayValue(corner, "SV-Mot", 2, {0, 75, 30}, motion.U, motion.V, mark);
  StoreDisplayValue(corner, "M-SVSA", 2, {0, 50, 30}, motion.Height, motion.Percent, mark);
  StoreDisplayValue(corner, "AntiOut", 2, {0, 75, 20}, slope, antiOut, sv.Valid ? 9 : 99);
  StoreDisplayValue(corner, "AntiIn", 2, {0, 50, 20}, slopeIn, antiIn, sv.Valid ? 9 : 99);

  if (corner.ListOn) {
    const std::string heading = "Side View Swing Arm: " + corner.Name;
    const std::string where =
        sv.Valid ? "Side View Swing Arm is " + ListingNumber(sv.X) + " fore-aft and " + ListingNumber(sv.Z) + " height."
                 : std::string("Side View Swing Arm is not found: the arm lines are parallel in the side view.");
    ListSummary(corner, {"", heading, where, ""});
    ListDetail(corner, {"", heading, "   A lower front proj" + ListingPoint(A1), "   C lower rear proj " + ListingPoint(C1),
                        "   D upper front proj" + ListingPoint(D1), "   F lower rear proj " + ListingPoint(F1),
                        sv.Valid ? "   Side View Inst-Cen" + ListingPoint(centre) : "   Side View Inst-Cen  N/A", where});
  }
  return sv;
}

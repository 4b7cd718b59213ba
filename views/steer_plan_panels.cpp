/*
 * Works out the toe of the front wheels and the car's Ackermann figures, and draws each as a plan
 * panel. Each Sketch function runs its calculation first, which leaves the values in the shared
 * SpecialPanels; the text rows and the Draw functions then read them from there, so a Draw
 * function shows whatever was calculated last. The Draw functions also take the mapping's Percent
 * and orientation as they find them and replace its scale and origins. In the plans X runs along
 * the car and Y across it, with the right side at positive Y.
 */
#include "views/steer_plan_panels.h"

#include <cmath>
#include <numbers>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "views/panel_layout.h"
#include "views/panel_kept_values.h"
#include "views/upright_local_points.h"

namespace {

// Indices of the right wheel's points in CurrentPoints; adding kLeftTwinOffset gives the left
// ones.
constexpr int kHubCenter = 10, kHubExtension = 11;
// In the record's length unit: a lateral hub distance or a wheelbase no larger than this counts as
// zero and is not divided by.
constexpr double kLevel = 0.001;

// X change per Y change of the hub axis H-K of the current points; 0 for an axis lying fore and aft.
double ToeSlope(const TSuspensionGeometryRecord& record, int offset) {
  const tGeoPoint& H = record.CurrentPoints[kHubCenter + offset];
  const tGeoPoint& K = record.CurrentPoints[kHubExtension + offset];
  const double across = K.Y - H.Y;
  return std::fabs(across) <= kLevel ? 0.0 : (K.X - H.X) / across;
}

double SlopeRight(const TSuspensionGeometryRecord& record) { return ToeSlope(record, 0); }
double SlopeLeft(const TSuspensionGeometryRecord& record) { return ToeSlope(record, kLeftTwinOffset); }

// Toe needs no more than this, as it reads the record's current points; the Ackermann values also
// need both solved uprights.
bool SteeringPlanApplies(const TSuspensionGeometryRecord& record) {
  return !record.RearAxle_Type && !record.MacPherson_Type;
}

// Gathers the plan points of two lines for one side: S-A, the steering arm from the tie-rod end to
// the steering axis, and R8-R9, the wheel axis.
tAckermannSide AckermannSideOf(const t3Dpart& upright, double slope, const std::string& label) {
  t3Dpoint B, E, S, H, K, R8;
  upright.GetPointLocation3(kUprightLowerJoint, B);
  upright.GetPointLocation3(kUprightUpperJoint, E);
  upright.GetPointLocation3(kUprightTieRod, S);
  upright.GetPointLocation3(kUprightHub, H);
  upright.GetPointLocation3(kUprightHubExtension, K);
  upright.GetPointLocation3(kUprightReference, R8);
  tAckermannSide side;
  side.TyreSlope = slope;
  side.SX = S.X;
  side.SY = S.Y;
  // The steering axis at the tie-rod end's height; a level axis gives B's plan place after its message.
  double angleX = 0.0, angleY = 0.0;
  // Z is passed first, so the plane is the level one through S and the results are X and Y on the
  // axis B-E. With B at height 5, E at 15 and S at 10, A lies halfway between B and E.
  GeoMath::LineIntersectPlane(B.Z, B.X, B.Y, E.Z, E.X, E.Y, S.Z, true, label, side.AX, side.AY, angleX, angleY);
  side.R8X = R8.X;
  side.R8Y = R8.Y;
  // R9 is R8 moved by the hub direction H-K. Only the direction of R8-R9 matters, because the line
  // is used to find a crossing.
  side.R9X = R8.X + (K.X - H.X);
  side.R9Y = R8.Y + (K.Y - H.Y);
  return side;
}

// Percentages are of the car's wheelbase (Wheelbase_Loaded is where the right tyre stands fore and aft).
bool WheelbaseUsable(const TSuspensionGeometryRecord& record) { return std::fabs(record.Wheelbase) > kLevel; }

}  // namespace

void CalculateToe(const TSuspensionGeometryRecord& record) {
  tToeValues& toe = SpecialPanels.Toe;
  const double span = record.Toe_Inch_Span;
  if (SteeringPlanApplies(record)) {
    toe.SlopeRight = SlopeRight(record);
    toe.SlopeLeft = SlopeLeft(record);
    // A slope of 0.02 gives about 1.146 degrees and, over a toe span of 24, a span value of 0.48.
    toe.AngleRight = std::atan(toe.SlopeRight) * 180.0 / std::numbers::pi;
    toe.AngleLeft = std::atan(toe.SlopeLeft) * 180.0 / std::numbers::pi;
    toe.SpanRight = toe.SlopeRight * span;
    toe.SpanLeft = toe.SlopeLeft * span;
  } else {
    // The slopes are left alone here, so the plan points below still combine the last slopes with
    // this record's span and diameter.
    toe.AngleRight = toe.AngleLeft = toe.SpanRight = toe.SpanLeft = 0.0;
  }
  toe.NetAngle = toe.AngleRight - toe.AngleLeft;
  toe.NetSpan = toe.SpanRight - toe.SpanLeft;
  const double D = record.Tire_Diameter_Loaded;
  // End points of a line square to each hub axis, P along the car and Q across it, centred at D on
  // the right and -D on the left. The gap between the lines is 2D + NetSpan / 2 at the P1 ends and
  // 2D - NetSpan / 2 at the P2 ends when the spans were computed above, so the two gaps differ by
  // exactly the net span.
  toe.RightP1 = -span / 2;
  toe.RightQ1 = D + toe.SlopeRight * span / 2;
  toe.RightP2 = span / 2;
  toe.RightQ2 = D - toe.SlopeRight * span / 2;
  toe.LeftP1 = -span / 2;
  toe.LeftQ1 = toe.SlopeLeft * span / 2 - D;
  toe.LeftP2 = span / 2;
  toe.LeftQ2 = -D - toe.SlopeLeft * span / 2;
}

void DrawToePlan(const TSuspensionGeometryRecord& record, platform::Canvas& box) {
  tPanelMapping& mapping = SpecialPanels.Mapping;
  const tToeValues& toe = SpecialPanels.Toe;
  // Three loaded tyre diameters fill the box width at 100 percent, which leaves room for the lines
  // at D on either side of the middle.
  mapping.Scale = mapping.Percent * box.Width() / 100.0 / (3.0 * record.Tire_Diameter_Loaded);
  mapping.OriginA = box.Width() * 2 / 4;
  mapping.OriginB = box.Height() / 2;
  SketchTyrePlan(mapping, box, toe.SlopeRight, record.Rim_Width_Loaded, record.Tire_Diameter_Loaded,
                 record.Tire_Diameter_Loaded / 2, 0);
  SketchTyrePlan(mapping, box, toe.SlopeLeft, record.Rim_Width_Unload, record.Tire_Diameter_Unload,
                 -record.Tire_Diameter_Unload / 2, 0);
  box.pen.style = platform::PenStyle::Dash;
  SketchLine(mapping, box, toe.RightP1, toe.RightQ1, toe.RightP2, toe.RightQ2);
  SketchLine(mapping, box, toe.LeftP1, toe.LeftQ1, toe.LeftP2, toe.LeftQ2);
  box.pen.style = platform::PenStyle::Dot;
  // Joins the P1 ends, so that the toe can be seen as the tilt of the dashed lines against it.
  SketchLine(mapping, box, toe.RightP1, toe.RightQ1, toe.LeftP1, toe.LeftQ1);
  box.pen.style = platform::PenStyle::Solid;
}

void SketchNetSteer(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box) {
  CalculateToe(record);
  const int right = RightColumn(box, "-XX.XXX"), centre = Centred(box, "NetSteer"), lower = LowerBlock(box);
  const int h = PanelPitch(box, a, [&] {
    box.TextOut(2, 2, "Left");
    box.TextOut(centre, 2, "NetSteer");
    box.TextOut(right, 2, "Right");
    box.TextOut(2, lower, "Angles in degrees:");
    box.TextOut(2, box.Height() - CaptionPitch(box) - 2, "Rear of car:  Toe Span " + Fixed7x3(record.Toe_Inch_Span));
  });
  // Must come before DrawToePlan, which relies on the transposed axes and on Percent.
  SetSketchMapping(SpecialPanels.Mapping, 100, true);
  SetFileColor(box, a);
  const tToeValues& toe = SpecialPanels.Toe;
  box.TextOut(2, a * h, Fixed7x3(toe.SpanLeft));
  box.TextOut(centre, a * h, Fixed7x3(toe.NetSpan));
  box.TextOut(right, a * h, Fixed7x3(toe.SpanRight));
  box.TextOut(2, lower + a * h, Fixed7x3(toe.AngleLeft));
  box.TextOut(centre, lower + a * h, Fixed7x3(toe.NetAngle));
  box.TextOut(right, lower + a * h, Fixed7x3(toe.AngleRight));
  DrawToePlan(record, box);
  EndPanel(box);
}

bool CalculateAckerman(const TSuspensionGeometryRecord& record) {
  // Returns before anything is written, so the validity flags are kept along with the values they
  // belong to. The null checks guard the dereferences below.
  if (!SteeringPlanApplies(record) || record.tSuspenRight.pUpright == nullptr ||
      record.tSuspenLeft.pUpright == nullptr)
    return false;
  tAckermannValues& ack = SpecialPanels.Ackermann;
  ack.Right = AckermannSideOf(*record.tSuspenRight.pUpright, SlopeRight(record), "CalculateAckerman");
  ack.Left = AckermannSideOf(*record.tSuspenLeft.pUpright, SlopeLeft(record), "calculateAckerman");

  ack.TieRodCrossed =
      GeoMath::IntersectTwoLines(ack.Right.SX, ack.Right.SY, ack.Right.AX, ack.Right.AY, ack.Left.SX, ack.Left.SY,
                                 ack.Left.AX, ack.Left.AY, false, "GetACsub", ack.TieRodX, ack.TieRodY);
  // Crossing and validity are kept apart: the plan can run the arm lines to their crossing without
  // a usable wheelbase, but a percentage cannot be formed.
  ack.TieRodValid = ack.TieRodCrossed && WheelbaseUsable(record);
  // Straight distance from the plan's origin, so it has no sign and includes any sideways offset:
  // a crossing at (60, 80) is 100 away, or 80 percent of a wheelbase of 125.
  ack.TieRodDistance = ack.TieRodCrossed ? std::hypot(ack.TieRodX, ack.TieRodY) : 0.0;
  ack.TieRodPercent = ack.TieRodValid ? ack.TieRodDistance * 100.0 / record.Wheelbase : 0.0;

  const bool turnCrossed =
      GeoMath::IntersectTwoLines(ack.Right.R8X, ack.Right.R8Y, ack.Right.R9X, ack.Right.R9Y, ack.Left.R8X,
                                 ack.Left.R8Y, ack.Left.R9X, ack.Left.R9Y, false, "Ackermann ToeSub", ack.TurnX,
                                 ack.TurnY);
  ack.TurnValid = turnCrossed && WheelbaseUsable(record);
  // Unlike the tie-rod figure this takes X alone and keeps its sign: TurnX 110 on a wheelbase of
  // 100 gives 110 percent, however far to the side the centre lies.
  ack.TurnPercent = ack.TurnValid ? ack.TurnX * 100.0 / record.Wheelbase : 0.0;
  return true;
}

void DrawAckermannPlan(const TSuspensionGeometryRecord& record, platform::Canvas& box) {
  tPanelMapping& mapping = SpecialPanels.Mapping;
  const tAckermannValues& ack = SpecialPanels.Ackermann;
  const platform::Color entry = box.pen.color;
  const double wheelbase = record.Wheelbase;
  // The Loaded fields serve the right side and the Unload fields the left, for track and tyres
  // alike.
  const double halfRight = record.Track_Loaded / 2, halfLeft = record.Track_Unload / 2;
  box.pen.color = platform::colors::Black;
  // Three wheelbases fill the box width at 100 percent. The origin is the middle of the front
  // axle, and the rear axle stands at X = wheelbase.
  mapping.Scale = mapping.Percent * box.Width() / 100.0 / (3.0 * wheelbase);
  mapping.OriginA = box.Width() * 2 / 4;
  mapping.OriginB = box.Height() / 2;

  SketchLine(mapping, box, 0, 0, wheelbase, 0);
  // Arcs of one wheelbase about the origin, towards the rear and the front; an arm crossing that
  // lies on one reads 100 percent.
  SketchDashedArc(mapping, -30, 30, box, wheelbase, 0, 0);
  SketchDashedArc(mapping, 150, 210, box, wheelbase, 0, 0);
  SketchLine(mapping, box, 0, halfRight, 0, -halfLeft);
  SketchTyrePlan(mapping, box, ack.Right.TyreSlope, record.Rim_Width_Loaded, record.Tire_Diameter_Loaded, halfRight,
                 0);
  SketchTyrePlan(mapping, box, ack.Left.TyreSlope, record.Rim_Width_Unload, record.Tire_Diameter_Unload, -halfLeft, 0);
  box.TextOut(mapping.OriginA - box.TextWidth("Front") / 2, mapping.OriginB + 2, "Front");
  SketchLine(mapping, box, wheelbase, halfRight, wheelbase, -halfLeft);
  SketchTyrePlan(mapping, box, 0, record.Rim_Width_Loaded, record.Tire_Diameter_Loaded, halfRight, wheelbase);
  SketchTyrePlan(mapping, box, 0, record.Rim_Width_Unload, record.Tire_Diameter_Unload, -halfLeft, wheelbase);

  // Back to the caller's colour for the arms and the turn lines, after the car itself in black.
  box.pen.color = entry;
  for (const tAckermannSide* side : {&ack.Right, &ack.Left}) {
    box.pen.width = 3;
    SketchLine(mapping, box, side->SX, side->SY, side->AX, side->AY);
    box.pen.width = 1;
    // Steering-arm lines that never meet have no point to run to.
    if (ack.TieRodCrossed) SketchLine(mapping, box, ack.TieRodX, ack.TieRodY, side->AX, side->AY);
  }
  if (ack.TurnValid) {
    SketchLine(mapping, box, ack.Right.R8X, ack.Right.R8Y, ack.TurnX, ack.TurnY);
    SketchLine(mapping, box, ack.Left.R8X, ack.Left.R8Y, ack.TurnX, ack.TurnY);
    // Drops from the turn centre to the car's centre line; the short tick there marks the X that
    // the percentage measures.
    SketchLine(mapping, box, ack.TurnX, 0, ack.TurnX, ack.TurnY);
    SketchLine(mapping, box, ack.TurnX, -10, ack.TurnX, 10);
  }
}

void SketchAckermann(const TSuspensionGeometryRecord& record, int a, platform::Canvas& box) {
  CalculateAckerman(record);
  const int right = RightColumn(box, "-XXX.XXX%");
  const int h = PanelPitch(box, a, [&] {
    box.TextOut(2, 2, "Turn-Center");
    box.TextOut(RightAligned(box, "Tie-Rod"), 2, "Tie-Rod");
    box.TextOut(2, box.Height() - CaptionPitch(box) - 2, "Wheelbase " + RealToText10(record.Wheelbase));
  });
  SetSketchMapping(SpecialPanels.Mapping, 100, true);
  // Has to precede the plan, which picks up the pen colour it finds on entry.
  SetFileColor(box, a);
  const tAckermannValues& ack = SpecialPanels.Ackermann;
  // An invalid percentage is stored as 0, so the flag decides the text and a real 0 stays distinct
  // from N/A.
  const auto percent = [](bool valid, double value) { return valid ? Fixed7x3(value) + "%" : std::string("N/A"); };
  box.TextOut(2, a * h + 2, percent(ack.TurnValid, ack.TurnPercent));
  box.TextOut(right, a * h + 2, percent(ack.TieRodValid, ack.TieRodPercent));
  DrawAckermannPlan(record, box);
  EndPanel(box);
}

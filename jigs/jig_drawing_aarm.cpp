// The A-arm drawings: one plan view through the drawing object, made for the call.

#include "jigs/jig_drawing_aarm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/geometry_math.h"
#include "core/trace.h"
#include "jigs/jig_drawing_style.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using namespace jig_drawing;
using namespace jig_vector;
using tView = tDrawingUnit::tView;

namespace {

// A lateral move of this size or less, either way, counts as none and gets no shim.
constexpr double kMoveTolerance = 0.001;
// The legs end at B.X - 0.875 and B.X + 0.875, written out as numbers below, so a new radius has
// to be changed there too for the legs to stay as wide as the ball.
constexpr double kBallRadius = 0.875;

// Indices of the plot record's points.
constexpr std::size_t kFront = 0, kBall = 1, kRear = 2, kMoveFront = 6, kMoveRear = 8, kAux1 = 9;

// The smallest box around the points added. The flag lets the first point set both corners;
// without it the starting corners would count as a point and could stretch the box.
struct tBox {
  bool any = false;
  t3Dpoint low, high;
  void Add(const t3Dpoint& p) {
    if (!any) {
      low = high = p;
      any = true;
      return;
    }
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
  }
};

t3Dpoint Point(const tJigAarmPlotRecord& r, std::size_t i) { return To3D(r.Points[i]); }
// Outline corners get height 0, as the arm's body is drawn flat.
t3Dpoint Plan(double X, double Y) { return {X, Y, 0.0}; }
t3Dpoint Middle(const t3Dpoint& a, const t3Dpoint& b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}; }

// A filled polygon in the plan view, only when every corner falls inside it.
void FillPlan(const tDrawingUnit& unit, std::span<const t3Dpoint> corners, platform::Color color,
              platform::Canvas& canvas) {
  // The corners are all mapped before the canvas is touched, so a polygon with one corner outside
  // is left out whole and the pen and brush stay as they were. One that is drawn leaves its fill
  // color in the brush.
  std::vector<platform::CanvasPoint> pixels;
  for (const t3Dpoint& c : corners) {
    const tBoxPixel mapped = unit.MapPoint(tView::Plan, c);
    if (!mapped.Inside) return;
    pixels.push_back(mapped.Pixel);
  }
  canvas.pen = {kBlack, 1, platform::PenStyle::Solid};
  canvas.brush = {color, platform::BrushStyle::Solid};
  canvas.Polygon(pixels);
}

void FillPlanRect(const tDrawingUnit& unit, double x1, double x2, double y1, double y2, platform::Color color,
                  platform::Canvas& canvas) {
  // The corners go round the rectangle; in another order the outline would cross itself.
  const std::array<t3Dpoint, 4> corners{Plan(x1, y1), Plan(x2, y1), Plan(x2, y2), Plan(x1, y2)};
  FillPlan(unit, corners, color, canvas);
}

void Line(const tDrawingUnit& unit, const t3Dpoint& a, const t3Dpoint& b, platform::Canvas& canvas) {
  unit.DrawPlanLine(canvas, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
}

// A dotted black line and the distance between its ends written at its middle.
void Measured(const tDrawingUnit& unit, const t3Dpoint& a, const t3Dpoint& b, tNameCode code, bool drawLine,
              platform::Canvas& canvas) {
  // The number comes from the points' own coordinates and not from pixels, so zoom and reversal
  // don't change it. The pen turns dotted even when no line is drawn.
  SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
  if (drawLine) Line(unit, a, b, canvas);
  unit.DrawPointName(Middle(a, b), Number(GeoMath::PointDistance(a, b)), code, canvas);
}

void Ball(const tDrawingUnit& unit, const t3Dpoint& B, char letter, platform::Canvas& canvas) {
  SetPen(canvas, kBlack);
  canvas.brush = {kLime, platform::BrushStyle::Solid};
  unit.DrawPointCircle(B, letter, kBallRadius, canvas);
  // Takes the lime out of the brush again, so later shapes aren't filled with it.
  canvas.brush = {kWhite, platform::BrushStyle::Solid};
}

// The plan view of the box, the spans widened by the factor, with the arm's title.
void SetPlan(tDrawingUnit& unit, const tBox& box, double widen, const std::string& title, const tAarmView& view,
             int Width, int Height, platform::Canvas& canvas) {
  // Centers the view on the box. The jig's Y runs across the picture and its X along the height:
  // with a factor of 1.05, a box of Y 0 to 10 and X -4 to 4 gives a width of 10.5, a height of 8.4
  // and a center at X 0, Y 5.
  unit.Init(true);
  tViewLayout layout;
  layout.Caption = title;
  layout.X0 = (box.low.X + box.high.X) / 2;
  layout.Y0 = (box.low.Y + box.high.Y) / 2;
  layout.Z0 = (box.low.Z + box.high.Z) / 2;
  layout.SpanWidth = widen * (box.high.Y - box.low.Y);
  layout.SpanHeight = widen * (box.high.X - box.low.X);
  layout.ScalePercent = view.ScalePercent;
  layout.Reverse = view.Left;
  layout.Area = {0, 0, Width, Height};
  unit.SetPlanScales(layout, canvas);
  unit.SetPlanFlip(view.SwapX);
}

std::string Title(const tAarmView& view, const std::string& arm) {
  return (view.Left ? "Left " : "Right ") + arm + (view.SwapX ? " X-axis reversed" : "");
}

// Text, color and label size of one auxiliary point.
struct tAuxStyle {
  const char* text;
  platform::Color color;
  int size;
};
// Place n belongs to the plot record's point kAux1 + n and to AuxAttached[n].
constexpr std::array<tAuxStyle, 6> kAuxStyles{{{"1 Spring", kRed, 12},
                                              {"2 Shock", kGreen, 8},
                                              {"3", kBlue, 5},
                                              {"4", kBlack, 5},
                                              {"5", kBlack, 5},
                                              {"6", kBlack, 5}}};

}  // namespace

// Draws in layers, where later shapes cover earlier ones: crosshair and names, arm body, pivot
// housings, ball, auxiliary points, and the measured distances last.
void DrawAArm(const tJigAarmPlotRecord& record, const tAarmView& view, int arm, int Width, int Height,
              platform::Canvas& canvas) {
  SetPen(canvas, kBlack);
  std::string armTitle;
  std::array<const char*, 3> names{"", "", ""};
  if (arm == 0) {
    armTitle = "Lower A-Arm";
    names = {"A", "B", "C"};
  } else if (arm == 1) {
    armTitle = "Upper A-Arm";
    names = {"D", "E", "F"};
  } else {
    armTitle = "DrawAArm: Unknown A-Arm " + std::to_string(arm);
  }
  const t3Dpoint A = Point(record, kFront), B = Point(record, kBall), C = Point(record, kRear);
  // Attached auxiliary points widen the box too, so one lying outside the triangle A, B, C still
  // fits the picture.
  tBox box;
  for (const t3Dpoint& p : {A, B, C}) box.Add(p);
  for (std::size_t n = 0; n < 6; ++n)
    if (record.AuxAttached[n]) box.Add(Point(record, kAux1 + n));
  tDrawingUnit unit;
  SetPlan(unit, box, 1.05, Title(view, armTitle), view, Width, Height, canvas);

  // The jig's origin as a crosshair over the whole picture.
  const platform::CanvasPoint origin = unit.MapPoint(tView::Plan, {}).Pixel;
  SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
  canvas.MoveTo(origin.x, 0);
  canvas.LineTo(origin.x, Height);
  canvas.MoveTo(0, origin.y);
  canvas.LineTo(Width, origin.y);
  SetPen(canvas, kBlack);
  if (arm == 0 || arm == 1) {
    unit.DrawPointName(A, names[0], -1, canvas);
    unit.DrawPointName(B, names[1], 1, canvas);
    unit.DrawPointName(C, names[2], -1, canvas);
  }

  // The arm body: two legs from the pivot housings to the ball joint.
  const double yB = B.Y;
  // Change in X for each unit of Y along a leg's outer edge. With A at (-5, 0) and B at (0, 10)
  // the front edge goes from -5.45 to -0.875, a slope of 4.575 / 10 = 0.4575. A ball level with
  // its pivot gives 0, not a division by zero.
  const auto slope = [&](double outer, double inner, double pivotY) {
    return std::fabs(yB - pivotY) > 1e-9 ? (outer - inner) / (yB - pivotY) : 0.0;
  };
  const double DA = slope(B.X - 0.875, A.X - 0.45, A.Y), DC = slope(B.X + 0.875, C.X + 0.45, C.Y);
  // The corners run up the outside of the front leg, across the ball, down the outside of the rear
  // leg and back along the inner edges. In the example above the second corner is at X -5.45 + 0.3
  // * 10 * 0.4575 = -4.08, Y 6.
  const std::array<t3Dpoint, 10> body{
      Plan(A.X - 0.45, A.Y),           Plan(A.X - 0.45 + 0.3 * yB * DA, 0.6 * yB),
      Plan(B.X - 0.875, yB),           Plan(B.X + 0.875, yB),
      Plan(C.X + 0.45 + 0.6 * yB * DC, 0.4 * yB), Plan(C.X + 0.45, C.Y),
      Plan(C.X - 0.45, C.Y),           Plan(C.X - 0.45 + 0.45 * yB * DC, 0.3 * yB),
      Plan(A.X + 0.45 + 0.15 * yB * DA, 0.3 * yB), Plan(A.X + 0.45, A.Y)};
  FillPlan(unit, body, kAqua, canvas);
  // Each pivot gets a housing 1.5 long in X and 1 wide in Y, with a washer 0.15 thick at each end.
  // The sizes are in jig units, so they scale with the view.
  for (const t3Dpoint* pivot : {&A, &C}) {
    const double x = pivot->X, y = pivot->Y;
    FillPlanRect(unit, x - 0.75, x + 0.75, y - 0.5, y + 0.5, kLime, canvas);
    FillPlanRect(unit, x - 0.9, x - 0.75, y - 0.15, y + 0.15, kSilver, canvas);
    FillPlanRect(unit, x + 0.75, x + 0.9, y - 0.15, y + 0.15, kSilver, canvas);
    // Set after the rectangles, because filling them changes the pen. The address tells the pivots
    // apart: the front one gets a solid line, the rear one a dotted line.
    SetPen(canvas, kBlack, 3, pivot == &A ? platform::PenStyle::Solid : platform::PenStyle::Dot);
    Line(unit, Plan(x, y - 0.5), Plan(x, y + 0.5), canvas);
  }
  Ball(unit, B, 'B', canvas);

  SetPen(canvas, kFuchsia, 6);
  unit.DrawPointLabel({}, 5, "O", canvas);

  const double middleX = (A.X + C.X) / 2;
  SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
  Line(unit, Plan(middleX, -0.5), Plan(middleX, 0.5), canvas);
  // Measured from the jig's origin: pivots at X -5.25 and 4.75 give -0.25. The upper arm's drawing
  // measures its offset from the ball joint instead.
  unit.DrawPointName(Plan(middleX, 0.5), "Offset " + Number(middleX), 3, canvas);

  for (std::size_t n = 0; n < 6; ++n) {
    if (!record.AuxAttached[n]) continue;
    SetPen(canvas, kAuxStyles[n].color);
    unit.DrawPointLabel(Point(record, kAux1 + n), kAuxStyles[n].size, kAuxStyles[n].text, canvas);
  }

  // The point at the ball's X on a line through A parallel to the X axis. With A (-5, 0, 0), B (1,
  // 10, 0) and C (6, 0, 0), the distances from R are 10 to the ball, 6 to A and 5 to C.
  const t3Dpoint R{B.X, A.Y, A.Z};
  SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
  Line(unit, A, C, canvas);
  Measured(unit, A, B, 2, true, canvas);
  Measured(unit, C, B, 3, true, canvas);
  Measured(unit, R, B, 4, true, canvas);
  // Only the numbers are written here, as the line from A to C is already drawn.
  Measured(unit, R, A, 4, false, canvas);
  Measured(unit, R, C, 4, false, canvas);
  EndPens(canvas);
}

// Derives the mounts from the pivots alone: a pivot at (-5, 0, 0) puts its clamp at (-3, 0, 0) and
// its mount at (-3, 2, 0).
tUpperArmMounts UpperArmMounts(const tJigAarmPlotRecord& record, bool withMoves) {
  tUpperArmMounts m;
  const auto scaled = [&](std::size_t i) { return To3D(0.6 * record.Points[i]); };
  m.FrontClamp = scaled(kFront);
  m.RearClamp = scaled(kRear);
  m.FrontMount = {m.FrontClamp.X, m.FrontClamp.Y + 2.0, m.FrontClamp.Z};
  m.RearMount = {m.RearClamp.X, m.RearClamp.Y + 2.0, m.RearClamp.Z};
  // Without moves the three values stay 0, so no shims appear and the slugs have no length. The
  // fore-aft move is read from the front pivot only and serves both slugs.
  if (withMoves) {
    m.MoveH = record.Points[kMoveFront].Y;
    m.MoveG = record.Points[kMoveRear].Y;
    m.MoveF = record.Points[kMoveFront].X;
  }
  return m;
}

// Works along the pivot axis from A to C, so bushings, legs, shims and slugs follow an axis that
// is skewed in the jig. The mounts come from the caller, usually by way of UpperArmMounts.
void DrawAArmUpper(const tJigAarmPlotRecord& record, const tUpperArmMounts& mounts, const tAarmView& view,
                   int mode, int Width, int Height, platform::Canvas& canvas) {
  SetPen(canvas, kBlack);
  const t3Dpoint A = Point(record, kFront), B = Point(record, kBall), C = Point(record, kRear);
  t3Dpoint footFront, footRear, footBall;
  // Each call also fills in the foot, the point on the axis that the shim bar is drawn towards.
  const double r = GeoMath::PointToLineDistance(A, C, mounts.FrontMount, footFront);
  const double s = GeoMath::PointToLineDistance(A, C, mounts.RearMount, footRear);
  const double L = GeoMath::PointDistance(A, C);
  const double cf = GeoMath::PointDistance(mounts.FrontClamp, A), cr = GeoMath::PointDistance(mounts.RearClamp, A);

  tBox box;
  for (const t3Dpoint& p : {A, B, C}) box.Add(p);
  // Extra room on the high Y side. It also enters the box width used further down.
  box.high.Y += 3.0;
  // Drawn while painting: a narrow arm is traced, never a box at each repaint.
  if (box.high.X - box.low.X < 1.0)
    Trace("Draw_AArm_Unit  DrawAArmUpper with DoJigPoints " + std::to_string(mode) + "  Minimums" +
          VectorToText10(box.low) + "  Maximums" + VectorToText10(box.high));
  tDrawingUnit unit;
  SetPlan(unit, box, 1.15, Title(view, "Upper A-Arm"), view, Width, Height, canvas);
  // The mounts' side of the arm stays in view: a box-width beyond it.
  const double boxWidth = box.high.Y - box.low.Y;
  // For a box of Y 0 to 13 the width is 13, so a left arm's view has to reach Y 26 and a right
  // arm's Y -13.
  const double beyond = view.Left ? box.high.Y + boxWidth : box.low.Y - boxWidth;
  unit.AssurePlanYscale({std::min(box.low.Y, beyond), std::max(box.high.Y, beyond), beyond},
                        (box.low.X + box.high.X) / 2, (box.low.Z + box.high.Z) / 2);
  SetPen(canvas, kBlack);
  unit.DrawPointName(A, "D", -1, canvas);
  unit.DrawPointName(B, "E", 1, canvas);
  unit.DrawPointName(C, "F", -1, canvas);

  // The pivot axis with its washers, bushings and the legs to the ball joint.
  unit.DrawBarBetweenPoints(A, C, -0.9, -0.75, 0.3, kSilver, canvas);
  unit.DrawBarBetweenPoints(A, C, 0.0, L, 0.3, kSilver, canvas);
  // Drawn after the shaft so that the bushing covers it.
  unit.DrawBarBetweenPoints(A, C, -0.75, 0.75, 0.5, kLime, canvas);
  // Gives a point by its distance along the axis, an angle and an offset from the axis. The angles
  // -80 and -100 lie ten degrees to either side of -90, so the two legs lean opposite ways.
  const auto beside = [&](double along, double angle, double offset) {
    return tDrawingUnit::PointBesideLine(A, C, along, angle, offset);
  };
  const std::array<t3Dpoint, 6> frontLeg{beside(-0.45, -80, 0.5), beside(-0.45, -80, 2.0), Plan(B.X - 0.875, B.Y),
                                         B, beside(0.45, -80, 1.5), beside(0.45, -80, 0.5)};
  FillPlan(unit, frontLeg, kAqua, canvas);
  unit.DrawBarBetweenPoints(A, C, L + 0.75, L + 0.9, 0.3, kSilver, canvas);
  unit.DrawBarBetweenPoints(A, C, L - 0.75, L + 0.75, 0.5, kLime, canvas);
  const std::array<t3Dpoint, 6> rearLeg{beside(L + 0.45, -100, 0.5), beside(L + 0.45, -100, 2.0),
                                        Plan(B.X + 0.875, B.Y),       B,
                                        beside(L - 0.45, -100, 1.5), beside(L - 0.45, -100, 0.5)};
  FillPlan(unit, rearLeg, kAqua, canvas);

  // Shims across the mounts (lime adds, red removes) and the slugs along the axis.
  const auto lateral = [&](const t3Dpoint& mount, const t3Dpoint& foot, double distance, double move) {
    // The bar is centered halfway between mount and axis and is as long as the move. With a
    // distance of 2 and a move of 0.25 it runs from 0.875 to 1.125; a move of -0.25 swaps the ends
    // and turns it red.
    if (std::fabs(move) <= kMoveTolerance) return;
    unit.DrawBarBetweenPoints(mount, foot, distance / 2 - move / 2, distance / 2 + move / 2, 0.3,
                              move > 0 ? kLime : kRed, canvas);
  };
  lateral(mounts.FrontMount, footFront, r, mounts.MoveH);
  lateral(mounts.RearMount, footRear, s, mounts.MoveG);
  const platform::Color slug = mounts.MoveF > kMoveTolerance ? kLime : kRed;
  // A slug ends at its clamp's distance from A and is as long as the move: a clamp 2 away and a
  // move of 0.25 give a bar from 1.75 to 2.
  unit.DrawBarBetweenPoints(A, C, cf - mounts.MoveF, cf, 0.3, slug, canvas);
  unit.DrawBarBetweenPoints(A, C, cr - mounts.MoveF, cr, 0.3, slug, canvas);

  // Drawn after both legs, so the ball covers the place where they meet.
  Ball(unit, B, 'E', canvas);
  const double middleX = (A.X + C.X) / 2;
  SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
  Line(unit, Plan(middleX, -1.0), Plan(middleX, 1.0), canvas);
  unit.DrawPointName(Plan(middleX, 1.0), "Offset " + Number(middleX - B.X), view.Left ? 7 : 3, canvas);

  // The true perpendicular foot on the pivot axis, which keeps the three distances below right for
  // a skewed axis too. The plain arm drawing takes the ball's X on a line parallel to the X axis
  // instead.
  GeoMath::PointToLineDistance(A, C, B, footBall);
  SetPen(canvas, kBlack, 1, platform::PenStyle::Dot);
  Line(unit, A, C, canvas);
  Measured(unit, A, B, 2, true, canvas);
  Measured(unit, C, B, 3, true, canvas);
  Measured(unit, footBall, B, 4, true, canvas);
  Measured(unit, footBall, A, 6, false, canvas);
  Measured(unit, footBall, C, 6, false, canvas);
  EndPens(canvas);
}

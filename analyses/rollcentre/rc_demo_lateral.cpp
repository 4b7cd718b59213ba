// What the cornering, steering and roll-resistance items of the roll-centre explanation
// draw in the front view, with the tyres, links and value grid the other displays share.

#include <cmath>
#include <numbers>
#include <vector>

#include "analyses/rollcentre/rc_demo.h"
#include "core/formatting.h"

namespace {

using platform::Canvas;
using platform::CanvasPoint;
using platform::Color;
namespace c = rc_colors;

// Radians per degree, for std::tan in DisplayRollResistance, whose Roll value is in degrees.
constexpr double kDegree = std::numbers::pi / 180.0;

t3Dpoint Offset(const t3Dpoint& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz, 0}; }
// PlusY and MinusZ make aim points for arrows. The aim lies one unit from the start and gives a
// direction, while the size of the force goes to the arrow call as a separate magnitude.
t3Dpoint PlusY(const t3Dpoint& p) { return Offset(p, 0.0, 1.0, 0.0); }
t3Dpoint MinusZ(const t3Dpoint& p) { return Offset(p, 0.0, 0.0, -1.0); }

}  // namespace

// Mixes each channel in tenths towards black for a negative level and towards white for a positive
// one; zero leaves it as it is. With 128, level 8 gives (255 * 8 + 128 * 2) / 10 = 229 and level
// -5 gives 64. Level must stay within -10 to 10 and channels within 0 to 255, because the casts to
// a byte do not clamp. Mind the parameter order: blue, green, level, red.
Color ShadeColor(int blue, int green, int level, int red) {
  const auto shade = [level](int v) {
    if (level < 0) return v * (10 + level) / 10;
    if (level > 0) return (255 * level + v * (10 - level)) / 10;
    return v;
  };
  return {static_cast<std::uint8_t>(shade(red)), static_cast<std::uint8_t>(shade(green)),
          static_cast<std::uint8_t>(shade(blue))};
}

namespace {

// The drawing helpers of one display: lines, marks and arrows in the model's view.
struct tPen {
  // The pen borrows the model and the canvas, so it must not outlive the display call that made
  // it.
  tRollCenter& m;
  Canvas& canvas;
  // Projects both ends through the model's view and then puts the pen back to black, width 1, so
  // that code drawing straight on the canvas afterwards does not inherit the colour or width.
  void Line(const t3Dpoint& a, const t3Dpoint& b, Color color, int width) {
    canvas.pen.color = color, canvas.pen.width = width;
    const CanvasPoint p = m.Vector.PointToPixel(a), q = m.Vector.PointToPixel(b);
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(q.x, q.y);
    canvas.pen.color = c::Black, canvas.pen.width = 1;
  }
  void Mark(const t3Dpoint& p) { m.Vector.DrawPointDudi(p, canvas); }
  void Arrow(const t3Dpoint& at, const t3Dpoint& aim, double magnitude, Color color, bool negate = false) {
    m.Vector.DrawPixelVector(at, aim, magnitude, negate, color, canvas);
  }
  // The animated counterpart of Arrow: the same start, aim and magnitude, plus the point to travel
  // to and the caller's progress factor. DisplayLateral raises that factor between drawings.
  void Moving(const t3Dpoint& at, const t3Dpoint& aim, const t3Dpoint& to, double magnitude, int option, Color color,
              double factor) {
    m.Vector.MovePixelVector(at, aim, to, magnitude, false, option, color, factor, canvas);
  }
  // Leaves a white solid brush and a black pen of width 1 behind. Later shapes paint over earlier
  // ones, so callers draw from back to front.
  void Polygon(const std::vector<t3Dpoint>& points, Color fill) {
    std::vector<CanvasPoint> pixels;
    for (const t3Dpoint& p : points) pixels.push_back(m.Vector.PointToPixel(p));
    canvas.brush = {fill, platform::BrushStyle::Solid};
    canvas.pen = {c::Black, 1};
    canvas.Polygon(pixels);
    canvas.brush.color = c::White;
  }
};

// One side's steps of the cornering lesson: the right side at steps 3 to 8, the left six
// steps later; columns of its labels count out from its own edge.
struct tLateralSide {
  const tRcDemoSide& s;
  int first;        // the step of the links' first arrows (3 right, 9 left)
  int column;       // -1 right, +1 left
  Color force, lines;
  // Makes the jacking percentages of both sides comparable when the contacts lie on opposite sides
  // of the centre of gravity: a height of 3 gives 10% at 30 across with sign 1, and also at -30
  // across with sign -1.
  double jackingSign;
};

// Draws one side's part of the lesson for the current step. DisplayLateral calls it for both sides
// at every step, and the side's first step decides whether anything appears. The link forces go
// from the ball joints to the pivots, on to the instant centre, and are there replaced by a
// lateral and a jacking force that move to the FAP2d point.
void DrawSideSteps(tRollCenter& m, tPen& pen, const tLateralSide& side, int step, bool labels, double moveFactor) {
  const tRcDemoSide& s = side.s;
  // At step 10 the right side has k = 7 and draws nothing here, while the left has k = 1. At step
  // 5 the left has k = -4, which matches no branch either.
  const int k = step - side.first;  // 0 to 5: the right side's steps 3 to 8
  if (!s.FrontViewOK) return;       // no instant centre: nothing may be drawn from it
  if (k == 0) {
    // The still arrows are yellow for both sides. The moving copies carry the side's own colour,
    // which lets the left side's orange stand out from them.
    pen.Arrow(s.UpperBJ, s.UpperPivot, s.UpperForce2d, c::Yellow);
    pen.Arrow(s.LowerBJ, s.LowerPivot, s.LowerForce2d, c::Yellow);
    pen.Moving(s.UpperBJ, s.UpperPivot, s.UpperPivot, s.UpperForce2d, 0, side.force, moveFactor);
    pen.Moving(s.LowerBJ, s.LowerPivot, s.LowerPivot, s.LowerForce2d, 0, side.force, moveFactor);
  } else if (k == 1) {
    pen.Arrow(s.UpperPivot, s.UpperExt, s.UpperForce2d, side.force);
    pen.Arrow(s.LowerPivot, s.LowerExt, s.LowerForce2d, side.force);
  } else if (k == 2) {
    pen.Moving(s.UpperPivot, s.UpperBJ, s.FrontIC, s.UpperForce2d, 0, side.force, moveFactor);
    pen.Moving(s.LowerPivot, s.LowerBJ, s.FrontIC, s.LowerForce2d, 0, side.force, moveFactor);
  } else if (k == 3) {
    pen.Arrow(s.FrontIC, s.UpperExt, s.UpperForce2d, side.force);
    pen.Arrow(s.FrontIC, s.LowerExt, s.LowerForce2d, side.force);
  } else if (k == 4) {
    // From here the two link forces are shown as their lateral and jacking parts. Both parts start
    // at the instant centre and travel to the same point, FAP2d.
    pen.Arrow(s.FrontIC, PlusY(s.FrontIC), s.LateralForce, side.force);
    pen.Arrow(s.FrontIC, MinusZ(s.FrontIC), s.JackingForce2d, side.force);
    pen.Moving(s.FrontIC, PlusY(s.FrontIC), s.FAP2d, s.LateralForce, 2, side.force, moveFactor);
    pen.Moving(s.FrontIC, MinusZ(s.FrontIC), s.FAP2d, s.JackingForce2d, 3, side.force, moveFactor);
  }
  if (k >= 0 && k <= 5) {
    pen.Line(s.UpperBJ, s.UpperPivot, side.lines, 3);
    pen.Line(s.LowerBJ, s.LowerPivot, side.lines, 3);
  }
  // The thin extensions belong to the movement towards the instant centre, so at k = 2 they wait
  // until it has begun: a moveFactor of 0 shows none, and the 0.02 added after a moving drawing
  // brings them in at the next one.
  if ((k >= 3 && k <= 5) || (k == 2 && moveFactor > 0.01)) {
    pen.Line(s.UpperBJ, s.FrontIC, side.lines, 1);
    pen.Line(s.LowerBJ, s.FrontIC, side.lines, 1);
  }
  if (k == 3) {
    pen.Mark(s.FrontIC);
    if (labels) {
      // The right side fills rows -4 to -1 of column -1, the left rows 0 to 3 of column 1, so the
      // two blocks use separate cells of the value grid.
      const int top = side.column < 0 ? -4 : 0;
      m.WriteValue(pen.canvas, side.column, top, "  Ins.Cen.");
      m.WriteNumber(pen.canvas, side.column, top + 1, s.FrontIC.Y);
      m.WriteNumber(pen.canvas, side.column, top + 2, s.ICLength);
      m.WriteNumber(pen.canvas, side.column, top + 3, s.FrontIC.Z);
    }
  }
  if (k == 5 || (k == 4 && moveFactor >= 0.01)) {
    pen.Line(s.Contact, s.FrontIC, c::Black, 3);
    pen.Line(s.FrontIC, s.FAP2d, c::Black, 3);
    pen.Mark(s.FAP2d);
    if (labels) {
      // Six rows are needed here, hence -6 to -1 on the right and 0 to 5 on the left. Columns 2
      // and 3 out from the edge keep clear of the instant-centre block in column 1.
      const int col2 = 2 * side.column, col3 = 3 * side.column, top = side.column < 0 ? -6 : 0;
      const double across = s.Yc() - m.CG.Y;
      // Height as a percentage of the distance across from the centre of gravity to the side's
      // Yc(). A distance of 0.001 or less gives "N/A" in place of a division by almost zero.
      const auto percent = [&](double h) {
        return std::fabs(across) > 0.001 ? ResultTrimmedText10(h * 100.0 * side.jackingSign / across) + "%" : "N/A";
      };
      m.WriteValue(pen.canvas, col2, top, "    FAP-3d");
      m.WriteNumber(pen.canvas, col2, top + 1, s.FAP3dHeight);
      m.WriteValue(pen.canvas, col2, top + 4, "    FAP-2d");
      m.WriteNumber(pen.canvas, col2, top + 5, s.FAP2dHeight);
      m.WriteValue(pen.canvas, col3, top, " Jacking-3");
      m.WriteValue(pen.canvas, col3, top + 1, percent(s.FAP3dHeight));
      m.WriteValue(pen.canvas, col3, top + 4, " Jacking-2");
      m.WriteValue(pen.canvas, col3, top + 5, percent(s.FAP2dHeight));
    }
  }
}

// The value lists of one side: headings with a point under them, or a label and its value.
void WriteValueList(tRollCenter& m, Canvas& canvas, const tRcDemoSide& s, int values, int sign, bool right) {
  struct tEntry {
    const char* label;
    // Chooses the layout of the entry: a point is written with its coordinates, and null means
    // that value is written. The pointer refers into the side passed in, so the list must not be
    // kept beyond the call.
    const t3Dpoint* point;
    double value;
  };
  std::vector<tEntry> list;
  bool pairs = false;
  // A number without a list returns before anything is written. DisplayLateral relies on this for
  // 22, where it writes the roll centre itself and still calls here for both sides.
  switch (values) {
    case 1: list = {{"Upper B.J.", &s.E, 0}, {"Up BJ 2-D", &s.UpperBJ, 0}, {"Upper Fore", &s.D, 0},
                    {"Upper Rear", &s.F, 0}, {"Upper 2-D", &s.UpperPivot, 0}}; break;
    case 2: list = {{"Lower B.J.", &s.B, 0}, {"Low BJ 2-D", &s.LowerBJ, 0}, {"Lower Fore", &s.A, 0},
                    {"Lower Rear", &s.C, 0}, {"Lower 2-D", &s.LowerPivot, 0}}; break;
    case 3: list = {{"Ins.Cen.", &s.FrontIC, 0}, {"IC Length", nullptr, s.ICLength}}; break;
    case 4: list = {{"Low Fore A", &s.A, 0}, {"Low Rear C", &s.C, 0}, {"Upp Fore D", &s.D, 0}, {"Upp Rear F", &s.F, 0},
                    {"Project A", &s.ProjA, 0}, {"Project C", &s.ProjC, 0}, {"Project D", &s.ProjD, 0},
                    {"Project F", &s.ProjF, 0}, {"SVSA", &s.SVSA, 0}}; break;
    // In the paired lists the first entry is a heading. Its kRcNoValue does not reach the canvas,
    // because row 0 gets a label and no number.
    case 11: pairs = true;
      list = {{"2-D Forces", nullptr, kRcNoValue}, {"Lateral", nullptr, s.LateralForce}, {"Upper  ", nullptr, s.UpperForce2d},
              {"Lower  ", nullptr, s.LowerForce2d}, {"Jacking", nullptr, s.JackingForce2d},
              {"FAP height", nullptr, s.FAP2dHeight}}; break;
    case 12: pairs = true;
      list = {{"3-D Forces", nullptr, kRcNoValue}, {"Lateral", nullptr, s.LateralForce}, {"Upper D", nullptr, s.ForceUpperD},
              {"Upper F", nullptr, s.ForceUpperF}, {"Lower A", nullptr, s.ForceLowerA}, {"Lower C", nullptr, s.ForceLowerC},
              {"Steer  ", nullptr, s.ForceSteer}, {"Jacking", nullptr, s.ForceJacking},
              {"FAP height", nullptr, s.FAP3dHeight}}; break;
    case 21:
      list = {{"Screw Axis", &s.AxisNear, 0}, {"   Tie-Rod", &s.TieRodNear, 0}};
      // An invalid gap shortens the right side's list to one entry, which the loop below writes as
      // "Invalid". The test there must stay in step with this one, or kRcNoValue would be written
      // as a number.
      if (right && !s.DistanceOK) {
        list.push_back({"TieRod Gap", nullptr, kRcNoValue});
      } else {
        list.push_back({"TieRod Gap", nullptr, s.TieRodDistance});
        list.push_back({"under CG", nullptr, s.DistanceUnderCG});
        list.push_back({"Adjustment", nullptr, s.DistanceAdjustment});
      }
      break;
    case 23: pairs = true;
      list = {{"FAP", nullptr, kRcNoValue}, {"FAP-2d", nullptr, s.FAP2dHeight}, {"FAP-3d", nullptr, s.FAP3dHeight},
              {"Lateral", nullptr, s.LateralForce}}; break;
    default: return;
  }
  int row = 0, column = sign;
  for (const tEntry& e : list) {
    if (pairs) {  // a heading, then each label beside its value
      m.WriteValue(canvas, 2 * sign, row, e.label);
      if (row > 0) m.WriteNumber(canvas, sign, row, e.value);
      ++row;
      continue;
    }
    // Tested before an entry is written, so one may still start at row 20. List 4 with its nine
    // points, four rows each, puts six in the first column (rows 0 to 20) and wraps the other
    // three to the next.
    if (row > 20) row = 0, column += sign;
    m.WriteValue(canvas, column, row, e.label);
    if (e.point != nullptr) {
      m.WritePoint(canvas, column, row + 1, *e.point);
      row += 4;
    } else if (values == 21 && right && !s.DistanceOK) {
      m.WriteValue(canvas, column, row + 1, "   Invalid");
      row += 2;
    } else {
      m.WriteNumber(canvas, column, row + 1, e.value);
      row += 2;
    }
  }
}

}  // namespace

void tRollCenter::DrawFrontTyres(Canvas& canvas) {
  tPen pen{*this, canvas};
  const Color grey = ShadeColor(128, 128, 8, 128), cyan = ShadeColor(255, 255, 8, 0);
  for (const tRcDemoSide* s : {&Right, &Left}) {
    // Turns the line from the contact to the hub into a unit direction (dy, dz) with length d, so
    // that the section leans with the wheel.
    double dy = s->Hub.Y - s->Contact.Y, dz = s->Hub.Z - s->Contact.Z, d = std::hypot(dy, dz);
    // With hub and contact in one place there is no direction to divide by; the wheel is then
    // drawn upright with a length of 1.
    if (d < 0.001) d = 1.0, dy = 0.0, dz = 1.0;
    else dy /= d, dz /= d;
    // Half the width of the section: half the rim width, or 40% of d when the rim width is not
    // above 1.
    const double v = s->RimWidth > 1.0 ? s->RimWidth * 0.5 : d * 0.4;
    // The section across the tyre: along dir from the ground to 1.95 d, v to each side.
    const auto at = [&](double along, double across, double floor) {
      t3Dpoint p{s->Contact.X, s->Contact.Y + along * dy + across * dz, s->Contact.Z + along * dz - across * dy, 0};
      // A floor of 0 cuts the tyre off at the ground. The rim below passes -1e9, which in practice
      // switches the limit off.
      if (p.Z < floor) p.Z = floor;
      return p;
    };
    std::vector<t3Dpoint> tyre;
    for (int i = 0; i <= 10; ++i) {
      const double t = i / 10.0 * std::numbers::pi;  // round shoulders, flat where it meets the ground
      tyre.push_back(at(0.975 * d * (1.0 - std::cos(t)), (i <= 5 ? 1.0 : -1.0) * v * std::sin(t / 2.0 + std::numbers::pi / 4.0), 0.0));
    }
    pen.Polygon(tyre, grey);
    // The white opening must follow the grey tyre, since it is painted over it. For d = 10 it runs
    // from 4 to 15.5 along the wheel, centred on 9.75 like the tyre.
    pen.Polygon({at(0.4 * d, 0.8 * v, -1e9), at(1.55 * d, 0.8 * v, -1e9), at(1.55 * d, -0.8 * v, -1e9), at(0.4 * d, -0.8 * v, -1e9)},
                platform::colors::White);
    if (!SolidAxle) pen.Polygon({s->Hub, s->UpperBJ, s->LowerBJ}, grey);
  }
  // The pivots are listed around the outline, right side upwards and left side downwards, because
  // a crosswise order would make the polygon cut through itself.
  if (!SolidAxle) pen.Polygon({Right.LowerPivot, Right.UpperPivot, Left.UpperPivot, Left.LowerPivot}, cyan);
  pen.Line({0.0, 0.0, 0.0, 0}, {0.0, 0.0, 1.5 * CG.Z, 0}, c::Black, 1);
}

// Draws both sides' links, with the right side emphasised in side mode: its links get width 3
// there and the left ones stay at 1. A solid axle has none to draw.
void tRollCenter::DrawLinks(Canvas& canvas, bool sideMode) {
  if (SolidAxle) return;
  tPen pen{*this, canvas};
  const int width = sideMode ? 3 : 1;
  const tRcDemoSide& r = Right;
  for (const auto& [a, b] : {std::pair{r.B, r.A}, {r.B, r.C}, {r.E, r.D}, {r.E, r.F}, {r.S, r.T}}) pen.Line(a, b, c::Black, width);
  if (sideMode) {
    // Thin lines from the lower and upper ball joints to the projected pivots, which the side view
    // uses in carrying forces towards the side-view centre.
    for (const auto& [a, b] : {std::pair{r.B, r.ProjA}, {r.B, r.ProjC}, {r.E, r.ProjD}, {r.E, r.ProjF}}) pen.Line(a, b, c::Black, 1);
  }
  const tRcDemoSide& l = Left;
  for (const auto& [a, b] : {std::pair{l.B, l.A}, {l.B, l.C}, {l.E, l.D}, {l.E, l.F}, {l.S, l.T}}) pen.Line(a, b, c::Black, 1);
}

// Draws one step of the cornering lesson. Most arrows appear at a step and stay, so later steps
// build on earlier ones. A negative values argument hides the labels, 0 shows them, and a positive
// one also asks for a value list. The caller keeps moveFactor between drawings.
void tRollCenter::DisplayLateral(int item, int values, Canvas& canvas, double& moveFactor) {
  tPen pen{*this, canvas};
  const int step = item, th = canvas.TextHeight("X"), lineHeight = th + 4;
  const bool labels = values >= 0;
  canvas.TextOut(2, 2 * th + 10, "Left");
  canvas.TextOut(PlotWidth - 2 - canvas.TextWidth("Right"), 2 * th + 10, "Right");
  const std::string heading = "Cornering or Lateral forces";
  canvas.TextOut((PlotWidth - canvas.TextWidth(heading)) / 2, 2 * lineHeight + 2, heading);
  // Must come before any moving arrow is drawn: IsMoving at the end then speaks for this drawing
  // and decides whether moveFactor advances.
  Vector.ClearMoving();
  const tRcDemoSide &r = Right, &l = Left;
  const Color orange = ShadeColor(0, 128, 0, 255);
  // ---- right side ----
  if (step >= 1) pen.Arrow(CG, PlusY(CG), 1000.0, c::Red);
  if (step >= 2) pen.Arrow(r.Contact, PlusY(r.Contact), r.LateralForce, c::Aqua);
  if (step >= 3) pen.Arrow(r.Contact, MinusZ(r.Contact), -r.JackingForce2d, c::Teal, true);
  DrawSideSteps(*this, pen, {r, 3, -1, c::Yellow, c::Red, 1.0}, step, labels, moveFactor);
  if (r.FrontViewOK && step >= 8 && step <= 16) {
    pen.Arrow(r.FAP2d, PlusY(r.FAP2d), r.LateralForce, c::Yellow);
    // The jacking arrow leaves this point after step 14. At step 15 each side's jacking force is
    // drawn at the centre of gravity, and from step 16 a single arrow shows their sum there.
    if (step <= 14) pen.Arrow(r.FAP2d, MinusZ(r.FAP2d), r.JackingForce2d, c::Yellow);
  }
  if (step == 15) pen.Arrow(CG, MinusZ(CG), r.JackingForce2d, c::Yellow);
  // ---- left side ----
  if (step >= 2) pen.Arrow(l.Contact, PlusY(l.Contact), l.LateralForce, c::Lime);
  if (step >= 9) pen.Arrow(l.Contact, MinusZ(l.Contact), -l.JackingForce2d, c::Silver, true);
  DrawSideSteps(*this, pen, {l, 9, 1, orange, c::Blue, -1.0}, step, labels, moveFactor);
  if (l.FrontViewOK && step == 14) pen.Arrow(l.FAP2d, MinusZ(l.FAP2d), l.JackingForce2d, orange);
  if (step == 15) pen.Arrow(CG, MinusZ(CG), l.JackingForce2d, orange);
  if (l.FrontViewOK && step >= 14 && step <= 16) pen.Arrow(l.FAP2d, PlusY(l.FAP2d), l.LateralForce, orange);
  // ---- both sides ----
  if (step >= 16) pen.Arrow(CG, MinusZ(CG), r.JackingForce2d + l.JackingForce2d, c::Fuchsia);
  // The resultant needs a valid roll centre. Without one, the summed jacking arrow of step 16 is
  // still drawn, but no arrow, line or label refers to ForceBasedRC here.
  if (step >= 17 && RCvalid) {
    pen.Arrow(ForceBasedRC, PlusY(ForceBasedRC), r.LateralForce + l.LateralForce, c::Fuchsia);
    pen.Mark(r.FAP2d);
    pen.Line(r.FAP2d, l.FAP2d, c::Red, 3);
    pen.Mark(ForceBasedRC);
    if (labels) {
      WriteValue(canvas, 0, -7, "ForceBased");
      WriteValue(canvas, 0, -6, "RollCenter");
      WriteNumber(canvas, 0, -5, ForceBasedRC.Z);
      WriteValue(canvas, 0, -3, "Kinematic");
      WriteValue(canvas, 0, -2, "RollCenter");
      WriteNumber(canvas, 0, -1, KinematicRC.Z);
    }
  }
  if (step >= 18 && RCvalid) Vector.DrawRotationArrow(CG, ForceBasedRC, c::Maroon, 30.0, canvas);
  if (step >= 14 && RCvalid) pen.Mark(KinematicRC);
  pen.Mark(CG);
  // ---- the steering tie rod ----
  if (step >= 21 && step <= 23) {
    pen.Line(r.S, r.T, c::Fuchsia, 1);
    // The aim is S moved on by S minus T, so the arrow points along the tie rod away from T: with
    // S.Y = 20 and T.Y = 5 the aim is at Y = 35.
    if (step == 21) pen.Arrow(r.S, Offset(r.S, r.S.X - r.T.X, r.S.Y - r.T.Y, r.S.Z - r.T.Z), r.ForceSteer, c::Fuchsia);
    if (step == 22) pen.Arrow(r.T, r.S, r.ForceSteer, c::Fuchsia);
    if (step == 23 && r.FrontViewOK) {
      pen.Line(r.T, r.SteerAim, c::Fuchsia, 3);
      pen.Arrow(r.SteerAim, r.S, r.ForceSteer, c::Fuchsia);
      if (labels) {
        WriteValue(canvas, -1, -13, "   Tie Rod");
        WriteNumber(canvas, -1, -12, r.SteerAim.Y);
        WriteNumber(canvas, -1, -11, r.SteerAim.Z);
        // The ratio is left out when the lateral force is practically zero; its row then stays
        // empty and the rows below keep their places.
        if (std::fabs(r.LateralForce) > 0.001) WriteNumber(canvas, -1, -10, r.ForceSteer / r.LateralForce);
        WriteNumber(canvas, -1, -9, r.DistanceAdjustment);
        WriteValue(canvas, -1, -7, "      SVSA");
        WriteNumber(canvas, -1, -6, r.SideViewOK ? r.SVSA.X : kRcNoValue);
        WriteNumber(canvas, -1, -5, r.SideViewOK ? r.SVSA.Z : kRcNoValue);
      }
    }
  }
  // ---- the chosen values ----
  if (values == 22) {
    WriteValue(canvas, 0, 0, "Kinematic RC");
    WritePoint(canvas, 0, 1, KinematicRC);
  } else if (values == 23) {
    WriteValue(canvas, 0, 0, "Force-Based RC");
    WritePoint(canvas, 0, 1, ForceBasedRC);
  }
  if (values > 0) {
    WriteValueList(*this, canvas, r, values, -1, true);
    WriteValueList(*this, canvas, l, values, 1, false);
  }
  // Progress per drawing, not per unit of time: from 0 it takes 50 moving drawings to reach 1.
  // Nothing in this method resets or limits it.
  if (Vector.IsMoving()) moveFactor += 0.02;
}

// Shows the body rolling in exaggerated steps, with both springs following. Item 80 is the level
// position, and each further item adds 0.2 to b, which scales the roll angle, the spring
// compression and the rotation arrows together.
void tRollCenter::DisplayRollResistance(int item, Canvas& canvas) {
  tPen pen{*this, canvas};
  // The angle is four times Roll at b = 1. With Roll = 1.5, item 83 gives b = 0.6 and an angle of
  // 3.6 degrees.
  const double b = (item - 80) * 0.2, angle = Roll * 4.0 * b * kDegree;
  // The point at y on the tilted line through the centre of gravity. At 3.6 degrees a point 30
  // further along Y lies about 1.89 lower, and one 30 the other way as much higher.
  const auto lifted = [&](double y) { return t3Dpoint{CG.X, y, CG.Z - (y - CG.Y) * std::tan(angle), 0}; };
  const t3Dpoint right = lifted(Right.Yc()), left = lifted(Left.Yc());
  const CanvasPoint cg = Vector.PointToPixel(CG);
  canvas.pen = {c::Blue, 3};
  // The cross is drawn in pixels, so it keeps its size at any scale of the view.
  canvas.MoveTo(cg.x - 4, cg.y);
  canvas.LineTo(cg.x + 4, cg.y);
  canvas.MoveTo(cg.x, cg.y - 4);
  canvas.LineTo(cg.x, cg.y + 4);
  pen.Line(right, left, c::Blue, 3);
  const double coil = 0.25 * Right.TireDiameter;
  struct tSpring {
    const tRcDemoSide& s;
    double one, two;
    Color turn;
  };
  for (const tSpring& sp : {tSpring{Right, RightSpring1, RightSpring2, c::Aqua}, tSpring{Left, LeftSpring1, LeftSpring2, c::Lime}}) {
    // The second spring value is a fraction of the way from the centre of gravity to the side's
    // Yc(): 0 puts the spring's top at the centre, 1 at the full distance.
    const t3Dpoint top = lifted(CG.Y + (sp.s.Yc() - CG.Y) * sp.two);
    // The first spring value scales the travel: with b = 0.6 and a value of 0.5 the red bar
    // reaches 1.2 below the top. At item 80 the travel is 0, which selects the red coil colour.
    const double compression = b * sp.one * 4.0;
    const t3Dpoint bottom = Offset(top, 0.0, 0.0, -compression);
    // The coil: a silver triangle and a coloured one stacked below the spring's top.
    const Color colour = compression <= 0.0 ? c::Red : c::Orange;
    const double w = coil * 0.3;
    pen.Polygon({top, Offset(top, 0.0, -w, -coil * 0.5), Offset(top, 0.0, w, -coil * 0.5)}, c::Silver);
    pen.Polygon({Offset(top, 0.0, 0.0, -coil), Offset(top, 0.0, -w, -coil * 0.5), Offset(top, 0.0, w, -coil * 0.5)}, colour);
    pen.Line(top, bottom, c::Red, 5);
    Vector.DrawRotationArrow(CG, top, sp.turn, -30.0 * b, canvas);
  }
  canvas.pen = {c::Black, 1};
}

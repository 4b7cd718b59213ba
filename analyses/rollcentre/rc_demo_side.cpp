// What the braking, acceleration, longitudinal anti and broom items of the roll-centre
// explanation draw: the side view of the wheels with the longitudinal forces carried
// through the links, and the broom analogy in the front view.

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "analyses/rollcentre/rc_demo.h"
#include "core/formatting.h"

namespace {

using platform::Canvas;
using platform::CanvasPoint;
using platform::Color;
namespace c = rc_colors;

t3Dpoint Offset(const t3Dpoint& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz, 0}; }
t3Dpoint PlusX(const t3Dpoint& p) { return Offset(p, 1.0, 0.0, 0.0); }
t3Dpoint MinusZ(const t3Dpoint& p) { return Offset(p, 0.0, 0.0, -1.0); }
// The point at f times the way from o to p. A factor of 1 gives p, and 2 gives the point as far
// beyond p again: from X = 2 through X = 5 that is X = 8. The displays use 2 to extend a line or
// to aim along it.
t3Dpoint Scaled(const t3Dpoint& o, const t3Dpoint& p, double f) {
  return {o.X + (p.X - o.X) * f, o.Y + (p.Y - o.Y) * f, o.Z + (p.Z - o.Z) * f, 0};
}

// Draws in the side view for one display call and borrows the model and canvas for that time. Line
// resets the pen to black, width 1, and Disc leaves a white brush, so plain canvas calls in
// between start from a known state.
struct tSidePen {
  tRollCenter& m;
  Canvas& canvas;
  void Line(const t3Dpoint& a, const t3Dpoint& b, Color color, int width) {
    canvas.pen = {color, width};
    const CanvasPoint p = m.Vector.PointToPixel(a), q = m.Vector.PointToPixel(b);
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(q.x, q.y);
    canvas.pen = {c::Black, 1};
  }
  void Arrow(const t3Dpoint& at, const t3Dpoint& aim, double magnitude, Color color, bool negate = false) {
    m.Vector.DrawPixelVector(at, aim, magnitude, negate, color, canvas);
  }
  // The radius is in pixels while the centre is a model point. A disc that has to follow the scale
  // needs its radius measured in the view first, as DrawSideView does for the wheels.
  void Disc(const t3Dpoint& centre, int radius, Color fill) {
    const CanvasPoint p = m.Vector.PointToPixel(centre);
    canvas.brush = {fill, platform::BrushStyle::Solid};
    canvas.Ellipse({p.x - radius, p.y - radius, p.x + radius, p.y + radius});
    canvas.brush.color = c::White;
  }
};

// The wheelbase towards the centre of gravity: positive for a front suspension.
double SignedWheelbase(const tRollCenter& m) { return m.CG.X >= 0.0 ? m.Wheelbase : -m.Wheelbase; }
// Tested before each division by the wheelbase; at 0.001 or less the load transfer and the
// percentages based on it are left out or set to a neutral value.
bool HaveWheelbase(const tRollCenter& m) { return std::fabs(m.Wheelbase) > 0.001; }
// The other axle's contact is the right one shifted along X. With a wheelbase of 100, a centre of
// gravity at X = 40 shifts it by +100, and one at X = -60 by -100.
t3Dpoint OtherContact(const tRollCenter& m) { return Offset(m.Right.Contact, SignedWheelbase(m), 0.0, 0.0); }

void Heading(tRollCenter& m, Canvas& canvas, const std::string& text) {
  const int th = canvas.TextHeight("X");
  canvas.TextOut((m.PlotWidth - canvas.TextWidth(text)) / 2, 2 * (th + 4) + 2, text);
}

}  // namespace

// Draws the two wheels of one side and, for linked suspensions, the right upright. The second
// wheel is the right one repeated a wheelbase away, with the same size.
void tRollCenter::DrawSideView(Canvas& canvas) {
  tSidePen pen{*this, canvas};
  const t3Dpoint top = Scaled(Right.Contact, Right.Hub, 2.0);
  const auto wheel = [&](const t3Dpoint& hub, const t3Dpoint& contact) {
    const CanvasPoint h = Vector.PointToPixel(hub), n = Vector.PointToPixel(contact);
    // The wheel's radius is the distance from hub to contact measured after projection, so the
    // discs fit the current view.
    const int r = static_cast<int>(std::lround(std::hypot(double(h.x - n.x), double(h.y - n.y))));
    pen.Disc(hub, r, ShadeColor(128, 128, 8, 128));
    // Painted over the larger disc, which leaves a grey ring: r = 50 gives a white disc of 40. The
    // hub disc that follows has a minimum radius of 1, since r / 20 is 0 for wheels under 20
    // pixels.
    pen.Disc(hub, r * 4 / 5, c::White);
    pen.Disc(hub, std::max(1, r / 20), ShadeColor(128, 128, 5, 0));
  };
  wheel(Right.Hub, Right.Contact);
  wheel(Offset(Right.Hub, SignedWheelbase(*this), 0.0, 0.0), OtherContact(*this));
  if (!SolidAxle) {
    const Color green = ShadeColor(0, 128, 5, 0);
    // Three triangles that share the hub, one for each edge between B, E and S, together fill the
    // upright whether or not the hub lies inside those three points.
    for (const auto& [a, b] : {std::pair{Right.B, Right.E}, {Right.E, Right.S}, {Right.S, Right.B}}) {
      std::vector<CanvasPoint> tri{Vector.PointToPixel(Right.Hub), Vector.PointToPixel(a), Vector.PointToPixel(b)};
      canvas.brush = {green, platform::BrushStyle::Solid};
      canvas.Polygon(tri);
    }
    canvas.brush.color = c::White;
  }
  for (const t3Dpoint& p : {t3Dpoint{}, Right.Contact, Right.Hub, CG, top, Right.S}) Vector.DrawPointDudi(p, canvas);
}

// Draws one step of the braking or acceleration lesson, in the same stages as the cornering one:
// the right side from step 3, the left from step 9, sums from 16. The accelerating flag changes
// nothing but the heading; the forces are those already held by Right and Left. The values
// argument just switches the labels, which a negative number hides.
void tRollCenter::DisplayLongitudinal(int step, bool accelerating, int values, Canvas& canvas, double& moveFactor) {
  tSidePen pen{*this, canvas};
  const bool labels = values >= 0;
  const double s = CG.X >= 0.0 ? -1.0 : 1.0;
  // Longitudinal force times height over wheelbase, signed by the side of the origin the centre of
  // gravity is on. A force of 1000 at height 20 on a wheelbase of 100 gives -200 for CG.X >= 0,
  // and an unusable wheelbase gives 0.
  const double lt = HaveWheelbase(*this) ? s * Right.LongForce * CG.Z / Wheelbase : 0.0;
  canvas.TextOut(2, 2 * canvas.TextHeight("X") + 10, "Rear");
  canvas.TextOut(PlotWidth - 2 - canvas.TextWidth("Front"), 2 * canvas.TextHeight("X") + 10, "Front");
  const bool inboard = Right.Inboard;
  Heading(*this, canvas, accelerating ? (inboard ? "Acceleration Inboard" : "Acceleration Outboard")
                                      : (inboard ? "Braking Inboard" : "Braking Outboard"));
  // Clears the moving state before the sides are drawn, so that the test at the end of the method
  // reflects this drawing.
  Vector.ClearMoving();
  if (step >= 1) {
    pen.Arrow(CG, PlusX(CG), Right.LongForce, c::Red);
    pen.Arrow(Right.Contact, MinusZ(Right.Contact), lt, c::Lime);
    pen.Arrow(OtherContact(*this), MinusZ(OtherContact(*this)), lt, c::Lime);
  }
  double lastJacking2 = kRcNoValue;
  struct tSideSteps {
    const tRcDemoSide& side;
    // The first step also identifies the side: 3 is taken to mean the right one in the tests
    // below, so renumbering the steps means changing those too.
    int first, column;
    Color force, lines;
    const char* jacking2;
  };
  const Color orange = ShadeColor(0, 128, 0, 255);
  for (const tSideSteps& w : {tSideSteps{Right, 3, -1, c::Yellow, c::Red, " Jacking-2"},
                              tSideSteps{Left, 9, 1, orange, c::Blue, " jacking-2"}}) {
    const tRcDemoSide& d = w.side;
    const t3Dpoint& q = d.LongPoint();
    const int k = step - w.first;  // 0 to 5: the right side's steps 3 to 8
    if (w.first == 3 && step >= 2) pen.Arrow(q, PlusX(q), d.LongForce, c::Aqua);
    if (step >= w.first) pen.Arrow(q, MinusZ(q), -d.JackingForceSide, w.first == 3 ? c::Teal : c::Silver, true);
    // The force arrows above do not depend on the side-view centre and are drawn regardless;
    // everything below this line does, including the side's jacking arrow at the centre of gravity
    // in step 15.
    if (SolidAxle || !d.SideViewOK) continue;  // no side-view centre: nothing is drawn from it
    if (k == 0) {
      pen.Arrow(d.E, d.SVSA, d.UpperForceSide, w.force);
      pen.Arrow(d.B, d.SVSA, d.LowerForceSide, w.force);
    } else if (k == 1) {
      // Each link's force is shared equally by its front and rear pivots, so a force of 400
      // appears as two arrows of 200, both aimed at the side-view centre.
      for (const t3Dpoint& p : {d.D, d.F}) pen.Arrow(p, d.SVSA, d.UpperForceSide * 0.5, w.force);
      for (const t3Dpoint& p : {d.A, d.C}) pen.Arrow(p, d.SVSA, d.LowerForceSide * 0.5, w.force);
    } else if (k == 2 || k == 3) {
      // The aims lie on the lines from the side-view centre through the projected pivots, twice as
      // far out. Both steps use them, so the arrows keep their direction when they shift from the
      // pivots to the centre.
      const t3Dpoint upperAim = Scaled(d.SVSA, d.ProjD, 2.0), lowerAim = Scaled(d.SVSA, d.ProjA, 2.0);
      if (k == 2) {
        pen.Arrow(d.ProjF, upperAim, d.UpperForceSide, w.force);
        pen.Arrow(d.ProjA, lowerAim, d.LowerForceSide, w.force);
        Vector.MovePixelVector(d.ProjF, upperAim, d.SVSA, d.UpperForceSide, false, 0, w.force, moveFactor, canvas);
        Vector.MovePixelVector(d.ProjA, lowerAim, d.SVSA, d.LowerForceSide, false, 0, w.force, moveFactor, canvas);
      } else {
        pen.Arrow(d.SVSA, upperAim, d.UpperForceSide, w.force);
        pen.Arrow(d.SVSA, lowerAim, d.LowerForceSide, w.force);
      }
    } else if (k == 4) {
      // The two link forces are now shown as a longitudinal and a jacking part, which travel
      // together from the side-view centre to SideFAP.
      pen.Arrow(d.SVSA, PlusX(d.SVSA), d.LongForce, w.force);
      pen.Arrow(d.SVSA, MinusZ(d.SVSA), d.JackingForceSide, w.force);
      Vector.MovePixelVector(d.SVSA, PlusX(d.SVSA), d.SideFAP, d.LongForce, false, 1, w.force, moveFactor, canvas);
      Vector.MovePixelVector(d.SVSA, MinusZ(d.SVSA), d.SideFAP, d.JackingForceSide, false, 3, w.force, moveFactor, canvas);
    }
    // Begins with each side's last stage, step 8 on the right and 14 on the left. The jacking
    // arrow stops after 14, because step 15 shows it at the centre of gravity and step 16 shows
    // the sum.
    if (step >= w.first + 5 && step <= 16) {
      pen.Arrow(d.SideFAP, PlusX(d.SideFAP), d.LongForce, w.force);
      if (step <= 14) pen.Arrow(d.SideFAP, MinusZ(d.SideFAP), d.JackingForceSide, w.force);
    }
    if (step == 15) pen.Arrow(CG, MinusZ(CG), d.JackingForceSide, w.force);
    if (k >= 0 && k <= 5) {
      pen.Line(d.D, d.E, w.lines, 3), pen.Line(d.E, d.F, w.lines, 3);
      pen.Line(d.A, d.B, w.lines, 3), pen.Line(d.B, d.C, w.lines, 3);
    }
    // At k = 2 the lines to the side-view centre wait for the first advance of moveFactor, so they
    // appear with the movement and not before it.
    if ((k >= 3 && k <= 5) || (k == 2 && moveFactor > 0.01)) {
      pen.Line(d.E, d.SVSA, w.lines, 3), pen.Line(d.B, d.SVSA, w.lines, 3);
    }
    if (k == 3) {
      Vector.DrawPointDudi(d.SVSA, canvas);
      if (labels) {
        WriteValue(canvas, w.column, 0, "  SVSA.IC.");
        WriteNumber(canvas, w.column, 1, d.SVSA.X);
        WriteNumber(canvas, w.column, 2, d.SVSA.Z);
      }
    }
    if (k == 5 || (k == 4 && moveFactor >= 0.01)) {
      pen.Line(d.SVSA, q, c::Black, 3);
      Vector.DrawPointDudi(d.SideFAP, canvas);
      const double arm = d.Xc() - CG.X;
      // Height above the force's own point as a percentage of the distance to the centre of
      // gravity, or kRcNoValue when the height is absent or the distance is almost zero. With
      // height 12, q.Z = 2, s = -1 and arm = -40 it is 25.
      const auto jacking = [&](double h) {
        return h == kRcNoValue || std::fabs(arm) < 0.001 ? kRcNoValue : (h - q.Z) * s * 100.0 / arm;
      };
      lastJacking2 = jacking(d.SideFAPHeight);
      if (labels) {
        WriteValue(canvas, 2 * w.column, 0, "    FAP-2d");
        WriteNumber(canvas, 2 * w.column, 1, d.SideFAPHeight);
        WriteValue(canvas, 2 * w.column, 2, "    FAP-3d");
        WriteNumber(canvas, 2 * w.column, 3, d.Anti3dHeight);
        WriteValue(canvas, 3 * w.column, 0, w.jacking2);
        WriteValue(canvas, 3 * w.column, 1, ResultTrimmedText10(lastJacking2) + "%");
        WriteValue(canvas, 3 * w.column, 2, " Jacking-3");
        WriteValue(canvas, 3 * w.column, 3, ResultTrimmedText10(jacking(d.Anti3dHeight)) + "%");
        // This figure depends on the car and not on a side, so it is written once, during the
        // right side's pass: height 20 on a wheelbase of 100 gives 20.
        if (w.column < 0 && HaveWheelbase(*this)) {
          WriteValue(canvas, -4, 0, "Jacking-CG");
          WriteNumber(canvas, -4, 1, CG.Z / Wheelbase * 100.0);
        }
      }
    }
  }
  const tRcDemoSide &r = Right, &l = Left;
  if (step >= 16) pen.Arrow(CG, MinusZ(CG), r.JackingForceSide + l.JackingForceSide, c::Fuchsia);
  // A Z of kRcNoValue marks a pitch centre that does not exist; neither its arrow nor its marks
  // are drawn then.
  if (step >= 17 && PitchCenter.Z != kRcNoValue) {
    pen.Arrow(PitchCenter, PlusX(PitchCenter), r.LongForce + l.LongForce, c::Fuchsia);
    Vector.DrawPointDudi(r.SideFAP, canvas);
    Vector.DrawPointDudi(PitchCenter, canvas);
    if (labels) {
      WriteValue(canvas, 0, -7, "ForceBased");
      WriteValue(canvas, 0, -6, "PitchCenter");
      WriteNumber(canvas, 0, -5, PitchCenter.Z);
    }
    if (HaveWheelbase(*this)) {
      const double jackingCG = CG.Z / Wheelbase * 100.0;
      const double ratio = lastJacking2 == kRcNoValue || std::fabs(jackingCG) < 1e-9 ? kRcNoValue
                                                                                   : lastJacking2 * 100.0 / jackingCG;
      if (labels) {
        WriteValue(canvas, 0, -3, "Anti-Ratio");
        WriteValue(canvas, 0, -2, ResultTrimmedText10(ratio) + "%");
      }
      pen.Arrow(r.Contact, MinusZ(r.Contact), -r.JackingForceSide, c::Yellow);
      if (ratio != kRcNoValue) {
        Vector.DrawAntiBar(true, c::Lime, r.Contact.Z, CG.Z, ratio, lt, r.JackingForceSide, c::Yellow, canvas);
      }
    }
  }
  if (step >= 18 && PitchCenter.Z != kRcNoValue) Vector.DrawRotationArrow(CG, PitchCenter, c::Maroon, 30.0, canvas);
  if (step >= 14 && RCvalid && !SolidAxle) Vector.DrawPointDudi(KinematicRC, canvas);
  Vector.DrawPointDudi(CG, canvas);
  // Advances the caller's progress while something is still moving; the next drawing then shows
  // the arrows further along.
  if (Vector.IsMoving()) moveFactor += 0.02;
}

// Builds up the anti percentage one quantity at a time, without animation. The right side takes
// steps 2 to 6 and the left 8 to 12, each in the order load transfer, longitudinal force, jacking
// force, side-view centre, result.
void tRollCenter::DisplayLongAnti(int step, int values, Canvas& canvas) {
  tSidePen pen{*this, canvas};
  const bool labels = values >= 0, front = CG.X >= 0.0, inboard = Right.Inboard;
  const std::string one = front ? "Front suspension" : "Rear suspension";
  // The wording follows the end of the car the suspension is at, read from the sign of CG.X, and
  // whether the right side's force is taken inboard.
  const std::string two = front ? (inboard ? "Anti-Lift is Inboard" : "Anti-Dive is Outboard")
                                : (inboard ? "Anti-Squat is Inboard" : "Anti-Lift is Outboard");
  const int th = canvas.TextHeight("X");
  canvas.TextOut(PlotWidth - 4 - canvas.TextWidth(one), 2, one);
  canvas.TextOut(PlotWidth - 4 - canvas.TextWidth(two), th + 6, two);
  // kRcNoValue rather than 0 when there is no wheelbase, so the load arrows and labels are skipped
  // and the anti percentage is reported as absent. A force of 1000, height 20 and wheelbase 100
  // with CG.X >= 0 give 200.
  const double lt = HaveWheelbase(*this) ? Right.LongForce * CG.Z / SignedWheelbase(*this) : kRcNoValue;
  if (step >= 1) pen.Arrow(CG, PlusX(CG), 1000.0, c::Red);
  for (const auto& [d, first, column] : {std::tuple<const tRcDemoSide&, int, int>{Right, 2, -1}, {Left, 8, 1}}) {
    const int k = step - first;
    if (k < 0) continue;
    const t3Dpoint& q = d.LongPoint();
    if (k <= 4 && lt != kRcNoValue) {
      pen.Arrow(d.Contact, MinusZ(d.Contact), lt, c::Lime);
      pen.Arrow(OtherContact(*this), MinusZ(OtherContact(*this)), lt, c::Lime);
      if (labels) {
        WriteValue(canvas, column, 0, "  Load Tran");
        WriteNumber(canvas, column, 1, lt);
      }
    }
    if (k >= 1 && k <= 4) pen.Arrow(q, PlusX(q), d.LongForce, c::Aqua);
    if (k >= 2 && k <= 4) pen.Arrow(d.Contact, MinusZ(d.Contact), -d.JackingForceSide, c::Teal, true);
    // A solid axle receives its side-view centre ready-made, so the point itself is tested; a
    // linked side is judged by its SideViewOK flag.
    if (SolidAxle ? d.SVSA.X == kRcNoValue : !d.SideViewOK) continue;
    if (k >= 3 && k <= 4) {
      pen.Line(q, d.SVSA, c::Black, 1);
      Vector.DrawPointDudi(d.SVSA, canvas);
      if (labels) {
        WriteValue(canvas, 2 * column, 0, "  Ins.Cen.");
        WriteNumber(canvas, 2 * column, 1, d.SVSA.X);
        WriteNumber(canvas, 2 * column, 2, d.SVSA.Z);
      }
    }
    // This stage has no upper limit, so the right side's result stays visible while the left side
    // goes through its own steps.
    if (k >= 4) {
      const double arm = d.Xc() - CG.X;
      const double jPct = d.SideFAPHeight == kRcNoValue || std::fabs(arm) < 0.001
                              ? kRcNoValue
                              : (d.SideFAPHeight - q.Z) * 100.0 / arm;
      // The jacking percentage turned into a force (10 per percent, the "Jack Force" below) and
      // set against the load transfer: 25% is 250, and with lt = 200 the anti percentage is 125. A
      // load transfer of almost zero yields no value.
      const double antiPct = jPct == kRcNoValue || lt == kRcNoValue || std::fabs(lt) < 1e-9 ? kRcNoValue
                                                                                          : jPct * 100.0 * 10.0 / lt;
      const CanvasPoint f = Vector.PointToPixel(d.SideFAP);
      // The brush is made clear so that the ring leaves the drawing inside it visible, and solid
      // again at once for the shapes that follow.
      canvas.brush.style = platform::BrushStyle::Clear;
      canvas.Ellipse({f.x - 10, f.y - 10, f.x + 10, f.y + 10});
      canvas.brush.style = platform::BrushStyle::Solid;
      pen.Arrow(d.SideFAP, PlusX(d.SideFAP), d.LongForce, c::Aqua);
      pen.Arrow(d.SideFAP, MinusZ(d.SideFAP), d.JackingForceSide, c::Teal);
      if (labels) {
        WriteValue(canvas, 3 * column, 0, "    FAP-2d");
        WriteNumber(canvas, 3 * column, 1, d.SideFAPHeight);
        WriteValue(canvas, 3 * column, 2, " Jacking-2");
        WriteValue(canvas, 3 * column, 3, ResultTrimmedText10(jPct) + "%");
        WriteValue(canvas, 2 * column, 4, "Jack Force");
        WriteNumber(canvas, 2 * column, 5, jPct == kRcNoValue ? kRcNoValue : 10.0 * jPct);
        WriteValue(canvas, column, 4, "   Anti Pct");
        WriteValue(canvas, column, 5, ResultTrimmedText10(antiPct) + "%");
      }
      // Unlike the rest of the result, the bar belongs to the side's final step alone, which keeps
      // the two sides' bars from being drawn together.
      if (k == 4 && antiPct != kRcNoValue) {
        Vector.DrawAntiBar(true, c::Lime, d.Contact.Z, CG.Z, antiPct, lt, -d.JackingForceSide, c::Yellow, canvas);
      }
    }
  }
  Vector.DrawPointDudi(CG, canvas);
}

// Explains jacking with a push broom: the handle is at Y = 0, the head at the right contact. The
// steps show the push and the upward reaction at the handle, then carry the force along the broom
// down to the head. The operator is drawn first so that broom and arrows lie on top.
void tRollCenter::DisplayBroom(int step, Canvas& canvas, double& moveFactor) {
  tSidePen pen{*this, canvas};
  const int pose = std::min(step, 7);
  // LoadFactor is a percentage that sets the slope of the broom: with r = 30 and 50% the handle is
  // 15 high.
  const double k = LoadFactor / 100.0, r = Right.Yc();
  const t3Dpoint handle{0.0, 0.0, r * k, 0}, head = Right.Contact;
  // The force along the broom whose horizontal part is 1000. For r = 30 and k = 0.5 it is 1000 *
  // 33.54 / 30, about 1118, which agrees with parts of 1000 and 500. With r almost zero it is set
  // to 0 to avoid the division.
  const double along = std::fabs(r) > 0.001 ? 1000.0 * std::sqrt(r * r + r * k * r * k) / std::fabs(r) : 0.0;
  const double reaction = 1000.0 * k;
  Vector.ClearMoving();
  // The ground, the operator leaning into the handle by the step, and the broom.
  const CanvasPoint ground = Vector.PointToPixel({0.0, 0.0, 0.0, 0});
  canvas.MoveTo(0, ground.y);
  canvas.LineTo(PlotWidth, ground.y);
  // The operator stands at the centre of gravity's column, leaning further in at each step;
  // each leg and arm is two segments whose middle joint is solved to reach both ends.
  const double size = std::max(std::fabs(r), 1.0), lean = 0.02 * pose * size, y0 = CG.Y;
  const t3Dpoint hip{0.0, y0 - 0.15 * size + lean, 0.45 * size, 0};
  const t3Dpoint shoulder{0.0, y0 - 0.15 * size + 2 * lean, 0.75 * size, 0};
  const t3Dpoint backFoot{0.0, y0 - 0.25 * size, 0.0, 0}, frontFoot{0.0, y0 - 0.05 * size, 0.0, 0};
  const auto limb = [&](const t3Dpoint& a, const t3Dpoint& b) { pen.Line(a, b, c::Silver, 5); };
  // The joint sits above the middle of the line between the ends, at the height that makes both
  // segments the given length: length 5 with ends 8 apart gives a height of 3. The sign of bend
  // picks the side of the line. The lower limit on d avoids dividing by zero when the ends
  // coincide.
  const auto twoSegments = [&](const t3Dpoint& from, const t3Dpoint& to, double length, double bend) {
    const double dy = to.Y - from.Y, dz = to.Z - from.Z, d = std::hypot(dy, dz);
    t3Dpoint joint{0.0, (from.Y + to.Y) * 0.5, (from.Z + to.Z) * 0.5, 0};
    if (d > 1e-9 && d < 2.0 * length) {  // out of reach: the limb stretches straight
      const double h = std::sqrt(length * length - d * d * 0.25) * bend;
      joint.Y += -dz / d * h, joint.Z += dy / d * h;
    }
    limb(from, joint);
    limb(joint, to);
  };
  twoSegments(backFoot, hip, 0.25 * size, -1.0);  // knees forward, toward the handle
  twoSegments(frontFoot, hip, 0.25 * size, -1.0);
  limb(hip, shoulder);
  twoSegments(shoulder, handle, 0.3 * size, -1.0);  // elbow down
  pen.Disc({0.0, shoulder.Y, shoulder.Z + 0.08 * size, 0}, 8, c::Silver);
  pen.Disc(handle, 3, c::Black);
  for (const t3Dpoint& foot : {backFoot, frontFoot}) pen.Line(foot, Offset(foot, 0.0, 0.06 * size, 0.0), c::Black, 5);
  const CanvasPoint h = Vector.PointToPixel(head);
  // A trapezoid in pixels, 24 wide at the ground, 12 at the top and 8 high. Pixel rows count
  // downwards, hence the minus for the upper edge.
  const CanvasPoint bristles[] = {{h.x - 12, h.y}, {h.x + 12, h.y}, {h.x + 6, h.y - 8}, {h.x - 6, h.y - 8}};
  canvas.brush = {c::Black, platform::BrushStyle::Solid};
  canvas.Polygon(bristles);
  canvas.brush.color = c::White;
  pen.Line(handle, head, c::Red, 3);
  // The forces.
  const t3Dpoint behind{handle.X, handle.Y - 1.0, handle.Z, 0}, above{handle.X, handle.Y, handle.Z + 1.0, 0};
  const t3Dpoint beyond{head.X, 2.0 * head.Y - handle.Y, 2.0 * head.Z - handle.Z, 0};
  if (step >= 1 && step <= 6) pen.Arrow(handle, behind, 1000.0, c::Aqua);
  // Aimed from the handle directly away from the head, since the aim is the handle's position
  // doubled outward from it.
  if (step == 2) pen.Arrow(handle, Scaled(head, handle, 2.0), along, c::Yellow);
  if (step >= 2 && step <= 6) pen.Arrow(handle, above, reaction, c::Lime);
  if (step == 3) {
    pen.Arrow(handle, Scaled(head, handle, 2.0), along, c::Yellow);
    // The copy slides along the broom's own line with direction and magnitude unchanged, which is
    // why the same force can be shown at the head from step 4.
    Vector.MovePixelVector(handle, Scaled(head, handle, 2.0), head, along, false, 0, c::Yellow, moveFactor, canvas);
  }
  if (step == 4 || step == 5) pen.Arrow(head, handle, along, c::Yellow);
  if (step == 5 || step == 6) {
    pen.Arrow(head, beyond, 1000.0, c::Aqua);
    pen.Arrow(head, Offset(head, 0.0, 0.0, -1.0), reaction, c::Lime);
  }
  if (Vector.IsMoving()) moveFactor += 0.02;
}

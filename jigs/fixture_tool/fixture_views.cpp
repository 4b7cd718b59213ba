// The fixture views: what the hub and spindle fixture holds (tire, rim and mounting face,
// spacer, hub and spindle, the arms to the fixture points E, B and S, the kingpin line),
// with the dimensions and coordinates a fixture maker works from, drawn at the fixture
// views' centre as a rear view and a plan view: in one view, upright or lying, or in two.

#include <algorithm>
#include <cmath>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/part_display.h"
#include "jigs/fixture_tool/fixture_pixels.h"
#include "jigs/fixture_tool/fixture_tool.h"

namespace {

using platform::Canvas;
using platform::Color;

constexpr Color kRed{255, 0, 0}, kGreen{0, 128, 0}, kAqua{0, 255, 255};
constexpr Color kBlack = platform::colors::Black;

// The mapping of fixture coordinates onto the surface for the layout and the pass.
class tFixtureViews {
public:
  // Side 1 keeps the sign of Y and any other side flips it. The sign is used only in the upright
  // single view; the lying and two-view layouts draw Y as it stands. Both the drawing data and the
  // canvas are held by reference, so this object must not outlive them.
  tFixtureViews(const tFixtureDrawing& d, int sideX, int pass, Canvas& canvas)
      : d_(d),
        canvas_(canvas),
        s_(sideX == 1 ? 1 : -1),
        pass_(pass),
        one_(FixtureToolState.OneViewFixture),
        vertical_(FixtureToolState.FixtureVertical),
        b0_(d.TextBand + (3 * d.View4.y) / 4) {}

  bool Vertical() const { return one_ && vertical_; }

  void LineOf(const Color& colour, const t3Dpoint& p1, const t3Dpoint& p2) {
    canvas_.pen.color = colour;
    // The upright view puts Y across and the pass's height upward, hence the subtraction from the
    // base line. The lying view puts Z across and Y downward at double scale. The last case draws
    // each line twice, once in the plan and once in the rear view.
    if (one_ && vertical_) {
      FixtureLine(canvas_, d_.View4.x + k(s_ * p1.Y), b0_ - k(Height(p1)), d_.View4.x + k(s_ * p2.Y),
                  b0_ - k(Height(p2)));
    } else if (one_) {
      FixtureLine(canvas_, d_.View4.x + k2(p1.Z), b0_ + k2(p1.Y), d_.View4.x + k2(p2.Z), b0_ + k2(p2.Y));
    } else {
      const int plan = d_.TextBand + d_.View4.y, rear = d_.TextBand + d_.View4.y / 2;
      FixtureLine(canvas_, d_.View4.x - k(p1.X), plan + k(p1.Y), d_.View4.x - k(p2.X), plan + k(p2.Y));
      FixtureLine(canvas_, d_.View4.x + k(p1.Z), rear + k(p1.Y), d_.View4.x + k(p2.Z), rear + k(p2.Y));
    }
  }

  // A lateral dimension from y1 to y2 at fore-aft x (plan) or height z (rear); its text
  // placed by yt and the kind; in the lying and two-view layouts only its line.
  void Dimension(const std::string& text, int kind, const Color& colour, double x, double y1, double z, double y2,
                 double yt) {
    canvas_.pen.color = colour;
    canvas_.pen.width = 1;
    if (one_ && !vertical_) {
      const int px = d_.View4.x + k2(z);
      FixtureLine(canvas_, px, b0_ + k2(y1), px, b0_ + k2(y2));
      return;
    }
    if (!one_) {
      const int plan = d_.TextBand + d_.View4.y, rear = d_.TextBand + d_.View4.y / 2;
      FixtureLine(canvas_, d_.View4.x - k(x), plan + k(y1), d_.View4.x - k(x), plan + k(y2));
      FixtureLine(canvas_, d_.View4.x + k(z), rear + k(y1), d_.View4.x + k(z), rear + k(y2));
      return;
    }
    const int x1 = d_.View4.x + k(s_ * y1), x2 = d_.View4.x + k(s_ * y2), xt = d_.View4.x + k(s_ * yt);
    const int y = b0_ - k(pass_ == 1 ? x : z);
    // Kinds 1 and 2 draw the line with its arrows; kinds 0 and -1 write only the text.
    if (kind > 0) {
      FixtureLine(canvas_, x1, y, x2, y);
      // Arrows inside pointing out on a wide dimension, outside pointing in on a narrow one.
      const int dir = (x2 - x1 > 36 || (x1 >= x2 && x1 - x2 <= 36)) ? 1 : -1;
      // With x1 = 100 and x2 = 150 the width is over 36, dir is 1 and the barbs run to 112 and
      // 138, inside the line. With x2 = 120 dir is -1 and they run to 88 and 132, outside it. On a
      // mirrored side x1 is the larger and the signs swap, which the second half of the test
      // allows for.
      FixtureLine(canvas_, x1, y, x1 + 12 * dir, y + 8 * dir);
      FixtureLine(canvas_, x1, y, x1 + 12 * dir, y - 8 * dir);
      FixtureLine(canvas_, x2, y, x2 - 12 * dir, y + 8 * dir);
      FixtureLine(canvas_, x2, y, x2 - 12 * dir, y - 8 * dir);
    }
    const int c = canvas_.TextWidth("X"), h = canvas_.TextHeight("X"), w = canvas_.TextWidth(text);
    int left = 0;
    // Kinds 1 and -1 set the text one character width beyond yt, on the side away from y1. Kind 2
    // is used with yt equal to y1, and puts the text beyond that end, away from y2, so it does not
    // cover the line.
    switch (kind) {
      case -1:
      case 1: left = x1 <= xt ? xt + c : xt - w - c; break;
      case 0: left = xt; break;
      case 2: left = xt >= x2 ? xt + c : x1 - w - c; break;
      default: return;
    }
    canvas_.TextOut(left, y - h / 2, text);
  }

  void Marker(int x, int y) {
    FixtureLine(canvas_, x - 5, y - 5, x + 5, y + 5);
    FixtureLine(canvas_, x - 5, y + 5, x + 5, y - 5);
    canvas_.Ellipse({x - 5, y - 5, x + 5, y + 5});
  }

  void OriginMarker() {
    // One view has a single origin on the base line; two views have one each, at half and at the
    // full View4.y below the text band, the same lines LineOf measures from.
    if (one_) return Marker(d_.View4.x, b0_);
    Marker(d_.View4.x, d_.TextBand + d_.View4.y / 2);
    Marker(d_.View4.x, d_.TextBand + d_.View4.y);
  }

  // Fixture length to pixels: with ViewSpan 400 and PlotRange 40 a length of 10 gives 100, and k2
  // gives 200. PlotRange must not be zero.
  int k(double v) const { return FixtureRound(d_.ViewSpan * v / d_.PlotRange); }

private:
  // Pass 1 looks along Z and so plots X upward; pass 0 plots Z. This and the same choice in
  // Dimension are the only places in the class where the pass matters.
  double Height(const t3Dpoint& p) const { return pass_ == 1 ? p.X : p.Z; }
  int k2(double v) const { return FixtureRound(d_.ViewSpan * 2.0 * v / d_.PlotRange); }

  const tFixtureDrawing& d_;
  Canvas& canvas_;
  int s_, pass_;
  bool one_, vertical_;
  int b0_;
};

t3Dpoint P(double x, double y, double z) { return {x, y, z, 0}; }
t3Dpoint Fixture(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

}  // namespace

void tFixtureTool::ComputeSpindleKingpin(bool report) {
  const t3Dpoint E = Fixture(Geometry.FIXcoords[SideX][1]), B = Fixture(Geometry.FIXcoords[SideX][2]);
  double y = 0.0, x = 0.0, angleY = 0.0, angleX = 0.0;
  // The coordinates go in as Z, Y, X, so the plane at 0 is one of constant Z and angleY is the
  // lean in Y against the vertical. When no intersection is found the angle is set to 0, so an old
  // or half-computed value is not kept.
  if (!GeoMath::LineIntersectPlane(E.Z, E.Y, E.X, B.Z, B.Y, B.X, 0.0, report, "ComputeSpindleKingpin", y, x, angleY,
                                   angleX))
    angleY = 0.0;
  SpindleKingpinAngle = -angleY;
}

void tFixtureTool::DrawPlanView(Canvas& canvas) {
  // ViewPass has to be set before ArrangeViews, which lays out the pass that is drawn next. Pass 0
  // is the rear view and pass 1 the plan view.
  for (const int pass : {0, 1}) {
    Drawing.ViewPass = pass;
    ArrangeViews();
    DrawFixturePass(canvas, pass);
  }
}

void tFixtureTool::DrawFixturePass(Canvas& canvas, int pass) {
  const tFixtureDrawing& d = Drawing;
  tFixtureViews v(d, SideX, pass, canvas);
  const bool V = v.Vertical();
  // With FixtureVertical off, both passes put their lines in the same places, so the axis and the
  // view title are drawn in the second pass alone.
  const bool drawAxes = FixtureToolState.FixtureVertical || pass == 1;
  const double TD = TireDiameter, RW = RimWidth, RD = RimDiameter;
  // Y is 0 at the hub's face, and the wheel's mounting face stands at Spacer. With Spacer 0.5,
  // Offset 1 and RimWidth 10 the centreline is at -0.5 and the rim runs from -5.5 to 4.5. From the
  // inner edge to the mounting face is then 6, which is the RW / 2 + Offset written as the back
  // distance.
  const double face = Spacer - Offset;
  const double inner = face - RW / 2.0, outer = face + RW / 2.0;
  // The hub's size is a proportion of the rim for the picture, not a measured value. hubY is
  // negative, so it is the inboard end and -hubY the outboard one.
  const double hubY = -RW / 4.0, hubR = RD / 6.0;
  // Each limit used below is the caption's length plus ten characters for the number: "Rim Width "
  // has 10, so its limit is 20. A changed caption needs its limit changed with it.
  const auto cut = [](std::string text, std::size_t n) { return text.substr(0, n); };
  const auto solid = [&](int width) {
    canvas.pen.width = width;
    canvas.pen.style = platform::PenStyle::Solid;
  };

  if (drawAxes) v.Dimension(pass == 0 ? "Rear View" : "Plan View", 0, kBlack, 0.55 * TD, Offset, 0.55 * TD, 0.0, 0.0);
  canvas.pen.width = 1;
  canvas.pen.style = platform::PenStyle::Dash;
  // X and Z are given the same value here and in the other outlines, so one call draws the right
  // line whichever of them the pass plots upward.
  if (drawAxes) v.LineOf(kBlack, P(-0.75 * TD, face, -0.75 * TD), P(0.75 * TD, face, 0.75 * TD));
  canvas.pen.style = platform::PenStyle::Solid;
  v.OriginMarker();
  if (V) v.Dimension("Tire Centerline", 0, kBlack, -0.75 * TD, face, -0.75 * TD, face, face);
  canvas.pen.width = 1;
  canvas.pen.style = platform::PenStyle::Dash;
  v.LineOf(kRed, P(-TD, 0.0, -TD), P(TD, 0.0, TD));
  DrawDetailTitles(canvas, TD);
  // Kept so that the coordinate table and the kingpin text at the end come out in the caller's
  // colour, after the reds and blacks used in between.
  const Color textColour = canvas.font.color;
  canvas.font.color = kRed;
  if (V) {
    v.Dimension("Fixture Y=0", 0, kBlack, -TD, Offset, -TD, 0.0, 0.0);
    canvas.pen.style = platform::PenStyle::Dash;
    v.LineOf(kRed, P(0.0, -TD, 0.0), P(0.0, TD, 0.0));
    if (pass == 0) v.Dimension("Fixture Z=0", -1, kBlack, -TD, 0.0, 0.0, outer, outer);
    else v.Dimension("Fixture X=0", -1, kBlack, 0.0, 0.0, -TD, outer, outer);
  }
  canvas.font.color = kBlack;
  solid(2);
  // The tire's outline.
  v.LineOf(kBlack, P(-TD / 2, inner, -TD / 2), P(-TD / 2, outer, -TD / 2));
  v.LineOf(kBlack, P(-TD / 2, outer, -TD / 2), P(TD / 2, outer, TD / 2));
  v.LineOf(kBlack, P(TD / 2, outer, TD / 2), P(TD / 2, inner, TD / 2));
  v.LineOf(kBlack, P(TD / 2, inner, TD / 2), P(-TD / 2, inner, -TD / 2));
  if (V)
    v.Dimension(cut("Rim Width " + RealToTrimmedText10(RW), 20), 1, kBlack, -5.0 / 9.0 * TD, inner, -5.0 / 9.0 * TD,
                outer, outer);
  // The rim and the wheel's mounting face.
  canvas.pen.width = 3;
  v.LineOf(kGreen, P(-RD / 2, inner, -RD / 2), P(-RD / 2, outer, -RD / 2));
  v.LineOf(kGreen, P(RD / 2, outer, RD / 2), P(RD / 2, inner, RD / 2));
  v.LineOf(kGreen, P(-RD / 2, Spacer, -RD / 2), P(RD / 2, Spacer, RD / 2));
  if (V)
    v.Dimension(cut("Back Distance " + RealToTrimmedText10(RW / 2 + Offset), 24), 1, kBlack, -5.0 / 9.0 * RD, inner,
                -5.0 / 9.0 * RD, Spacer, outer);
  // The hub and spindle, then the upright's arms to the fixture points.
  canvas.pen.color = kRed;
  canvas.font.color = kRed;
  // The hub is a trapezoid, a third of hubR from the axis at its outboard end and half of hubR at
  // its inboard end.
  v.LineOf(kAqua, P(-hubR / 3, -hubY, -hubR / 3), P(-hubR / 2, hubY, -hubR / 2));
  v.LineOf(kAqua, P(-hubR / 2, hubY, -hubR / 2), P(hubR / 2, hubY, hubR / 2));
  v.LineOf(kAqua, P(hubR / 3, -hubY, hubR / 3), P(hubR / 2, hubY, hubR / 2));
  v.LineOf(kAqua, P(-hubR / 3, -hubY, -hubR / 3), P(hubR / 3, -hubY, hubR / 3));
  const t3Dpoint E = Fixture(Geometry.FIXcoords[SideX][1]), B = Fixture(Geometry.FIXcoords[SideX][2]),
                 S = Fixture(Geometry.FIXcoords[SideX][3]);
  // The point member is a reference to the locals E, B and S, so this table must stay within their
  // scope.
  const struct {
    const t3Dpoint& point;
    t3Dpoint from;
    bool stud;
    const char* caption;
  } arms[] = {{E, P(-hubR / 2, hubY, hubR / 2), true, "Upper "},
              {B, P(-hubR / 2, hubY, -hubR / 2), true, "Lower "},
              {S, P(-hubR / 2, hubY, -hubR / 2), false, "Steer "}};
  for (const auto& arm : arms) {
    const t3Dpoint& p = arm.point;
    // The arm stops at 0.9 of the point's Y and the stud runs on to 1.1 of it. For Y = -5 the arm
    // ends at -4.5 and the stud reaches -5.5, with the joint in its middle. The steering point has
    // no stud.
    v.LineOf(kAqua, arm.from, P(p.X, 0.9 * p.Y, p.Z));
    if (arm.stud) v.LineOf(kAqua, P(p.X, 0.9 * p.Y, p.Z), P(p.X, 1.1 * p.Y, p.Z));
    if (V) v.Dimension(cut(arm.caption + RealToTrimmedText10(p.Y), 16), 2, kRed, p.X, p.Y, p.Z, 0.0, p.Y);
  }
  canvas.font.color = kBlack;
  solid(2);
  v.LineOf(kRed, E, B);  // the kingpin line
  v.LineOf(kAqua, P(-hubR / 3, -hubY, -hubR / 3), P(-hubR / 2, hubY, -hubR / 2));
  // The spacer.
  v.LineOf(kRed, P(-RD / 3, Spacer, -RD / 3), P(-RD / 3, 0.0, -RD / 3));
  // With the hub's face at 0, a zero Spacer shrinks the two sides to points and leaves only this
  // line.
  v.LineOf(kRed, P(-RD / 3, 0.0, -RD / 3), P(RD / 3, 0.0, RD / 3));
  v.LineOf(kRed, P(RD / 3, Spacer, RD / 3), P(RD / 3, 0.0, RD / 3));
  if (V) {
    v.Dimension(cut("Spacer " + RealToTrimmedText10(Spacer), 17), 1, kBlack, -5.0 / 18.0 * RW, 0.0, -5.0 / 18.0 * RW,
                Spacer, outer);
    v.Dimension(cut("Offset " + RealToTrimmedText10(Offset), 17), 1, kBlack, 5.0 / 18.0 * RW, Spacer, 5.0 / 18.0 * RW,
                face, outer);
  }
  v.LineOf(kGreen, P(-RD / 2, Spacer, -RD / 2), P(RD / 2, Spacer, RD / 2));
  // The fixture points to the hub in the arms' own colours.
  canvas.pen.width = 3;
  v.LineOf(ColorOfNumber(PartDisplayOptions[tPartKind::UpperAarm].Color), E, P(0.0, hubY, 0.0));
  v.LineOf(ColorOfNumber(PartDisplayOptions[tPartKind::LowerAarm].Color), B, P(0.0, hubY, 0.0));
  v.LineOf(ColorOfNumber(PartDisplayOptions[tPartKind::Steering].Color), S, P(0.0, hubY, 0.0));
  canvas.pen.width = 1;
  canvas.font.color = textColour;
  // The table starts just right of the picture's middle and is left out in mode 1. Both passes
  // write it at the same place.
  if (Mode != 1) {
    const int x = d.ViewWidth / 2 + 2, TLH = d.TextLineHeight;
    const auto field = [](double value) { return TrimValueText(RealToText10(value)).substr(0, 10); };
    const auto row = [&](int n, const t3Dpoint& p, const char* label) {
      canvas.TextOut(x, n * TLH, field(p.X) + field(p.Y) + field(p.Z) + label);
    };
    canvas.TextOut(x, TLH, "  X-fore Y-width  Z-vert");
    row(2, E, "  E Upper Ball Joint");
    row(3, B, "  B Lower Ball Joint");
    row(4, S, "  S Steering");
  }
  if (V) {
    // Computed for the drawing without a word: a paint says nothing.
    ComputeSpindleKingpin(false);
    canvas.TextOut(8, d.TextLineHeight, "Upright/Spindle definition independent of Camber:");
    canvas.TextOut(8, 2 * d.TextLineHeight, "Kingpin angle " + RealToText10(SpindleKingpinAngle) + " degrees.");
  }
}

void tFixtureTool::DrawDetailTitles(Canvas& canvas, double diameter) {
  const tFixtureDrawing& d = Drawing;
  const tFixtureToolState& s = FixtureToolState;
  if (s.OneViewFixture) {
    const int x = Mode == 1 ? 8 : d.ViewWidth / 2 + 8;
    // The detail's title three cells in, or as far in as keeps it whole inside the picture.
    if (s.NewPlot)
      canvas.TextOut(std::min(3 * d.CellWidth, d.ViewWidth - canvas.TextWidth("Upright detail") - 6), d.TextBand + 2,
                     "Upright detail");
    else canvas.TextOut(x, d.TextBand + 2, "Upright / Spindle detail");
    if (!s.FixtureVertical && Mode != 1) {
      // The same base line as b0_ in tFixtureViews, less one text height, so the words sit just
      // above the red line at Y = 0. The two formulas must change together.
      const int e = d.TextBand + (3 * d.View4.y) / 4 - canvas.TextHeight("X");
      canvas.TextOut(x, e, "Ground");
      canvas.TextOut(d.ViewWidth - canvas.TextWidth("Top") - 6, e, "Top");
    }
    return;
  }
  // The labels stand one plotted tire diameter either side of the centre, where the red Y = 0 line
  // ends. The right-hand ones are moved back by their own width so that they end near that point.
  const int c = FixtureRound(d.ViewSpan * diameter / d.PlotRange), h = canvas.TextHeight("X");
  const int y = d.TextBand + d.View4.y - h - 2;
  canvas.TextOut(d.View4.x - c + 2, y, "Rear");
  canvas.TextOut(d.View4.x + c - canvas.TextWidth("Front") + 2, y, "Front");
  const int y2 = d.TextBand + d.View4.y / 2 - h;
  canvas.TextOut(d.View4.x - c, y2, "Ground");
  canvas.TextOut(d.View4.x + c - canvas.TextWidth("Top") + 2, y2, "Top");
}

#include "analyses/steering/ackermann_views.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "analyses/steering/steering_pens.h"
#include "core/drawing_unit.h"
#include "core/fitted_texts.h"

namespace {

using namespace steering_pens;
constexpr int kSmallestBox = 16;

using platform::Canvas;
using platform::Color;
using platform::PenStyle;

t3Dpoint At(double x, double y, double z = 0.0) { return {x, y, z, 0}; }

struct tPlanDrawing {
  tDrawingUnit unit;
  Canvas& canvas;
  void Line(const t3Dpoint& a, const t3Dpoint& b) { unit.DrawLine3D(a, b, canvas); }
  void Tire(const t3Dpoint& contact, double angle, double diameter, double width) {
    unit.DrawPlanTire({contact, angle, diameter, width}, canvas);
  }
};

// A canvas over another that writes a text only where it stands clear of the texts it
// wrote before (the lines and shapes all pass): the scales' values drawn through it
// leave out a value that would lie over another, where two scales meet in a corner.
class tClearTexts : public Canvas {
public:
  explicit tClearTexts(Canvas& target) : target_(target) {}
  void Polyline(std::span<const platform::CanvasPoint> points) override { Target().Polyline(points); }
  void Polygon(std::span<const platform::CanvasPoint> points) override { Target().Polygon(points); }
  void FlatPolygon(std::span<const platform::CanvasPoint> points) override { Target().FlatPolygon(points); }
  void Lines(std::span<const platform::CanvasLine> lines) override { Target().Lines(lines); }
  void Rectangle(const platform::CanvasRect& rect) override { Target().Rectangle(rect); }
  void FillRect(const platform::CanvasRect& rect) override { Target().FillRect(rect); }
  void FrameRect(const platform::CanvasRect& rect) override { Target().FrameRect(rect); }
  void Ellipse(const platform::CanvasRect& bounds) override { Target().Ellipse(bounds); }
  void Arc(const platform::CanvasRect& bounds, platform::CanvasPoint start, platform::CanvasPoint end) override {
    Target().Arc(bounds, start, end);
  }
  void TextOut(int x, int y, const std::string& text) override {
    Canvas& target = Target();
    // A space's width apart, so that two values never read as one.
    const int space = target.TextWidth(" ");
    const platform::CanvasRect box{x - space, y, x + target.TextWidth(text) + space, y + target.TextHeight(text)};
    for (const platform::CanvasRect& other : written_)
      if (box.left < other.right && other.left < box.right && box.top < other.bottom && other.top < box.bottom) return;
    written_.push_back(box);
    target.TextOut(x, y, text);
  }
  // A text written on the target before, which the texts through this canvas keep clear of.
  void Reserve(int x, int y, const std::string& text) {
    written_.push_back({x, y, x + target_.TextWidth(text), y + target_.TextHeight(text)});
  }
  int TextWidth(const std::string& text) override { return Target().TextWidth(text); }
  int TextHeight(const std::string& text) override { return Target().TextHeight(text); }
  Color Pixel(int x, int y) override { return Target().Pixel(x, y); }
  void SetPixel(int x, int y, Color color) override { Target().SetPixel(x, y, color); }
  void FloodFill(int x, int y) override { Target().FloodFill(x, y); }
  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }
  std::string FixedPitchFamily() override { return target_.FixedPitchFamily(); }

protected:
  void DrawLine(platform::CanvasPoint from, platform::CanvasPoint to) override {
    Target().MoveTo(from.x, from.y);
    Target().LineTo(to.x, to.y);
  }

private:
  Canvas& Target() {
    target_.pen = pen, target_.brush = brush, target_.font = font;
    return target_;
  }
  Canvas& target_;
  std::vector<platform::CanvasRect> written_;
};

// Starts a plan view over the whole canvas, centred and fitted as the views ask.
void StartPlan(tPlanDrawing& d, const std::string& caption, double x0, double y0, double foreAft, double lateral,
               double multiple, const tFitRange& along, const tFitRange& across, double acrossAt, bool metric) {
  Canvas& canvas = d.canvas;
  canvas.brush = {kWhite};
  Pen(canvas, kBlack, 1);
  d.unit.Init(metric);
  tViewLayout layout;
  layout.Caption = caption;
  layout.X0 = x0, layout.Y0 = y0;
  layout.SpanWidth = lateral, layout.SpanHeight = foreAft;
  layout.ScalePercent = multiple;
  layout.CentreLine = true;
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  d.unit.SetPlanScales(layout, canvas);
  d.unit.FitPlanVertical(along, 0.0, 0.0);
  d.unit.AssurePlanYscale(across, acrossAt, 0.0);
}

// A side's linkage in the plan view: tie rod, steering arm, the kingpin from its ground
// point to the arm's pivot, the contact point and the axle line.
void DrawLinkage(tPlanDrawing& d, const tAckermannWheel& s) {
  Pen(d.canvas, kRed, 3);
  d.Line(s.In.T, s.In.S);
  Pen(d.canvas, kRed, 5);
  d.Line(s.In.S, s.Ks);
  Pen(d.canvas, kRed, 1);
  d.Line(s.Kg, s.Ks);
  d.unit.DrawPoint(d.canvas, s.In.C.X, s.In.C.Y, s.In.C.Z);
  if (s.HubDefined) d.Line(s.NS, s.In.C);
}

}  // namespace

void DrawAckermannPlanView(const tAckermannAnalysis& a, double multiple, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const tAckermannCase& c = a.Case;
  const double W = c.Wheelbase, D = c.RightTireDiameter;
  const tAckermannWheel &R = a.Right, &L = a.Left;
  const t3Dpoint &CR = R.In.C, &CL = L.In.C;
  tPlanDrawing d{{}, canvas};
  StartPlan(d, c.FileName, W / 2, 0.0, 1.5 * W, c.Track, multiple, {-5.0 / 9.0 * D, 5.0 / 9.0 * D, W},
            {CL.Y - 5.0 / 9.0 * c.RightRimWidth, CR.Y + 5.0 / 9.0 * c.RightRimWidth,
             a.TurnCentreValid ? a.TurnCentre.Y : 0.0},
            CR.Z, c.Metric);
  // The fore-aft values along the bottom first; a lateral value that would meet them in a
  // corner is left out.
  tClearTexts scales(canvas);
  scales.pen = canvas.pen, scales.brush = canvas.brush, scales.font = canvas.font;
  // The caption the view's layout wrote at its top left, as it fitted it there.
  scales.Reserve(3, 2, FittedCaption(canvas, c.FileName, canvas.Width() - 6));
  d.unit.DrawPlanScaleX(true, scales);
  d.unit.DrawPlanScaleY(true, true, true, scales);
  canvas.pen = scales.pen, canvas.brush = scales.brush, canvas.font = scales.font;
  d.Tire(CR, R.HubDefined ? R.Alpha : 0.0, c.RightTireDiameter, c.RightRimWidth);
  d.Tire(At(CR.X + W, CR.Y, CR.Z), 0.0, c.RightTireDiameter, c.RightRimWidth);
  d.Tire(CL, L.HubDefined ? L.Alpha : 0.0, c.LeftTireDiameter, c.LeftRimWidth);
  d.Tire(At(CL.X + W, CL.Y, CL.Z), 0.0, c.LeftTireDiameter, c.LeftRimWidth);
  Pen(canvas, kBlack, 1);
  d.Line(At(CR.X, 0), At(W, 0));
  d.Line(CR, CL);
  d.Line(At(W, CR.Y), At(W, CL.Y));
  d.Line(At(W / 2, 0.1 * CR.Y), At(W / 2, 0.1 * CL.Y));
  DrawLinkage(d, R);
  DrawLinkage(d, L);
  if (a.RadiusFinite) {
    const double y = a.RightBased ? -a.Radius : a.Radius;
    const t3Dpoint centre = At(W, y);
    Pen(canvas, a.RightBased ? kRed : kBlue, 1, PenStyle::Dot);
    d.Line(a.RightBased ? CR : CL, centre);
    Pen(canvas, kGreen, 1, PenStyle::Dot);
    d.Line(centre, At(W, a.RightBased ? CR.Y : CL.Y));
    Pen(canvas, a.RightBased ? kBlue : kRed, 1, PenStyle::Dot);
    d.Line(centre, a.RightBased ? CL : CR);
  }
  for (const auto& [s, color] : {std::pair{&R, kMaroon}, std::pair{&L, kNavy}}) {
    if (!s->JeantaudValid) continue;
    Pen(canvas, color, 5);
    d.Line(s->J, s->In.S);
    Pen(canvas, color, 2);
    d.Line(s->Ks, s->JeantaudPoint());
    // On to the turn centre, where the construction should meet it.
    if (a.TurnCentreValid) d.Line(s->JeantaudPoint(), a.TurnCentre);
  }
  if (a.TurnCentreValid) {
    const t3Dpoint& tc = a.TurnCentre;
    Pen(canvas, kRed, 1);
    d.Line(CR, tc);
    Pen(canvas, kBlue, 1);
    d.Line(CL, tc);
    Pen(canvas, kGreen, 1);
    d.Line(At(tc.X, 0), tc);
    d.Line(At(tc.X, -10), At(tc.X, 10));
  }
  Pen(canvas, kBlack, 1);
}

void DrawJeantaudBox(const tAckermannAnalysis& a, bool right, double multiple, Canvas& canvas) {
  // A box too small to lay a view out in draws nothing (and says nothing: it paints).
  if (canvas.Width() < kSmallestBox || canvas.Height() < kSmallestBox) return;
  const tAckermannCase& c = a.Case;
  const tAckermannWheel& s = right ? a.Right : a.Left;
  const t3Dpoint &C = s.In.C, &S = s.In.S, &T = s.In.T;
  const double D = right ? c.RightTireDiameter : c.LeftTireDiameter;
  const double rim = right ? c.RightRimWidth : c.LeftRimWidth;
  tPlanDrawing d{{}, canvas};
  StartPlan(d, right ? "Right" : "Left", C.X, C.Y / 2, D, std::fabs(C.Y), multiple,
            {-5.0 / 9.0 * c.RightTireDiameter, 5.0 / 9.0 * c.RightTireDiameter, c.Wheelbase},
            {C.Y - 5.0 / 9.0 * rim, C.Y + 5.0 / 9.0 * rim, 0.0}, 0.0, c.Metric);
  d.unit.DrawPlanTire({C, s.HubDefined ? s.Alpha : 0.0, D, rim, !right}, canvas);
  Pen(canvas, kBlue, 7);
  d.Line(s.Ks, S);
  Pen(canvas, kGreen, 7);
  d.Line(T, S);
  // A side without a construction shows its linkage only.
  if (!s.JeantaudValid) {
    Pen(canvas, kBlack, 1);
    return;
  }
  Pen(canvas, kRed, 3);
  d.Line(s.J, S);
  Pen(canvas, kBlue, 1, PenStyle::Dash);
  d.Line(s.P1, S);
  if (a.SAhead) d.Line(s.P2, s.Ks);
  Pen(canvas, kBlue, 3);
  d.Line(s.P1, s.P2);
  Pen(canvas, kGreen, 3);
  d.Line(s.P2, s.P3);
  const t3Dpoint construction = At(S.X, s.Yc, S.Z);
  Pen(canvas, kRed, 1);
  d.Line(s.P3, s.P1);
  d.Line(s.P3, construction);
  d.Line(s.Ks, construction);
  d.Line(s.Ks, s.JeantaudPoint());
  Pen(canvas, kBlack, 1);
}

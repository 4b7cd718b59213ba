/*
 * Finds the height at which a tire force acts on the body in one plane, from the geometry and from
 * a given force height, then words and draws it. ComputeApplicationPoints must run first, as the
 * label texts and the diagram take its results beside the same input; KinematicAntiText does its
 * own working from the input alone. Across picks the horizontal coordinate for both calculation
 * and drawing, which keeps the two in the same plane. Values that cannot be computed travel on as
 * a mark.
 */
#include "analyses/forces/application_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/forces/marked_arithmetic.h"
#include "body/view_projection.h"
#include "core/formatting.h"
#include "core/geometry_math.h"

namespace {

using marked::kNoValue, marked::Usable, marked::Ratio, marked::Times, marked::Turned;
double InclineOf(double slope) {
  // Without the test a mark of -99 would pass through atan as a plausible -89.4 degrees. A real
  // slope of 1 gives 45.
  return Usable(slope) ? std::atan(slope) * 180.0 / std::numbers::pi : kNoValue;
}

double Across(const t3Dpoint& p, bool longitudinal) { return longitudinal ? p.X : p.Y; }

std::string Text(double v, int width, int decimals) { return ResultText(v, width, decimals).substr(0, width); }
std::string Coordinate(double v) { return Text(v, 8, 3); }
std::string SlopeText(double s) {
  // The test comes before the multiplication, because 100 times the mark would be -9900 and no
  // longer the mark.
  return Text(s, 8, 5) + " " + Text(Usable(s) ? 100.0 * s : kNoValue, 8, 3) + " %";
}

}  // namespace

tApplicationPointResults ComputeApplicationPoints(const tApplicationPointInput& in) {
  const bool lon = in.Longitudinal;
  const double icH = Across(in.IC, lon), cpH = Across(in.CP, lon), cgH = Across(in.CG, lon);
  tApplicationPointResults r;
  r.KSlope = Turned(Ratio(in.IC.Z - in.CP.Z, icH - cpH), in.Mirrored);
  r.KIncline = InclineOf(r.KSlope);
  // The second turn cancels the one in KSlope, so the height does not depend on Mirrored. With CP
  // at 30 across and 0 high, IC at -10 and 4, CG at 0 and 12, the slope is 4 / -40 = -0.1, turned
  // to 0.1; -30 * 0.1 = -3 turns back to 3, and KAnti is 100 * 3 / 12 = 25.
  r.KHeight = Turned(Times(cgH - cpH, r.KSlope), in.Mirrored);
  r.KAnti = Times(100.0, Ratio(r.KHeight, in.CG.Z));
  r.FHeight = Usable(in.ForceHeight) ? in.ForceHeight : kNoValue;
  // The side view keeps the force-based slope's sign whatever the side.
  r.FSlope = Turned(Ratio(r.FHeight, cgH - cpH), in.Mirrored && !lon);
  r.FIncline = InclineOf(r.FSlope);
  r.FAnti = Times(100.0, Ratio(r.FHeight, in.CG.Z));
  r.MinH = r.MaxH = cpH;
  r.MinZ = r.MaxZ = in.CP.Z;
  for (const t3Dpoint* p : {&in.IC, &in.CG}) {
    r.MinH = std::min(r.MinH, Across(*p, lon)), r.MaxH = std::max(r.MaxH, Across(*p, lon));
    r.MinZ = std::min(r.MinZ, p->Z), r.MaxZ = std::max(r.MaxZ, p->Z);
  }
  return r;
}

std::map<std::string, std::string> ApplicationPointTexts(const tApplicationPointInput& in,
                                                         const tApplicationPointResults& r) {
  std::map<std::string, std::string> t;
  const auto point = [&t](const std::string& name, const t3Dpoint& p) {
    t[name + "xLabel"] = Coordinate(p.X), t[name + "yLabel"] = Coordinate(p.Y), t[name + "zLabel"] = Coordinate(p.Z);
  };
  point("IC", in.IC);
  point("CP", in.CP);
  point("CG", in.CG);
  t[in.Longitudinal ? "MDxLabel" : "MDyLabel"] = Coordinate(in.MidPoint);
  t["KslopeLabel"] = SlopeText(r.KSlope);
  t["KinclineLabel"] = Text(r.KIncline, 8, 3) + " degrees";
  t["KfapLabel"] = Coordinate(r.KHeight);
  t["KantiLabel"] = Text(r.KAnti, 8, 3) + " %";
  t["FslopeLabel"] = SlopeText(r.FSlope);
  t["FinclineLabel"] = Text(r.FIncline, 8, 3) + " degrees";
  t["FfapLabel"] = Coordinate(r.FHeight);
  t["FantiLabel"] = Text(r.FAnti, 8, 3) + " %";
  return t;
}

std::string KinematicAntiText(const tApplicationPointInput& in) {
  const double slope = Ratio(in.IC.Z - in.CP.Z, in.IC.X - in.CP.X);
  const double a = Turned(slope, in.Mirrored), b = Turned(Times(in.CG.X - in.CP.X, slope), in.Mirrored);
  const auto r15 = [](double v) { return IsNoValue(v) ? ResultText(v, 15, 6) : RealToText15(v); };
  return "Kinematic Anti-computation\r\nIC " + RealToText15(in.IC.X) + RealToText15(in.IC.Z) + "\r\nCP " +
         RealToText15(in.CP.X) + RealToText15(in.CP.Z) + "\r\nCG " + RealToText15(in.CG.X) +
         RealToText15(in.CG.Z) + "\r\nSlope " + Text(a, 10, 5) + "\r\nFAP " + Text(b, 10, 5) + "\r\nAnti" +
         r15(Ratio(b, in.CG.Z));
}

void DrawApplicationDiagram(const tApplicationPointInput& in, const tApplicationPointResults& r,
                            platform::Canvas& canvas) {
  const int width = canvas.Width(), height = canvas.Height();
  canvas.brush.color = platform::colors::White;
  // Set back to solid on every draw, since marker leaves the brush clear and FillRect has to cover
  // the old picture.
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.FillRect({0, 0, width, height});
  canvas.pen.color = platform::colors::Black;
  canvas.TextOut(2, 2, "MinX,MaxX" + ResultText10(r.MinH) + ResultText10(r.MaxH));
  canvas.TextOut(2, 22, "MinY,MaxY" + ResultText10(r.MinZ) + ResultText10(r.MaxZ));
  // The tests below are written as "not greater" so that a NaN range also returns; isfinite
  // catches the infinite ones. The range texts are already drawn by then.
  const double rangeH = r.MaxH - r.MinH, rangeZ = r.MaxZ - r.MinZ;
  // A plane of one point (or of points stacked on one line) has no scale division.
  if (!(rangeH > 0.0) || !(rangeZ > 0.0) || !std::isfinite(rangeH) || !std::isfinite(rangeZ)) return;
  // With 400 by 300 pixels and ranges of 40 and 12 the ratios are 10 and 25; the smaller times 0.9
  // gives 9 pixels per unit, so the drawing takes 360 of the 400 across.
  const double scale = 0.9 * std::min(width / rangeH, height / rangeZ);
  const double midH = (r.MinH + r.MaxH) * 0.5, midZ = (r.MinZ + r.MaxZ) * 0.5;
  const int cx = width / 2, cy = height / 2;
  const bool lon = in.Longitudinal;
  // The side view has +X to the left.
  const auto pixel = [&](double h, double z) {
    const double dx = scale * (h - midH);
    return platform::CanvasPoint{PixelAt(cx, lon ? -dx : dx), PixelAt(cy, -scale * (z - midZ))};
  };
  const auto line = [&](platform::CanvasPoint a, platform::CanvasPoint b) {
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
  };
  const double icH = Across(in.IC, lon), cpH = Across(in.CP, lon), cgH = Across(in.CG, lon);
  const auto cp = pixel(cpH, in.CP.Z), ic = pixel(icH, in.IC.Z), foot = pixel(icH, 0.0);
  line(cp, ic);
  line(cp, foot);
  line(ic, foot);
  // A height that could not be computed gets no marker.
  const auto marker = [&](double h, double z) {
    if (!Usable(z)) return;
    const auto p = pixel(h, z);
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.Rectangle({p.x - 5, p.y - 5, p.x + 5, p.y + 5});
  };
  marker(cgH, in.CG.Z);
  marker(cgH, GeoMath::InterpolateLinear(cpH, in.CP.Z, icH, in.IC.Z, cgH));
  marker(cgH, r.FHeight);
}

/*
 * Draws one independent corner in plan, rear and side view on three canvases. DrawIndepViews first
 * collects the extent of what is to be shown, then derives from it one tFrame with a common scale
 * and the references that map model points to pixels. The references are shifted until the chosen
 * side's points lie in the boxes, and only then do three tPainter objects, which share that frame,
 * begin to draw. Later strokes cover earlier ones, so the order of the calls is part of the
 * picture.
 */
#include "analyses/forces/indep_forces_views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "body/view_projection.h"
#include "geometry/geometry_record.h"

namespace {

using platform::Canvas;
using platform::Color;
constexpr Color kBlack{0, 0, 0}, kWhite{255, 255, 255}, kSilver{192, 192, 192}, kFuchsia{255, 0, 255};
constexpr Color kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 128, 0}, kMaroon{128, 0, 0};

// The extent starts from a real point, not from zero, so the origin does not widen it and each
// minimum is at most its maximum.
struct tExtent {
  double MinX, MaxX, MinY, MaxY, MinZ, MaxZ;
  explicit tExtent(const t3Dpoint& p) : MinX(p.X), MaxX(p.X), MinY(p.Y), MaxY(p.Y), MinZ(p.Z), MaxZ(p.Z) {}
  void Take(const t3Dpoint& p) {
    // One infinite or NaN coordinate drops the whole point; otherwise it would spoil the middle
    // taken as reference and with it every pixel.
    if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) return;
    MinX = std::min(MinX, p.X), MaxX = std::max(MaxX, p.X);
    MinY = std::min(MinY, p.Y), MaxY = std::max(MaxY, p.Y);
    MinZ = std::min(MinZ, p.Z), MaxZ = std::max(MaxZ, p.Z);
  }
};

enum class tView { Plan, Rear, Side };

// A reference is the model value that lands on Column or Row, the middle of the box. With Scale 4,
// Column 200 and RefY 10, a Y of 35 falls in column 300. The side view has its own X reference
// because its X runs across the width and the plan view's runs down the height, so the two need
// different shifts.
struct tFrame {
  double Scale = 0, RefX = 0, RefY = 0, RefZ = 0, SideRefX = 0;
  int Column = 0, Row = 0;
  double ColumnOf(double y) const { return Column + std::nearbyint(Scale * (y - RefY)); }
  double PlanRowOf(double x) const { return Row + std::nearbyint(Scale * (x - RefX)); }
  double SideColumnOf(double x) const { return Column - std::nearbyint(Scale * (x - SideRefX)); }
  platform::CanvasPoint Pixel(tView view, const t3Dpoint& p) const {
    // Canvas rows grow downwards, so height is subtracted from the middle row.
    const double up = Row - std::nearbyint(Scale * (p.Z - RefZ));
    switch (view) {
      case tView::Plan: return {PixelAt(0, ColumnOf(p.Y)), PixelAt(0, PlanRowOf(p.X))};
      case tView::Rear: return {PixelAt(0, ColumnOf(p.Y)), PixelAt(0, up)};
      case tView::Side: return {PixelAt(0, SideColumnOf(p.X)), PixelAt(0, up)};
    }
    return {};
  }
};

// Moves a reference so that the chosen side's range lies inside [low, high] pixels:
// `pixel(v, ref)` grows with v by `scale` a unit. With sense +1 the first value is held
// below high, with -1 above low; when the second then falls outside, the reference
// becomes the middle of the two.
template <class PixelOf>
void KeepInside(double& ref, double first, double second, double low, double high, double scale, int sense,
                PixelOf pixel) {
  // The rule is the same for either end; sense just selects which limit belongs to the first value
  // and which to the second.
  const double limitFirst = sense > 0 ? high : low;
  const bool beyond = sense > 0 ? pixel(first, ref) > limitFirst : pixel(first, ref) < limitFirst;
  if (!beyond) return;
  // Raising the reference by one unit lowers a pixel by `scale`. With scale 4 and a high limit of
  // 390, a first value at pixel 430 raises the reference by 10 and lands on 390. The division
  // needs a scale other than zero, which the caller checks.
  ref += (pixel(first, ref) - limitFirst) / scale;
  const double limitSecond = sense > 0 ? low : high;
  const bool before = sense > 0 ? pixel(second, ref) < limitSecond : pixel(second, ref) > limitSecond;
  // The range is longer than the box here, so no shift can hold both ends; centring cuts it
  // equally at both.
  if (before) ref = (first + second) / 2;
}

// A painter keeps references to its canvas and frame, so both must outlive it, and a change to the
// frame would move whatever is drawn afterwards. Line, Box and Circle set their own pen, so none
// depends on what the call before it left behind.
class tPainter {
public:
  tPainter(Canvas& canvas, tView view, const tFrame& frame) : c_(canvas), view_(view), f_(frame) {}
  void Line(const t3Dpoint& a, const t3Dpoint& b, Color color, int width,
            platform::PenStyle style = platform::PenStyle::Solid) {
    c_.pen = {color, width, style, platform::PenMode::Copy};
    const auto p = f_.Pixel(view_, a), q = f_.Pixel(view_, b);
    c_.MoveTo(p.x, p.y);
    c_.LineTo(q.x, q.y);
  }
  void Box(const t3Dpoint& a, const t3Dpoint& b, Color fill) {
    const auto p = f_.Pixel(view_, a), q = f_.Pixel(view_, b);
    c_.pen = {kBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    c_.brush = {fill, platform::BrushStyle::Solid};
    // The corners may come in any order, and a greater height has a smaller row, so the
    // rectangle's edges are sorted here.
    c_.Rectangle({std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)});
  }
  void Circle(const t3Dpoint& centre, double radius, bool cross, Color fill, bool filled) {
    const auto p = f_.Pixel(view_, centre);
    // The radius is in model units and scales with the view, like the points.
    const int r = PixelAt(0, f_.Scale * radius);
    c_.pen = {kBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    c_.brush = {fill, filled ? platform::BrushStyle::Solid : platform::BrushStyle::Clear};
    c_.Ellipse({PixelAt(p.x, -r), PixelAt(p.y, -r), PixelAt(p.x, r), PixelAt(p.y, r)});
    if (!cross) return;
    c_.MoveTo(PixelAt(p.x, -r), p.y), c_.LineTo(PixelAt(p.x, r), p.y);
    c_.MoveTo(p.x, PixelAt(p.y, -r)), c_.LineTo(p.x, PixelAt(p.y, r));
  }
  // Must be the first call on a canvas, since the fill wipes what is there.
  void Background(const std::string& caption) {
    c_.brush = {kWhite, platform::BrushStyle::Solid};
    c_.FillRect({0, 0, c_.Width(), c_.Height()});
    c_.pen = {kBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    c_.TextOut(2, 2, caption);
    // The axes through the origin.
    const auto o = f_.Pixel(view_, {0, 0, 0, 0});
    c_.pen.style = platform::PenStyle::Dot;
    c_.MoveTo(0, o.y), c_.LineTo(c_.Width(), o.y);
    c_.MoveTo(o.x, 0), c_.LineTo(o.x, c_.Height());
  }
  tView View() const { return view_; }

private:
  Canvas& c_;
  tView view_;
  const tFrame& f_;
};

t3Dpoint Shifted(const t3Dpoint& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz, 0}; }

}  // namespace

tIndepTires ReadIndepTires(const TSuspensionGeometryRecord& g) {
  tIndepTires t;
  // The loaded sizes belong to the right tire and the unloaded ones to the left, whichever corner
  // is being analysed.
  t.RightDiameter = g.Tire_Diameter_Loaded, t.RightRim = g.Rim_Width_Loaded, t.RightTrack = g.Track_Loaded;
  t.LeftDiameter = g.Tire_Diameter_Unload, t.LeftRim = g.Rim_Width_Unload, t.LeftTrack = g.Track_Unload;
  t.RightContact = {g.RightContactPoint.X, g.RightContactPoint.Y, g.RightContactPoint.Z, 0};
  t.LeftContact = {g.LeftContactPoint.X, g.LeftContactPoint.Y, g.LeftContactPoint.Z, 0};
  return t;
}

void DrawIndepViews(const tIndepDrawing& d, Canvas& plan, Canvas& rear, Canvas& side) {
  const tIndepPoints& p = d.Points;
  const tIndepGeometry& g = d.Geometry;
  const tIndepTires& t = d.Tires;
  const t3Dpoint& own = d.RightSide ? t.RightContact : t.LeftContact;
  // `all` decides the middle of the drawing, while `mine`, the chosen side alone, is what must
  // stay inside the boxes.
  tExtent all(own), mine(own);
  all.Take(d.RightSide ? t.LeftContact : t.RightContact);
  // Three points span the tire: its outer edge on the ground and two opposite upper corners. A
  // track of 60, a rim width of 8 and a diameter of 24 give (12, 34, 24) and (-12, 26, 24). The
  // left tire mirrors this in Y.
  const std::array<t3Dpoint, 3> rightTire{Shifted(t.RightContact, 0, t.RightRim / 2, 0),
                                          t3Dpoint{t.RightDiameter / 2, (t.RightTrack + t.RightRim) / 2,
                                                   t.RightDiameter, 0},
                                          t3Dpoint{-t.RightDiameter / 2, (t.RightTrack - t.RightRim) / 2,
                                                   t.RightDiameter, 0}};
  const std::array<t3Dpoint, 3> leftTire{Shifted(t.LeftContact, 0, -t.LeftRim / 2, 0),
                                         t3Dpoint{t.LeftDiameter / 2, -(t.LeftTrack + t.LeftRim) / 2,
                                                  t.LeftDiameter, 0},
                                         t3Dpoint{-t.LeftDiameter / 2, -(t.LeftTrack - t.LeftRim) / 2,
                                                  t.LeftDiameter, 0}};
  for (const auto* tire : {&rightTire, &leftTire}) {
    const bool chosen = (tire == &rightTire) == d.RightSide;
    for (const t3Dpoint& q : *tire) {
      all.Take(q);
      if (chosen) mine.Take(q);
    }
  }
  if (d.GeoEstimate) {
    // The lever sketch stands 1.2 diameters from the origin at negative X, outside the tire, so
    // its place has to be counted for it to be kept in view.
    const t3Dpoint lever{-1.2 * t.RightDiameter, own.Y, own.Z, 0};
    all.Take(lever), mine.Take(lever);
  } else {
    // The instant centres go into `all` but not into `mine`: a distant centre may pull the middle
    // away, and the shifts below then bring the chosen tire back.
    all.Take(g.FrontViewIC), all.Take(g.SideViewIC);
  }

  tFrame f;
  f.RefX = (all.MinX + all.MaxX) / 2, f.RefY = (all.MinY + all.MaxY) / 2, f.RefZ = (all.MinZ + all.MaxZ) / 2;
  f.SideRefX = f.RefX;
  const int W = rear.Width(), H = rear.Height();
  f.Column = W / 2, f.Row = H / 2;
  const double across = t.RightRim / 2 + t.RightContact.Y;
  // For a box of 400 by 300, a contact at Y 30, a rim width of 8 and a diameter of 24, the width
  // allows 180 / 34 = 5.29 and the height 270 / 24 = 11.25. The smaller is taken, so both fit. A
  // size of zero gives scale 0 instead of a division by zero.
  const double byWidth = across != 0 ? W * 0.45 / across : 0, byHeight = t.RightDiameter != 0 ? H * 0.9 / t.RightDiameter : 0;
  f.Scale = std::min(byWidth, byHeight) * d.ScalePercent * 0.01;
  if (!std::isfinite(f.Scale)) f.Scale = 0;
  // At a scale near zero the shifts would divide by it; they are skipped and the model shrinks to
  // the middle of the box.
  if (f.Scale > 1e-6) {
    // The margin is a fortieth of the box: a width of 400 leaves columns 10 to 390. The rear
    // canvas supplies the size for all three views.
    const double left = W / 40, right = 39 * W / 40, top = H / 40, bottom = 39 * H / 40;
    const auto column = [&f](double y, double ref) { return f.Column + std::nearbyint(f.Scale * (y - ref)); };
    const auto row = [&f](double x, double ref) { return f.Row + std::nearbyint(f.Scale * (x - ref)); };
    const auto sideColumn = [&f](double x, double ref) { return f.Column - std::nearbyint(f.Scale * (x - ref)); };
    // The outer edge of the tire is tested first, which is the greatest Y on the right and the
    // least on the left.
    if (d.RightSide) KeepInside(f.RefY, mine.MaxY, mine.MinY, left, right, f.Scale, 1, column);
    else KeepInside(f.RefY, mine.MinY, mine.MaxY, left, right, f.Scale, -1, column);
    // Plan rows grow with X, so the least X is held below the top edge and then the greatest X
    // above the bottom edge. A range too long for the box ends up centred.
    KeepInside(f.RefX, mine.MinX, mine.MaxX, top, bottom, f.Scale, -1, row);
    KeepInside(f.RefX, mine.MaxX, mine.MinX, top, bottom, f.Scale, 1, row);
    // The side view has X growing to the left: its columns mirrored about the middle grow with X.
    const double middle = 2.0 * f.Column;
    // KeepInside expects a pixel that grows with the value. Mirroring meets that, and the limits
    // must be mirrored with it: with the middle column at 200, the right edge 390 becomes the low
    // limit 10.
    const auto mirrored = [&](double x, double ref) { return middle - sideColumn(x, ref); };
    // The least X is the rightmost point in this view. If it lies past the right edge it is pulled
    // back; otherwise the greatest X is tested at the left edge.
    if (sideColumn(mine.MinX, f.SideRefX) > right)
      KeepInside(f.SideRefX, mine.MinX, mine.MaxX, middle - right, middle - left, f.Scale, -1, mirrored);
    else
      KeepInside(f.SideRefX, mine.MaxX, mine.MinX, middle - right, middle - left, f.Scale, 1, mirrored);
  }

  tPainter planView(plan, tView::Plan, f), rearView(rear, tView::Rear, f), sideView(side, tView::Side, f);
  planView.Background("Plan view");
  rearView.Background("Rear View");
  sideView.Background(d.GeoEstimate ? "Geometry side view" : "Side view");
  // The tires are filled shapes and go first, or they would hide the arms and lines.
  for (bool right : {true, false}) {
    const t3Dpoint& c = right ? t.RightContact : t.LeftContact;
    const double D = right ? t.RightDiameter : t.LeftDiameter, R = right ? t.RightRim : t.LeftRim;
    rearView.Box({0, c.Y - R / 2, 0, 0}, {0, c.Y + R / 2, D, 0}, kSilver);
    rearView.Line({0, c.Y, 0, 0}, {0, c.Y, D, 0}, kBlack, 1);
    planView.Box({-D / 2, c.Y - R / 2, 0, 0}, {D / 2, c.Y + R / 2, 0, 0}, kSilver);
  }
  rearView.Line(g.TrueGapAxisPoint, g.TrueGapTieRodPoint, kFuchsia, 5);
  // Centred at half its diameter, the circle stands on Z 0. The estimate draws just its outline,
  // which leaves the dotted axes visible.
  sideView.Circle({0, 0, t.LeftDiameter / 2, 0}, t.LeftDiameter / 2, false, kSilver, !d.GeoEstimate);
  if (!d.GeoEstimate) sideView.Line(g.TrueGapAxisPoint, g.TrueGapTieRodPoint, kFuchsia, 5);

  // Within a view the thin construction lines come before the thick arms, which therefore stay
  // whole where the two overlap.
  for (tPainter* v : {&planView, &rearView, &sideView}) {
    if (!d.GeoEstimate) v->Line(p.B, g.FrontViewIC, kBlue, 3), v->Line(p.B, g.SideViewIC, kBlue, 3);
    v->Line(p.A, p.B, kBlue, 5), v->Line(p.C, p.B, kBlue, 5);
    if (!d.GeoEstimate) v->Line(p.E, g.FrontViewIC, kRed, 3), v->Line(p.E, g.SideViewIC, kRed, 3);
    v->Line(p.D, p.E, kRed, 5), v->Line(p.F, p.E, kRed, 5);
    // Without a crossing in plan the extension point holds marks, not a place, so the line is left
    // out.
    if (!d.GeoEstimate && g.Crossed) v->Line(p.S, g.TieRodExtension, kBlack, 3);
    v->Line(p.T, p.S, kBlack, 5);
    if (!d.GeoEstimate) {
      v->Line(g.FrontViewIC, g.SideViewIC, kGreen, 1);
      if (g.Crossed) v->Line(g.FrontViewIC, g.InstantAxisPoint, kGreen, 1);
    } else {
      v->Line(p.B, p.E, kGreen, 1), v->Line(p.B, g.KingpinGroundPoint, kGreen, 1);
      v->Line(d.Share.KingpinTieRodPoint, d.Share.TieRodKingpinPoint, kFuchsia, 3);
      v->Line(d.Share.KingpinContactPoint, d.Share.ContactLinePoint, kFuchsia, 3);
      // The steering arm as a lever on its pivot.
      const double D = t.RightDiameter;
      const t3Dpoint P0{-1.2 * D, t.RightContact.Y, D / 2, 0};
      v->Line(P0, Shifted(P0, -0.1 * D, 0, -0.1 * D), kFuchsia, 1);
      v->Line(Shifted(P0, -0.1 * D, 0, -0.1 * D), Shifted(P0, 0.1 * D, 0, -0.1 * D), kFuchsia, 1);
      v->Line(Shifted(P0, 0.1 * D, 0, -0.1 * D), P0, kFuchsia, 1);
      const t3Dpoint kingpinEnd = Shifted(P0, -g.KingpinGroundPoint.X, 0, 0);
      // The two ends lie along X from the pivot P0: one at the distance from the kingpin's ground
      // point to X 0, the other at the distance from that point to the hub end of the tie rod.
      const double arm = p.S.X - g.KingpinGroundPoint.X;
      const t3Dpoint tieRodEnd = Shifted(P0, arm, 0, 0);
      v->Line(P0, kingpinEnd, kMaroon, 3);
      v->Line(P0, tieRodEnd, kFuchsia, 3);
      v->Line(kingpinEnd, {kingpinEnd.X, kingpinEnd.Y, 0, 0}, kRed, 1);
      // The red lines are lengths in balance on the lever. With D 24, the kingpin on the ground at
      // X 1.5 and S at X -4.5, arm is -6 and this line is 12 * 1.5 / 6 = 3 long, against 12 at the
      // kingpin end. An arm of zero has no such ratio.
      if (arm != 0)
        v->Line(tieRodEnd, {tieRodEnd.X, tieRodEnd.Y, D / 2 + D / 2 * (-g.KingpinGroundPoint.X) / arm, 0}, kRed, 1);
    }
    v->Circle(p.Gravity, 0.5, true, kWhite, false);
  }
}

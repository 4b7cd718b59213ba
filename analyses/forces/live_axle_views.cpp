/*
 * Draws one axle geometry into three canvases that share a single frame. DrawLiveAxleViews first
 * gathers the extent of the drawable points to centre the picture, then takes the scale from the
 * right tire and the rear canvas, and from there sends each line and circle through tViews. That
 * class converts points with tFrame::Pixel and writes to the canvas of the requested view. The
 * backgrounds come before everything else because they fill the whole canvas. Points holding the
 * no-value mark are dropped on the way, so a centre that could not be built leaves its lines and
 * marker out.
 */
#include "analyses/forces/live_axle_views.h"

#include <algorithm>
#include <cmath>

#include "body/view_projection.h"
#include "geometry/geometry_record.h"

namespace {

using platform::Canvas;
using platform::Color;
constexpr Color kBlack{0, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 128, 0};

// X and Z are compared with the no-value mark, while Y has to be finite and nothing more.
bool Drawable(const t3Dpoint& p) {
  return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z) && p.X != -99.0 && p.Z != -99.0;
}

// The enumerators index the canvas array in tViews, so their order must match the order of its
// constructor's canvases.
enum class tView { Plan, Rear, Side };

// RefX and RefZ are the coordinates that land on Row and Column; Y has no reference, so the
// centreline Y = 0 stays on Column. K is 1 or -1 and mirrors the X and Z directions.
struct tFrame {
  double Scale = 0, RefX = 0, RefZ = 0;
  int Column = 0, Row = 0, K = 1;
  platform::CanvasPoint Pixel(tView view, const t3Dpoint& p) const {
    const double across = Column + std::nearbyint(Scale * p.Y);
    // Pixel rows grow downward, hence the subtraction. With Row 150, Scale 4, RefZ 10 and K 1, a
    // point at Z 20 lands on row 110; with K -1 it lands on row 190.
    const double up = Row - K * std::nearbyint(Scale * (p.Z - RefZ));
    const double along = K * std::nearbyint(Scale * (p.X - RefX));
    switch (view) {
      case tView::Plan: return {PixelAt(0, across), PixelAt(Row, along)};
      case tView::Rear: return {PixelAt(0, across), PixelAt(0, up)};
      // The side view turns the fore-aft offset round: with K 1 a larger X moves left here, but
      // down in the plan view.
      case tView::Side: return {PixelAt(Column, -along), PixelAt(0, up)};
    }
    return {};
  }
};

class tViews {
public:
  // The frame is held by reference, so it must outlive this object and be complete before the
  // first drawing call.
  tViews(Canvas& plan, Canvas& rear, Canvas& side, const tFrame& f) : canvases_{&plan, &rear, &side}, f_(f) {}
  void Pen(Color color, int width) {
    // All three canvases get the same pen, which stays in force across the views until the next
    // call.
    for (Canvas* c : canvases_) c->pen = {color, width, platform::PenStyle::Solid, platform::PenMode::Copy};
  }
  void Line(tView view, const t3Dpoint& a, const t3Dpoint& b) {
    // One missing end drops the whole line, so no stroke runs off toward the mark's coordinates.
    if (!Drawable(a) || !Drawable(b)) return;
    Canvas& c = *canvases_[static_cast<int>(view)];
    const auto p = f_.Pixel(view, a), q = f_.Pixel(view, b);
    c.MoveTo(p.x, p.y);
    c.LineTo(q.x, q.y);
  }
  void Segment3(const t3Dpoint& a, const t3Dpoint& b) {
    for (tView v : {tView::Plan, tView::Rear, tView::Side}) Line(v, a, b);
  }
  void Circle(tView view, const t3Dpoint& centre, double radius, bool cross) {
    if (!Drawable(centre)) return;
    Canvas& c = *canvases_[static_cast<int>(view)];
    const auto p = f_.Pixel(view, centre);
    const int r = PixelAt(0, f_.Scale * radius);
    // The clear brush leaves the lines already drawn inside the circle visible.
    c.brush = {kWhite, platform::BrushStyle::Clear};
    c.Ellipse({PixelAt(p.x, -r), PixelAt(p.y, -r), PixelAt(p.x, r), PixelAt(p.y, r)});
    if (!cross) return;
    c.MoveTo(PixelAt(p.x, -r), p.y), c.LineTo(PixelAt(p.x, r), p.y);
    c.MoveTo(p.x, PixelAt(p.y, -r)), c.LineTo(p.x, PixelAt(p.y, r));
  }
  void Marker3(const t3Dpoint& centre, double radius) {
    for (tView v : {tView::Plan, tView::Rear, tView::Side}) Circle(v, centre, radius, true);
  }
  void Background(tView view, const char* caption) {
    Canvas& c = *canvases_[static_cast<int>(view)];
    c.brush = {kWhite, platform::BrushStyle::Solid};
    c.FillRect({0, 0, c.Width(), c.Height()});
    c.pen = {kBlack, 1, platform::PenStyle::Solid, platform::PenMode::Copy};
    c.TextOut(2, 2, caption);
    c.pen.style = platform::PenStyle::Dot;
    // The dotted axes cross where the geometry's origin falls in this view, which need not be the
    // middle of the canvas.
    const auto o = f_.Pixel(view, {0, 0, 0, 0});
    c.MoveTo(0, o.y), c.LineTo(c.Width(), o.y);
    c.MoveTo(o.x, 0), c.LineTo(o.x, c.Height());
    c.pen.style = platform::PenStyle::Solid;
  }

private:
  std::array<Canvas*, 3> canvases_;
  const tFrame& f_;
};

}  // namespace

// The result refers to the geometry instead of copying it, so the caller's geometry must live as
// long as the drawing. The units, the zoom percent and the force point keep their defaults until
// the caller sets them.
tLiveAxleDrawing LiveAxleDrawingOf(const TSuspensionGeometryRecord& g, const tLiveAxleGeometry& geometry) {
  tLiveAxleDrawing d{.Geometry = geometry, .ForceLocalePoint = {}};
  d.RightDiameter = g.Tire_Diameter_Loaded, d.RightRim = g.Rim_Width_Loaded, d.RightTrack = g.Track_Loaded;
  d.LeftDiameter = g.Tire_Diameter_Unload, d.LeftRim = g.Rim_Width_Unload;
  return d;
}

void DrawLiveAxleViews(const tLiveAxleDrawing& d, Canvas& plan, Canvas& rear, Canvas& side) {
  const tLiveAxleGeometry& r = d.Geometry;
  const bool noLateral = r.Lateral == tLateralLocator::None;
  const int k = d.SAEUnits ? -1 : 1;
  // The extent always holds the origin.
  double minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  // Y takes no part in the extent because the views across the car are centred on Y = 0.
  const auto take = [&](const t3Dpoint& p) {
    if (!Drawable(p)) return;
    minX = std::min(minX, p.X), maxX = std::max(maxX, p.X), minZ = std::min(minZ, p.Z), maxZ = std::max(maxZ, p.Z);
  };
  for (const t3Dpoint* p : {&r.LeftArmChassis, &r.LeftArmAxle, &r.RightArmChassis, &r.RightArmAxle}) take(*p);
  if (noLateral) {
    for (const t3Dpoint* p : {&r.RightUpperChassis, &r.RightUpperAxle, &r.LeftUpperChassis, &r.LeftUpperAxle,
                              &r.UpperInstantCenter})
      take(*p);
  } else {
    take(r.LateralAxle), take(r.LateralChassis);
  }
  take(r.LowerInstantCenter);
  // These two points add the right tire's length and height to the extent. A diameter of 26 gives
  // X from -13 to 13 and Z 26, or Z -26 with SAE units.
  take({d.RightDiameter / 2, d.RightTrack / 2, k * d.RightDiameter, 0});
  take({-d.RightDiameter / 2, d.RightTrack / 2, k * d.RightDiameter, 0});

  tFrame f;
  f.K = k;
  f.RefX = (minX + maxX) / 2, f.RefZ = (minZ + maxZ) / 2;
  const int W = rear.Width(), H = rear.Height();
  f.Column = W / 2, f.Row = H / 2;
  const double across = d.RightRim / 2 + r.RightContact.Y;
  // The half width from the centreline to the tire's outer edge may fill 45% of the canvas. With a
  // rim of 10, a contact at 30 and 700 pixels, 315 / 35 gives 9 pixels per unit; a height of 520
  // and a diameter of 26 would allow 18, so 9 is used.
  const double byWidth = across != 0 ? W * 0.45 / across : 0;
  const double byHeight = d.RightDiameter != 0 ? H * 0.9 / d.RightDiameter : 0;
  f.Scale = std::min(byWidth, byHeight) * d.ScalePercent * 0.01;
  // A scale of zero collapses the picture onto single pixels but keeps every coordinate finite.
  if (!std::isfinite(f.Scale)) f.Scale = 0;

  tViews v(plan, rear, side, f);
  v.Background(tView::Plan, "Plan view");
  v.Background(tView::Rear, "Rear View");
  v.Background(tView::Side, "Side view");
  v.Pen(kBlack, 1);
  v.Circle(tView::Rear, r.CenterGravity, 0.5, true);
  for (bool right : {true, false}) {
    const double c = (right ? r.RightContact : r.LeftContact).Y;
    const double D = right ? d.RightDiameter : d.LeftDiameter, R = right ? d.RightRim : d.LeftRim;
    // The tire stands on Z = 0 as a rectangle about its contact: a contact at 30, width 10 and
    // diameter 26 give 25 to 35 across and 0 to 26 up.
    const double top = k * D, lo = c - R / 2, hi = c + R / 2;
    v.Line(tView::Rear, {0, c, 0, 0}, {0, c, top, 0});
    v.Line(tView::Rear, {0, lo, 0, 0}, {0, hi, 0, 0});
    v.Line(tView::Rear, {0, hi, 0, 0}, {0, hi, top, 0});
    v.Line(tView::Rear, {0, hi, top, 0}, {0, lo, top, 0});
    v.Line(tView::Rear, {0, lo, top, 0}, {0, lo, 0, 0});
    const double front = -k * D / 2, back = k * D / 2;
    v.Line(tView::Plan, {front, c, 0, 0}, {back, c, 0, 0});
    v.Line(tView::Plan, {front, lo, 0, 0}, {back, lo, 0, 0});
    v.Line(tView::Plan, {back, lo, 0, 0}, {back, hi, 0, 0});
    v.Line(tView::Plan, {back, hi, 0, 0}, {front, hi, 0, 0});
    v.Line(tView::Plan, {front, hi, 0, 0}, {front, lo, 0, 0});
  }
  // The centre lies half a diameter from the ground line, so the circle touches Z = 0 in either
  // unit direction.
  v.Circle(tView::Side, {0, 0, k * d.LeftDiameter / 2, 0}, d.LeftDiameter / 2, false);
  v.Pen(kBlue, 3);
  v.Segment3(r.LeftArmChassis, r.LeftArmAxle);
  v.Segment3(r.RightArmChassis, r.RightArmAxle);
  v.Pen(kRed, 3);
  if (noLateral) {
    v.Segment3(r.RightUpperChassis, r.RightUpperAxle);
    v.Segment3(r.LeftUpperChassis, r.LeftUpperAxle);
  } else {
    v.Segment3(r.LateralAxle, r.LateralChassis);
    v.Pen(kBlack, 1);
    v.Segment3(r.ThirdLinkChassis, r.ThirdLinkAxle);
  }
  v.Pen(kGreen, 1);
  // The construction lines start at the chassis ends and run to the centre; both vanish when the
  // centre is not available.
  v.Segment3(r.LeftArmChassis, r.LowerInstantCenter);
  v.Segment3(r.RightArmChassis, r.LowerInstantCenter);
  if (noLateral) {
    v.Segment3(r.RightUpperChassis, r.UpperInstantCenter);
    v.Segment3(r.LeftUpperChassis, r.UpperInstantCenter);
    v.Pen(kBlack, 1);
    v.Segment3(r.LowerInstantCenter, r.UpperInstantCenter);
  } else {
    v.Segment3(r.LateralPoint, r.LowerInstantCenter);
  }
  // The markers come last so that they lie over the links and construction lines.
  v.Pen(kBlack, 1);
  v.Marker3(r.CenterGravity, 1.0);
  v.Marker3(noLateral ? r.UpperInstantCenter : r.LateralPoint, 0.5);
  v.Marker3(r.LowerInstantCenter, 0.5);
  v.Marker3(r.RollAxisCenter, 0.5);
  v.Marker3(d.ForceLocalePoint, 1.0);
}

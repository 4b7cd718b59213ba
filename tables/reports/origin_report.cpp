/*
 * Turns a drag over a painted view of the solved car into model coordinates and finds the
 * suspension point nearest its first corner. Activate must run first: it fills the copy of the
 * record and the surface stores that painting and picking rely on. DrawOriginView projects with
 * Centre, Scale and view_, and PixelToModel inverts that projection from the same three, so a
 * change to one needs its match in the other. MeasurePickedPoints keeps the drag, from which
 * ZoomToPickedBox sets Centre and Scale for the next paint.
 */
#include "tables/reports/origin_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/point_names.h"
#include "platform/messages.h"
#include "tables/reports/paint_messages.h"
#include "tables/reports/report_drawing.h"
#include "tables/reports/report_reading.h"
#include "views/surface_generation.h"
#include "views/surface_store.h"

namespace {

constexpr int kLastPoint = 200;
constexpr int kRearGrid = 3;  // the grid of the rear projection every view is painted in

enum tAxis { kX = 0, kY = 1, kZ = 2 };

// The two coordinates a view shows, in the order of its table: rear and front Y and Z,
// the sides X and Z, the plans X and Y.
std::array<tAxis, 2> ShownAxes(int view) {
  switch (view) {
    case 0:
    case 1: return {kY, kZ};
    case 2:
    case 3: return {kX, kZ};
    default: return {kX, kY};
  }
}

double& Coordinate(t3Dpoint& p, tAxis axis) { return axis == kX ? p.X : axis == kY ? p.Y : p.Z; }
double Coordinate(const t3Dpoint& p, tAxis axis) { return axis == kX ? p.X : axis == kY ? p.Y : p.Z; }

// The axis the view hides is left out, because a picked point has no measured value there. The
// square is enough to rank points; the caller takes the root for a real distance.
double PlaneDistanceSquared(const t3Dpoint& a, const t3Dpoint& b, int view) {
  double sum = 0.0;
  for (tAxis axis : ShownAxes(view)) {
    const double d = Coordinate(a, axis) - Coordinate(b, axis);
    sum += d * d;
  }
  return sum;
}

// Indexes kOriginViews without a check and relies on SetView to keep the view within 0 to 5.
tSolidView SolidViewOf(const t3Dpoint& centre, int view) {
  tSolidView v;
  v.Centre = centre;
  v.Angles.Elevation = kOriginViews[static_cast<std::size_t>(view)].Elevation;
  v.Angles.Rotation = kOriginViews[static_cast<std::size_t>(view)].Rotation;
  v.Angles.Spin = 0.0;
  return v;
}

bool Inside(tPickPixel p, int W, int H) { return p.X >= 0 && p.X < W && p.Y >= 0 && p.Y < H; }

}  // namespace

tOriginReport::tOriginReport() = default;
// Defined here because the header only forward-declares t3DsurfaceDraw, and deleting through the
// unique_ptr needs the complete type.
tOriginReport::~tOriginReport() {
  for (auto* store : {&members_, &tiresAndBody_})
    if (*store) (*store)->Done();
}

void tOriginReport::Activate(const TSuspensionGeometryRecord& record) {
  // The copy comes first: both surface sets below are made from record_, not from the caller's
  // record.
  record_ = record;
  for (auto* store : {&members_, &tiresAndBody_})
    if (*store) (*store)->Done();
  members_ = MakeWorkingSurfaceSet(record_, tSurfaceSet::Prime);
  tiresAndBody_ = MakeWorkingSurfaceSet(record_, tSurfaceSet::Candy);
  const std::string why = "Many of the features of the Origin Report require 3-D Solid-Model graphics.";
  if (!record_.Prime3D_Wanted) {
    platform::ShowMessage(why);
  } else if (MemberPanels() <= 100) {
    platform::ShowMessage(platform::Lines(
        {why, "There are only " + std::to_string(MemberPanels()) + " 3-D panels.", "GeoOrigin  FormActivate"}));
  }
  Origin = DesignPoint(record_, 0);
  Centre = {0.0, 0.0, 12.0, 0};
  Scale = record_.View3D_Values[7] * 100.0;
  view_ = 0;
  Start = Finish = {};
  picked_ = false;
  StartRow = FinishRow = ClosestRow = {};
  Distance.clear();
  ClosestName.clear();
}

int tOriginReport::MemberPanels() const { return members_ ? members_->GetNumberElements() + 1 : 0; }

void tOriginReport::SetView(int item) {
  if (item < 0 || item >= static_cast<int>(kOriginViews.size())) {
    platform::ShowMessage("GeoOrigin has unknown ItemIndex " + std::to_string(item));
    return;
  }
  view_ = item;
}

bool tOriginReport::PixelToModel(tPickPixel pixel, int W, int H, t3Dpoint& p) const {
  // Pixels per model unit, across and up alike. With W 800 and Scale 2 it is 16, so pixel X 480
  // lies (480 - 400) / 16 = 5 units right of the centre.
  const double f = W * Scale * 0.01;
  // Written as a negated comparison so that a NaN scale is refused along with a zero one before
  // the division.
  if (!members_ || !(std::fabs(f) > 1e-6) || !std::isfinite(f)) return false;
  const double u = (pixel.X - W / 2) / f, v = (H / 2 - pixel.Y) / f;
  const t3Dpoint& c = Centre;
  // The coordinate the view cannot show keeps the centre's value; RowOf later prints it as
  // missing.
  p = c;
  // The signs follow the way each view is turned: the front view mirrors the rear one, so Y falls
  // to the right. Pixel rows grow downward, which v has already reversed.
  switch (view_) {
    case 0: p.Y = c.Y + u, p.Z = c.Z + v; break;
    case 1: p.Y = c.Y - u, p.Z = c.Z + v; break;
    case 2: p.X = c.X - u, p.Z = c.Z + v; break;
    case 3: p.X = c.X + u, p.Z = c.Z + v; break;
    case 4: p.X = c.X - u, p.Y = c.Y - v; break;
    case 5: p.Y = c.Y + u, p.X = c.X - v; break;
    default: return false;
  }
  return true;
}

// A picked point passes true, which blanks the hidden axis in both halves of the row; a solved
// suspension point passes false, as its three coordinates are known.
tOriginRow tOriginReport::RowOf(const t3Dpoint& point, bool withMissing) const {
  tOriginRow row;
  const std::array<tAxis, 2> shown = ShownAxes(view_);
  for (tAxis axis : {kX, kY, kZ}) {
    const bool available = !withMissing || axis == shown[0] || axis == shown[1];
    const auto k = static_cast<std::size_t>(axis);
    row.Values[k] = available ? ResultText10(Coordinate(point, axis)) : kNotAvail;
    row.Values[k + 3] = available ? ResultText10(Coordinate(point, axis) + Coordinate(Origin, axis)) : kNotAvail;
  }
  return row;
}

void tOriginReport::MeasurePickedPoints(tPickPixel start, tPickPixel finish, int W, int H) {
  t3Dpoint startPoint, finishPoint;
  // Both corners must convert before anything is stored, so a failed pick leaves the previous drag
  // whole.
  if (!PixelToModel(start, W, H, startPoint) || !PixelToModel(finish, W, H, finishPoint)) return;
  startPixel_ = start, finishPixel_ = finish;
  Start = startPoint, Finish = finishPoint;
  // Set before the bounds test: a drag that ends outside the picture still fills both rows and can
  // be zoomed to.
  picked_ = true;
  StartRow = RowOf(Start, true);
  FinishRow = RowOf(Finish, true);
  if (!Inside(start, W, H) || !Inside(finish, W, H)) return;
  Distance = ResultText10(std::sqrt(PlaneDistanceSquared(Start, Finish, view_)));
  FindClosestPoint();
}

void tOriginReport::FindClosestPoint() {
  int closest = 0;
  double nearest = 0.0;
  // The points of a corner that did not close stand on the solvers' last trials: none of
  // that side's points is offered (the centre of gravity, 199, is the body's).
  const bool closed[2] = {CornerClosed(record_, true), CornerClosed(record_, false)};
  for (int n = 0; n <= kLastPoint; ++n) {
    // Numbers 1 to 99 are the right side and 100 to 198 the left; 0, 199 and 200 belong to neither
    // and are not skipped.
    const bool side = n >= 1 && n < 199;
    if (side && !closed[n < 100 ? 0 : 1]) continue;
    const double d = PlaneDistanceSquared(SolvedPoint(record_, n), Start, view_);
    // Point 0 seeds the search, so there is a result even when both corners are open. The strict
    // comparison gives a tie to the lower number.
    if (n == 0 || d < nearest) closest = n, nearest = d;
  }
  ClosestName = std::to_string(closest) + " " + GetPointDescription(closest);
  ClosestRow = RowOf(SolvedPoint(record_, closest), false);
}

void tOriginReport::ZoomToPickedBox(int W, int H) {
  if (!picked_) return;
  for (tAxis axis : ShownAxes(view_))
    Coordinate(Centre, axis) = (Coordinate(Start, axis) + Coordinate(Finish, axis)) / 2.0;
  const double fx = std::abs(startPixel_.X - finishPixel_.X) / static_cast<double>(W);
  const double fy = std::abs(startPixel_.Y - finishPixel_.Y) / static_cast<double>(H);
  // Dividing by the larger share keeps the whole box in sight: 200 x 100 pixels of an 800 x 600
  // picture are 0.25 and 0.167, so Scale grows four times.
  const double larger = fx >= fy ? fx : fy;
  // A click without a drag has no size: it moves the centre and leaves the scale.
  if (larger > 0.0) Scale /= larger;
}

void tOriginReport::ShowPanelUnderMouse(int x, int y, platform::Color pixel, int W, int H) {
  if (DisplayOptions.GeoDisplayOptions.Shading) platform::ShowMessage("Get Last Panel will not work with Shading.");
  if (!members_) return;
  const tPanelPick pick = members_->FindPanelAtPixelYZ({W, H, Scale}, {x, y}, platform::ColorValue(pixel));
  platform::ShowMessage(platform::Lines({"GetLastPanel for Mouse at " + std::to_string(x) + " " + std::to_string(y),
                                         "returns " + std::to_string(pick.Index) + " of " + std::to_string(pick.Count) +
                                             " IDcode=\"" + pick.ID + "\""}));
}

void tOriginReport::DrawOriginView(platform::Canvas& canvas, int W, int H) {
  tPaintMessages quiet;
  canvas.pen = {};
  canvas.brush = {platform::colors::White};
  canvas.Rectangle({0, 0, W, H});
  const tSolidView view = SolidViewOf(Centre, view_);
  // The members are painted last so that the tires and body do not cover them.
  for (t3DsurfaceDraw* store : {tiresAndBody_.get(), members_.get()}) {
    if (store == nullptr) continue;
    store->SetViewPlot(0, W, 0, H);
    store->TransformSurface(view);
    store->RenderYZ(canvas, Scale);
  }
  if (members_) {
    tGridSpec grid;
    grid.nView = kRearGrid;
    grid.GridStep = 0;  // the axes alone
    grid.GridPoint = Origin;
    members_->DrawGrid(grid, view, {W, H, Scale}, canvas);
  }
  canvas.pen = {};
  canvas.font.color = platform::colors::Black;
  const platform::CanvasRect position = DrawNote(canvas, 0, 0, record_.Dynamic_Text, 4);
  const std::string name = kOriginViews[static_cast<std::size_t>(view_)].Name;
  // The view's name and the file name stand on the top row, or below a marked drawing (the
  // steering wheel) that reaches into it beside the position's note.
  const int noteHeight = canvas.TextHeight(name) + 8;
  const int titleLeft = (W - canvas.TextWidth(name)) / 2 - 4;
  int row = 0;
  for (const platform::CanvasRect& glyph : canvas.MarkedGlyphs())
    if (glyph.top < noteHeight && glyph.bottom > 0 && glyph.right > position.right) row = std::max(row, glyph.bottom + 1);
  const platform::CanvasRect title = DrawNote(canvas, titleLeft, row, name, 4);
  // The file name right of the view's name, clear of both notes.
  const int gap = canvas.TextWidth(" ");
  DrawFileNoteRight(canvas, std::max(position.right, title.right) + gap, row, W, record_.Suspension_File_Name, 4);
}

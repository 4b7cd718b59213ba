/*
 * Works out and draws how the lower front pivots and the chassis origin move when the chassis
 * rolls about a chosen centre, and runs the menu command that stores an edited centre.
 * StartRotationPoint copies the points out of a record and calls UpdateRotation, which must run
 * again after a change of R, Ride or Roll, because DrawRotation only reads finished results. The
 * menu command hands its dialog a copy of the record, so the open file changes only once the
 * dialog is accepted.
 */
#include "mainwindow/editing/rotation_point.h"

#include <cmath>
#include <numbers>

#include "core/trace.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr int kLowerFrontPivot = 1;

// A symmetric edit stores the same Y for a point and its left twin, so the sign is turned here to
// put the twin across the centre line.
tGeoPoint OnLeftSide(tGeoPoint p) {
  p.Y = -p.Y;
  return p;
}

// P turned by the roll about the centre K (in the rear view) and raised by the ride.
tGeoPoint Turned(const tGeoPoint& p, const tGeoPoint& k, double c, double s, double ride) {
  // A positive roll lowers what lies at greater Y than K: at 90 degrees (c = 0, s = 1) a point 10
  // beyond K in Y ends at K's own Y and 10 below K, plus the ride.
  return {p.X, k.Y + c * (p.Y - k.Y) + s * (p.Z - k.Z), k.Z + c * (p.Z - k.Z) - s * (p.Y - k.Y) + ride};
}

class tRotationDrawing {
public:
  tRotationDrawing(platform::Canvas& canvas, double scale) : c_(canvas), s_(scale) {}

  platform::CanvasPoint Rear(const tGeoPoint& p) const {
    // Canvas y grows downward, so Z is subtracted to draw upward.
    return {c_.Width() / 3 + static_cast<int>(std::lround(s_ * p.Y)),
            4 * c_.Height() / 5 - static_cast<int>(std::lround(s_ * p.Z))};
  }
  platform::CanvasPoint Enlarged(const tGeoPoint& p) const {
    return {5 * c_.Width() / 6 + static_cast<int>(std::lround(10 * s_ * p.Y)),
            c_.Height() / 2 - static_cast<int>(std::lround(10 * s_ * p.Z))};
  }
  void Pen(platform::Color color, int width, platform::PenStyle style) { c_.pen = {color, width, style}; }
  void Line(const tGeoPoint& a, const tGeoPoint& b) {
    const platform::CanvasPoint from = Rear(a), to = Rear(b);
    c_.MoveTo(from.x, from.y);
    c_.LineTo(to.x, to.y);
  }
  void Circle(platform::CanvasPoint centre, int radius) {
    // The clear brush keeps a circle from covering lines already drawn; it stays set on the canvas
    // afterwards.
    c_.brush.style = platform::BrushStyle::Clear;
    c_.Ellipse({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
  }

private:
  platform::Canvas& c_;
  double s_;
};

namespace palette {
constexpr platform::Color Red{255, 0, 0}, Maroon{128, 0, 0}, Green{0, 128, 0}, Lime{0, 255, 0};
}

}  // namespace

tRotationPointAnalysis StartRotationPoint(const TSuspensionGeometryRecord& g, double ride, double roll, double pitch) {
  tRotationPointAnalysis a;
  a.R = a.R0 = g.Points[kRotationPoint];
  a.AR = g.Points[kLowerFrontPivot];
  a.AL = OnLeftSide(g.Points[LeftTwin(kLowerFrontPivot)]);
  a.CR = g.CurrentPoints[kLowerFrontPivot];
  a.CL = OnLeftSide(g.CurrentPoints[LeftTwin(kLowerFrontPivot)]);
  a.Ride = ride;
  a.Roll = roll;
  a.Pitch = pitch;
  UpdateRotation(a);
  return a;
}

void UpdateRotation(tRotationPointAnalysis& a) {
  const double theta = a.Roll * std::numbers::pi / 180.0;
  const double s = std::sin(theta), c = std::cos(theta);
  // This is Turned applied to the origin without the ride, as stored points are relative to the
  // origin. With R at Y 0, Z 10 and a roll of 2 degrees, the origin moves about -0.349 in Y and
  // 0.006 in Z, so a ride of 1 becomes 1.006.
  a.Adjust = {0.0, (1 - c) * a.R.Y - s * a.R.Z, s * a.R.Y + (1 - c) * a.R.Z};
  a.EffectiveRide = a.Ride + a.Adjust.Z;
  a.TR = Turned(a.AR, a.R, c, s, a.Ride);
  a.TL = Turned(a.AL, a.R, c, s, a.Ride);
  a.UR = Turned(a.AR, a.R0, c, s, a.Ride);
  a.UL = Turned(a.AL, a.R0, c, s, a.Ride);
}

void DrawRotation(const tRotationPointAnalysis& a, double track, platform::Canvas& canvas) {
  using platform::PenStyle;
  const int w = canvas.Width(), h = canvas.Height();
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, w, h});
  canvas.pen = {platform::colors::Black, 1, PenStyle::Solid};
  canvas.MoveTo(2 * w / 3, 0);
  canvas.LineTo(2 * w / 3, h);
  canvas.TextOut(2 * w / 3 + 2, 2, "Chassis Movement x10");
  // Without a track there is no scale to draw the car at.
  if (!(track > 0.0) || !std::isfinite(track)) return;
  // A canvas 900 wide and a track of 60 give 30 pixels per unit: a point at Y 10 lands at 300 +
  // 300 = 600, on the dividing line.
  tRotationDrawing d(canvas, w / (track * 0.5));
  const tGeoPoint origin{}, rode{0.0, 0.0, a.Ride}, raisedR{a.R.X, a.R.Y, a.R.Z + a.Ride};
  const auto dot = [&](const tGeoPoint& p) { d.Circle(d.Rear(p), 4); };

  // Black is the static car, red the solved one, maroon the turn about R0 and green the turn about
  // R. Later bars cover earlier ones, so while R equals R0 the green bar hides the maroon.
  d.Pen(platform::colors::Black, 3, PenStyle::Solid);
  d.Line(a.AR, a.AL);
  d.Pen(platform::colors::Black, 1, PenStyle::Dash);
  d.Line(a.AR, origin);
  d.Line(a.AL, origin);

  d.Pen(palette::Red, 3, PenStyle::Solid);
  d.Line(a.CR, a.CL);
  dot(rode);
  d.Pen(palette::Red, 1, PenStyle::Dot);
  d.Line(origin, rode);

  d.Pen(palette::Maroon, 3, PenStyle::Solid);
  d.Line(a.UR, a.UL);
  dot(rode);
  d.Pen(palette::Maroon, 1, PenStyle::Dash);
  d.Line(a.UR, rode);
  d.Line(a.UL, rode);
  d.Pen(palette::Maroon, 1, PenStyle::Dot);
  d.Line(origin, rode);

  d.Pen(palette::Green, 3, PenStyle::Solid);
  d.Line(a.TR, a.TL);
  d.Pen(palette::Green, 1, PenStyle::Dash);
  d.Line(a.TR, raisedR);
  d.Line(a.TL, raisedR);

  d.Pen(palette::Lime, 1, PenStyle::Dash);
  d.Line(a.AR, a.R);
  d.Line(a.AL, a.R);
  d.Line(a.R, raisedR);
  d.Pen(palette::Green, 1, PenStyle::Dash);
  dot(raisedR);

  d.Pen(palette::Red, 1, PenStyle::Solid);
  d.Circle(d.Enlarged(origin), 14);
  d.Pen(palette::Green, 1, PenStyle::Solid);
  d.Circle(d.Enlarged(a.Adjust), 14);
  const platform::CanvasPoint from = d.Enlarged(origin), to = d.Enlarged(a.Adjust);
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
  canvas.pen = {platform::colors::Black, 1, PenStyle::Solid};
}

void ComputeRotationPointMenuClick(tMainWindowHooks& hooks, const tRotationPointDialog& dialog) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  You must open a file before doing Compute: Rotation Point");
    return;
  }
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  TSuspensionGeometryRecord copy = file.Geometry();
  auto& c = st.Compute;
  const bool accepted = dialog(copy, c.Ride, c.Roll, c.Pitch);
  if (accepted) {
    // Compared before the assignment below, after which the file would already hold the new point;
    // accepting an unmoved point skips AcceptEdit.
    const bool moved = !(copy.Points[kRotationPoint] == file.Geometry().Points[kRotationPoint]);
    file.Geometry() = std::move(copy);
    // A new rotation point is an edit of the file: it must not be lost at the next close.
    if (moved) file.AcceptEdit();
  }
  Trace("RazOvuva/Compute/Keyboard");
  if (!accepted) return;
  if (!st.AllowAutoUpdate) UpdateEditGraph(hooks);
  st.ShowProgressBar = false;
  hooks.PrepareForm(4);
  c.CurrentCompute = c.DefaultCompute = 1;
  hooks.PreparePanel(1, false);
  // CurrentCompute was set to 1 above, so this holds only if PreparePanel has put it back to 0.
  if (c.CurrentCompute == 0) GEOrestoreCompute(hooks);
  GEOkeyboardCompute(hooks);
}

/*
 * Keeps one side's track, camber and toe in step while any of them is edited, and draws the result
 * in two views. Loading copies the record's values and derives the hub track and toe length from
 * them. After that a typed value is checked and stored, then a conversion step recomputes what
 * depends on it. The hub points are computed from the ground track, so a hub entry is first turned
 * back into a ground track. The drawings compute none of these values themselves and belong after
 * the conversion step.
 */
#include "jigs/editors/track_calculator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_drawing_style.h"
#include "platform/canvas.h"

namespace {

using namespace jig_drawing;

constexpr double kRadians = std::numbers::pi / 180.0;

// A world length in pixels, kept inside what a canvas takes: a huge value (a half track
// near zero makes the scale huge) is drawn off the box rather than wrapped round.
int Pixels(double value) { return static_cast<int>(std::lround(std::clamp(value, -1.0e6, 1.0e6))); }

// The world-to-pixel frame of both views: the lateral Y across, the box centre at a
// quarter track, the left side mirrored.
struct tTrackFrame {
  const tTrackCalculator& calc;
  int width, height;
  // Pixels per unit of length: the half track fills half the width. At width 400 and half track 30
  // this is 200 / 30 = 6.67. StartView has to rule out a zero half track first.
  double Scale() const { return (width / 2.0) / calc.HalfTrackGround; }
  // Measures from the quarter track at mid-width, then flips by SideSign. With the same numbers
  // the car's centre line Y = 0 lands at 200 - 100 = 100 on the right side and at 300 on the left;
  // the contact point Y = 30 lands the other way round.
  int X(double Y) const {
    return width / 2 + calc.SideSign * Pixels((Y - calc.HalfTrackGround / 2.0) * Scale());
  }
  // Canvas y grows downward, so the height is subtracted; half a tyre diameter above ground lands
  // at mid-height.
  platform::CanvasPoint Rear(double Y, double Z) const {
    return {X(Y), height / 2 - Pixels((Z - calc.TireDiameter / 2.0) * Scale())};
  }
  // X grows down the canvas, which puts the negative X end of the wheel at the top, by the "Front"
  // text.
  platform::CanvasPoint Plan(double X_, double Y) const { return {X(Y), height / 2 + Pixels(X_ * Scale())}; }
};

void Line(platform::Canvas& canvas, platform::CanvasPoint a, platform::CanvasPoint b) {
  canvas.MoveTo(a.x, a.y);
  canvas.LineTo(b.x, b.y);
}

// A white box with its title; false when the half track at ground gives no scale.
bool StartView(const tTrackCalculator& calc, platform::Canvas& canvas, const std::string& view) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  canvas.pen = {};
  canvas.font.color = platform::colors::Black;
  canvas.TextOut(2, 2, view + (calc.RightSide ? "Right side" : "Left side"));
  // The ground edits refuse a zero, but a hub entry or a loaded record can still bring the half
  // track to zero or below. The view then stays a titled blank box.
  return calc.HalfTrackGround > 0.0 && std::isfinite(calc.HalfTrackGround);
}

// A label 2 pixels below its point: on the right side it starts there, on the left
// (mirrored) side it ends there.
void Label(const tTrackCalculator& calc, platform::Canvas& canvas, platform::CanvasPoint at, const std::string& text) {
  const int x = calc.RightSide ? at.x : at.x - canvas.TextWidth(text);
  canvas.TextOut(x, at.y + 2, text);
}

}  // namespace

// The right side reads the Loaded fields and the left side the Unload fields; toe span and units
// are common to both. The copies come first because both conversions at the end read them.
void LoadSideValues(tTrackCalculator& calc, const TSuspensionGeometryRecord& r, bool rightSide) {
  calc.RightSide = rightSide;
  calc.SideSign = rightSide ? 1 : -1;
  calc.TrackGround = rightSide ? r.Track_Loaded : r.Track_Unload;
  calc.HalfTrackGround = calc.TrackGround / 2.0;
  calc.TireDiameter = rightSide ? r.Tire_Diameter_Loaded : r.Tire_Diameter_Unload;
  calc.RimWidth = rightSide ? r.Rim_Width_Loaded : r.Rim_Width_Unload;
  calc.Camber = rightSide ? r.Camber_Setting_Loaded : r.Camber_Setting_Unload;
  calc.Toe = rightSide ? r.Toe_Setting_Loaded : r.Toe_Setting_Unload;
  calc.WheelOffset = rightSide ? r.Wheel_Offset_Loaded : r.Wheel_Offset_Unload;
  calc.ToeSpan = r.Toe_Inch_Span;
  calc.Metric = r.Metric_Units;
  ComputeHubFromGround(calc);
  ComputeToeInches(calc);
}

// The geometry routine takes the full track, so TrackGround must be current on entry;
// HalfTrackGround is not read.
void ComputeHubFromGround(tTrackCalculator& calc) {
  GeoMath::DetermineHubPoints(ProgramOptions.UseNewSteer, calc.TrackGround, calc.TireDiameter, calc.Camber, calc.Toe,
                              calc.WheelOffset, calc.H.X, calc.H.Y, calc.H.Z, calc.K.X, calc.K.Y, calc.K.Z);
  calc.HalfTrackHub = std::abs(calc.H.Y);
  calc.TrackHub = 2.0 * calc.HalfTrackHub;
}

// H is recomputed at the old ground track, while HalfTrackHub already holds the new entry. With an
// old track of 60 and H.Y = 29.5 the shift is 30 - 29.5 = 0.5, so a half hub track of 31 gives a
// half ground track of 31.5 and a track of 63.
void ComputeGroundFromHub(tTrackCalculator& calc) {
  GeoMath::DetermineHubPoints(ProgramOptions.UseNewSteer, calc.TrackGround, calc.TireDiameter, calc.Camber, calc.Toe,
                              calc.WheelOffset, calc.H.X, calc.H.Y, calc.H.Z, calc.K.X, calc.K.Y, calc.K.Z);
  const double shift = calc.TrackGround / 2.0 - calc.H.Y;
  calc.HalfTrackGround = calc.HalfTrackHub + shift;
  calc.TrackGround = 2.0 * calc.HalfTrackGround;
}

// At 0.5 degrees over a span of 24 this gives 0.00873 * 24 = 0.209, in the unit of the span.
void ComputeToeInches(tTrackCalculator& calc) { calc.ToeInches = std::tan(calc.Toe * kRadians) * calc.ToeSpan; }

void ComputeToeDegrees(tTrackCalculator& calc) {
  // A loaded record can carry a zero span, which StoreTrackValue never sees; the angle then stays
  // as it was.
  if (calc.ToeSpan == 0.0) return;
  calc.Toe = std::atan(calc.ToeInches / calc.ToeSpan) / kRadians;
}

namespace {

// The single mapping from edit to field, used for storing and reading alike, so both reach the
// same value.
double* Target(tTrackCalculator& calc, tTrackEdit edit) {
  switch (edit) {
    case tTrackEdit::TrackGround: return &calc.TrackGround;
    case tTrackEdit::HalfTrackGround: return &calc.HalfTrackGround;
    case tTrackEdit::TrackHub: return &calc.TrackHub;
    case tTrackEdit::HalfTrackHub: return &calc.HalfTrackHub;
    case tTrackEdit::Camber: return &calc.Camber;
    case tTrackEdit::ToeDegree: return &calc.Toe;
    case tTrackEdit::ToeInch: return &calc.ToeInches;
    case tTrackEdit::ToeSpan: return &calc.ToeSpan;
  }
  return &calc.Camber;
}

}  // namespace

// Writes the one field; the values derived from it are stale until LeaveTrackEdit runs for the
// same edit.
bool StoreTrackValue(tTrackCalculator& calc, tTrackEdit edit, double value) {
  if (!std::isfinite(value)) return false;
  // The toe conversion divides by the span and the drawings' scale by the half track.
  const bool divisor =
      edit == tTrackEdit::ToeSpan || edit == tTrackEdit::TrackGround || edit == tTrackEdit::HalfTrackGround;
  if (divisor && value == 0.0) return false;
  *Target(calc, edit) = value;
  return true;
}

void LeaveTrackEdit(tTrackCalculator& calc, tTrackEdit edit) {
  switch (edit) {
    case tTrackEdit::TrackGround:
      calc.HalfTrackGround = calc.TrackGround / 2.0;
      ComputeHubFromGround(calc);
      break;
    case tTrackEdit::HalfTrackGround:
      // The full track has to be set first, since the hub computation reads it and not the half.
      calc.TrackGround = 2.0 * calc.HalfTrackGround;
      ComputeHubFromGround(calc);
      break;
    case tTrackEdit::TrackHub:
      calc.HalfTrackHub = calc.TrackHub / 2.0;
      // TrackGround still holds the value from before the entry here, and the shift is taken from
      // it.
      ComputeGroundFromHub(calc);
      break;
    case tTrackEdit::HalfTrackHub:
      calc.TrackHub = 2.0 * calc.HalfTrackHub;
      ComputeGroundFromHub(calc);
      break;
    case tTrackEdit::Camber: ComputeHubFromGround(calc); break;
    case tTrackEdit::ToeDegree:
    case tTrackEdit::ToeSpan:
      // The angle is kept and the length follows: cutting the span from 24 to 12 at 0.5 degrees
      // turns 0.209 into 0.105.
      ComputeHubFromGround(calc);
      ComputeToeInches(calc);
      break;
    case tTrackEdit::ToeInch:
      // Degrees come first, because the hub points depend on Toe and not on the toe length.
      ComputeToeDegrees(calc);
      ComputeHubFromGround(calc);
      break;
  }
}

bool EnterTrackText(tTrackCalculator& calc, tTrackEdit edit, const std::string& text) {
  double value = 0.0;
  if (!TextToReal(text, value) || !StoreTrackValue(calc, edit, value)) return false;
  LeaveTrackEdit(calc, edit);
  return true;
}

double TrackValue(const tTrackCalculator& calc, tTrackEdit edit) {
  return *Target(const_cast<tTrackCalculator&>(calc), edit);
}

std::string TrackShown(const tTrackCalculator& calc, tTrackEdit edit) {
  return RealToTrimmedText10(TrackValue(calc, edit));
}

void DrawRearView(const tTrackCalculator& calc, platform::Canvas& canvas) {
  if (!StartView(calc, canvas, "Rear View: ")) return;
  const tTrackFrame f{calc, canvas.Width(), canvas.Height()};
  const double c = calc.HalfTrackGround, r = calc.RimWidth, D = calc.TireDiameter;
  const t3Dpoint& H = calc.H;
  // Height change of a tread corner from the lean: half the rim width times the slope (H.Y - c) /
  // (D / 2). With c = 30, H.Y = 29.5, r = 10 and D = 25 it is -0.5 * 10 / 25 = -0.2; a zero
  // diameter draws no lean.
  const double s = D != 0.0 ? (H.Y - c) * r / D : 0.0;
  const double TY = 2.0 * H.Y - c, TZ = 2.0 * H.Z;  // the contact point mirrored through the hub
  // With s = -0.2 the inner bottom corner would sit 0.2 below ground and is held at 0, while the
  // outer one rises to 0.2. The top corners take the full tilt, outer up and inner down by 0.2.
  const std::array<platform::CanvasPoint, 6> tire = {
      f.Rear(c - r / 2, std::max(s, 0.0)), f.Rear(c, 0.0),          f.Rear(c + r / 2, std::max(-s, 0.0)),
      f.Rear(TY + r / 2, TZ - s),          f.Rear(TY, TZ),          f.Rear(TY - r / 2, TZ + s)};
  canvas.brush = {kSilver, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 3};
  canvas.Polygon(tire);
  Line(canvas, f.Rear(c, 0.0), f.Rear(H.Y, H.Z));
  Line(canvas, f.Rear(c, 0.0), f.Rear(TY, TZ));
  canvas.pen = {};
  Line(canvas, f.Rear(0.0, 0.0), f.Rear(c + r, 0.0));
  // Dimension lines ending in a two-stroke arrowhead pointing outboard.
  const double head = D / 8.0;
  auto dimension = [&](double Y, double Z) {
    Line(canvas, f.Rear(0.0, Z), f.Rear(Y, Z));
    Line(canvas, f.Rear(Y, Z), f.Rear(Y - head, Z + head / 2));
    Line(canvas, f.Rear(Y, Z), f.Rear(Y - head, Z - head / 2));
  };
  dimension(H.Y, H.Z);
  // A negative height puts the ground dimension one arrow length below the ground line, apart from
  // the hub dimension.
  dimension(c, -head);
  canvas.brush.style = platform::BrushStyle::Clear;
  Label(calc, canvas, f.Rear(0.0, H.Z), "Hub " + RealToTrimmedText10(calc.HalfTrackHub));
  Label(calc, canvas, f.Rear(0.0, -head), "Ground " + RealToTrimmedText10(c));
}

void DrawPlanView(const tTrackCalculator& calc, platform::Canvas& canvas) {
  if (!StartView(calc, canvas, "Plan View: ")) return;
  const int w = canvas.Width(), h = canvas.Height();
  canvas.TextOut(w - canvas.TextWidth("Front") - 2, 2, "Front");
  canvas.TextOut(w - canvas.TextWidth("Rear") - 2, h - canvas.TextHeight("Rear") - 2, "Rear");
  const tTrackFrame f{calc, w, h};
  const double c = calc.HalfTrackGround, r = calc.RimWidth, D = calc.TireDiameter, L = calc.ToeSpan;
  // u is how far a rim width square to the wheel reaches in X; g lies behind both wheel and toe
  // line, as 0.65 of the longer one exceeds its half.
  const double t = std::tan(calc.Toe * kRadians), u = t * r, g = 0.65 * std::max(D, L);
  // Positive toe brings the front end inboard: at 0.5 degrees and D = 25 it moves by 0.00873 *
  // 12.5 = 0.109. The u / 2 terms keep the corners square to the centre line.
  const std::array<platform::CanvasPoint, 4> footprint = {
      f.Plan(u / 2 - D / 2, c - t * D / 2 - r / 2), f.Plan(-D / 2 - u / 2, c - t * D / 2 + r / 2),
      f.Plan(D / 2 - u / 2, c + t * D / 2 + r / 2), f.Plan(u / 2 + D / 2, c + t * D / 2 - r / 2)};
  canvas.brush = {kSilver, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 3};
  canvas.Polygon(footprint);
  Line(canvas, f.Plan(-D / 2, c - t * D / 2), f.Plan(D / 2, c + t * D / 2));  // the wheel's centre line
  canvas.brush.style = platform::BrushStyle::Clear;
  const platform::CanvasPoint origin = f.Plan(0.0, 0.0);
  canvas.TextOut(origin.x, origin.y, "Toe " + RealToTrimmedText10(calc.Toe) + " degrees.");
  // The toe line, parallel to the wheel and outboard of it by a rim width.
  const platform::CanvasPoint front = f.Plan(-L / 2 - u, c + r - t * L / 2), rear = f.Plan(L / 2 - u, c + r + t * L / 2);
  canvas.pen = {kRed, 3};
  Line(canvas, front, rear);
  canvas.pen = {};
  // Both witness lines run at constant Y, so the gap between them is t * L, the toe length itself.
  Line(canvas, front, f.Plan(g, c + r - t * L / 2));
  Line(canvas, rear, f.Plan(g, c + r + t * L / 2));
  const platform::CanvasPoint note = f.Plan(g, 0.0);
  canvas.TextOut(note.x, note.y,
                 "Toe " + RealToTrimmedText10(calc.ToeInches) + (calc.Metric ? " mm" : " inches"));
  Line(canvas, origin, f.Plan(0.0, c));  // the axle
}

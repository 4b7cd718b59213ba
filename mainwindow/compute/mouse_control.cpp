/*
 * Turns drags and scroll-bar moves on the mouse field into a ride and roll, and draws the field
 * that shows them. Drags and bars both end in SetMouseRideRoll, which limits, stores, shows and
 * computes the position. DrawMouseField records the centre from which drags are measured, so the
 * field has to be drawn before a drag is taken. MouseReady is false while a position is being
 * computed, which drops mouse and bar events arriving meanwhile; EditsLive does the same while the
 * program itself updates the controls.
 */
#include "mainwindow/compute/mouse_control.h"

#include <algorithm>
#include <cmath>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr const char* kKeyboardOnly = "Mouse control only works with Keyboard control";
constexpr platform::Color kLimitColor{255, 0, 0};

// The nearest integer, a half going to the even neighbour.
int Nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

bool Metric() { return ProgramOptions.MetricSetting; }

// Field pixels per unit of ride: 25 per inch, or one per millimetre.
double RidePixelsPerUnit() { return Metric() ? 1.0 : kMouseFieldPixelsPerUnit; }

// Mode 1 is the one mode in which Ride and Roll can be set from the mouse; in the solve-for modes
// these fields hold other inputs.
bool KeyboardMode() { return MainWindowState.Compute.CurrentCompute == 1; }

// The file whose sweep ranges bound the position, or null when the limits are off.
const TSuspensionGeometryRecord* LimitingRecord() {
  auto& st = MainWindowState;
  // Null also covers a missing or unused current file, and callers then leave the position
  // unbounded.
  if (!st.MouseUseLimits || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return nullptr;
  const tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  return file.InUse() ? &file.Geometry() : nullptr;
}

// A sweep may run downward: its range is the span between its two ends either way.
double ClampToRange(double value, double start, double finish) {
  // std::clamp requires its low bound not to exceed its high one. A sweep from 3 to -3 is
  // therefore ordered to -3 and 3, and a value of 5 becomes 3.
  return std::clamp(value, std::min(start, finish), std::max(start, finish));
}

void CircleAround(platform::Canvas& canvas, int x, int y) { canvas.Ellipse({x - 5, y - 5, x + 5, y + 5}); }

// Whether the field takes mouse events now.
bool FieldLive(bool fieldVisible) {
  const auto& st = MainWindowState;
  return st.EditsLive && st.MouseControlOn && fieldVisible;
}

// Takes the mouse point of a drag; `ending` for the release.
bool TakeMousePoint(int x, int y, bool fieldVisible, bool ending, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!FieldLive(fieldVisible) || !st.MouseButtonDown || !st.Display.MouseReady) return false;
  if (!KeyboardMode()) {
    // Said once for the drag: the rest of it is not taken.
    st.MouseButtonDown = false;
    platform::ShowMessage(kKeyboardOnly);
    return false;
  }
  // Must come before the same-point test, since a release usually lands on the last point taken
  // and still has to end the drag.
  if (ending) st.MouseButtonDown = false;
  // A repeated point would only run the same computation again.
  if (x == st.MouseLastX && y == st.MouseLastY) return false;
  st.Display.MouseReady = false;
  st.MouseLastX = x;
  st.MouseLastY = y;
  // One pixel is 0.04, the inverse of 25 pixels per unit: a point 50 pixels right of the centre
  // gives a roll of 2.
  const double roll = (x - st.MouseCentreX) * kMouseStepPerPixel;
  // Canvas y grows downward, hence the sign. A point 25 pixels above the centre is ride 1.0 in
  // inches, or 25 in millimetres.
  const double pixelsUp = -(y - st.MouseCentreY);
  const double ride = Metric() ? pixelsUp : pixelsUp * kMouseStepPerPixel;
  SetMouseRideRoll(ride, roll, hooks);
  st.Display.MouseReady = true;
  return true;
}

// Whether a scroll bar's change is taken; outside the keyboard mode it is refused.
bool BarLive(bool panelVisible) {
  const auto& st = MainWindowState;
  // Tested before the mode, so bars moved by the window with EditsLive false are ignored without a
  // message.
  if (!st.EditsLive || !panelVisible || !st.Display.MouseReady) return false;
  if (KeyboardMode()) return true;
  platform::ShowMessage(kKeyboardOnly);
  return false;
}

void SetFromBar(double ride, double roll, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // A change event raised during the computation is turned away by BarLive and TakeMousePoint.
  st.Display.MouseReady = false;
  SetMouseRideRoll(ride, roll, hooks);
  st.Display.MouseReady = true;
}

}  // namespace

std::optional<tMouseBarPositions> DrawMouseField(platform::Canvas& canvas) {
  auto& st = MainWindowState;
  if (!st.MouseControlOn) return std::nullopt;
  const int width = canvas.Width(), height = canvas.Height();
  const int cx = width / 2, cy = height / 2;
  // TakeMousePoint subtracts this centre, so a resized field must be redrawn before its points
  // convert correctly.
  st.MouseCentreX = cx;
  st.MouseCentreY = cy;
  st.Display.MouseReady = true;

  canvas.pen = {platform::colors::Black, 2, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, width, height});
  canvas.MoveTo(cx, 0);
  canvas.LineTo(cx, height);
  canvas.MoveTo(0, cy);
  canvas.LineTo(width, cy);
  canvas.pen.width = 1;
  CircleAround(canvas, cx, cy);

  if (const TSuspensionGeometryRecord* record = LimitingRecord()) {
    const double s = RidePixelsPerUnit();
    // Roll runs to the right and is added to the centre, while ride runs upward and is subtracted.
    // Roll limits of -2 and 3 lie at 50 pixels left and 75 pixels right.
    const int x1 = cx + Nearest(kMouseFieldPixelsPerUnit * record->Roll_Start);
    const int x2 = cx + Nearest(kMouseFieldPixelsPerUnit * record->Roll_Finish);
    const int y1 = cy - Nearest(s * record->Ride_Start), y2 = cy - Nearest(s * record->Ride_Finish);
    canvas.pen = {kLimitColor, 3, platform::PenStyle::Solid};
    // A clear brush keeps the cross and the centre circle visible inside the limits.
    canvas.brush.style = platform::BrushStyle::Clear;
    // The corners are sorted because a sweep may run downward and because y is reversed.
    canvas.Rectangle({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    canvas.brush.style = platform::BrushStyle::Solid;
  }

  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Dot};
  for (int i = 1; i <= 10; ++i) {
    const int step = kMouseFieldPixelsPerUnit * i;
    for (const int x : {cx - step, cx + step}) {
      // Lines beyond the canvas are skipped; the ten steps reach 250 pixels on either side of the
      // centre.
      if (x < 1 || x >= width) continue;
      canvas.MoveTo(x, 0);
      canvas.LineTo(x, height);
    }
  }
  for (int i = 1; i <= 10; ++i) {
    const int step = kMouseFieldPixelsPerUnit * i;
    for (const int y : {cy - step, cy + step}) {
      if (y < 1 || y >= height) continue;
      canvas.MoveTo(0, y);
      canvas.LineTo(width, y);
    }
  }
  // The position circle below uses this pen and would otherwise be dotted.
  canvas.pen.style = platform::PenStyle::Solid;

  // Outside the keyboard mode the field is still drawn, but there is no position to mark and the
  // bars stay where they are.
  if (!KeyboardMode()) return std::nullopt;
  const tComputeState& c = st.Compute;
  // The ride bar is negative upward, like y. Ride 1.0 in inches gives -25, which
  // MouseRideBarChange turns back into 1.0. The same numbers serve as pixel offsets for the
  // circle.
  const tMouseBarPositions bars{-Nearest(RidePixelsPerUnit() * c.Ride), Nearest(kMouseFieldPixelsPerUnit * c.Roll)};
  CircleAround(canvas, cx + bars.Roll, cy + bars.Ride);
  return bars;
}

void MouseFieldDown(bool fieldVisible) {
  auto& st = MainWindowState;
  if (!FieldLive(fieldVisible)) return;
  st.MouseButtonDown = true;
  st.Display.MouseReady = true;
}

bool MouseFieldMove(int x, int y, bool fieldVisible, tMainWindowHooks& hooks) {
  return TakeMousePoint(x, y, fieldVisible, false, hooks);
}

void MouseFieldUp(int x, int y, bool fieldVisible, tMainWindowHooks& hooks) {
  // The release point is taken like a move, so the final position is computed if it differs from
  // the last one.
  TakeMousePoint(x, y, fieldVisible, true, hooks);
}

void MouseRideBarChange(int p, bool panelVisible, tMainWindowHooks& hooks) {
  if (!BarLive(panelVisible)) return;
  const double ride = Metric() ? -p : -p * kMouseStepPerPixel;
  // A bar changes one value, so the other is passed on from the compute state.
  SetFromBar(ride, MainWindowState.Compute.Roll, hooks);
}

void MouseRollBarChange(int p, bool panelVisible, tMainWindowHooks& hooks) {
  if (!BarLive(panelVisible)) return;
  SetFromBar(MainWindowState.Compute.Ride, p * kMouseStepPerPixel, hooks);
}

void SetMouseRideRoll(double ride, double roll, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  tComputeState& c = st.Compute;
  if (const TSuspensionGeometryRecord* record = LimitingRecord()) {
    ride = ClampToRange(ride, record->Ride_Start, record->Ride_Finish);
    roll = ClampToRange(roll, record->Roll_Start, record->Roll_Finish);
    // Dragging on beyond a corner of the limits clamps to the same position each time, and this
    // return spares a computation for every pixel. With limits off, an equal position is computed
    // again.
    if (ride == c.Ride && roll == c.Roll) return;
  }
  // Switched off only after the early return, so that return cannot leave the edits dead. It stays
  // off through the computation, which also holds back field and bar events.
  st.EditsLive = false;
  c.Ride = ride;
  c.Roll = roll;
  // Runs after the front values are stored, because it copies them to the rear.
  CarryToRear(true, true, hooks);
  hooks.ShowKeyboardValues();
  DoComputeButton(hooks);
  st.EditsLive = true;
}

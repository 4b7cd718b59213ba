/*
 * Turns clearances at three chosen points into one plane of height change over the whole car.
 * LoadClearancePoints fills a tClearancePlane from the two axle records, SolveClearancePlane fits
 * it and derives the results, and the two functions after that only read the plane. The menu
 * command runs the dialog it is given, remembers the returned mask and copies the answer into the
 * shared compute state. Heights and selection can be changed between loading and solving, since
 * solving reads them afresh from Current and Selected.
 */
#include "mainwindow/compute/clear_front_rear.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

constexpr int kClearancePoint1 = 41, kClearancePoint2 = 42, kRightContact = 13;
constexpr int kClearanceMode = 43;
constexpr double kDegrees = 180.0 / std::numbers::pi;

// The point comes in by value, so the record's own point is not moved.
tGeoPoint Shifted(tGeoPoint p, double dx) {
  p.X += dx;
  return p;
}

// One axle's four clearances (left 1, right 1, left 2, right 2) from index `first`.
void LoadAxle(const TSuspensionGeometryRecord& g, int first, double shift, tClearancePlane& plane) {
  // first is 0 for the front axle or 4 for the rear, which gives axle 0 or 1.
  const int axle = first / 4;
  plane.Has[static_cast<std::size_t>(axle)] = g.Want_Clearance;
  // Left and right alternate as in tClearance, so an even k is a left point; numbers and current
  // must keep this same order.
  const int numbers[] = {LeftTwin(kClearancePoint1), kClearancePoint1, LeftTwin(kClearancePoint2), kClearancePoint2};
  // The measured heights of the last computation: [side 0 right, 1 left][clearance 1, 2].
  const auto& measured = g.Measured.Clearance;
  const double current[] = {measured[1][0], measured[0][0], measured[1][1], measured[0][1]};
  for (int k = 0; k < 4; ++k) {
    const auto i = static_cast<std::size_t>(first + k);
    // An axle without clearances keeps the zeros its slots were initialised with.
    if (!g.Want_Clearance) continue;
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(numbers[k])];
    plane.Points[i] = Shifted(k % 2 == 0 ? MirrorPoint(p) : p, shift);
    plane.Reference[i] = p.Z;
    plane.Current[i] = current[k];
  }
  // Contacts and centre also stay zero when the axle has no clearances.
  if (!g.Want_Clearance) return;
  const tGeoPoint left = Shifted(MirrorPoint(g.Points[LeftTwin(kRightContact)]), shift);
  const tGeoPoint right = Shifted(g.Points[kRightContact], shift);
  plane.Contacts[static_cast<std::size_t>(2 * axle)] = left;
  plane.Contacts[static_cast<std::size_t>(2 * axle + 1)] = right;
  // The centre gets Y = 0, so the roll term B drops out when the plane is evaluated there.
  plane.Centres[static_cast<std::size_t>(axle)] = {(left.X + right.X) / 2, 0.0, (left.Z + right.Z) / 2};
}

}  // namespace

tClearancePlane LoadClearancePoints(const TSuspensionGeometryRecord& front, const TSuspensionGeometryRecord& rear,
                                    int mask) {
  tClearancePlane plane;
  plane.Mask = mask;
  // Mask 37 = 1 + 4 + 32 selects indices 0, 2 and 5: front left 1, front left 2 and rear right 1.
  for (int i = 0; i < kClearanceCount; ++i) plane.Selected[static_cast<std::size_t>(i)] = (mask >> i) & 1;
  LoadAxle(front, kFrontLeft1, 0.0, plane);
  LoadAxle(rear, kRearLeft1, rear.Wheelbase, plane);
  return plane;
}

void SolveClearancePlane(tClearancePlane& plane) {
  int mask = 0, selected = 0;
  plane.Stored = 0;
  for (int i = 0; i < kClearanceCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!plane.Selected[k]) continue;
    mask |= 1 << i;
    ++selected;
    // With indices 0, 1, 4 and 5 ticked the mask becomes 51 and selected 4, but only 0, 1 and 4
    // are fitted.
    if (plane.Stored < 3)
      plane.Fitted[static_cast<std::size_t>(plane.Stored++)] = {plane.Points[k].X, plane.Points[k].Y,
                                                                plane.Current[k] - plane.Reference[k]};
  }
  plane.Mask = mask;
  // Cleared before the early returns, which leave the ride, roll, pitch and predicted values as
  // they were; callers must test Solved before using them.
  plane.Solved = false;
  if (selected > 3)
    platform::ShowMessage(platform::Lines({"There are " + std::to_string(selected) + " clearances selected.",
                                           "Three points define a plane.", "The first three will be used."}));
  if (selected < 3) {
    platform::ShowMessage("You must select THREE clearances to define position");
    return;
  }
  const auto& f = plane.Fitted;
  if (!GeoMath::ThreePointsPlane(f[0].X, f[0].Y, f[0].Z, f[1].X, f[1].Y, f[1].Z, f[2].X, f[2].Y, f[2].Z, plane.A, plane.B,
                        plane.C))
    return;
  plane.Solved = true;
  for (std::size_t w = 0; w < plane.Contacts.size(); ++w) plane.WheelChange[w] = plane.PlaneAt(plane.Contacts[w]);
  // With A = 0.01, C = -1 and axle centres at X = 0 and 100, the front ride is -1 and the rear
  // ride 0; the pitch is then about -0.57 degrees.
  plane.FrontRide = plane.A * plane.Centres[0].X + plane.C;
  plane.RearRide = plane.A * plane.Centres[1].X + plane.C;
  plane.Pitch = std::atan(-plane.A) * kDegrees;
  plane.Roll = std::atan(-plane.B) * kDegrees;
  // All eight points are predicted; a fitted one comes back as its own Current value, apart from
  // rounding.
  for (std::size_t k = 0; k < plane.Points.size(); ++k)
    plane.Predicted[k] = plane.PlaneAt(plane.Points[k]) + plane.Reference[k];
}

// Left 2 of each axle is left out. The order matters, because the menu command assigns these six
// values by position.
std::array<double, 6> PredictedClearanceFields(const tClearancePlane& plane) {
  const auto& p = plane.Predicted;
  return {p[kFrontLeft1], p[kFrontRight1], p[kFrontRight2], p[kRearLeft1], p[kRearRight1], p[kRearRight2]};
}

std::array<std::string, 3> ClearanceCheckMessages(const tClearancePlane& plane) {
  std::string fit = "Verify solution for plane";
  const char* values[] = {"Value1", "Value2", "Value3"};
  for (std::size_t k = 0; k < 3; ++k) {
    // Z of a fitted point is its height change, not a height, so the last column is the plane's
    // residual and should be near zero.
    const tGeoPoint& p = plane.Fitted[k];
    const double at = plane.PlaneAt(p);
    fit += platform::kLineBreak + std::string(values[k]) + RealToText15(p.Z) + RealToText15(at) + RealToText15(p.Z - at);
  }
  std::string wheels = "Verify solution for Wheel travel";
  const char* corners[] = {"Front Left ", "Front Right", "Rear Left  ", "Rear Right "};
  for (std::size_t w = 0; w < 4; ++w)
    wheels += platform::kLineBreak + std::string(corners[w]) + VectorToText10(plane.Contacts[w]) +
              RealToText15(plane.WheelChange[w]);
  std::string clears = "Show Clearance values";
  const char* names[] = {"Clear Left One ", "Clear Right One", "Clear Right Two",
                         "Clear Left One ", "Clear Right One", "Clear Right Two"};
  const std::array<double, 6> predicted = PredictedClearanceFields(plane);
  for (std::size_t k = 0; k < predicted.size(); ++k)
    clears += platform::kLineBreak + std::string(names[k]) + RealToText10(predicted[k]);
  return {fit, wheels, clears};
}

void ComputeClearFrontRearMenuClick(tMainWindowHooks& hooks, const tClearFrontRearDialog& dialog) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  You must open a FRONT file before doing Clearance computation");
    return;
  }
  if (st.nRearFiles < 1) {
    platform::ShowMessage("RazOvuva  You must open a REAR file before doing Clearance computation");
    return;
  }
  st.FitFormsToMain = false;
  // The rear falls back to file 1 when no valid rear feature is chosen, whereas an invalid front
  // feature is refused above.
  const int rear = st.nRearFeature >= 1 && st.nRearFeature <= st.nRearFiles ? st.nRearFeature : 1;
  tClearanceAnswer answer;
  // When the dialog returns false, the stored mask, the compute mode and the keyboard values stay
  // unchanged.
  if (!dialog(st.GeoFile(st.nGeoFeature).Geometry(), st.RearFile(rear).Geometry(), MainWindowSettings.ClearBin,
              answer))
    return;
  MainWindowSettings.ClearBin = answer.Mask;
  auto& c = st.Compute;
  if (platform::AskYesNo("Do you want to Solve for actual clearnnces?")) {
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = kClearanceMode;
    hooks.PrepareMenus();
    hooks.PreparePanel(kClearanceMode, true);
    // In this mode the keyboard's six values are the clearances to solve for.
    const auto& p = answer.Predicted;
    c.Ride = p[0], c.Roll = p[1], c.Pitch = p[2], c.RearRide = p[3], c.RearRoll = p[4], c.RearPitch = p[5];
  } else {
    c.Ride = answer.FrontRide, c.Roll = answer.Roll, c.Pitch = answer.Pitch, c.RearRide = answer.RearRide;
    // A single plane has a single roll, so both axles receive it.
    c.RearRoll = c.Roll;
  }
  // EditsLive is off while the values are shown, so that filling the edits is not taken for
  // typing.
  st.EditsLive = false;
  hooks.ShowKeyboardValues();
  st.EditsLive = true;
  hooks.SetNeedSolve(true);
}

#pragma once
// Compute > "solve for Front and Rear clearances": the attitude of the whole car from
// chassis clearances measured at three points. Each axle's file carries two clearance
// points a side (41, 42 and their left twins); three of the eight are chosen, and the
// plane through their height changes gives the ride height at each axle, the roll and
// the pitch, and the clearance every other point should then show. The rear file's
// points are moved back by its wheelbase, into the front file's axes.

#include <array>
#include <functional>
#include <string>

#include "geometry/geometry_record.h"

class tMainWindowHooks;

// The eight clearances in the order they are walked, each the mask bit 1 << index.
enum tClearance { kFrontLeft1, kFrontRight1, kFrontLeft2, kFrontRight2, kRearLeft1, kRearRight1, kRearLeft2, kRearRight2 };
inline constexpr int kClearanceCount = 8;

struct tClearancePlane {
  std::array<bool, 2> Has{};  // front and rear files carry clearances
  std::array<tGeoPoint, kClearanceCount> Points{};  // in vehicle axes
  std::array<double, kClearanceCount> Reference{};  // the points' design heights
  std::array<double, kClearanceCount> Current{};    // measured (at first: last computed)
  std::array<bool, kClearanceCount> Selected{};
  std::array<tGeoPoint, 4> Contacts{};  // front left, front right, rear left, rear right
  std::array<tGeoPoint, 2> Centres{};   // front and rear axle centres
  // Results of SolveClearancePlane.
  int Mask = 0;
  int Stored = 0;
  std::array<tGeoPoint, 3> Fitted{};  // X, Y and height change of the points the plane is fitted through
  bool Solved = false;
  double A = 0.0, B = 0.0, C = 0.0;  // change = A x + B y + C
  double FrontRide = 0.0, RearRide = 0.0, Roll = 0.0, Pitch = 0.0;  // degrees
  std::array<double, 4> WheelChange{};
  std::array<double, kClearanceCount> Predicted{};

  double PlaneAt(const tGeoPoint& p) const { return A * p.X + B * p.Y + C; }
};

// The points, heights and selection of a front and a rear record (the mask's bits select).
tClearancePlane LoadClearancePoints(const TSuspensionGeometryRecord& front, const TSuspensionGeometryRecord& rear,
                                    int mask);

// Fits the plane through the first three selected clearances; says when fewer or more
// than three are selected (fewer: no result).
void SolveClearancePlane(tClearancePlane& plane);

// The predicted clearances the dialog hands back: front left 1, front right 1, front
// right 2, rear left 1, rear right 1 and rear right 2.
std::array<double, 6> PredictedClearanceFields(const tClearancePlane& plane);

// The three check messages of the dialog's Help.
std::array<std::string, 3> ClearanceCheckMessages(const tClearancePlane& plane);

// What the dialog answers when accepted.
struct tClearanceAnswer {
  int Mask = 0;
  double FrontRide = 0.0, RearRide = 0.0, Roll = 0.0, Pitch = 0.0;
  std::array<double, 6> Predicted{};
};
using tClearFrontRearDialog = std::function<bool(const TSuspensionGeometryRecord& front,
                                                 const TSuspensionGeometryRecord& rear, int mask,
                                                 tClearanceAnswer& answer)>;

void ComputeClearFrontRearMenuClick(tMainWindowHooks& hooks, const tClearFrontRearDialog& dialog);

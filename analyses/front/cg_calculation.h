#pragma once
// The centre of gravity in plan from the four corner weights, the four half-tracks and the
// wheelbase, with the axle and side weights and their shares. The file only gives the
// starting values; nothing is written back. A share or a centre that cannot be computed
// (no weight, no wheelbase) is the no-value mark; the centre then keeps its last value.

#include <optional>
#include <string>

struct TSuspensionGeometryRecord;

struct tCgCorners {
  double FrontLeft = 0.0, FrontRight = 0.0, RearLeft = 0.0, RearRight = 0.0;
};

struct tCgInputs {
  tCgCorners Weight, HalfTrack;
  double Wheelbase = 0.0;
  // For the drawing: the tires of each side.
  double RightTireDiameter = 0.0, RightTireWidth = 0.0, LeftTireDiameter = 0.0, LeftTireWidth = 0.0;
  bool Metric = false;
};

struct tCgResult {
  double Front = 0.0, Rear = 0.0, Left = 0.0, Right = 0.0, Total = 0.0;
  // Per cent of the total; -99 without weight.
  double FrontPct = -99.0, RearPct = -99.0, LeftPct = -99.0, RightPct = -99.0;
  bool HaveCg = false;  // a wheelbase and a weight gave a new centre
};

// The starting values: the file's corner weights (front left and rear right the left
// weight, front right and rear left the right one), the half-tracks from the solved tire
// contacts, the wheelbase and the tires.
tCgInputs CgStartValues(const TSuspensionGeometryRecord& record);

// Weights, shares and, when the centre can be found, cgX (behind the front axle) and cgY
// (toward the right); otherwise cgX and cgY keep their values.
tCgResult ComputeCg(const tCgInputs& in, double& cgX, double& cgY);

// The label texts: a weight "  1600.000 lbs", a share "  51.250 %" or "N/A".
std::string WeightText(double weight);
std::string ShareText(double percent);

namespace platform {
class Canvas;
}
// The four tires in plan with their weights, the front axle and the centre of gravity
// with its two values, at the drawing scale in per cent.
void DrawCgPlan(const tCgInputs& in, double cgX, double cgY, double multiple, platform::Canvas& canvas);

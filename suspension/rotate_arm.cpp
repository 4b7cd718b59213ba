/*
 * Moves an arm's four points as a rigid body, with one rotation routine serving two frames in
 * turn. SetupArm fills the record's centre, offset and angles with the body motion and stores the
 * carried points; ComputeRotation then overwrites those same fields with a frame on the pivot
 * axis. Transform and InverseTransform therefore depend on whatever was set last. Init comes
 * first, since it clears the record and sets the side SetupArm reads, and SetupArm must precede
 * any turn.
 */
#include "suspension/rotate_arm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
const std::string kBreak = platform::kLineBreak;

// Turns (u, v) by t in their plane: u towards v for a positive t.
void Turn(double& u, double& v, double t) {
  const double c = std::cos(t), s = std::sin(t);
  // Held apart because the next line still needs the unturned u.
  const double turnedU = u * c - v * s;
  v = u * s + v * c;
  u = turnedU;
}

// The order of the pairs matters: CheckDistances compares with the stored reference index by
// index.
std::array<double, 6> Distances(const std::array<t3Dpoint, 4>& p) {
  using GeoMath::PointDistance;
  return {PointDistance(p[0], p[1]), PointDistance(p[0], p[2]), PointDistance(p[1], p[2]),
          PointDistance(p[0], p[3]), PointDistance(p[1], p[3]), PointDistance(p[2], p[3])};
}

// The largest of the values; not a number when any of them is not one.
template <std::size_t n>
double Largest(const std::array<double, n>& values) {
  double largest = 0.0;
  for (double value : values) {
    // std::max(largest, value) would keep largest here, since comparisons with NaN are false, and
    // the bad value would vanish.
    if (std::isnan(value)) return value;
    largest = std::max(largest, value);
  }
  return largest;
}

// Puts P0 back in front of a step's three points; as the frame's centre, with no offset, it does
// not move.
std::array<t3Dpoint, 4> WithPivot(const t3Dpoint& P0, const std::array<t3Dpoint, 3>& others) {
  return {P0, others[0], others[1], others[2]};
}

}  // namespace

void Init(tRotateArm& arm, bool leftSide, const std::string& name) {
  arm = tRotateArm{};
  arm.LeftSide = leftSide;
  arm.Name = name;
}

void Done(tRotateArm&) {}

void SetupArm(tRotateArm& arm, const std::array<t3Dpoint, 4>& designPoints, const tArmBodyMotion& motion) {
  arm.Offset = {0.0, 0.0, motion.VerticalOffset, 0};
  arm.Angle1 = 0.0;
  // Transform negates the angles, so positive pitch lowers points ahead in X: at 1 degree, a point
  // 100 from the centre drops about 1.75.
  arm.Angle2 = motion.Pitch * kRadians;
  arm.Angle3 = motion.Roll * kRadians;
  arm.Center = motion.Center;
  for (std::size_t i = 0; i < designPoints.size(); ++i) {
    t3Dpoint point = designPoints[i];
    // Mirrored before the body motion, so roll acts in the same sense on both sides.
    if (arm.LeftSide) point.Y = -point.Y;
    arm.ArmPoints[i] = Transform(arm, point);
  }
  // Two pivots in one place leave the turn without an axis.
  if (!(GeoMath::PointDistance(arm.ArmPoints[0], arm.ArmPoints[1]) > 0.001))
    platform::ShowMessage("O_Suspen  tRotateArm.SetupArm  " + arm.Name + "  the pivot axis has no length" + kBreak +
                              "P0 " + VectorToText15(arm.ArmPoints[0]) + kBreak + "P1 " +
                              VectorToText15(arm.ArmPoints[1]),
                          platform::MessageKind::Error);
}

t3Dpoint Transform(const tRotateArm& arm, const t3Dpoint& point) {
  double x = point.X - arm.Center.X, y = point.Y - arm.Center.Y, z = point.Z - arm.Center.Z;
  Turn(x, y, -arm.Angle1);
  Turn(x, z, -arm.Angle2);
  Turn(y, z, -arm.Angle3);
  return {arm.Center.X + x + arm.Offset.X, arm.Center.Y + y + arm.Offset.Y, arm.Center.Z + z + arm.Offset.Z,
          point.ID};
}

t3Dpoint InverseTransform(const tRotateArm& arm, const t3Dpoint& point) {
  double x = point.X - arm.Center.X, y = point.Y - arm.Center.Y, z = point.Z - arm.Center.Z;
  // Turns in different planes do not commute, so they are undone last first.
  Turn(y, z, arm.Angle3);
  Turn(x, z, arm.Angle2);
  Turn(x, y, arm.Angle1);
  return {arm.Center.X + x, arm.Center.Y + y, arm.Center.Z + z, point.ID};
}

void CheckDistances(const tRotateArm& arm, const std::string& step, const std::array<t3Dpoint, 4>& points) {
  const std::array<double, 6> distances = Distances(points);
  std::array<double, 6> differences{};
  for (std::size_t i = 0; i < differences.size(); ++i)
    differences[i] = std::fabs(distances[i] - arm.ReferenceDistances[i]);
  const double largest = Largest(differences);
  if (!(largest <= 1e-6))
    platform::ShowMessage("Error " + RealToText15(largest) + kBreak + step, platform::MessageKind::Error);
}

void CompareCheck(const tRotateArm& arm, double angle) {
  using GeoMath::PointDistance;
  // Final starts at P1, hence the index shift.
  const std::array<double, 3> moved{PointDistance(arm.Final[0], arm.ArmPoints[1]),
                                    PointDistance(arm.Final[1], arm.ArmPoints[2]),
                                    PointDistance(arm.Final[2], arm.ArmPoints[3])};
  const double largest = Largest(moved);
  if (largest <= 0.001) return;
  platform::ShowMessage("CompareCheck Error  Rotation" + RealToText15(angle), platform::MessageKind::Error);
  platform::ShowMessage("CompareCheck Error " + RealToText15(largest) + kBreak + "StaticC" +
                            VectorToText15(arm.ArmPoints[1]) + kBreak + "Calc C " + VectorToText15(arm.Final[0]) +
                            kBreak + "StaticB" + VectorToText15(arm.ArmPoints[2]) + kBreak + "Calc B " +
                            VectorToText15(arm.Final[1]) + kBreak + "Rotation" + RealToText15(angle),
                        platform::MessageKind::Error);
}

void ComputeRotation(tRotateArm& arm, double angle) {
  const std::array<t3Dpoint, 4>& P = arm.ArmPoints;
  arm.ReferenceDistances = Distances(P);
  // Frame with the pivot axis P0-P1 along its X axis: first its plan-view direction,
  // then its incline over the plan-view length.
  const double dx = P[1].X - P[0].X, dy = P[1].Y - P[0].Y, dz = P[1].Z - P[0].Z;
  arm.Center = P[0];
  arm.Offset = {};
  arm.Angle3 = 0.0;
  // For an axis (3, 4, 12), the first turn gives (5, 0, 12) and the second (13, 0, 0).
  arm.Angle1 = GeoMath::AngleOfVector(dy, dx);
  arm.Angle2 = GeoMath::AngleOfVector(dz, std::hypot(dx, dy));
  for (std::size_t i = 0; i < 3; ++i) arm.StepOne[i] = Transform(arm, P[i + 1]);
  // Negated because Transform negates again: at 90 degrees, frame (y, z) = (1, 0) goes to (0, 1).
  arm.Angle3 = -angle * kRadians;
  for (std::size_t i = 0; i < 3; ++i) arm.StepTwo[i] = Transform(arm, P[i + 1]);
  // Cleared so that the inverse undoes only the alignment; otherwise it would cancel the turn too
  // and return the starting points.
  arm.Angle3 = 0.0;
  for (std::size_t i = 0; i < 3; ++i) arm.Final[i] = InverseTransform(arm, arm.StepTwo[i]);
  CheckDistances(arm, "Original", P);
  CheckDistances(arm, "One", WithPivot(P[0], arm.StepOne));
  CheckDistances(arm, "Two", WithPivot(P[0], arm.StepTwo));
  CheckDistances(arm, "Final", WithPivot(P[0], arm.Final));
  if (std::fabs(angle) < 0.001) CompareCheck(arm, angle);
}

tArmOuterPoints GetRotatedPoints(tRotateArm& arm, double angle) {
  ComputeRotation(arm, angle);
  // P1, in Final[0], lies on the axis and is left out.
  return {arm.Final[1], arm.Final[2]};
}

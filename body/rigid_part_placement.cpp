// Placing a part: the solver's innermost step, run for every part at every trial
// position. The sines and cosines are taken once per placement and the points are
// written in place, so a placement costs a few multiplications a point and never
// allocates.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "body/rigid_part.h"

namespace {

// The three plane rotations of a placement, in their fixed order.
struct tPlaneRotations {
  double s1, c1, s2, c2, s3, c3;

  // A plane turned by its last angle again takes that turn from the part's cache.
  template <class tTurns>
  tPlaneRotations(const tPartPlacement& p, tTurns& turns) {
    Turn(p.AngleXY, turns[0], s1, c1);
    Turn(p.AngleXZ, turns[1], s2, c2);
    Turn(p.AngleYZ, turns[2], s3, c3);
  }

  template <class tTurn>
  static void Turn(double degrees, tTurn& last, double& s, double& c) {
    const auto bits = std::bit_cast<std::uint64_t>(degrees);
    if (bits != last.degreeBits) {
      Turn(degrees, last.s, last.c);
      last.degreeBits = bits;
    }
    s = last.s;
    c = last.c;
  }

  // Most parts ride without turning: sin(+-0) is +-0 and cos(+-0) is 1 exactly, so an
  // unturned plane skips the library calls and gives the same bits.
  static void Turn(double degrees, double& s, double& c) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
    const double radians = degrees * kRadiansPerDegree;
    if (radians == 0.0) {
      s = radians;
      c = 1.0;
      return;
    }
    s = std::sin(radians);
    c = std::cos(radians);
  }

  // The turned place of local (x, y, z): centre + rotated offset.
  tCoordVector Turned(const tCoordVector& center, double x, double y, double z) const {
    const double dx = x - center.X, dy = y - center.Y, dz = z - center.Z;
    const double u = c1 * dx - s1 * dy, v = c1 * dy + s1 * dx;  // in the XY plane; w = dz
    const double xz = c2 * u - s2 * dz, r = c2 * dz + s2 * u;    // in the XZ plane; q = v
    return {center.X + xz, center.Y + (c3 * v - s3 * r), center.Z + (c3 * r + s3 * v)};  // in the YZ plane
  }

  // The placed point: turned place + translation (centre + offset + translation summed
  // from the left, so a kept turned place gives the same bits).
  static void Place(const tCoordVector& turned, const tPartPlacement& p, double& X, double& Y, double& Z) {
    X = turned.X + p.X;
    Y = turned.Y + p.Y;
    Z = turned.Z + p.Z;
  }

  // The placed point of local (x, y, z).
  void Apply(const tCoordVector& center, const tPartPlacement& p, double x, double y, double z, double& X,
             double& Y, double& Z) const {
    Place(Turned(center, x, y, z), p, X, Y, Z);
  }
};

// Placements that keep every distance of the part to well within the check sums'
// tolerance: unshifted, finite and within reach of the vehicle.
bool Unshifted(const PartShiftTable* shifts) {
  if (!shifts) return true;
  return std::all_of(shifts->Shift.begin(), shifts->Shift.end(),
                     [](const tCoordVector& s) { return s.X == 0.0 && s.Y == 0.0 && s.Z == 0.0; });
}

bool RigidPlacement(const tPartPlacement& p, const PartShiftTable* shifts) {
  return Unshifted(shifts) && t3Dpart::InRigidReach(p.X) && t3Dpart::InRigidReach(p.Y) &&
         t3Dpart::InRigidReach(p.Z) && std::isfinite(p.AngleXY) && std::isfinite(p.AngleXZ) &&
         std::isfinite(p.AngleYZ);
}

}  // namespace

bool t3Dpart::PlacedRigidly() const {
  return rigidity_ == tRigidity::Yes || (rigidity_ == tRigidity::IfPlacementIs && RigidPlacement(Placement, nullptr));
}

void t3Dpart::UpdateRotationCenter() {
  if (PointDefined(RotationPoint)) {
    const t3Dpoint& center = LocalPoints[RotationPoint];
    RotationCenter = {center.X, center.Y, center.Z};
  } else {
    RotationCenter = {};
  }
}

void t3Dpart::MovePart(const tPartPlacement& placement) { PlacePoints(placement, kShiftRightSide, nullptr); }

void t3Dpart::MovePart(const tPartPlacement& placement, std::int32_t side, const PartShiftTable& shifts) {
  PlacePoints(placement, side, &shifts);
}

std::size_t t3Dpart::PlacedSlots(const PartShiftTable* shifts) const {
  // Slots above the highest point ever defined hold the local origin, unshifted beyond
  // the shift table: they all land on one place, computed once. A part sized for more
  // points than it uses places only its own.
  const std::size_t shifted = shifts ? shifts->Shift.size() : 0;
  return std::min(LocalPoints.size(), std::max(static_cast<std::size_t>(highestDefined_ + 1), shifted));
}

inline void t3Dpart::StartPlacement(const tPartPlacement& placement, const PartShiftTable* shifts, bool pending) {
  UpdateRotationCenter();
  rangeClear_ = false;
  placementPending_ = pending;
  rigidity_ = Unshifted(shifts) ? tRigidity::IfPlacementIs : tRigidity::No;
  Placement = placement;
}

void t3Dpart::KeepTurns(const tPartPlacement& placement) {
  const std::array<std::uint64_t, 3> bits{std::bit_cast<std::uint64_t>(placement.AngleXY),
                                          std::bit_cast<std::uint64_t>(placement.AngleXZ),
                                          std::bit_cast<std::uint64_t>(placement.AngleYZ)};
  if (turnsKept_ && bits == turnAngleBits_) return;
  turnAngleBits_ = bits;
  turnsKept_ = true;
  turnedOnce_ = false;
  turnedFrom_ = turnedTo_ = 0;
}

void t3Dpart::PlacePoints(const tPartPlacement& placement, std::int32_t side, const PartShiftTable* shifts) {
  if (!HaveLocalPoints) return;
  StartPlacement(placement, shifts, false);
  KeepTurns(placement);
  const tPlaneRotations rotations(placement, planeTurns_);
  const double ySign = side == kShiftRightSide ? 1.0 : -1.0;
  const std::size_t slots = LocalPoints.size();
  const std::size_t count = PlacedSlots(shifts);
  const std::size_t shifted = std::min(shifts ? shifts->Shift.size() : 0, count);
  // Copies of the centre and the placement: the points written below cannot alias
  // them, so they stay in registers through the loop.
  const tCoordVector center = RotationCenter;
  const tPartPlacement at = placement;
  t3Dpoint* const current = CurrentPoints.data();
  const t3Dpoint* const local = LocalPoints.data();
  tCoordVector* const turned = turned_.data();
  // Shifted points are turned afresh: theirs are not the turns of the local points.
  for (std::size_t i = 0; i < shifted; ++i) {
    const tCoordVector& shift = shifts->Shift[i];
    const double x = local[i].X + shift.X, y = local[i].Y + ySign * shift.Y, z = local[i].Z + shift.Z;
    rotations.Apply(center, at, x, y, z, current[i].X, current[i].Y, current[i].Z);
  }
  if (turnedFrom_ <= shifted && count <= turnedTo_) {
    for (std::size_t i = shifted; i < count; ++i)
      tPlaneRotations::Place(turned[i], at, current[i].X, current[i].Y, current[i].Z);
  } else if (turnedOnce_) {
    for (std::size_t i = shifted; i < count; ++i) {
      turned[i] = rotations.Turned(center, local[i].X, local[i].Y, local[i].Z);
      tPlaneRotations::Place(turned[i], at, current[i].X, current[i].Y, current[i].Z);
    }
    turnedFrom_ = shifted;
    turnedTo_ = count;
  } else {
    // Angles met once are seldom met again (the upright at the end of a solution).
    for (std::size_t i = shifted; i < count; ++i)
      rotations.Apply(center, at, local[i].X, local[i].Y, local[i].Z, current[i].X, current[i].Y, current[i].Z);
    turnedOnce_ = true;
  }
  if (count == slots) return;
  t3Dpoint origin;
  rotations.Apply(center, at, 0.0, 0.0, 0.0, origin.X, origin.Y, origin.Z);
  for (std::size_t i = count; i < slots; ++i) {
    current[i].X = origin.X;
    current[i].Y = origin.Y;
    current[i].Z = origin.Z;
  }
}

void t3Dpart::MovePartTrial(const tPartPlacement& placement, std::span<const std::int32_t> points) {
  if (!HaveLocalPoints) return;
  StartPlacement(placement, nullptr, true);
  const tPlaneRotations rotations(placement, planeTurns_);
  const std::size_t count = PlacedSlots(nullptr);
  const tCoordVector center = RotationCenter;
  const tPartPlacement at = placement;
  // Each point lands exactly where the full placement puts it.
  for (const std::int32_t n : points) {
    const auto i = static_cast<std::size_t>(n);
    if (n < 0 || i >= LocalPoints.size()) continue;
    const t3Dpoint origin{};
    const t3Dpoint& local = i < count ? LocalPoints[i] : origin;
    t3Dpoint& current = CurrentPoints[i];
    rotations.Apply(center, at, local.X, local.Y, local.Z, current.X, current.Y, current.Z);
  }
}

void t3Dpart::CompletePlacement() {
  if (placementPending_) PlacePoints(Placement, kShiftRightSide, nullptr);
}

void t3Dpart::GetPosition(tCoordVector& rotationCenter, tPartPlacement& placement) const {
  rotationCenter = RotationCenter;
  placement = Placement;
}

void t3Dpart::TransformPoint(const tCoordVector& input, tCoordVector& result) {
  if (!HaveLocalPoints) return;
  UpdateRotationCenter();
  tPlaneRotations(Placement, planeTurns_).Apply(RotationCenter, Placement, input.X, input.Y, input.Z, result.X, result.Y,
                                   result.Z);
}

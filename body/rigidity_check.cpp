// The rigidity check: the squared distance of every pair of points, recorded while
// the part holds its design place and compared after each placement. A placement
// that stretched the part, or a point thrown to infinity or to no number at all by a
// diverging solve, shows up as a changed pair.

#include <algorithm>
#include <cmath>
#include <vector>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "platform/messages.h"

namespace {

constexpr double kCheckSumTolerance = 0.01;  // squared length units
constexpr int kListedFailures = 10;
constexpr double kRangeLimit = 10000.0;

double SquaredDistance(const t3Dpoint& a, const t3Dpoint& b) {
  const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return dx * dx + dy * dy + dz * dz;
}

bool InRange(double value) { return std::fabs(value) <= kRangeLimit; }  // false for NaN

// Points of a part the quick rigidity pass takes on the stack; larger parts go
// straight to the full pass.
constexpr std::int32_t kQuickCheckPoints = 64;

// The usual outcome, every pair within the tolerance, found without a branch per pair:
// the points are laid out by coordinate so that the pairs are measured several at a
// time. Each pair is measured exactly as the full pass measures it, so a pair the full
// pass would report always makes this false.
bool EveryPairKept(const std::vector<t3Dpoint>& points, std::int32_t nCheck, const std::vector<double>& recorded) {
  if (nCheck >= kQuickCheckPoints) return false;
  double x[kQuickCheckPoints], y[kQuickCheckPoints], z[kQuickCheckPoints];
  for (std::int32_t n = 0; n <= nCheck; ++n) {
    x[n] = points[n].X;
    y[n] = points[n].Y;
    z[n] = points[n].Z;
  }
  // Failed pairs are counted: a mask and an add the compiler vectorizes, where a running
  // boolean it cannot.
  double failed = 0.0;
  const double* sums = recorded.data();
  for (std::int32_t j = 0; j < nCheck; ++j) {
    const double xj = x[j], yj = y[j], zj = z[j];
    const std::int32_t count = nCheck - j;
    const double* __restrict const xk = x + j + 1;
    const double* __restrict const yk = y + j + 1;
    const double* __restrict const zk = z + j + 1;
    for (std::int32_t i = 0; i < count; ++i) {
      const double dx = xj - xk[i], dy = yj - yk[i], dz = zj - zk[i];
      const double difference = std::fabs(sums[i] - (dx * dx + dy * dy + dz * dz));
      failed += difference <= kCheckSumTolerance ? 0.0 : 1.0;  // a NaN difference fails
    }
    sums += count;
  }
  return failed == 0.0;
}

}  // namespace

void t3Dpart::PrepareCheckSums() {
  if (nCheck >= 0) {
    platform::ShowMessage("ERROR  O_3BODY  PrepareCheckSums  " + Name + " Already have set Check Sums.",
                          platform::MessageKind::Error);
    return;
  }
  if (!HaveLocalPoints) {
    platform::ShowMessage("ERROR  O_3BODY  " + Name + "  Need Local Points to do PrepareCheckSums.",
                          platform::MessageKind::Error);
    return;
  }
  nCheck = NumberPoints;
  nSquareSums = nCheck >= 0 ? nCheck * (nCheck + 1) / 2 : 0;
  CheckSums.clear();
  CheckSums.reserve(static_cast<std::size_t>(nSquareSums));
  for (std::int32_t j = 0; j < nCheck; ++j)
    for (std::int32_t k = j + 1; k <= nCheck; ++k) CheckSums.push_back(SquaredDistance(CurrentPoints[j], CurrentPoints[k]));
  // Sums taken from the local points themselves (the part not yet moved) let a rigid
  // placement pass the check without measuring the pairs again.
  bool unmoved = true;
  for (std::int32_t n = 0; n <= nCheck && unmoved; ++n) {
    const t3Dpoint &current = CurrentPoints[n], &local = LocalPoints[n];
    unmoved = current.X == local.X && current.Y == local.Y && current.Z == local.Z && InRigidReach(local.X) &&
              InRigidReach(local.Y) && InRigidReach(local.Z);
  }
  sumsOfLocals_ = unmoved;
  rigidity_ = unmoved ? tRigidity::Yes : tRigidity::No;
}

bool t3Dpart::ProcessCheckSums() {
  if (nCheck < 0) {
    platform::ShowMessage("ERROR  O_3BODY  ProcessCheckSums  " + Name + "  Must PrepareCheckSums before Process.",
                          platform::MessageKind::Error);
    return false;
  }
  if (!HaveLocalPoints) {
    platform::ShowMessage("ERROR  O_3BODY  Need Local Points to do Check Sums.", platform::MessageKind::Error);
    return false;
  }
  if ((sumsOfLocals_ && PlacedRigidly()) || EveryPairKept(CurrentPoints, nCheck, CheckSums)) return false;
  int errors = 0;
  std::string text;
  std::size_t entry = 0;
  for (std::int32_t j = 0; j < nCheck; ++j) {
    for (std::int32_t k = j + 1; k <= nCheck; ++k, ++entry) {
      const double recorded = CheckSums[entry];
      const double sum = SquaredDistance(CurrentPoints[j], CurrentPoints[k]);
      const double difference = std::fabs(recorded - sum);
      if (difference <= kCheckSumTolerance) continue;  // a NaN difference fails
      if (++errors > kListedFailures) continue;
      if (errors > 1) text += platform::kLineBreak;
      text += "M=" + std::to_string(j) + "  N=" + std::to_string(k) + "  Sum=" + RealToText10(sum) + "  " +
              RealToText10(recorded) + "  " + RealToText10(difference);
    }
  }
  if (errors > kListedFailures)
    text += std::string(platform::kLineBreak) + "Total of " + std::to_string(errors) + " errors.";
  if (errors > 0)
    platform::ShowMessage(platform::Lines({"ERROR  O_3BODY  ProcessCheckSums  part is " + Name, text}),
                          platform::MessageKind::Error);
  return errors > 0;
}

bool t3Dpart::RangeCheck(std::string_view callerText) const {
  if (!HaveLocalPoints || rangeClear_) return false;
  // Every point in range is the usual outcome: one pass that counts the coordinates out
  // of range without a branch per point.
  int outside = 0;
  for (std::int32_t n = 0; n <= NumberPoints; ++n) {
    const t3Dpoint& p = CurrentPoints[n];
    outside += !InRange(p.X) + !InRange(p.Y) + !InRange(p.Z);
  }
  if (outside == 0) {
    rangeClear_ = true;
    return false;
  }
  bool outOfRange = false;
  for (std::int32_t n = 0; n <= NumberPoints; ++n) {
    const t3Dpoint& p = CurrentPoints[n];
    if (InRange(p.X) && InRange(p.Y) && InRange(p.Z)) continue;
    outOfRange = true;
    platform::ShowMessage(
        platform::Lines({"O_3body  pParts.RangeCheck out-of-range at nPoint=" + std::to_string(n),
                         RealToText10(p.X) + "  " + RealToText10(p.Y) + "  " + RealToText10(p.Z),
                         std::string(callerText)}),
        platform::MessageKind::Error);
  }
  return outOfRange;
}

double t3Dpart::TrialReach() const {
  if (trialReach_ >= 0.0) return trialReach_;
  const std::size_t count = PlacedSlots(nullptr);
  const tCoordVector& center = RotationCenter;
  double reach = 0.0;
  for (std::int32_t n = 0; n <= NumberPoints; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const t3Dpoint local = i < count ? LocalPoints[i] : t3Dpoint{};
    const double dx = local.X - center.X, dy = local.Y - center.Y, dz = local.Z - center.Z;
    reach = std::max(reach, std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  trialReach_ = reach;
  return reach;
}

bool t3Dpart::RangeCheckPendingTrial(std::string_view callerText) {
  if (placementPending_) {
    // A turn keeps every point within the reach of the rotation centre, which the
    // placement moves to centre + translation; the margin covers the rounding.
    const double reach = TrialReach() * (1.0 + 1e-9);
    const double bound = kRangeLimit * (1.0 - 1e-9);
    const tCoordVector& c = RotationCenter;
    const auto within = [&](double centre, double shift) {
      return std::fabs(centre) + std::fabs(shift) + reach < bound;  // false for NaN
    };
    if (within(c.X, Placement.X) && within(c.Y, Placement.Y) && within(c.Z, Placement.Z)) {
      rangeClear_ = true;
      return false;
    }
    CompletePlacement();
  }
  return RangeCheck(callerText);
}

// The setup session's point moves, arm-length commands and closing: what restores a
// base length after a mount moved, and what an accepted form hands back.

#include <cmath>

#include "analyses/setup/setup_session.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

namespace {

using M = tSetupMount;

constexpr int kLeft = 100;

double Coordinate(const t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// The other mount of the same arm base.
M Partner(M mount) {
  // The steering point belongs to no arm base and is returned as its own partner.
  switch (mount) {
    case M::A: return M::C;
    case M::C: return M::A;
    case M::D: return M::F;
    case M::F: return M::D;
    default: return mount;
  }
}
bool Forward(M mount) { return mount == M::A || mount == M::D; }
bool LowerArm(M mount) { return mount == M::A || mount == M::C; }
const char* AxisName(int axis) { return axis == 0 ? "X-axis" : axis == 1 ? "Y-axis" : "Z-axis"; }

}  // namespace

void tSetupSession::SteeringRearward() {
  // Steps add up from call to call: three calls move the point 0.3 along X.
  Deltas.Values[MountIndex(M::T, 0)] += 0.1;
  ClearMoveIndicator();
  ShowSetupValues();
}

void tSetupSession::SteeringLowerHeight() {
  Deltas.Values[MountIndex(M::T, 2)] -= 0.1;
  ClearMoveIndicator();
  ShowSetupValues();
}

void tSetupSession::Zero() {
  ClearPartPosition(Deltas);
  ClearMoveIndicator();
  ShowSetupValues();
}

// The member hides the free function of the same name, so the call inside needs its leading :: to
// avoid calling itself.
void tSetupSession::SetFileMode(tSetupFileMode mode) {
  ::SetFileMode(Deltas, mode);
  ShowSetupValues();
}

bool tSetupSession::NewLegLength(int leg, const std::string& caption) {
  ClearMoveIndicator();
  // Without this flag the solve would take the lengths of the unmoved parts and ignore the one
  // entered here.
  Solve.LengthsSet = true;
  if (!Hooks.RealValue) {
    platform::ShowMessage("GeoSetup  " + caption + ": the value dialog is not available.");
    return false;
  }
  const auto at = static_cast<std::size_t>(leg);
  tRealRequest request{caption, "A-arm length", Solve.TargetArmLengths[at], false};
  Hooks.RealValue(request);
  if (!request.Accepted) return false;
  // The new length has to be stored before ShowSetupValues, whose solve reads it and whose
  // measuring then sets the targets back to the record's lengths.
  Solve.TargetArmLengths[at] = request.Value;
  ClearMoveIndicator();
  ShowSetupValues();
  return true;
}

bool tSetupSession::DesignArm(tSetupArm arm, const std::string& caption) {
  ClearMoveIndicator();
  Solve.LengthsSet = true;
  if (!Hooks.AarmDesign) {
    platform::ShowMessage("GeoSetup  " + caption + ": the A-arm design calculator is not available.");
    return false;
  }
  // The lengths lie in pairs, forward then rear: 0 and 1 for the lower arm, 2 and 3 for the upper.
  const std::size_t first = arm == tSetupArm::Lower ? 0 : 2;
  tArmDesignRequest request{caption, Solve.TargetArmLengths[first], Solve.TargetArmLengths[first + 1],
                            arm == tSetupArm::Lower ? CurrentLowerBase : CurrentUpperBase, Side, false};
  Hooks.AarmDesign(request);
  if (!request.Accepted) return false;
  Solve.TargetArmLengths[first] = request.Forward;
  Solve.TargetArmLengths[first + 1] = request.Rear;
  ClearMoveIndicator();
  ShowSetupValues();
  return true;
}

std::string tSetupSession::VerifyArm(tSetupArm arm) const {
  const bool lower = arm == tSetupArm::Lower;
  const std::size_t first = lower ? 0 : 2;
  const double original = lower ? OriginalLowerBase : OriginalUpperBase;
  const double current = lower ? CurrentLowerBase : CurrentUpperBase;
  const double base = original - current;
  const double forward = Solve.TargetArmLengths[first] - LegLengths[first];
  const double rear = Solve.TargetArmLengths[first + 1] - LegLengths[first + 1];
  const bool allSmall = std::fabs(base) < 0.001 && std::fabs(forward) < 0.001 && std::fabs(rear) < 0.001;
  const bool anyLarge = std::fabs(base) > 0.001 || std::fabs(forward) > 0.001 || std::fabs(rear) > 0.001;
  std::string status;
  // ERROR or OK follows the stored base flag; BUG is added when the three differences contradict
  // it. An original base of 10 and a current one of 9.9 differ by 0.1, so with the flag set the
  // text is plain ERROR.
  if (lower ? LowerBaseChanged : UpperBaseChanged)
    status = allSmall ? "ERROR  BUG" : "ERROR";
  else
    status = anyLarge ? "OK  BUG" : "OK";
  return platform::Lines(
      {std::string(lower ? "Verify Lower A-arm lengths: " : "Verify Upper A-arm lengths: ") + status,
       "Original  " + RealToText10(original) + RealToText10(Solve.TargetArmLengths[first]) +
           RealToText10(Solve.TargetArmLengths[first + 1]),
       "Current   " + RealToText10(current) + RealToText10(LegLengths[first]) + RealToText10(LegLengths[first + 1]),
       "Difference" + RealToText10(base) + RealToText10(forward) + RealToText10(rear)});
}

// With the same delta on both mounts the base moves as a whole, which gives it back its original
// length and direction.
void tSetupSession::CopyMountDelta(M mount) {
  SetMountDelta(Deltas, mount, MountDelta(Deltas, Partner(mount)));
  ShowSetupValues();
}

void tSetupSession::RestoreBaseDistance(M mount) {
  CheckBaseDistances();
  const t3Dpoint moved = CurrentMount(mount), other = CurrentMount(Partner(mount));
  const double original = LowerArm(mount) ? OriginalLowerBase : OriginalUpperBase;
  const double current = GeoMath::PointDistance(moved, other);
  if (current > 1e-9) {
    // The mount slides along the line to its partner, which stays put. For an original base of 10
    // and a current one of 12.5, f is 0.8, so a mount 12.5 away ends 10 away. Coincident mounts
    // give no line to slide on and are left as they are.
    const double f = original / current;
    const t3Dpoint target{other.X + (moved.X - other.X) * f, other.Y + (moved.Y - other.Y) * f,
                          other.Z + (moved.Z - other.Z) * f, 0};
    const t3Dpoint base = OriginalMount(mount);
    // Deltas are measured from the record's mount, not from the last position, so the original
    // coordinates are taken off the target.
    SetMountDelta(Deltas, mount, {target.X - base.X, target.Y - base.Y, target.Z - base.Z, 0});
  }
  ShowSetupValues();
}

void tSetupSession::RefitByAxis(M mount, int axis) {
  const t3Dpoint moved = CurrentMount(mount), other = CurrentMount(Partner(mount));
  const double original = LowerArm(mount) ? OriginalLowerBase : OriginalUpperBase;
  // What is left of the squared base after the other two axes is the square of the distance needed
  // along this one. For a base of 10 with the mounts 6 apart in Y and level in Z, q = 100 - 36 =
  // 64 and d = 8, so A goes 8 before C in X. The stored original base must be current, which
  // CheckBaseDistances sees to.
  double q = original * original;
  for (int k = 0; k < 3; ++k)
    if (k != axis) q -= std::pow(Coordinate(moved, k) - Coordinate(other, k), 2);
  double d = 0.0;
  // A negative q means the other two axes alone already exceed the base. d then stays 0, which
  // puts the mount level with its partner on this axis.
  if (q >= 0.0)
    d = std::sqrt(q);
  else
    platform::ShowMessage(std::string("RazOvuva  Can not adjust distance with ") + AxisName(axis) + " alone.");
  // The forward mount lies before its partner; along Y and Z both take the minus side.
  const double place = Forward(mount) || axis != 0 ? Coordinate(other, axis) - d : Coordinate(other, axis) + d;
  const std::size_t at = MountIndex(mount, axis);
  Deltas.Values[at] = place - Coordinate(OriginalMount(mount), axis);
}

void tSetupSession::RestoreBaseByAxis(M mount, int axis) {
  RefitByAxis(mount, axis);
  ShowSetupValues();
}

bool tSetupSession::ConfirmBaseDistances() {
  // A no accepts the changed base and lets the form close; a yes keeps it open and offers the
  // adjustment. Both arms are asked about, even after a yes for the first.
  bool mayClose = true;
  const auto ask = [&](bool changed, const char* name, double current, double original, tSetupArm arm) {
    if (!changed) return;
    const std::string text = platform::Lines(
        {std::string("GeoSetup  Error in  ") + name + " A-Arm base distance of " + RealToText10(current),
         "Distance must be " + RealToText10(original) + " for a difference of " + RealToText10(current - original),
         "Do you want to adjust distance?"});
    if (!platform::AskYesNo(text)) return;
    mayClose = false;
    if (Hooks.AdjustPopup) Hooks.AdjustPopup(arm);
  };
  ask(LowerBaseChanged, "Lower", CurrentLowerBase, OriginalLowerBase, tSetupArm::Lower);
  ask(UpperBaseChanged, "Upper", CurrentUpperBase, OriginalUpperBase, tSetupArm::Upper);
  return mayClose;
}

bool tSetupSession::ComputeClick() {
  if (!BuildMode) {
    if (!ConfirmBaseDistances()) return false;
    Accepted = DoCompute = true;
    return true;
  }
  // Build mode may change the arms, so one question covers both and a yes goes on to write the
  // corner.
  if ((LowerBaseChanged || UpperBaseChanged) &&
      !platform::AskYesNo(platform::Lines({"Either the Lower A-arm or the Upper A-arm has been changed.",
                                           "If you want to preserve the A-arms you must Adjust a point.",
                                           "Do you want to change these A-arms?"})))
    return false;
  if (!WriteSetupIntoRecord()) return false;
  // The solved points now contain the adjustments; deltas left in place would be applied to them a
  // second time.
  ClearPartPosition(Deltas);
  Record.GeometryChanged = true;
  Accepted = DoCompute = true;
  return true;
}

bool tSetupSession::DoneClick() {
  if (!ConfirmBaseDistances()) return false;
  Accepted = true;
  DoCompute = false;
  return true;
}

bool tSetupSession::WriteSetupIntoRecord() {
  // Points the solve never placed would overwrite the file's corner with nothing.
  if (!Solve.Solved) {
    platform::ShowMessage("GeoSetup  Compute  The corner has not been solved: the geometry is left as it is.",
                          platform::MessageKind::Warning);
    return false;
  }
  const tSetupDynamicPoints& d = Solve.Dynamic;
  const bool fiveLink = FiveLink();
  const int steering = Record.DragLink_Type ? 55 : 9;
  // The solve holds a left corner at negative Y while the record stores it mirrored. With ySign
  // -1, a left B at Y = -28 is stored as 28 in point 102. A corner solved on the right goes to
  // either side with its sign unchanged.
  const auto write = [&](int twin, double ySign) {
    const auto put = [&](int n, const t3Dpoint& p) {
      Record.Points[static_cast<std::size_t>(n + twin)] = {p.X, ySign * p.Y, p.Z};
    };
    put(1, d.A), put(2, d.B), put(3, d.C), put(4, d.D), put(5, d.E), put(6, d.F), put(8, d.S), put(steering, d.T);
    if (fiveLink) put(73, d.P), put(74, d.Q);
  };
  // The wheel's attitude goes back as camber, toe and track, since the hub points are not among
  // those written.
  const tCornerValues& s = Solve.Static;
  if (Side == 0 || Side == 1) {
    write(0, 1.0);
    Record.Camber_Setting_Loaded = s.Camber;
    Record.Toe_Setting_Loaded = s.Toe;
    Record.Track_Loaded = 2.0 * s.Contact.Y;
  }
  // Side 0 solves the right corner once and gives both sides the same result.
  if (Side == 0) {
    write(kLeft, 1.0);
    Record.Camber_Setting_Unload = s.Camber;
    Record.Toe_Setting_Unload = s.Toe;
    Record.Track_Unload = 2.0 * s.Contact.Y;
  } else if (Side == 2) {
    write(kLeft, -1.0);
    Record.Camber_Setting_Unload = s.Camber;
    Record.Toe_Setting_Unload = s.Toe;
    // The contact of a left corner has negative Y: -30 gives a track of 60.
    Record.Track_Unload = -2.0 * s.Contact.Y;
  }
  return true;
}

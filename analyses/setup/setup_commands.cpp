/*
 * Keeps the setup form's menu commands in two constant tables and finds rows in them by object
 * name. A shim row carries a small function that reads points from the session and writes a move
 * of size v into the delta record. AddAxis and AddMountDelta add to what the record holds, while
 * SetBoth and Eccentric overwrite their entries, so the order in which moves reach one record
 * matters. A target row carries no function, just a Type number for the session to solve by. The
 * session is read and not changed here; results go to the record passed in.
 */
#include "analyses/setup/setup_commands.h"

#include <array>
#include <cmath>
#include <cstring>

#include "analyses/setup/setup_session.h"

namespace {

using M = tSetupMount;
using S = tSetupSession;
using R = TSetupDeltaRecord;

// RefitMount is a plain int, so the mounts it can name are cast here once. -1 cannot clash with a
// mount, because tSetupMount starts at 0. T has no constant since no steering row asks for a
// refit.
constexpr int kNone = -1;
constexpr int kA = static_cast<int>(M::A), kC = static_cast<int>(M::C);
constexpr int kD = static_cast<int>(M::D), kF = static_cast<int>(M::F);

// The fourth member of the point is set to 0 here and in the helpers below; a delta uses X, Y and
// Z alone.
t3Dpoint Scaled(const t3Dpoint& p, double f) { return {p.X * f, p.Y * f, p.Z * f, 0}; }

// The unit vector from one original point toward another; zero for coincident points.
t3Dpoint Unit(const t3Dpoint& from, const t3Dpoint& to) {
  const double dx = to.X - from.X, dy = to.Y - from.Y, dz = to.Z - from.Z;
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Lengths up to 0.001 count as coincident, which avoids a division by almost zero. The zero
  // vector then turns a lengthen or caster shim move into no move, whatever v is. From (0,0,0) to
  // (3,4,0), d is 5 and the result is (0.6, 0.8, 0).
  return d <= 0.001 ? t3Dpoint{} : t3Dpoint{dx / d, dy / d, dz / d, 0};
}

// (to - from) over the current base length; zero while the mounts sit on each other.
t3Dpoint AlongBase(const t3Dpoint& from, const t3Dpoint& to, double currentBase) {
  // The divisor is the base length passed in, not the distance between the two points, so the
  // result has unit length just when the two agree. Points 10 apart with a current base of 12.5
  // give a vector 0.8 long, and a move of v = 0.5 then shifts the mounts by 0.4.
  if (currentBase <= 0.001) return {};
  return {(to.X - from.X) / currentBase, (to.Y - from.Y) / currentBase, (to.Z - from.Z) / currentBase, 0};
}

// Adds to the entry, so moves pile up: a width shim of 0.1 applied twice to the same record leaves
// 0.2. Axis is 0 for X, 1 for Y and 2 for Z; C with axis 2 is entry 3 * 1 + 2 = 5 of the shifts.
void AddAxis(R& r, M mount, int axis, double v) { r.Values[MountIndex(mount, axis)] += v; }
// Replaces all three axes of both mounts, so an earlier height or width shim in the same record
// does not survive it. Both mounts get the same vector, which shifts the arm's base without
// turning or stretching it relative to the original points.
void SetBoth(R& r, M first, M second, const t3Dpoint& d) {
  SetMountDelta(r, first, d);
  SetMountDelta(r, second, d);
}

// The eccentric on the lower arm: C turned in plan about A by the angle whose tangent is
// v over the arm's base length.
void Eccentric(const S& s, R& r, double v) {
  // Works from the session's A and C, not from deltas already in the record. A's deltas and C's Z
  // delta stay as they are.
  const t3Dpoint& A = s.A;
  const t3Dpoint& C = s.C;
  const double dx = C.X - A.X, dy = C.Y - A.Y;
  const double plan = std::hypot(dx, dy);
  // Two lengths are in play: the angle comes from the full length in space, the radius of the turn
  // from the plan length. With dx = 6, dy = 0, dz = 8 and v = 1, L is 10 and the angle atan(0.1),
  // but C swings on a radius of 6 and moves about 0.6 sideways.
  const double L = std::sqrt(dx * dx + dy * dy + (C.Z - A.Z) * (C.Z - A.Z));
  // Both angles stay zero when A and C coincide, so v has no effect and the division by L is
  // skipped.
  double d = 0.0, a = 0.0;
  if (L > 0.001) {
    d = std::atan(v / L);
    a = std::atan2(dy, dx);  // the quadrant counts: the mounts may lie either way fore and aft
  }
  // The turned position minus the original one, stored by assignment, so repeating the command
  // does not add up. For A at (0,0,0), C at (10,0,0) and v = 1 the angle is atan(0.1), about
  // 0.0997; X changes by 10 * 0.995 - 10 = -0.05 and Y by 0.995.
  r.Values[MountIndex(M::C, 0)] = A.X + plan * std::cos(a + d) - C.X;
  r.Values[MountIndex(M::C, 1)] = A.Y + plan * std::sin(a + d) - C.Y;
}
// Sets plain ones for the two coordinates the turn changes. Falling back on Eccentric with v = 1
// would instead leave its computed move, such as -0.05 in X.
void EccentricMarks(const S&, R& r) {
  r.Values[MountIndex(M::C, 0)] = 1.0;
  r.Values[MountIndex(M::C, 1)] = 1.0;
}
// An empty function differs from a null pointer: null would make the marks come from Apply with v
// = 1, while this leaves them cleared. The caster shim row uses it.
void NoMarks(const S&, R&) {}

// clang-format off
const std::array kShimCommands{
  tShimCommand{tSetupMenu::Lower, "&Shim lower width", "LowerShimWidth", "Shim Lower A-arm", "Move Lower A-arm laterally/Up", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::A, 1, v); AddAxis(r, M::C, 1, v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Lower, "Shim lower fore-aft", "LowerShimForeAft", "Shim Lower A-arm fore-aft", "Move Lower A-arm fore-aft", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::A, 0, v); AddAxis(r, M::C, 0, v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Lower, "&Eccentric caster change", "LowerEccentric", "Eccentric on Lower A-arm", "Rotate Lower A-arm about forward mount", 1.0,
    Eccentric, EccentricMarks, kNone, false},
  tShimCommand{tSetupMenu::Lower, "&Raise height", "LowerRaiseHeight", "Raise Lower A-arm", "Move Lower A-arm vertically/Up", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::A, 2, v); AddAxis(r, M::C, 2, v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Lower, "&Lower height", "LowerLowerHeight", "Lower Lower A-arm", "Move Lower A-arm vertically/Down", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::A, 2, -v); AddAxis(r, M::C, 2, -v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Lower, "Shim &Forward width", "LowerShimForwardWidth", "Shim Lower Forward A-arm", "Move Lower Forward A-arm laterally", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::A, 1, v); }, nullptr, kA, false},
  tShimCommand{tSetupMenu::Lower, "Shim Rearward &width", "LowerShimRearwardWidth", "Shim Lower Rearward A-arm", "Move Lower Rearward A-arm laterally", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::C, 1, v); }, nullptr, kC, false},
  tShimCommand{tSetupMenu::Lower, "Raise Forward height", "LowerRaiseForward", "Raise Lower Forward A-arm", "Move Lower Forward A-arm vertically", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::A, 2, v); }, nullptr, kA, false},
  tShimCommand{tSetupMenu::Lower, "Raise Rearward height", "LowerRaiseRearward", "Raise Lower Rearward A-arm", "Move Lower Rearward A-arm vertically", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::C, 2, v); }, nullptr, kC, false},
  tShimCommand{tSetupMenu::Lower, "Lengthen Forward", "LowerLengthenForward", "Lengthen Lower Forward A-arm", "Move Lower Forward A-arm along arm", 0.1,
    [](const S& s, R& r, double v) { AddMountDelta(r, M::A, Scaled(Unit(s.A, s.B), v)); }, nullptr, kA, true},
  tShimCommand{tSetupMenu::Lower, "Lengthen Rearward", "LowerLengthenRearward", "Lengthen Lower Rearward A-arm", "Move Lower Rearward A-arm along arm", 0.1,
    [](const S& s, R& r, double v) { AddMountDelta(r, M::C, Scaled(Unit(s.C, s.FiveLink() ? s.P : s.B), v)); }, nullptr, kC, true},
  tShimCommand{tSetupMenu::Lower, "Slide A-arm along base", "LowerSlideAlongBase", "Slide Lower A-arm along the base", "Move Lower A-arm along the base", 0.1,
    [](const S& s, R& r, double v) { SetBoth(r, M::A, M::C, Scaled(AlongBase(s.A, s.C, s.CurrentLowerBase), v)); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Lower, "Shim A-arm along perpendicular", "LowerShimPerpendicular", "Slide Lower A-arm perpendicular to base", "Move Lower A-arm perpendicular to base", 0.1,
    [](const S& s, R& r, double v) { SetBoth(r, M::A, M::C, Scaled(s.LowerNormal(), v)); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Lower, "Shim A-arm behind perpendicular", "LowerShimBehindPerpendicular", "Slide Lower A-arm behind/perpendicular to base", "Move Lower A-arm behind/perpendicular to base", 0.1,
    [](const S& s, R& r, double v) { SetBoth(r, M::A, M::C, Scaled(s.LowerNormal(), -v)); }, nullptr, kNone, false},

  tShimCommand{tSetupMenu::Upper, "&Camber Shim upper width", "UpperCamberShim", "Shim Upper A-arm", "Move Upper A-arm laterally", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::D, 1, v); AddAxis(r, M::F, 1, v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Upper, "Caster &Shim fore-aft", "UpperCasterShim", "Caster Shim Upper A-arm", "Move Upper A-arm Fore-aft along axis", 1.0,
    [](const S& s, R& r, double v) { SetBoth(r, M::D, M::F, Scaled(Unit(s.D, s.F), v)); }, NoMarks, kNone, false},
  tShimCommand{tSetupMenu::Upper, "&Raise height", "UpperRaiseHeight", "Raise Upper A-arm", "Move Upper A-arm vertically/Up", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::D, 2, v); AddAxis(r, M::F, 2, v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Upper, "&Lower height", "UpperLowerHeight", "Lower Upper A-arm", "Move Upper A-arm vertically/Down", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::D, 2, -v); AddAxis(r, M::F, 2, -v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Upper, "Shim upper &Forward width", "UpperShimForwardWidth", "Shim Upper Forward A-arm", "Move Upper Forward A-arm laterally", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::D, 1, v); }, nullptr, kD, false},
  tShimCommand{tSetupMenu::Upper, "Shim upper Rearward &width", "UpperShimRearwardWidth", "Shim Upper Rearward A-arm", "Move Upper Rearward A-arm laterally", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::F, 1, v); }, nullptr, kF, false},
  tShimCommand{tSetupMenu::Upper, "Raise upper forward", "UpperRaiseForward", "Raise Upper Forward A-arm", "Move Upper Forward A-arm vertically", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::D, 2, v); }, nullptr, kD, false},
  tShimCommand{tSetupMenu::Upper, "Raise upper rearward", "UpperRaiseRearward", "Raise Upper Rearward A-arm", "Move Upper Rearward A-arm vertically", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::F, 2, v); }, nullptr, kF, false},
  tShimCommand{tSetupMenu::Upper, "Lengthen Forward", "UpperLengthenForward", "Lengthen Upper Forward A-arm", "Move Upper Forward A-arm along arm", 0.1,
    [](const S& s, R& r, double v) { AddMountDelta(r, M::D, Scaled(Unit(s.D, s.E), v)); }, nullptr, kD, true},
  tShimCommand{tSetupMenu::Upper, "Lengthen Rearward", "UpperLengthenRearward", "Lengthen Upper Rearward A-arm", "Move Upper Rearward A-arm along arm", 0.1,
    [](const S& s, R& r, double v) { AddMountDelta(r, M::F, Scaled(Unit(s.F, s.FiveLink() ? s.Q : s.E), v)); }, nullptr, kF, true},
  tShimCommand{tSetupMenu::Upper, "Slide A-arm along base", "UpperSlideAlongBase", "Slide Upper A-arm along the base", "Move Upper A-arm along the base", 0.1,
    [](const S& s, R& r, double v) { SetBoth(r, M::D, M::F, Scaled(AlongBase(s.D, s.F, s.CurrentUpperBase), v)); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Upper, "Shim A-arm along perpendicular", "UpperShimPerpendicular", "Slide Upper A-arm perpendicular to base", "Move Upper A-arm perpendicular to base", 0.1,
    [](const S& s, R& r, double v) { SetBoth(r, M::D, M::F, Scaled(s.UpperNormal(), v)); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Upper, "Shim A-arm behind perpendicular", "UpperShimBehindPerpendicular", "Slide Upper A-arm behind/perpendicular to base", "Move Upper A-arm behind/perpendicular to base", 0.1,
    [](const S& s, R& r, double v) { SetBoth(r, M::D, M::F, Scaled(s.UpperNormal(), -v)); }, nullptr, kNone, false},

  tShimCommand{tSetupMenu::Steering, "Width &Out", "SteeringWidthOut", "Move steering", "Move Steering laterally OUT", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::T, 1, v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Steering, "Width &In", "SteeringWidthIn", "Move steering", "Move Steering laterally IN", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::T, 1, -v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Steering, "&Forward", "SteeringForward", "Move steering", "Move steering fore-aft", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::T, 0, v); }, nullptr, kNone, false},
  tShimCommand{tSetupMenu::Steering, "&Raise height", "SteeringRaiseHeight", "Raise steering", "Move steering vertically", 0.1,
    [](const S&, R& r, double v) { AddAxis(r, M::T, 2, v); }, nullptr, kNone, false},
};

// Rows follow the menus, not the Type numbers, so Type must be read from the row and never taken
// from its position: the first row has Type 2 and toe, fifth in the table, has Type 1. The bump
// steer row asks for a ride height change, whereas the others ask for the wanted angle.
const std::array kTargetCommands{
  tTargetCommand{tSetupMenu::Lower, "Change Lower A-arm for Camber", "LowerForCamber", "Adjust Lower A-arm laterally", "Desired Camber in degrees", 2},
  tTargetCommand{tSetupMenu::Lower, "Change Lower A-arm for Caster", "LowerForCaster", "Adjust Lower A-arm fore-aft", "Desired Caster in degrees", 3},
  tTargetCommand{tSetupMenu::Upper, "Upper A-arm adjust for Camber", "UpperForCamber", "Adjust Upper A-arm laterally", "Desired Camber in degrees", 4},
  tTargetCommand{tSetupMenu::Upper, "Upper A-arm adjust for Caster", "UpperForCaster", "Adjust Upper A-arm fore-aft", "Desired Caster in degrees", 5},
  tTargetCommand{tSetupMenu::Steering, "&Solve for Toe", "SteeringSolveToe", "Adjust Steering Tie-Rod length", "Desired Toe-steer in degrees", 1},
  tTargetCommand{tSetupMenu::Steering, "Solve for &Bump steer", "SteeringSolveBump", "Height to measure Bump Steer", "Chassis ride height change", 6},
};
// clang-format on

}  // namespace

// The spans view the constant tables above, so they and pointers to their rows stay valid while
// the program runs and nobody frees them.
std::span<const tShimCommand> ShimCommands() { return kShimCommands; }
std::span<const tTargetCommand> TargetCommands() { return kTargetCommands; }

// Name is the key because captions repeat: "&Raise height" stands in all three menus. The match is
// exact and case-sensitive, and `name` must not be null since strcmp reads it.
const tShimCommand* FindShimCommand(const char* name) {
  for (const tShimCommand& c : kShimCommands)
    if (std::strcmp(c.Name, name) == 0) return &c;
  // Reached also for the name of a target command, such as "SteeringSolveToe", because the two
  // tables are searched separately. Callers need to test for null.
  return nullptr;
}

// Same search over the target table, with the same demand for a non-null name.
const tTargetCommand* FindTargetCommand(const char* name) {
  for (const tTargetCommand& c : kTargetCommands)
    if (std::strcmp(c.Name, name) == 0) return &c;
  return nullptr;
}

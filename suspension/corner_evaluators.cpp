#include "suspension/corner_evaluators.h"

#include <cmath>
#include <span>
#include <string>
#include <type_traits>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "platform/messages.h"
#include "suspension/rotate_arm.h"

namespace {

constexpr double kVanishingAxis = 1e-5;

t3Dpoint PointOf(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

t3Dpoint Between(double fraction, const t3Dpoint& a, const t3Dpoint& b) {
  return {fraction * a.X + (1.0 - fraction) * b.X, fraction * a.Y + (1.0 - fraction) * b.Y,
          fraction * a.Z + (1.0 - fraction) * b.Z, 0};
}

// The upright's points as a trial reads them. In place when every point the evaluator
// reads is placed (a trial's common case); otherwise through the part's own reading,
// which shows the point it lacks, in the same order.
struct tPlacedPoints {
  const t3Dpart& part;
  const t3Dpoint& operator()(int n) const { return part.CurrentPoints[static_cast<std::size_t>(n)]; }
};
struct tCheckedPoints {
  const t3Dpart& part;
  t3Dpoint operator()(int n) const { return PointOf(part, n); }
};

// The height of the tire's lowest point: the wheel of the given radius on the axis H-K.
template <class Points>
double TireHeight(const Points& upright, const tCornerTerms& terms) {
  const t3Dpoint &H = upright(6), &K = upright(7);
  const double length = Distance(H, K);
  const double s = length <= kVanishingAxis ? 0.0 : (K.Z - H.Z) / length;
  return H.Z - (terms.TireRadiusTerm + terms.TireDiameter * 0.5) * std::sqrt(1.0 - s * s);
}

std::string TrialText(const char* routine, const char* when, const tSolverArray& v) {
  return platform::Lines({std::string("O_RivUze  ") + routine + "/" + when + " Transform  SolveX=" +
                              RealToText10(v[0]) + "  SolveY=" + RealToText10(v[1]) + "  SolveZ=" + RealToText10(v[2]),
                          "SolveXY=" + RealToText10(v[3]) + "  SolveXZ=" + RealToText10(v[4]) +
                              "  SolveYZ=" + RealToText10(v[5])});
}

// The upright points an evaluator reads: B, E, S, the hub axis H-K, and the strut axis
// point G and the second joints P and Q where the corner has them.
std::span<const std::int32_t> PointsRead(tCornerEvaluator evaluator) {
  static constexpr std::int32_t kArms[] = {0, 2, 4, 6, 7};
  static constexpr std::int32_t kFiveLink[] = {0, 2, 4, 6, 7, 11, 12};
  static constexpr std::int32_t kStrut[] = {0, 2, 4, 6, 7, 10, 11};
  switch (evaluator) {
    case tCornerEvaluator::FiveLink: return kFiveLink;
    case tCornerEvaluator::Strut:
    case tCornerEvaluator::StrutTie: return kStrut;
    default: return kArms;
  }
}

// Moves the upright to the trial; the A-arm members show a trial thrown out of range.
// A trial places only the points the evaluator reads (the solution completes the
// placement); the initial call places the upright whole. True when something was shown.
bool PlaceUpright(t3Dpart& upright, const tSolverArray& v, tCornerEvaluator evaluator, bool initial,
                  const char* diagnosticsOf, bool* rangeShown) {
  // A trial out of range is shown once: the trials after it usually stay out.
  const bool checked = diagnosticsOf && !(rangeShown && *rangeShown);
  bool shown = false;
  if (checked && upright.RangeCheckTrial("O_RivUze  pUpright  EvalAArack about to Transform  pointRRR")) {
    platform::ShowMessage(TrialText(diagnosticsOf, "before", v));
    shown = true;
  }
  const tPartPlacement placement{v[0], v[1], v[2], v[3], v[4], v[5]};
  if (initial) upright.MovePart(placement);
  else upright.MovePartTrial(placement, PointsRead(evaluator));
  if (checked && !(shown && rangeShown) &&
      upright.RangeCheckTrial("O_RivUze  pUpright  EvalAArack finished Transform  pointSSS")) {
    platform::ShowMessage(TrialText(diagnosticsOf, "after", v));
    shown = true;
  }
  if (shown && rangeShown) *rangeShown = true;
  return shown;
}

// Where the strut axis G-E passes the height of the top mount, less the mount: X and Y.
template <class Points>
void StrutAxisOffsets(const Points& upright, const t3Dpoint& mount, double& dx, double& dy) {
  const t3Dpoint &E = upright(2), &G = upright(10);
  const double t = (mount.Z - G.Z) / (E.Z - G.Z);
  dx = t * E.X + (1.0 - t) * G.X - mount.X;
  dy = t * E.Y + (1.0 - t) * G.Y - mount.Y;
}

// The tie rod on a leg of an A-arm of a rack corner (types 1, 3, 4, 6).
bool OnArmLeg(int steerLinkType) {
  return steerLinkType == 1 || steerLinkType == 3 || steerLinkType == 4 || steerLinkType == 6;
}

// The steering part's point the tie rod's inner end sits on, taken or read now.
t3Dpoint SteeringEnd(const tCornerParts& parts, const tCornerFixedPoints* fixed) {
  return fixed ? fixed->SteeringEnd : PointOf(*parts.Steering, parts.TieRodPoint);
}

// The tie rod's inner end of a rack corner, which may sit on a leg of an A-arm.
t3Dpoint RackInnerEnd(const tCornerParts& parts, const tCornerTerms& terms, const t3Dpoint& A, const t3Dpoint& B,
                      const t3Dpoint& C, const t3Dpoint& D, const t3Dpoint& E, const t3Dpoint& F,
                      const tCornerFixedPoints* fixed, bool& shown) {
  const double f = terms.Fraction;
  switch (terms.SteerLinkType) {
    case 1: return Between(f, A, B);
    case 3: return Between(f, C, B);
    case 4: return Between(f, D, E);
    case 6: return Between(f, F, E);
    default: break;
  }
  if (terms.SteerLinkType > 0) {
    platform::ShowMessage("O_RivUze  EvalAArack  SteerLink " + std::to_string(terms.SteerLinkType) + " is indefined");
    shown = true;
  }
  return SteeringEnd(parts, fixed);
}

// The chassis points A, C, D and F, read in that order.
tCornerFixedPoints ChassisPoints(const t3Dpart& chassis) {
  tCornerFixedPoints points;
  points.A = PointOf(chassis, 0), points.C = PointOf(chassis, 1), points.D = PointOf(chassis, 2);
  points.F = PointOf(chassis, 3);
  return points;
}

// Reading the point shows nothing: it is placed, or the part reads points it does not own.
bool ReadsQuietly(const t3Dpart& part, int n) {
  return !part.HaveLocalPoints || (n >= 0 && n <= part.NumberPoints);
}

}  // namespace

bool TakeFixedPoints(tCornerEvaluator evaluator, const tCornerParts& parts, const tCornerTerms& terms,
                     tCornerFixedPoints& fixed) {
  const t3Dpart& chassis = *parts.Chassis;
  for (int n = 0; n < 4; ++n)
    if (!ReadsQuietly(chassis, n)) return false;
  const bool steering = evaluator == tCornerEvaluator::AArack ? !OnArmLeg(terms.SteerLinkType)
                                                              : evaluator != tCornerEvaluator::AArearRod &&
                                                                    evaluator != tCornerEvaluator::StrutTie;
  if (steering && !ReadsQuietly(*parts.Steering, parts.TieRodPoint)) return false;
  fixed = ChassisPoints(chassis);
  if (steering) fixed.SteeringEnd = PointOf(*parts.Steering, parts.TieRodPoint);
  return true;
}

namespace {

// What a trial measures once the upright stands at it; `upright` reads its points.
template <class Points>
bool Measure(tCornerEvaluator evaluator, const tSolverArray& Values, tSolverArray& Output, const tCornerParts& parts,
             const tCornerTerms& terms, const tCornerFixedPoints& at, const tCornerFixedPoints* fixed,
             const Points& upright, bool shown) {
  const t3Dpoint &A = at.A, &C = at.C, &D = at.D, &F = at.F;
  const t3Dpoint &B = upright(0), &E = upright(2), &S = upright(4);

  // The arm of a toe link turned by its variable: its joint and the link's inner end.
  tArmOuterPoints arm{};
  const bool onArm = evaluator == tCornerEvaluator::AArearRod || evaluator == tCornerEvaluator::StrutTie;
  if (onArm) arm = GetRotatedPoints(*parts.Arm, Values[6]);

  t3Dpoint T;
  switch (evaluator) {
    case tCornerEvaluator::AArack: T = RackInnerEnd(parts, terms, A, B, C, D, E, F, fixed, shown); break;
    case tCornerEvaluator::AArearRod:
    case tCornerEvaluator::StrutTie: T = arm.P3; break;
    default: T = SteeringEnd(parts, fixed); break;
  }

  Output[0] = Distance(A, B);
  Output[1] = Distance(C, B);
  Output[2] = Distance(D, E);
  Output[3] = Distance(F, E);
  switch (evaluator) {
    case tCornerEvaluator::FiveLink:
      Output[1] = Distance(C, upright(11));
      Output[3] = Distance(F, upright(12));
      break;
    case tCornerEvaluator::Strut:
      if (terms.SecondLowerJoint) Output[1] = Distance(C, upright(11));
      StrutAxisOffsets(upright, D, Output[2], Output[3]);
      break;
    case tCornerEvaluator::StrutTie: StrutAxisOffsets(upright, D, Output[2], Output[3]); break;
    default: break;
  }
  Output[4] = terms.TieRodOffset + Distance(S, T);
  Output[5] = TireHeight(upright, terms);
  // The turned arm's joint must meet the upright's: the upper joint E for a link on the
  // upper arm, the lower joint B otherwise.
  if (onArm) Output[6] = arm.P2.Z - (terms.AttachTierod == 2 ? E.Z : B.Z);
  return shown;
}

}  // namespace

bool EvaluateCorner(tCornerEvaluator evaluator, tSolverArray& Values, tSolverArray& Output, const tCornerParts& parts,
                    const tCornerTerms& terms, const tCornerFixedPoints* fixed, bool initial) {
  if (initial)
    for (int i = 0; i < 6; ++i) Values[i] = 0.0;
  const char* diagnostics = evaluator == tCornerEvaluator::AArack      ? "EvalAArack"
                            : evaluator == tCornerEvaluator::AArearRod ? "EvalAArearRod"
                                                                       : nullptr;
  t3Dpart& upright = *parts.Upright;
  const bool shown = PlaceUpright(upright, Values, evaluator, initial, diagnostics, parts.RangeShown);

  if (!fixed)
    return Measure(evaluator, Values, Output, parts, terms, ChassisPoints(*parts.Chassis), fixed,
                   tCheckedPoints{upright}, shown);
  // The points read are listed in ascending order: the last is the highest.
  if (upright.HaveLocalPoints && PointsRead(evaluator).back() <= upright.NumberPoints)
    return Measure(evaluator, Values, Output, parts, terms, *fixed, fixed, tPlacedPoints{upright}, shown);
  return Measure(evaluator, Values, Output, parts, terms, *fixed, fixed, tCheckedPoints{upright}, shown);
}

namespace {

// One constraint of the corner as a row over the upright's small motion (a translation
// v and a turn w about the lower ball joint) and, for a toe link on an A-arm, the arm's
// turn in degrees.
using tConstraintRow = std::array<double, 7>;

constexpr int kMostConstraints = 7;
constexpr double kArmTurnStep = 0.01;  // degrees, for how the arm's turn moves its ends
// Rows are unit directions and moments in model lengths: a pivot this small is a dead point.
constexpr double kTinyConstraintPivot = 1e-12;

t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

t3Dpoint Direction(const t3Dpoint& from, const t3Dpoint& to) {
  const t3Dpoint d = Minus(to, from);
  const double length = Distance(from, to);
  return length > 0.0 ? t3Dpoint{d.X / length, d.Y / length, d.Z / length, 0} : t3Dpoint{};
}

double Dot(const t3Dpoint& a, const t3Dpoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

// How the motion changes w.q for a point q carried by the upright (turning about o):
// w.v + w.(turn x (q - o)) = w.v + turn.((q - o) x w), times the factor.
void AddCarriedPoint(tConstraintRow& row, const t3Dpoint& w, const t3Dpoint& q, const t3Dpoint& o, double factor) {
  const t3Dpoint r = Minus(q, o);
  row[0] += factor * w.X;
  row[1] += factor * w.Y;
  row[2] += factor * w.Z;
  row[3] += factor * (r.Y * w.Z - r.Z * w.Y);
  row[4] += factor * (r.Z * w.X - r.X * w.Z);
  row[5] += factor * (r.X * w.Y - r.Y * w.X);
}

// A link from a point that stays (on the chassis or the steering) to one the upright carries.
// The rows are written where they stand: a row handed back by value would be read back
// before its elements have reached it.
void LinkRow(tConstraintRow& row, const t3Dpoint& fixed, const t3Dpoint& carried, const t3Dpoint& o) {
  row = {};
  AddCarriedPoint(row, Direction(fixed, carried), carried, o, 1.0);
}

// The tire on the ground: its lowest point rises with the upright's motion there (the
// wheel's other points are no lower, so the lowest point moves as the point it is).
template <class Points>
void TireRow(tConstraintRow& row, const Points& upright, const tCornerTerms& terms, const t3Dpoint& o) {
  const t3Dpoint &H = upright(6), &K = upright(7);
  const t3Dpoint axis = Direction(H, K);
  // Straight down from the hub, square to the wheel's axis.
  t3Dpoint down{axis.Z * axis.X, axis.Z * axis.Y, axis.Z * axis.Z - 1.0, 0};
  const double length = std::sqrt(Dot(down, down));
  const double radius = terms.TireRadiusTerm + terms.TireDiameter * 0.5;
  t3Dpoint lowest = H;
  if (length > kVanishingAxis) {
    lowest.X += radius * down.X / length;
    lowest.Y += radius * down.Y / length;
    lowest.Z += radius * down.Z / length;
  }
  row = {};
  AddCarriedPoint(row, {0.0, 0.0, 1.0, 0}, lowest, o, 1.0);
}

// The strut's axis G-E must pass the top mount: where it crosses the mount's height,
// its X and its Y. Carried with the upright, that crossing moves along the axis too.
template <class Points>
void StrutRows(const Points& upright, const t3Dpoint& mount, const t3Dpoint& o, tConstraintRow& x,
               tConstraintRow& y) {
  const t3Dpoint &E = upright(2), &G = upright(10);
  const t3Dpoint axis = Minus(E, G);
  const double t = (mount.Z - G.Z) / (E.Z - G.Z);
  const t3Dpoint crossing{t * E.X + (1.0 - t) * G.X, t * E.Y + (1.0 - t) * G.Y, mount.Z, 0};
  x = {}, y = {};
  AddCarriedPoint(x, {1.0, 0.0, -axis.X / axis.Z, 0}, crossing, o, 1.0);
  AddCarriedPoint(y, {0.0, 1.0, -axis.Y / axis.Z, 0}, crossing, o, 1.0);
}

// The tie rod's inner end of a rack corner on a leg of an A-arm moves with the joint at
// the leg's outer end: that joint and its share.
template <class Points>
bool LegJoint(const tCornerTerms& terms, const Points& upright, t3Dpoint& joint, double& share) {
  switch (terms.SteerLinkType) {
    case 1:
    case 3: joint = upright(0); break;
    case 4:
    case 6: joint = upright(2); break;
    default: return false;
  }
  share = 1.0 - terms.Fraction;
  return true;
}

// The rows of the corner's constraints where the upright stands; their number.
template <class Points>
int ConstraintRows(tCornerEvaluator evaluator, const tSolverArray& Values, const tCornerParts& parts,
                   const tCornerTerms& terms, const tCornerFixedPoints& at, const tCornerFixedPoints* fixed,
                   const Points& upright, std::array<tConstraintRow, kMostConstraints>& rows) {
  const t3Dpoint &B = upright(0), &E = upright(2), &S = upright(4);
  const t3Dpoint& o = B;
  const bool onArm = evaluator == tCornerEvaluator::AArearRod || evaluator == tCornerEvaluator::StrutTie;
  const bool strut = evaluator == tCornerEvaluator::Strut || evaluator == tCornerEvaluator::StrutTie;

  LinkRow(rows[0], at.A, B, o);
  LinkRow(rows[1], at.C, B, o);
  if (evaluator == tCornerEvaluator::FiveLink || (evaluator == tCornerEvaluator::Strut && terms.SecondLowerJoint))
    LinkRow(rows[1], at.C, upright(11), o);
  if (strut) {
    StrutRows(upright, at.D, o, rows[2], rows[3]);
  } else {
    LinkRow(rows[2], at.D, E, o);
    LinkRow(rows[3], at.F, evaluator == tCornerEvaluator::FiveLink ? upright(12) : E, o);
  }
  TireRow(rows[5], upright, terms, o);
  if (!onArm) {
    bool shown = false;
    const t3Dpoint T = evaluator == tCornerEvaluator::AArack
                           ? RackInnerEnd(parts, terms, at.A, B, at.C, at.D, E, at.F, fixed, shown)
                           : SteeringEnd(parts, fixed);
    LinkRow(rows[4], T, S, o);
    t3Dpoint joint;
    double share = 0.0;
    if (evaluator == tCornerEvaluator::AArack && LegJoint(terms, upright, joint, share))
      AddCarriedPoint(rows[4], Direction(T, S), joint, o, -share);
    return 6;
  }
  // The arm's turn moves the toe link's inner end T and the arm's joint, which must stay
  // level with the upright's (E on the upper arm, B otherwise).
  tRotateArm& arm = *parts.Arm;
  const tArmOuterPoints at0 = GetRotatedPoints(arm, Values[6]);
  const tArmOuterPoints ahead = GetRotatedPoints(arm, Values[6] + kArmTurnStep);
  const tArmOuterPoints behind = GetRotatedPoints(arm, Values[6] - kArmTurnStep);
  GetRotatedPoints(arm, Values[6]);  // the arm as the solution left it
  const t3Dpoint tTurn{(ahead.P3.X - behind.P3.X) / (2.0 * kArmTurnStep),
                       (ahead.P3.Y - behind.P3.Y) / (2.0 * kArmTurnStep),
                       (ahead.P3.Z - behind.P3.Z) / (2.0 * kArmTurnStep), 0};
  LinkRow(rows[4], at0.P3, S, o);
  rows[4][6] = -Dot(Direction(at0.P3, S), tTurn);
  rows[6] = {};
  AddCarriedPoint(rows[6], {0.0, 0.0, 1.0, 0}, terms.AttachTierod == 2 ? E : B, o, -1.0);
  rows[6][6] = (ahead.P2.Z - behind.P2.Z) / (2.0 * kArmTurnStep);
  return 7;
}

}  // namespace

namespace {

// The sign of the determinant of the first n rows and columns: +1, -1, or 0 when a pivot
// vanishes. Elimination with partial pivoting; each row exchange turns the sign.
template <class tCount>
int DeterminantSignOf(std::array<tConstraintRow, kMostConstraints>& m, tCount n) {
  const int count = n;
  int sign = 1;
#pragma GCC unroll 7
  for (int k = 0; k < count; ++k) {
    int pivot = k;
#pragma GCC unroll 7
    for (int r = k + 1; r < count; ++r)
      if (std::fabs(m[r][k]) > std::fabs(m[pivot][k])) pivot = r;
    if (!(std::fabs(m[pivot][k]) > kTinyConstraintPivot)) return 0;
    if (pivot != k) std::swap(m[pivot], m[k]), sign = -sign;
    if (m[k][k] < 0.0) sign = -sign;
#pragma GCC unroll 7
    for (int r = k + 1; r < count; ++r) {
      const double factor = m[r][k] / m[k][k];
#pragma GCC unroll 7
      for (int c = k + 1; c < count; ++c) m[r][c] -= factor * m[k][c];
    }
  }
  return sign;
}

// The corners' systems have six or seven constraints: with the count fixed the loops are
// laid out whole, each element still computed as in the loop.
int DeterminantSign(std::array<tConstraintRow, kMostConstraints>& m, int n) {
  if (n == 6) return DeterminantSignOf(m, std::integral_constant<int, 6>{});
  if (n == 7) return DeterminantSignOf(m, std::integral_constant<int, 7>{});
  return DeterminantSignOf(m, n);
}

template <class Points>
int Branch(tCornerEvaluator evaluator, const tSolverArray& Values, const tCornerParts& parts, const tCornerTerms& terms,
           const tCornerFixedPoints& at, const tCornerFixedPoints* fixed, const Points& upright) {
  std::array<tConstraintRow, kMostConstraints> rows{};
  const int n = ConstraintRows(evaluator, Values, parts, terms, at, fixed, upright, rows);
  return DeterminantSign(rows, n);
}

}  // namespace

int CornerBranch(tCornerEvaluator evaluator, const tSolverArray& Values, const tCornerParts& parts,
                 const tCornerTerms& terms, const tCornerFixedPoints* fixed) {
  const bool onArm = evaluator == tCornerEvaluator::AArearRod || evaluator == tCornerEvaluator::StrutTie;
  if (!parts.Chassis || !parts.Upright || (onArm ? !parts.Arm : !parts.Steering)) return 0;
  const tCornerFixedPoints at = fixed ? *fixed : ChassisPoints(*parts.Chassis);
  const t3Dpart& upright = *parts.Upright;
  if (upright.HaveLocalPoints && PointsRead(evaluator).back() <= upright.NumberPoints)
    return Branch(evaluator, Values, parts, terms, at, fixed, tPlacedPoints{upright});
  return Branch(evaluator, Values, parts, terms, at, fixed, tCheckedPoints{upright});
}

void SetExternalResults2(tSolverArray& Results, double result1, double result2) {
  Results[0] = result1;
  Results[1] = result2;
}

void SetExternalResults3(tSolverArray& Results, double result1, double result2, double result3) {
  SetExternalResults2(Results, result1, result2);
  Results[2] = result3;
}

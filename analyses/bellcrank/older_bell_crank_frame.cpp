// The older bell-crank analysis: the axis frame (estimates, transform, goal solver), the
// closed formula for M, the pivot placed again for a lengthened rod, and the picture.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analyses/bellcrank/older_bell_crank.h"
#include "body/attach_bell_crank.h"
#include "core/difference_matrix.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/goal_solve.h"
#include "geometry/display_options.h"
#include "geometry/point_access.h"
#include "platform/label_places.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"

namespace {

// XY, XZ and YZ are kept in degrees, so they are divided by this before any sine or cosine, and
// angles found in radians are multiplied by it.
constexpr double kDeg = 180.0 / std::numbers::pi;

t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }
t3Dpoint Sub(const t3Dpoint& a, const t3Dpoint& b) { return Pt(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
std::string R15(const t3Dpoint& p) { return RealToText15(p.X) + RealToText15(p.Y) + RealToText15(p.Z); }
std::string Blanked(const t3Dpoint& p) {
  return RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z);
}

}  // namespace

// ---- the axis frame ----

void tOlderBellCrank::EstimateRotations(bool showMessage, double& estimatedXY, double& estimatedYZ) {
  // The estimate follows the vector P-Q alone through three turns: h clears its X, the fixed XZ
  // turn is applied, and g clears its Z, which leaves the axis near +Y. With XZ = 0 and Q - P =
  // (3, 4, 0), h is about 36.87 degrees, X1 becomes 0, Y1 becomes 5 and EstimatedAxis is (0, 5,
  // 0).
  const t3Dpoint d = Sub(Q, P);
  const double a = XZ / kDeg, b = XY / kDeg;
  const double divisor = std::cos(a) * std::cos(b);
  // Near 90 degrees the division below would blow up. This exit speaks whatever showMessage says,
  // and it leaves EstimatedAxis and the three Init labels as the last good estimate set them.
  if (std::fabs(divisor) < 1e-12) {
    estimatedXY = estimatedYZ = -99.0;
    platform::ShowMessage(platform::Lines({"The angles cannot be estimated with an XZ or XY angle of 90 degrees:",
                                           "XY" + RealToText10(XY) + "  XZ" + RealToText10(XZ)}));
    return;
  }
  // X2 vanishes when tan(h) = (d.X - d.Z * tan(a) / cos(h)) / d.Y. As h is not known yet, the
  // present XY stands in for it inside the cosine. The result is therefore exact when XZ is 0 or
  // XY already equals the answer, and in general an approximation otherwise.
  const double h = GeoMath::AngleOfVector(d.X - std::sin(a) * d.Z / divisor, d.Y);
  estimatedXY = h * kDeg;
  const double X1 = std::cos(h) * d.X - std::sin(h) * d.Y, Y1 = std::cos(h) * d.Y + std::sin(h) * d.X, Z1 = d.Z;
  const double X2 = std::cos(a) * X1 - std::sin(a) * Z1, Y2 = Y1, Z2 = std::cos(a) * Z1 + std::sin(a) * X1;
  // g is computed from the already turned Y2 and Z2, so this last turn clears Z completely. It
  // cannot touch X: whatever error h left there stays visible in EstimatedAxis.X.
  const double g = GeoMath::AngleOfVector(-Z2, Y2);
  estimatedYZ = g * kDeg;
  EstimatedAxis = Pt(X2, std::cos(g) * Y2 - std::sin(g) * Z2, std::cos(g) * Z2 + std::sin(g) * Y2);
  if (showMessage) {
    const auto r = [](double v) { return RealToText15(v); };
    platform::ShowMessage(platform::Lines(
        {"EstXY=" + r(estimatedXY), "EstYZ=" + r(estimatedYZ), "Point0=" + r(d.X) + " " + r(d.Y) + " " + r(d.Z),
         "Point1=" + r(X1) + " " + r(Y1) + " " + r(Z1),
         "Point3=" + r(EstimatedAxis.X) + " " + r(EstimatedAxis.Y) + " " + r(EstimatedAxis.Z)}));
  }
  Labels["InitXYlabel"] = "InitXY is " + RealToText10(estimatedXY) + " " + RealToText10(d.X) + " " + RealToText10(d.Y);
  Labels["InitXZlabel"] = "InitXZ is " + RealToText10(XZ) + " fixed";
  Labels["InitYZlabel"] = "InitYZ is " + RealToText10(estimatedYZ) + " " + RealToText10(Z1) + " " + RealToText10(Y1);
}

// Although the method is const, it moves the part handed in, and the part stays where it was put.
// The index order is origin, P, Q, M, W, V, U, with V before U; ShowSet, AdjustPivot and
// DrawBellCrank rely on the same order.
std::array<t3Dpoint, 7> tOlderBellCrank::PlaceSet(t3Dpart& part, double xy, double xz, double yz) const {
  part.MovePart({0.0, 0.0, 0.0, xy, xz, yz});
  std::array<t3Dpoint, 7> set;
  for (int n = 0; n < 7; ++n) part.GetPointLocation3(n, set[static_cast<std::size_t>(n)]);
  return set;
}

// The letter goes into both the key and the text: prefix "Transform" with n = 3 writes the label
// "TransformMLabel", whose text starts with M. Index 0, the origin, goes by the letter Z.
void tOlderBellCrank::ShowSet(const char* prefix, const std::array<t3Dpoint, 7>& set) {
  const char* letters[] = {"Z", "P", "Q", "M", "W", "V", "U"};
  for (std::size_t n = 0; n < 7; ++n) Labels[prefix + std::string(letters[n]) + "Label"] = letters[n] + Blanked(set[n]);
}

// Both cranks are turned by the same three angles, so the design and the solved crank can be drawn
// over each other. CrankSet and DesignSet must be refreshed together for that to hold.
void tOlderBellCrank::TransformBellCrank() {
  CrankSet = PlaceSet(*bellCrank_, XY, XZ, YZ);
  ShowSet("Transform", CrankSet);
  const t3Dpoint e = Sub(CrankSet[2], CrankSet[1]);
  // These angles check the turned axis. When it lies along +Y, its X and Z are both near 0, so the
  // first angle has no meaning ("unk"), while the second should be near 90 and the third near 0.
  const double a1 = GeoMath::AngleOfVector(e.X, e.Z) * kDeg, a2 = GeoMath::AngleOfVector(e.Y, e.X) * kDeg;
  const double a3 = -GeoMath::AngleOfVector(e.Z, e.Y) * kDeg;
  Labels["TranSolLabel"] = RealToText10(a1) + "unk " + RealToText10(a2) + "~90 " + RealToText10(a3) + "~0";
  DesignSet = PlaceSet(*original_, XY, XZ, YZ);
  ShowSet("Original", DesignSet);
}

// All three values are 0 when the crank sits in its axis frame. The points are gathered about the
// pivot midpoint, so P on the Y axis puts Q there too. The values do not tell +Y from -Y. Each
// call leaves bellCrank_ at the angles tried, so TransformBellCrank has to place the part again
// before its points are read.
std::array<double, 3> tOlderBellCrank::EvaluateSolveBell(const std::array<double, 3>& angles) {
  bellCrank_->MovePart({0.0, 0.0, 0.0, angles[0], angles[1], angles[2]});
  t3Dpoint p, m, w;
  bellCrank_->GetPointLocation3(1, p);
  bellCrank_->GetPointLocation3(3, m);
  bellCrank_->GetPointLocation3(4, w);
  return {p.X, p.Z, m.X - w.X};
}

// The solver varies the three angles in steps of 0.1 degree, starting from the present ones, until
// the three values of EvaluateSolveBell reach their goals of 0. The starting angles therefore
// matter, and Init can supply them.
bool tOlderBellCrank::SolveBellCrank() {
  tDifferenceMatrix solver;
  solver.Init(3, true, 1.0E-10, false, "SolveBell");
  solver.Values = {};
  solver.Results = {};
  solver.Goals = {};
  solver.Values[0] = XY, solver.Values[1] = XZ, solver.Values[2] = YZ;
  for (std::size_t i = 0; i < 3; ++i) solver.StepSizes[i] = 0.1;
  solver.ClearListing();
  // A restart every tenth step keeps the solver from its own limits: the count bounds
  // a run that would not end.
  constexpr tGoalSolveSteps kSteps{10, 1000};
  const tGoalSolveOutcome outcome = RunGoalSolve(
      solver,
      [&] {
        const auto r = EvaluateSolveBell({solver.Values[0], solver.Values[1], solver.Values[2]});
        for (std::size_t i = 0; i < 3; ++i) solver.Results[i] = r[i];
      },
      kSteps);
  SolverCount = outcome.Evaluations;
  SolverFailed = !outcome.Solved;
  Labels["IterCountLabel"] = std::to_string(SolverCount) + (SolverFailed ? "/failure" : "");
  SayGoalSolve("SolveBell Problem=True after tSolver", outcome);
  // Angles that turned nothing into the axis' frame are no answer: the typed ones stay.
  if (outcome.Solved) XY = solver.Values[0], XZ = solver.Values[1], YZ = solver.Values[2];
  // The angles are copied out of the solver before it is closed. This line is reached after a
  // failure as well.
  solver.Done();
  return outcome.Solved;
}

// The flags compare each angle with its value before the call: -30 becomes 330 and 725 becomes 5,
// both marked as changed, while 45 stays and is not marked.
std::array<bool, 3> tOlderBellCrank::Redo() {
  std::array<bool, 3> changed{};
  double* angles[] = {&XY, &XZ, &YZ};
  for (std::size_t i = 0; i < 3; ++i) {
    double& a = *angles[i];
    // fmod of an infinity is not a number, so a non-finite angle is left as it is and reported as
    // unchanged.
    if (!std::isfinite(a)) continue;
    const double before = a;
    // One remainder whatever the size: a typed 1e300 is no reason to count turns.
    a = std::fmod(a, 360.0);
    if (a < 0.0) a += 360.0;
    if (a >= 360.0) a = 0.0;  // a tiny negative rounds up to a whole turn
    changed[i] = a != before;
  }
  return changed;
}

void tOlderBellCrank::Zero() {
  XY = XZ = YZ = 0.0;
  TransformBellCrank();
  SolveLinks(tLinkSolution::Vehicle);
}

// Only XY and YZ are replaced; XZ stays as typed. The estimate reads the present XY, so a second
// call starts from the first one's answer and can give another result when XZ is not 0.
void tOlderBellCrank::Init() {
  double estXY = 0.0, estYZ = 0.0;
  EstimateRotations(true, estXY, estYZ);
  XY = estXY, YZ = estYZ;
  TransformBellCrank();
  SolveLinks(tLinkSolution::Vehicle);
}

// Without a crank nothing is placed, and the sets and labels keep what they held.
void tOlderBellCrank::Transform() {
  if (!HasBellCrank) return;
  TransformBellCrank();
  SolveLinks(tLinkSolution::Vehicle);
}

void tOlderBellCrank::Solver() {
  if (!HasBellCrank) return;
  // A failed solve leaves the crank in the frame it was shown in.
  if (SolveBellCrank()) TransformBellCrank();
}

// ---- the closed formula ----

bool tOlderBellCrank::DoClosedFormula(const t3Dpoint& target, double rodLength) {
  // M can only travel on a circle about the axis P-Q, with centre F and radius R, in the plane
  // square to the axis. The method finds that circle, then the point K on the line through F
  // parallel to T-W, and steps from K by the distance E to both sides for the two places S1 and
  // S2. Results go into Closed and the labels as they are found, so a false return leaves the
  // later fields from an earlier call.
  tClosedFormula& f = Closed;
  const double a = Dist(P, M), b = Dist(Q, M), h = Dist(P, Q);
  if (h > 0.0) {
    // p is the distance from P along the axis to the foot of M, by the cosine rule. With P-M = 5,
    // Q-M = 5 and P-Q = 6, p is 3 and R is 4. p is negative when the foot lies beyond P.
    f.p = (a * a - b * b + h * h) / (2.0 * h);
    // For M on the axis, rounding can push the difference slightly below 0; the max keeps the root
    // from becoming not a number.
    f.R = std::sqrt(std::max(0.0, a * a - f.p * f.p));
    f.F = Pt(((h - f.p) * P.X + f.p * Q.X) / h, ((h - f.p) * P.Y + f.p * Q.Y) / h, ((h - f.p) * P.Z + f.p * Q.Z) / h);
  } else {
    // With P and Q at one place there is no axis to drop a perpendicular on, and the division by h
    // would fail, so P itself serves as the foot.
    f.p = 0.0, f.R = a, f.F = P;
  }
  Labels["PQperpLabel"] = "P-Q perpendic." + Blanked(f.F);
  Labels["PivotDistLabel"] = "Pivot distance" + RealToText10(f.R) + " " + RealToText10(f.p);
  f.dW = DistanceToPivotAxis(P, Q, W, f.T);
  f.O = Sub(f.F, f.T);
  const double offset = Dist(f.F, f.T);
  Labels["TargetLabel"] = "Target perp   " + Blanked(f.T);
  Labels["TargetDistLabel"] = "Target dist.  " + RealToText10(f.dW) + " " + RealToText10(offset);
  Labels["BaseDistLabel"] = "Base distance " + RealToText10(Dist(M, W));
  // dW divides the next formula, so this test has to come before it.
  if (f.dW <= 0.0) {
    platform::ShowMessage(platform::Lines({"Bell Crank can not work: the rod end W lies on the pivot axis,",
                                           "so no crank angle reaches it.", "GeoBellCrank  DoClosedFormula"}));
    return false;
  }
  const double A = (f.R * f.R - rodLength * rodLength + f.dW * f.dW) / (-2.0 * f.dW);
  // A is measured from F along the direction T-W, so an A longer than R would lie outside M's
  // circle and E would have no real root.
  if (f.R * f.R - A * A < 0.0) {
    platform::ShowMessage(platform::Lines({"Bell Crank can not work:", "GeoBellCrank  DoClosedFormula"}));
    return false;
  }
  f.A = A;
  f.E = std::sqrt(f.R * f.R - A * A);
  f.Angle = GeoMath::AngleOfVector(f.E, A) * kDeg;
  Labels["AngleLabel"] = "Rotation angle " + RealToText10(f.Angle) + " degrees";
  const auto root = [](double v) { return v < 0.0 ? -99.0 : std::sqrt(v); };
  f.Low = root((f.dW - f.R) * (f.dW - f.R) - offset * offset);
  f.High = root((f.dW + f.R) * (f.dW + f.R) - offset * offset);
  Labels["LimitLabel"] = "Limits are     " + RealToText10(f.Low) + " to " + RealToText10(f.High);
  Labels["pLabel"] = "Tangent dist is" + RealToText10(f.E) + "  p/Offset is " + RealToText10(A);
  // A negative A moves K from F towards W's side, a positive one away from it. With R = 3 and A =
  // -1.8, K lies 1.8 towards W and E is 2.4, so S1 and S2 are again 3 from F.
  const double k = A / f.dW;
  f.K = Pt(f.F.X - (W.X - f.T.X) * k, f.F.Y - (W.Y - f.T.Y) * k, f.F.Z - (W.Z - f.T.Z) * k);
  Labels["PerpLabel"] = "Perpendic." + R15(f.K);
  // The two places lie across the plane of the axis and W, at the tangent distance. Its
  // normal is taken from the cross product, which also serves a plane through the origin,
  // pointing up (or, for an upright plane, towards +X, then +Y).
  const t3Dpoint a1 = Sub(Q, P), a2 = Sub(W, P);
  t3Dpoint n = Pt(a1.Y * a2.Z - a1.Z * a2.Y, a1.Z * a2.X - a1.X * a2.Z, a1.X * a2.Y - a1.Y * a2.X);
  const double size = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
  constexpr double kLevel = 1e-12;
  // The limit is relative to the length of the normal, so the choice does not depend on the size
  // of the crank. A fixed sign keeps S1 and S2 from trading places: unless the plane is upright,
  // S1 is the one with the larger Z.
  const double sign = std::fabs(n.Z) > kLevel * size   ? (n.Z > 0 ? 1.0 : -1.0)
                      : std::fabs(n.X) > kLevel * size ? (n.X > 0 ? 1.0 : -1.0)
                                                       : (n.Y >= 0 ? 1.0 : -1.0);
  // This scales the normal to the length E. A zero normal, as with P and Q at one place, gives no
  // direction, and both solutions then fall on K.
  const double k2 = size > 0.0 ? sign * f.E / size : 0.0;
  n = Pt(n.X * k2, n.Y * k2, n.Z * k2);
  f.S1 = Pt(f.K.X + n.X, f.K.Y + n.Y, f.K.Z + n.Z);
  f.S2 = Pt(f.K.X - n.X, f.K.Y - n.Y, f.K.Z - n.Z);
  // Neither solution is chosen here. The two distances show which of them agrees with the target,
  // which Attach sets to the M found by AdjustPivot.
  f.Error1 = Dist(f.S1, target), f.Error2 = Dist(f.S2, target);
  Labels["Solve1Label"] = "Solution 1" + R15(f.S1);
  Labels["Solve2Label"] = "Solution 2" + R15(f.S2);
  Labels["CompareLabel"] = "Compare to" + R15(target);
  Labels["ErrorLabel"] = "Errors are" + RealToText15(f.Error1) + RealToText15(f.Error2);
  return true;
}

// ---- the pivot placed again for a lengthened rod ----

bool tOlderBellCrank::AdjustPivot() {
  const TSuspensionGeometryRecord& g = Record;
  const tKinematicModel* model = g.Model.get();
  const t3Dpart* chassis = model ? model->pChassisR.get() : nullptr;
  const t3Dpart* lower = model ? model->pLowerR.get() : nullptr;
  // The placement holds the rod's W on the right lower A-arm: another side, or a rod that
  // ends elsewhere, has no W there to place the crank from.
  if (!RightSide || g.Attach_Push_Pull != 3 || chassis == nullptr || lower == nullptr) {
    platform::ShowMessage(platform::Lines(
        {"The pivot can be adjusted only on the right side of a car whose push/pull rod ends on the lower A-arm.",
         "GeoBellCrank  AdjustPivot"}));
    return false;
  }
  t3Dpart& test = *testPivot_;
  test.ClearPart();
  const auto define = [&](int n, int number) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(number)];
    test.Define3LocalPoint(n, Pt(p.X, p.Y, p.Z), number);
  };
  // The test part numbers its points P = 0, Q = 1, M = 2 and, with a spring on the crank, V = 3.
  // The reads after the placement use these same numbers.
  define(0, 29), define(1, 30), define(2, 31);
  test.SetOrderFreeLimit(6);
  const bool springOnCrank = g.Want_Spring && g.Attach_Spring == 4;
  if (springOnCrank) define(3, 28);
  test.PrepareCheckSums();
  test.SetRotationPoint(-1);
  test.ComputeLength();
  for (const auto& [a, b] : {std::pair{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}}) test.DefineLine(a, b);
  // The crank keeps its own two lengths, P-M and Q-M; only the rod is changed. A rod of 300 with a
  // RodChange of 5 is placed as 305, and a negative RodChange shortens it.
  const tCrankLengths lengths{DistanceBetweenPoints(g, 29, 31), DistanceBetweenPoints(g, 30, 31),
                              DistanceBetweenPoints(g, 32, 31) + RodChange};
  // The display option is shared by the whole program, so it is borrowed for this one placement
  // and put back before anything is reported.
  const bool before = DisplayOptions.ShowBellCrankSolver;
  DisplayOptions.ShowBellCrankSolver = ShowSolverAnalysis;
  tGoalSolveOutcome outcome;
  std::string problem = "GeoBellCrank: Adjust Pivot";
  {
    // The notes object lives only inside these braces, around the placement, and has ended before
    // outcome is reported. The attach call returns true for a failure, hence the negation.
    const tGoalSolveNotes notes(outcome);
    outcome.Solved =
        !AttachBellCrankrevised({*chassis, 17, 18, 29, 30}, {*lower, 7, 32}, test, lengths, "Pivot_*", problem);
  }
  DisplayOptions.ShowBellCrankSolver = before;
  outcome.SolverMessage = problem;
  SayGoalSolve("GeoBellCrank  AdjustPivot  the crank could not be placed for the lengthened rod", outcome);
  // A crank the solver could not place shows nothing: the last placed one stays.
  if (!outcome.Solved) return false;
  test.GetPointLocation3(0, AdjustedP);
  test.GetPointLocation3(1, AdjustedQ);
  test.GetPointLocation3(2, AdjustedM);
  if (springOnCrank) test.GetPointLocation3(3, AdjustedV);
  Labels["Attach1Label"] = "V=" + Blanked(AdjustedV) + "   M=" + Blanked(AdjustedM);
  t3Dpart& other = *bellOther_;
  other.ClearPart();
  // The points are taken about C, the same centre as the crank set, so the placed crank can be
  // drawn over it. W and U have no adjusted place: slots 4 and 6 only fill the set, and just 1, 2,
  // 3 and 5 are read back.
  const t3Dpoint minusC = Pt(-C.X, -C.Y, -C.Z);
  const t3Dpoint set[] = {Pt(0, 0, 0), Sub(AdjustedP, C), Sub(AdjustedQ, C), Sub(AdjustedM, C), minusC,
                          Sub(AdjustedV, C), minusC};
  for (int n = 0; n < 7; ++n) other.DefineLocalPoint(n, set[n].X, set[n].Y, set[n].Z);
  const auto placed = PlaceSet(other, XY, XZ, YZ);
  // These places hold for the angles of this moment. TransformBellCrank refreshes only CrankSet
  // and DesignSet.
  AdjustedPf = placed[1], AdjustedQf = placed[2], AdjustedMf = placed[3], AdjustedVf = placed[5];
  Labels["Attach2Label"] = "V*" + Blanked(AdjustedVf) + "  M*" + Blanked(AdjustedMf);
  AdjustedShown = true;
  return true;
}

void tOlderBellCrank::Attach() {
  if (!AdjustPivot()) return;
  // The rod length is built exactly as in AdjustPivot, so the closed formula and the numerical
  // placement can be compared. The result is not tested, because the formula gives its own message
  // when it fails.
  DoClosedFormula(AdjustedM, DistanceBetweenPoints(Record, 32, 31) + RodChange);
}

// ---- the picture ----

void tOlderBellCrank::DrawBellCrank(platform::Canvas& canvas) const {
  using platform::Color;
  const int width = canvas.Width(), height = canvas.Height();
  canvas.pen = {};
  canvas.brush = {};
  canvas.Rectangle({0, 0, width, height});
  const int th = canvas.TextHeight("X");
  // The crank's height to its rod end sets the scale; a rod end at the pivot's height
  // leaves the crank's largest extent to set it.
  double span = std::fabs(CrankSet[4].Z);
  if (span < 1e-9) {
    span = 0.0;
    for (const t3Dpoint& p : CrankSet) span = std::max({span, std::fabs(p.X), std::fabs(p.Y), std::fabs(p.Z)});
  }
  // With Multiple at 100 the span takes a third of the picture's height: height 600 and span 50
  // give 4 pixels per unit, so W stands 200 pixels from the base line. A crank with no extent gets
  // a scale of 1 instead of a division by 0.
  const double s = span > 1e-9 ? Multiple * height / (300.0 * span) : 1.0;
  const std::string name = FileNameThatFits(canvas, Record.Suspension_File_Name, width, 2);
  canvas.brush.color = Color{255, 255, 0};
  if (!name.empty()) {
    canvas.Rectangle({0, 0, canvas.TextWidth(name) + 4, th + 4});
    canvas.TextOut(2, 2, name);
  }
  canvas.brush.color = platform::colors::White;
  canvas.TextOut(2, th + 6, RightSide ? "Right side" : "Left side");
  // Two views share the centre column: the lower one shows X and Z about row cy, the upper one X
  // and Y about row top. A height of 600 gives the rows 400 and 100.
  const int cx = width / 2, cy = 2 * height / 3, top = cy / 4;
  const auto line = [&canvas](int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
  };
  line(0, cy, width, cy);
  line(cx, 0, cx, height);
  line(0, top, width, top);
  const auto col = [&](const t3Dpoint& p) { return cx + static_cast<int>(std::lround(s * p.X)); };
  // Rows count downwards, so Z is subtracted to point up in the lower view, while +Y points down
  // in the upper one.
  const auto lowRow = [&](const t3Dpoint& p) { return cy - static_cast<int>(std::lround(s * p.Z)); };
  const auto upRow = [&](const t3Dpoint& p) { return top + static_cast<int>(std::lround(s * p.Y)); };
  // A point's name below and right of it, whole inside the picture; names of points that
  // fall on one place stand side by side, and a point off the picture has no name.
  platform::LabelPlaces names;
  const auto nameAt = [&](const char* text, int x, int y) {
    if (x < 0 || x > width || y < 0 || y > height) return;
    // The inner max keeps the upper bound from falling below 0 when a name is wider than the
    // picture; std::clamp needs its bounds in order.
    names.TextOut(canvas, std::clamp(x, 0, std::max(0, width - canvas.TextWidth(text) - 1)),
                  std::clamp(y, 0, std::max(0, height - canvas.TextHeight(text) - 1)), text);
  };
  const auto label = [&](const char* text, const t3Dpoint& p) {
    nameAt(text, col(p), lowRow(p));
    nameAt(text, col(p), upRow(p));
  };
  const auto segment = [&](const t3Dpoint& a, const t3Dpoint& b) {
    line(col(a), lowRow(a), col(b), lowRow(b));
    line(col(a), upRow(a), col(b), upRow(b));
  };
  const std::array<t3Dpoint, 7>& k = CrankSet;
  const char* letters[] = {"P", "Q", "M", "W", "V", "U"};
  for (std::size_t i = 0; i < 6; ++i) label(letters[i], k[i + 1]);
  // The parameter width is the pen's and hides the picture's width inside this lambda.
  const auto crank = [&](const std::array<t3Dpoint, 7>& set, int width) {
    const t3Dpoint &P_ = set[1], &Q_ = set[2], &M_ = set[3], &W_ = set[4], &V_ = set[5], &U_ = set[6];
    canvas.pen.color = platform::colors::Black;
    canvas.pen.width = width;
    segment(P_, Q_), segment(P_, M_), segment(Q_, M_), segment(M_, V_);
    canvas.pen.color = Color{255, 0, 0};
    segment(P_, V_), segment(Q_, V_);
    canvas.pen.color = Color{0, 255, 0};
    segment(M_, W_);
    canvas.pen.color = Color{128, 0, 0};
    segment(V_, U_);
  };
  // The thin design crank is drawn first, so the thick solved one lies over it where they meet.
  // The adjusted crank below keeps the pen width of 3.
  crank(DesignSet, 1);
  crank(CrankSet, 3);
  if (AdjustedShown) {
    canvas.pen.color = Color{0, 0, 128};
    label("m", AdjustedMf);
    label("v", AdjustedVf);
    segment(AdjustedPf, AdjustedVf), segment(AdjustedQf, AdjustedVf);
    segment(AdjustedPf, AdjustedMf), segment(AdjustedQf, AdjustedMf);
  }
  canvas.pen.color = platform::colors::Black;
  canvas.pen.width = 1;
}

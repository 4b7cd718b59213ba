/*
 * Lets a user adjust the arm points of a drag-link steering and solves where the link goes when
 * its input is shifted sideways. Activate must come first: it copies the record, sets up the rigid
 * link and the solver and fills Working. The edits change Working and refresh the texts, while the
 * numeric solve moves the link as defined in the design. AttemptDraglinkSolve writes the
 * closed-form answers, then varies six link movements until six distances match those of the
 * unmoved link.
 */
#include "tables/reports/draglink_analysis.h"

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr int kPitman = 0, kIdler = 1;
// The points of each arm: P, Q, X, Y, Z, S.
constexpr std::array<int, 6> kPitmanPoints{151, 152, 153, 154, 155, 108};
// Each number is 100 below the pitman arm's for the same letter; SideOf relies on both tables
// keeping the member order of tDragSide.
constexpr std::array<int, 6> kIdlerPoints{51, 52, 53, 54, 55, 8};
// Point numbers inside DragOther and places in D: LoadDraglinkPoints defines the points under them
// and EvalDragOther reads them back.
enum tDragPoint { kRightX = 0, kLeftX = 1, kLeftY = 2, kLeftZ = 3, kRightZ = 4 };
constexpr int kArmP = 0, kArmQ = 1, kRackT = 0;
constexpr double kAccuracy = 5e-8;
constexpr int kRestarts = 5;

tDragSide SideOf(const std::array<int, 6>& n, auto&& point) {
  return {point(n[0]), point(n[1]), point(n[2]), point(n[3]), point(n[4]), point(n[5])};
}

std::string PointText(const char* caption, const t3Dpoint& p) {
  return caption + ResultText10(p.X) + " " + ResultText10(p.Y) + " " + ResultText10(p.Z);
}

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

t3Dpoint Plus(const t3Dpoint& a, const t3Dpoint& b, double k) {
  return {a.X + k * b.X, a.Y + k * b.Y, a.Z + k * b.Z, 0};
}
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }

// The unit normal of the plane through three points, turned upward: its Z positive, or
// for an upright plane (a pitman arm's axis stands upright) its X, then its Y. The axis
// and T' are apart (h > 0), so the plane is defined.
t3Dpoint UpwardNormal(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c) {
  const t3Dpoint u = Minus(b, a), w = Minus(c, a);
  t3Dpoint n{u.Y * w.Z - u.Z * w.Y, u.Z * w.X - u.X * w.Z, u.X * w.Y - u.Y * w.X, 0};
  const double length = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
  // The tolerance is relative to the normal's length, so rounding noise in Z cannot pick the
  // direction: for (2, 0, 1e-12) the limit is 2e-9, and X decides.
  const double first = std::fabs(n.Z) > 1e-9 * length ? n.Z : std::fabs(n.X) > 1e-9 * length ? n.X : n.Y;
  return Plus({}, n, (first < 0.0 ? -1.0 : 1.0) / length);
}

// The front (Y over Z) and side (X over Z) inclination of the line from b to a, degrees.
double FrontIncline(const t3Dpoint& a, const t3Dpoint& b) { return AngleOfDegrees(a.Z - b.Z, a.Y - b.Y); }
double SideIncline(const t3Dpoint& a, const t3Dpoint& b) { return AngleOfDegrees(a.Z - b.Z, a.X - b.X); }

}  // namespace

void tDraglinkAnalysis::Activate(const TSuspensionGeometryRecord& record) {
  Deactivate();
  record_ = record;
  qualifies_ = record_.DragLink_Type && !record_.TrailingArm_Type;
  BoxRatio = record_.Steering_BoxRatio > 0.001 ? record_.Steering_BoxRatio : 12.0;
  mode_ = kDragPitman;
  RotationAngle = 0.0;
  Adjust = 0.0;
  ShowSolver = FromBest = false;
  Solved = loaded_ = false;
  Working = {};
  DefinedLeft = {};
  T = {};
  D = {};
  PitmanLength = Travel = PitmanAngle = 0.0;
  Texts = {};
  DragOther.Init("DragOther", -1, 4);
  SolveDrag.Init(6, false, kAccuracy, false, "SolveDrag");
  // Set before the qualifying test, so Deactivate frees the part and the solver even for a file
  // that loads nothing.
  active_ = true;
  if (qualifies_) {
    LoadDraglinkPoints();
  } else {
    platform::ShowMessage(kDraglinkMissing);
  }
}

void tDraglinkAnalysis::Deactivate() {
  if (!active_) return;
  DragOther.Done();
  SolveDrag.Done();
  active_ = false;
}

void tDraglinkAnalysis::LoadDraglinkPoints() {
  const auto solved = [this](int n) { return SolvedPoint(record_, n); };
  const tSolvedPosition position(record_);
  // A position that was never computed counts as closed, so that its figures are still shown.
  // Index 0 is the pitman side on the left, hence Closed(false) comes first.
  SideClosed = {!position.Computed() || position.Closed(false), !position.Computed() || position.Closed(true)};
  Working[kPitman] = SideOf(kPitmanPoints, solved);
  Working[kIdler] = SideOf(kIdlerPoints, solved);
  if (mode_ != kDragMove) ShowSteeringPoints();
  const tKinematicModel* m = record_.Model.get();
  T = PartPointOrMark(m ? m->pSteeringRackR.get() : nullptr, kRackT);
  Texts.PointT = PointText("Point T =", T);
  DefinedLeft = SideOf(kPitmanPoints, [this](int n) { return DesignPoint(record_, n); });

  // The drag link as defined, each point where it stands.
  DragOther.ClearPart();
  DragOther.Define3LocalPoint(kRightX, DesignPoint(record_, kIdlerPoints[2]), kIdlerPoints[2]);
  DragOther.Define3unLocalPoint(kLeftX, DesignPoint(record_, kPitmanPoints[2]), kPitmanPoints[2]);
  DragOther.Define3unLocalPoint(kLeftY, DesignPoint(record_, kPitmanPoints[3]), kPitmanPoints[3]);
  DragOther.Define3unLocalPoint(kLeftZ, DesignPoint(record_, kPitmanPoints[4]), kPitmanPoints[4]);
  DragOther.Define3LocalPoint(kRightZ, DesignPoint(record_, kIdlerPoints[4]), kIdlerPoints[4]);
  DragOther.PrepareCheckSums();
  DragOther.SetRotationPoint(-1);
  loaded_ = true;
}

void tDraglinkAnalysis::SetMode(int mode) {
  mode_ = mode;
  if (loaded_ && mode_ != kDragMove) ShowSteeringPoints();
}

// Besides the texts this renews XDistance, YDistance and Foot, so it has to run after a change to
// the shown arm's points. For a side that did not close the distances become -99 and Foot keeps
// its old value.
void tDraglinkAnalysis::ShowSteeringPoints() {
  const tDragSide& s = Shown();
  Texts.PointP = PointText("Point P", s.P);
  Texts.PointQ = PointText("Point Q", s.Q);
  Texts.PointX = PointText("Point X", s.X);
  Texts.PointY = PointText("Point Y", s.Y);
  const char* side = PitmanSide() ? " deg.  Side" : " deg.   Side";
  const bool closed = SideClosed[PitmanSide() ? kPitman : kIdler];
  const auto shown = [closed](double value) { return ResultText10(closed ? value : -99.0); };
  Texts.InclinePQ = "PQ Fore" + shown(FrontIncline(s.P, s.Q)) + side + shown(SideIncline(s.P, s.Q)) + " deg";
  Texts.InclineXY = "XY Fore" + shown(FrontIncline(s.X, s.Y)) + side + shown(SideIncline(s.X, s.Y)) + " deg";
  t3Dpoint yFoot;
  YDistance = closed ? GeoMath::PointToLineDistance(s.P, s.Q, s.Y, yFoot) : -99.0;
  Texts.YtoPQ = "Y to P-Q is " + ResultText10(YDistance);
  XDistance = closed ? GeoMath::PointToLineDistance(s.P, s.Q, s.X, Foot) : -99.0;
  Texts.XtoPQ = "X to P-Q is " + ResultText10(XDistance);
}

bool tDraglinkAnalysis::ShownSideSolved() const {
  if (SideClosed[PitmanSide() ? kPitman : kIdler]) return true;
  platform::ShowMessage(tSolvedPosition(record_).NotClosedLine(!PitmanSide()));
  return false;
}

void tDraglinkAnalysis::AlignX() { Align(true); }
void tDraglinkAnalysis::AlignY() { Align(false); }

void tDraglinkAnalysis::Align(bool moveX) {
  if (!ShownSideSolved()) return;
  tDragSide& s = Shown();
  const double rise = s.P.Z - s.Q.Z;
  if (std::fabs(rise) <= 0.001) {
    platform::ShowMessage("GeoDrag  Align  The axis P-Q is level: X-Y can not follow it at these heights.");
    return;
  }
  // The ratios are the tangents of the axis' front and side inclinations: the point moved
  // keeps its height and takes the place the axis' direction gives it from the other.
  const double height = s.X.Z - s.Y.Z;
  t3Dpoint& moved = moveX ? s.X : s.Y;
  const t3Dpoint& kept = moveX ? s.Y : s.X;
  // The height is X above Y, so the offset is added when X moves and subtracted when Y does. With
  // P-Q leaning 1 sideways over a rise of 5 and X standing 2 above Y, the two end 0.4 apart
  // sideways either way.
  const double sense = moveX ? 1.0 : -1.0;
  moved.Y = kept.Y + sense * (s.P.Y - s.Q.Y) / rise * height;
  moved.X = kept.X + sense * (s.P.X - s.Q.X) / rise * height;
  ShowSteeringPoints();
}

void tDraglinkAnalysis::SetXDistance(double distance) {
  if (!ShownSideSolved()) return;
  tDragSide& s = Shown();
  // Foot and distance are measured anew from the present points, as the move below starts at the
  // foot and divides by the distance.
  XDistance = GeoMath::PointToLineDistance(s.P, s.Q, s.X, Foot);
  if (XDistance <= 0.001) {
    platform::ShowMessage("Distance XtoPQ is " + ResultText10(XDistance));
    return;
  }
  // From 4 away to a distance of 6 the factor is 1.5; a negative distance would put X on the other
  // side of the axis.
  s.X = Plus(Foot, Minus(s.X, Foot), distance / XDistance);
  ShowSteeringPoints();
}

void tDraglinkAnalysis::SolveAttachRotatePart(const t3Dpoint& A1, const t3Dpoint& A2, double L, const t3Dpoint& R,
                                              const t3Dpoint& Tshifted) {
  const double r1 = Distance(A1, R), r2 = Distance(A2, R), d = Distance(A1, A2);
  double rho = r1;
  t3Dpoint C = A1;
  if (d > 0.0) {
    // The law of cosines gives the way from A1 along the axis to the foot of R: r1 = 5, r2² = 65
    // and d = 10 give t = 3 and a circle of radius 4. C is then 0.7 A1 + 0.3 A2.
    const double t = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    // Rounding may leave the foot a hair beyond R.
    rho = std::sqrt(std::max(r1 * r1 - t * t, 0.0));
    C = Plus(Plus({}, A1, (d - t) / d), A2, t / d);
  }
  t3Dpoint F;
  const double h = GeoMath::PointToLineDistance(A1, A2, Tshifted, F);
  // T' stands a along the axis from R's circle and h from the axis: a point of the circle
  // at the angle phi from T's side is sqrt(a² + h² + rho² - 2 h rho cos phi) from T'.
  const double a = Distance(C, F);
  // With rho = 4, h = 10, a = 3 and L² = 73, D is -2.6 and G is 9.24: the answers lie 2.6 from C
  // towards T' and 3.04 to either side.
  const double D = h > 0.0 ? (rho * rho - (L * L - a * a) + h * h) / (-2.0 * h) : 0.0;  // -rho cos phi
  const double G = rho * rho - D * D;
  // A negative G means that L is outside the reachable range; a T' on the axis is equally far from
  // every point of the circle. The comparisons are negated so that a NaN also ends here, and the
  // earlier answer texts then stay.
  if (!(h > 0.0) || !(G >= 0.0)) {
    platform::ShowMessage(platform::Lines({"Draglink can not work:", "GeoDrag  SolveAttachRotatePart"}));
    return;
  }
  const double c = std::sqrt(G);
  const auto reach = [a](double k) { return std::sqrt(k * k + a * a); };
  // The nearest and farthest points of the circle, phi 0 and 180 degrees, then L itself for
  // comparison; the numbers above give 6.71 to 14.32 with L = 8.54.
  Texts.Limit = "Limits   " + ResultText10(reach(h - rho)) + " to " + ResultText10(reach(h + rho)) + " " + ResultText10(L);
  const t3Dpoint M = Plus(C, Minus(Tshifted, F), -D / h);
  // The normal is perpendicular to the axis and to the line from C to M, so a step of c along it
  // either way lands on R's circle.
  const t3Dpoint n = UpwardNormal(A1, A2, Tshifted);
  Texts.Solve1 = PointText("Answer 1 ", Plus(M, n, c));
  Texts.Solve2 = PointText("Answer 2 ", Plus(M, n, -c));
}

// EvalDragOther dereferences these parts without a test, so the solve has to ask here first.
bool tDraglinkAnalysis::HaveModelParts() const {
  const tKinematicModel* m = record_.Model.get();
  return m && m->pSteerL && m->pSteerR && m->pSteeringRackR;
}

void tDraglinkAnalysis::EvalDragOther(const tDragValues& values, tDragValues& results, bool reference) {
  const tDragValues& v = reference ? tDragValues{} : values;
  const double a = reference ? 0.0 : Adjust;
  DragOther.MovePart({v[0], v[1], v[2], v[3], v[4], v[5]});
  const tKinematicModel& m = *record_.Model;
  t3Dpoint P[2], Q[2], input;
  m.pSteerL->GetPointLocation3(kArmP, P[kPitman]);
  m.pSteerL->GetPointLocation3(kArmQ, Q[kPitman]);
  m.pSteerR->GetPointLocation3(kArmP, P[kIdler]);
  m.pSteerR->GetPointLocation3(kArmQ, Q[kIdler]);
  m.pSteeringRackR->GetPointLocation3(kRackT, input);
  input.Y += a;
  std::array<t3Dpoint, 5> d;
  for (int k = 0; k < 5; ++k) DragOther.GetPointLocation3(k, d[static_cast<std::size_t>(k)]);
  // A rigid link has six freedoms, matched here by six distances: three to the pitman axis points,
  // one to the input and two to the idler's. Goals and results are compared by position, so one
  // function fills both.
  results[0] = Distance(P[kPitman], d[kLeftX]);
  results[1] = Distance(P[kPitman], d[kLeftY]);
  results[2] = Distance(Q[kPitman], d[kLeftY]);
  results[3] = Distance(input, d[kLeftY]);
  results[4] = Distance(P[kIdler], d[kRightX]);
  results[5] = Distance(Q[kIdler], d[kRightX]);
}

bool tDraglinkAnalysis::AttemptDraglinkSolve() {
  if (!loaded_) return false;
  if (!HaveModelParts()) {
    platform::ShowMessage(
        "GeoDrag  The file has no solved pitman arm, idler arm and steering input: compute it before solving the drag link.");
    return false;
  }
  if (!SideClosed[kPitman] || !SideClosed[kIdler]) {
    // True names the right side: with the pitman side closed, the idler side is the one that
    // failed. When both failed the left is named.
    platform::ShowMessage(tSolvedPosition(record_).NotClosedLine(SideClosed[kPitman]));
    return false;
  }
  const tDragSide& left = Working[kPitman];
  const t3Dpoint shifted{T.X, T.Y + Adjust, T.Z, 0};
  // L comes from the unshifted T, since the length is kept while the end moves. The numeric solve
  // goes on even when this finds no answer.
  SolveAttachRotatePart(left.P, left.Q, Distance(T, left.Y), left.Y, shifted);

  tDifferenceMatrix& solver = SolveDrag;
  solver.ClearHistory();
  solver.Reset();
  for (int k = 0; k < 6; ++k) {
    // Zero values are the unmoved link from which the goals are taken, so with Adjust at 0 the
    // start already meets them.
    solver.Values[static_cast<std::size_t>(k)] = 0.0;
    solver.StepSizes[static_cast<std::size_t>(k)] = k < 3 ? 0.1 : 0.5;
  }
  EvalDragOther(solver.Values, solver.Goals, true);
  solver.SetAskToAccept(false);
  do {
    do {
      solver.Process();
      EvalDragOther(solver.Values, solver.Results, false);
    } while (!solver.Completion());
  } while (!solver.RestartOrShowAnalysis(kRestarts, FromBest));
  if (ShowSolver) solver.ShowSolverAnalysis();
  // Checked apart from Failed, so that a NaN or an infinity never reaches D or the pitman figures.
  bool numbers = true;
  for (int k = 0; k < 6; ++k) numbers = numbers && std::isfinite(solver.Values[static_cast<std::size_t>(k)]);
  if (solver.Failed() || !numbers) {
    platform::ShowMessage("GeoDrag  The drag link could not be solved: " + solver.ResultMessage());
    return false;
  }
  // The last evaluation may have been a trial: the drag link goes to the solution.
  tDragValues results{};
  EvalDragOther(solver.Values, results, false);
  for (int k = 0; k < 5; ++k) DragOther.GetPointLocation3(k, D[static_cast<std::size_t>(k)]);
  const t3Dpoint& end = D[kLeftY];
  Texts.Attempt = PointText("Solution ", end);
  t3Dpoint foot;
  PitmanLength = GeoMath::PointToLineDistance(left.P, left.Q, end, foot);
  Travel = Distance(end, left.Y);
  PitmanAngle = AngleOfDegrees(PitmanLength, Travel);
  Texts.PitmanArm = "Pitman Arm lng" + ResultText10(PitmanLength) + " " + ResultText10(Travel) + " " +
                    ResultText10(PitmanAngle);
  // Set only once D and the pitman figures are complete. A later failed attempt does not clear it,
  // so it still stands for the earlier solution.
  Solved = true;
  return true;
}

/*
 * Carries the design of a new pivot axis from the record's points to the accepted result.
 * LoadPoints fills Static and Dynamic for one side, PerformTransform builds Frame and the plane
 * coordinates from Static, and SolveAlignment, called from there, places S and T. The axis is held
 * twice, as S and T in global coordinates and as LocalS and LocalT in Frame, so a step that
 * changes one pair or the frame has to bring the other pair into line. Compute turns solving on,
 * and Accept copies S and T into the record.
 */
#include "analyses/bellcrank/bell_crank_design.h"

#include <cmath>

#include "analyses/bellcrank/vector_ops.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geo_point.h"
#include "platform/messages.h"
#include "suspension/design_points.h"
#include "suspension/member_force_run.h"

namespace {

constexpr const char* kBreak = "\n";
// Point numbers as the right side uses them; Accept passes kP and kQ through LeftTwin to reach the
// left side's slots.
constexpr int kU = 27, kV = 28, kP = 29, kQ = 30, kM = 31, kW = 32;

using crank_vectors::Minus;
using crank_vectors::Plus;
double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
std::string V10(const t3Dpoint& p) { return VectorToText10(p); }

// True as soon as one of the six points lies more than 0.001 from its partner, so smaller rounding
// differences do not count as movement.
bool Differs(const tCrankPoints& a, const tCrankPoints& b) {
  for (const auto member : {&tCrankPoints::U, &tCrankPoints::V, &tCrankPoints::P, &tCrankPoints::Q, &tCrankPoints::M,
                            &tCrankPoints::W})
    if (Distance(a.*member, b.*member) > 0.001) return true;
  return false;
}

}  // namespace

void tBellCrankDesign::Activate() {
  Accepted = false;
  RightSide = true;
  PlaneMode = 0;
  PlaneAxis = 0;
  AlignMode = 1;
  Frame.Init();
  CoordsOn = DynamicOn = DebugOn = false;
  SolveRequested = SolutionExists = DynamicComputePending = false;
  S = T = LocalS = LocalT = {};
  ViewScale = MagScale = 100.0;
  Elevation = Rotation = Spin = 0.0;
  ProjectionScale = 100.0;
  // RightSide has to be set before this call, and ShowCoords after it, because LoadPoints is what
  // works out DynamicDiffers.
  LoadPoints();
  // The right-hand panel starts on the solved points when there are any to show.
  ShowCoords = !DynamicDiffers;
  PerformTransform();
  ComputeViewBoxes();
}

void tBellCrankDesign::LoadPoints() {
  const tSidePoints side(Record, RightSide ? tSide::Right : tSide::Left);
  Static = {side.Point(kU), side.Point(kV), side.Point(kP), side.Point(kQ), side.Point(kM), side.Point(kW)};
  const auto now = [&](int n) { return SidePoint(Record, n, RightSide); };
  Dynamic = {now(kU), now(kV), now(kP), now(kQ), now(kM), now(kW)};
  // Both are true coordinates of the side shown, so the comparison holds for either side.
  DynamicDiffers = Differs(Static, Dynamic);
  Centre = {(Static.P.X + Static.Q.X) / 2, (Static.P.Y + Static.Q.Y) / 2, (Static.P.Z + Static.Q.Z) / 2, 0};
  // The dynamic ratio is refreshed here only while DynamicOn is set; otherwise DynamicRatio keeps
  // its earlier values.
  RunMotionRatios(false);
  ComputeViewBoxes();
}

void tBellCrankDesign::ChooseSide(bool right) {
  RightSide = right;
  SolveRequested = false;
  LoadPoints();
  PerformTransform();
  // LoadPoints has already sized the boxes, but with CoordsOn it did so through the previous
  // side's frame, so they are measured again now that the frame is rebuilt.
  ComputeViewBoxes();
}

bool tBellCrankDesign::PerformTransform() {
  const tCrankPoints& s = Static;
  // The arguments are the origin, a second point on the first axis and a third point that fixes
  // the plane. The third is a position and not a direction, which is why a direction such as U - V
  // is handed over as the origin plus that difference.
  const auto declare = [&](auto routine, const t3Dpoint& O, const t3Dpoint& B, const t3Dpoint& R) {
    (Frame.*routine)(O, B, R, 0);
  };
  using F = tPlaneTransformationUnit;
  switch (PlaneMode) {
    case 0: {
      declare(&F::DeclareCoordsYX, s.M, s.W, Plus(s.M, Minus(s.U, s.V)));
      const t3Dpoint d = Minus(s.P, s.Q);
      const double x = std::fabs(d.X), y = std::fabs(d.Y), z = std::fabs(d.Z);
      // Ties go to Z first and then to Y: a P - Q of (2, -5, 5) gives 3, and (3, -3, 1) gives 2.
      // The other plane modes leave PlaneAxis as it was.
      PlaneAxis = z >= y && z >= x ? 3 : y >= x ? 2 : 1;
      break;
    }
    case 1: declare(&F::DeclareCoordsYX, s.M, s.W, s.V); break;
    case 2: declare(&F::DeclareCoordsYX, s.M, s.W, s.U); break;
    case 5: declare(&F::DeclareCoordsYZ, s.M, s.W, Plus(s.M, Minus(s.P, s.Q))); break;
    case 10: declare(&F::DeclareCoordsXY, s.V, s.U, Plus(s.V, Minus(s.W, s.M))); break;
    case 11: declare(&F::DeclareCoordsXY, s.V, s.U, s.M); break;
    case 12: declare(&F::DeclareCoordsXY, s.V, s.U, s.W); break;
    case 15: declare(&F::DeclareCoordsXZ, s.V, s.U, Plus(s.V, Minus(s.P, s.Q))); break;
    case 20: declare(&F::DeclareCoordsZY, s.P, s.Q, Plus(s.P, Minus(s.W, s.M))); break;
    case 21: declare(&F::DeclareCoordsZX, s.P, s.Q, Plus(s.P, Minus(s.U, s.V))); break;
    case 25: declare(&F::DeclareCoordsZY, s.P, s.Q, s.M); break;
    case 26: declare(&F::DeclareCoordsZY, s.P, s.Q, s.W); break;
    case 27: declare(&F::DeclareCoordsZX, s.P, s.Q, s.V); break;
    case 28: declare(&F::DeclareCoordsZX, s.P, s.Q, s.U); break;
    default:
      platform::ShowMessage("PerformTransform has PlaneMode=" + std::to_string(PlaneMode) + " is NOT defined.");
      // Leaves before Local, LocalS and LocalT are refreshed, so an undefined mode keeps the
      // previous frame and solution.
      return false;
  }
  Local = {Frame.TransformPoint(s.U), Frame.TransformPoint(s.V), Frame.TransformPoint(s.P),
           Frame.TransformPoint(s.Q), Frame.TransformPoint(s.M), Frame.TransformPoint(s.W)};
  // S and T stay fixed in space while the frame changes under them. This overwrites a plane Z
  // edited through SetSolutionZ that DynamicCompute has not yet turned into S and T.
  LocalS = Frame.TransformPoint(S);
  LocalT = Frame.TransformPoint(T);
  if (SolveRequested) SolveAlignment();
  // Without a solution S and T may still both be zero, and the length check below would report an
  // axis nobody asked for.
  if (!SolutionExists) return true;
  const double minimum = MinimumAxisLength(), length = Distance(S, T);
  if (length < minimum) {
    platform::ShowMessage("Distance between pivot axis points is VERY SMALL" + std::string(kBreak) +
                          "This will cause problems: you should correct" + kBreak + "DistPQ is " +
                          RealToText10(length) + kBreak + "Min PQ is " + RealToText10(minimum) + kBreak +
                          "GeoBellCrankDesign  PerformTransform");
    // The moved end goes away from the other along the plane Z, so that the axis is
    // at least the minimum long however short it was.
    if (AlignMode == 2) {
      LocalS.Z += LocalS.Z >= LocalT.Z ? minimum : -minimum;
    } else {
      // AlignMode 2 holds T, so S moves there; the other modes hold S and move T. In metric units,
      // with S at Z 0 and T at Z 10, T goes to 35. When both have the same Z, either branch leaves
      // S above T.
      LocalT.Z += LocalT.Z > LocalS.Z ? minimum : -minimum;
    }
    S = Frame.UntransformPoint(LocalS);
    T = Frame.UntransformPoint(LocalT);
  }
  return true;
}

// Sends the point into the frame and back and reports a gap above 0.001. It only reports: the
// caller goes on with its solution.
void tBellCrankDesign::CheckAlignmentRoundTrip(const t3Dpoint& point, bool first) const {
  const t3Dpoint local = Frame.TransformPoint(point), back = Frame.UntransformPoint(local);
  const double d = Distance(point, back);
  if (d <= 0.001) return;
  const std::string letter = first ? "P" : "Q";
  platform::ShowMessage("Coords problem" + RealToText10(d) + kBreak + "Point" + letter + V10(point) + kBreak + "Check" +
                        letter + V10(back) + kBreak + "Coords" + letter + V10(local));
  Frame.VerifyCoords(point);
}

void tBellCrankDesign::SolveAlignment() {
  // Solving works in plane coordinates and is skipped while they are not shown; an earlier
  // solution then stays in force.
  if (!SolveRequested || !CoordsOn) return;
  switch (AlignMode) {
    case 0: SolutionExists = false; return;
    case 1: {
      S = Static.P;
      CheckAlignmentRoundTrip(Static.P, true);
      const t3Dpoint p = Frame.TransformPoint(Static.P);
      // T takes the plane X and Y of P but keeps the plane Z of Q, which makes the axis
      // perpendicular to the plane. With P at (10, 20, 5) and Q at (12, 23, -30) in the plane, T
      // becomes (10, 20, -30).
      T = Frame.UntransformPoint({p.X, p.Y, Local.Q.Z, 0});
      break;
    }
    case 2: {
      T = Static.Q;
      CheckAlignmentRoundTrip(Static.Q, false);
      const t3Dpoint q = Frame.TransformPoint(Static.Q);
      // The mirror of mode 1: the same two points give S at (12, 23, 5), with T resting on Q.
      S = Frame.UntransformPoint({q.X, q.Y, Local.P.Z, 0});
      break;
    }
    case 5: {
      if (PlaneAxis >= 0 && PlaneAxis <= 2) {
        platform::ShowMessage("PlaneAxis=" + std::to_string(PlaneAxis) + " is NYI");
        return;
      }
      if (PlaneAxis != 3) return;
      // In the plane, the perpendicular to the rod at M and to the spring at V: where they
      // cross, the axis turns both links square to their arms.
      const t3Dpoint m = Local.M, v = Local.V, rod = Minus(Local.W, m), spring = Minus(Local.U, v);
      double x = 0.0, y = 0.0;
      // A direction (x, y) turned a quarter is (-y, x): a rod running (3, 4) gives a second point
      // offset by (-4, 3), and their dot product is 0. Only plane X and Y enter here. When no
      // crossing is found, the earlier S, T and SolutionExists stay.
      if (!GeoMath::IntersectTwoLines(m.X, m.Y, m.X - rod.Y, m.Y + rod.X, v.X, v.Y, v.X - spring.Y, v.Y + spring.X,
                                      true, "Intersection of PlaneAxis=3", x, y)) {
        platform::ShowMessage("PlaneAxis=3 needs work");
        return;
      }
      // Both ends share the crossing's X and Y, so the axis runs along the plane Z, with S at the
      // level of the rod's M and T at the level of the spring's V.
      t3Dpoint s{x, y, m.Z, 0}, t{x, y, v.Z, 0};
      if (std::fabs(s.Z - t.Z) < 1.0) {
        s.Z += 0.5;
        t.Z -= 0.5;
      }
      S = Frame.UntransformPoint(s);
      T = Frame.UntransformPoint(t);
      break;
    }
    default:
      platform::ShowMessage("PerformTransform has AlignMode=" + std::to_string(AlignMode) + " is NOT defined.");
      return;
  }
  // Reached only by the modes that placed both ends. The plane coordinates are renewed at once
  // because PerformTransform reads them when it checks the length.
  SolutionExists = true;
  LocalS = Frame.TransformPoint(S);
  LocalT = Frame.TransformPoint(T);
}

// SolveRequested stays set afterwards, so later calls of PerformTransform solve again until
// ChooseSide or Activate clears it. The motion ratios are taken about the loaded P-Q, not about
// S-T.
void tBellCrankDesign::Compute() {
  SolveRequested = true;
  PerformTransform();
  RunMotionRatios(false);
  ComputeViewBoxes();
}

bool tBellCrankDesign::ConfirmZChange() const {
  // Equal plane X and Y at both ends mean the axis stands square to the plane, and sliding an end
  // along Z cannot tilt it, so no question is needed.
  if (std::fabs(LocalS.X - LocalT.X) < 0.001 && std::fabs(LocalS.Y - LocalT.Y) < 0.001) return true;
  return platform::AskYesNo("The current Solution axis is NOT perpendicular" + std::string(kBreak) + "Solve P" +
                            V10(LocalS) + kBreak + "Solve Q" + V10(LocalT) + kBreak +
                            "Do you still want to change the Z-axis value?");
}

bool tBellCrankDesign::SetSolutionZ(bool first, double z) {
  if (!ConfirmZChange()) return false;
  (first ? LocalS : LocalT).Z = z;
  // Only the plane coordinate has changed so far; S and T lag behind until DynamicCompute runs.
  DynamicComputePending = true;
  return true;
}

std::vector<std::string> tBellCrankDesign::DynamicCompute() {
  // Uses the frame in which the Z values were edited, so no PerformTransform may come between the
  // edit and this step.
  S = Frame.UntransformPoint(LocalS);
  T = Frame.UntransformPoint(LocalT);
  DynamicComputePending = false;
  auto memo = ComputeDesignForces();
  platform::ShowMessage("Dyn Compute Button" + std::string(kBreak) + "CoordsP" + V10(LocalS) + kBreak + "CoordsQ" +
                        V10(LocalT) + kBreak + "SolveP " + V10(S) + kBreak + "SolveQ " + V10(T));
  return memo;
}

std::string tBellCrankDesign::SolutionText() const {
  return "Solution is" + std::string(kBreak) + "PointP " + V10(Static.P) + kBreak + "SolveP " + V10(S) + kBreak +
         "PointQ " + V10(Static.Q) + kBreak + "SolveQ " + V10(T);
}

// Gives two lines for each point, global first and plane coordinates below. S and T are listed
// whether or not a solution exists.
std::vector<std::string> tBellCrankDesign::ShowPoints() const {
  std::vector<std::string> lines;
  const auto both = [&](const char* letter, const t3Dpoint& p) {
    lines.push_back(letter + V10(p));
    lines.push_back(" " + V10(Frame.TransformPoint(p)));
  };
  both("M", Static.M), both("W", Static.W), both("V", Static.V), both("U", Static.U), both("P", Static.P);
  both("Q", Static.Q);
  lines.emplace_back("");
  both("S", S), both("T", T);
  return lines;
}

std::vector<std::string> tBellCrankDesign::VerifyPoints(double* maxErrorOut) const {
  std::vector<std::string> lines;
  double maxError = 0.0;
  const auto check = [&](const char* label, const t3Dpoint& p) {
    const t3Dpoint local = Frame.TransformPoint(p), back = Frame.UntransformPoint(local), error = Minus(p, back);
    const double e = Distance(p, back);
    lines.push_back(label + V10(p));
    lines.push_back("Coords " + V10(local));
    lines.push_back("Reverse" + V10(back));
    // Only gaps above 0.001 feed the maximum, so a worst gap of 0.0004 is reported as 0.
    if (e > 0.001) {
      maxError = std::max(maxError, e);
      lines.push_back("Error  " + V10(error) + RealToText15(e));
    }
    lines.emplace_back(" ");
  };
  check("Push M ", Static.M), check("Push W ", Static.W), check("SpringV", Static.V), check("SpringU", Static.U);
  check("Axis P ", Static.P), check("Axis Q ", Static.Q);
  lines.emplace_back("Solution");
  check("Solve P", S), check("Solve Q", T);
  lines.push_back("MaxError" + RealToText15(maxError));
  if (maxErrorOut != nullptr) *maxErrorOut = maxError;
  return lines;
}

bool tBellCrankDesign::Accept() {
  if (!SolutionExists) {
    platform::ShowMessage("There is NO solution to accept.");
    return false;
  }
  // The design holds true coordinates, while a left slot holds Y with its sign reversed: a left S
  // with Y -12 is stored as 12.
  const auto put = [this](int n, const t3Dpoint& p, bool mirror) {
    Record.Points[static_cast<std::size_t>(n)] = {p.X, mirror ? -p.Y : p.Y, p.Z};
  };
  if (RightSide) {
    put(kP, S, false);
    put(kQ, T, false);
    // A symmetric file keeps equal coordinates in both sides' slots.
    if (!Record.Want_Asymmetric) {
      put(LeftTwin(kP), S, false);
      put(LeftTwin(kQ), T, false);
    }
  } else {
    put(LeftTwin(kP), S, true);
    put(LeftTwin(kQ), T, true);
  }
  Record.GeometryChanged = true;
  Accepted = true;
  return true;
}

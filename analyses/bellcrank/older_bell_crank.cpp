/*
 * Analyses one side's bell crank and leaves its results as texts in Labels, keyed by label name.
 * PerformAnalysis reads the solved points, measures them against the pivot axis and builds two
 * point sets centred on that axis, DesignSet and CrankSet. SolveLinks then has LinkSystem set up
 * six balance equations, solves them and writes the forces. PerformAnalysis must therefore succeed
 * before a solve, and must run again after a change of side.
 */
#include "analyses/bellcrank/older_bell_crank.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "analyses/bellcrank/pivot_forces.h"
#include "core/formatting.h"
#include "core/gauss_jordan.h"
#include "core/geometry_math.h"
#include "geometry/display_options.h"
#include "platform/messages.h"
#include "suspension/design_points.h"
#include "suspension/solved_values.h"

namespace {

constexpr int kU = 27, kV = 28, kP = 29, kQ = 30, kM = 31, kW = 32;

t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }
t3Dpoint Sub(const t3Dpoint& a, const t3Dpoint& b) { return Pt(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }
t3Dpoint Add(const t3Dpoint& a, double x, double y, double z) { return Pt(a.X + x, a.Y + y, a.Z + z); }
double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

std::string Blanked(const t3Dpoint& p) {
  return RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z);
}

// The general format with up to 15 significant digits.
std::string Long(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

tOlderBellCrank::tOlderBellCrank() = default;
tOlderBellCrank::~tOlderBellCrank() = default;

// Finds the point of the line A-B nearest to X, with t = 1 at A and 0 at B. For A = (2,0,0), B =
// (0,0,0) and X = (1.5,3,0), t = 6 / 8 = 0.75, the foot is (1.5,0,0) and the distance 3. As t is
// not limited to 0..1, the foot may lie beyond the two bearings.
double tOlderBellCrank::DistanceToPivotAxis(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& X, t3Dpoint& foot) {
  const t3Dpoint d = Sub(A, B), bx = Sub(B, X);
  const double square2 = 2.0 * (d.X * d.X + d.Y * d.Y + d.Z * d.Z);
  // When A and B nearly coincide, less than about 0.022 apart, the division would blow up; the
  // midpoint is taken instead.
  const double t = square2 <= 0.001 ? 0.5 : -(2.0 * (d.X * bx.X + d.Y * bx.Y + d.Z * bx.Z)) / square2;
  foot = Pt(t * A.X + (1 - t) * B.X, t * A.Y + (1 - t) * B.Y, t * A.Z + (1 - t) * B.Z);
  return Dist(foot, X);
}

void tOlderBellCrank::Activate() {
  HasBellCrank = Record.Want_Shock_Pivot;
  RightSide = true;
  Multiple = 100;
  XY = XZ = YZ = 0.0;
  RodChange = 0.0;
  AdjustedShown = false;
  ShowSolverAnalysis = false;
  ForcePanelMarked = false;
  // Drops the texts of an earlier opening, so that none survives under a name this run does not
  // write.
  Labels.clear();
  const auto make = [](std::unique_ptr<t3Dpart>& part, const char* name, int lines) {
    part = std::make_unique<t3Dpart>();
    part->Init(name, lines, 6);
  };
  // The parts have to exist before PerformAnalysis, which clears and fills bellCrank_ and
  // original_ through these pointers.
  make(testPivot_, "TestPivot", 6);
  make(bellOther_, "BellOther", 0);
  make(original_, "Original", 0);
  make(bellCrank_, "BellCrank", 0);
  PerformAnalysis();
  SolveLinks(tLinkSolution::Vehicle);
  DoClosedFormula(M, Dist(M, W));
}

// Repeats the analysis and the Vehicle solution for the other side. That solution also blanks the
// "trans" labels, which still held the crank forces of the side before.
void tOlderBellCrank::ChooseSide(bool right) {
  RightSide = right;
  PerformAnalysis();
  SolveLinks(tLinkSolution::Vehicle);
}

void tOlderBellCrank::PerformAnalysis() {
  const TSuspensionGeometryRecord& g = Record;
  if (!HasBellCrank) {
    platform::ShowMessage(platform::Lines(
        {"The suspension does not have a Bell Crank " + g.Suspension_File_Name, "GeoBellCrank  PerformAnalysis"}));
    return;
  }
  // A corner that did not close has no solved crank: its figures are N/A, said once.
  const tSolvedPosition solved(g);
  const auto corner = solved.Corner(RightSide);
  if (solved.Computed() && !corner) {
    for (auto& [name, text] : Labels) text = "N/A";
    platform::ShowMessage(solved.NotClosedLine(RightSide));
    return;
  }
  // A part without local points counts as missing, so the null tests below cover both cases.
  const auto part = [&](tCornerPart role) -> const t3Dpart* {
    const t3Dpart* p = corner ? corner->Part(role) : nullptr;
    return p != nullptr && p->HaveLocalPoints ? p : nullptr;
  };
  const t3Dpart* pivot = part(tCornerPart::Pivot);
  const t3Dpart* rod = part(tCornerPart::Rod);
  const t3Dpart* spring = part(tCornerPart::Spring);
  // The pivot and rod are indispensable, while a missing spring is reported further down and the
  // geometry is still worked out.
  if (pivot == nullptr || rod == nullptr) {
    platform::ShowMessage(platform::Lines({"The suspension " + g.Suspension_File_Name +
                                               " has no solved bell crank to analyse: compute it first.",
                                           "GeoBellCrank  PerformAnalysis"}));
    return;
  }
  // End 0 comes first in each part: P then Q for the pivot, M then W for the rod, U then V for the
  // spring.
  pivot->GetPointLocation3(0, P);
  pivot->GetPointLocation3(1, Q);
  rod->GetPointLocation3(0, M);
  rod->GetPointLocation3(1, W);
  HasSpring = spring != nullptr;
  if (HasSpring) {
    spring->GetPointLocation3(0, U);
    spring->GetPointLocation3(1, V);
  } else {
    // Without a spring there is no force along U-V to balance the rod with.
    U = V = t3Dpoint{};
    platform::ShowMessage(platform::Lines({"The suspension " + g.Suspension_File_Name +
                                               " has no spring: the spring points U and V are missing,",
                                           "and the link solutions need them.", "GeoBellCrank  PerformAnalysis"}));
  }
  const tSidePoints design(g, RightSide ? tSide::Right : tSide::Left);
  const t3Dpoint P0 = design.Point(kP), Q0 = design.Point(kQ);
  const t3Dpoint C0 = Pt((P0.X + Q0.X) / 2, (P0.Y + Q0.Y) / 2, (P0.Z + Q0.Z) / 2);
  const auto rel = [](const t3Dpoint& a, const t3Dpoint& c) { return Sub(a, c); };
  // The order is origin, P, Q, M, W, V, U, with V before U. CrankSet below and the indices in
  // LinkSystem rely on the same order.
  DesignSet = {Pt(0, 0, 0),
               rel(P0, C0),
               rel(Q0, C0),
               rel(design.Point(kM), C0),
               rel(design.Point(kW), C0),
               rel(design.Point(kV), C0),
               rel(design.Point(kU), C0)};

  t3Dpoint footM, footW;
  const double dM = DistanceToPivotAxis(P, Q, M, footM), dW = DistanceToPivotAxis(P, Q, W, footW);
  const double L = Dist(M, W);
  Labels["Attach1Label"] = RealToText10(dM) + "  Point=" + Blanked(footM);
  Labels["Attach2Label"] = RealToText10(dW) + "  Point=" + Blanked(footW);
  // Shows how the rod lies to the axis. With dM = 3, dW = 5 and L = 8 the second figure is 0, as
  // when the rod crosses the axis at a right angle between its ends; the third is 5 - 3 - 8 = -6.
  // It is the third that reaches 0 when M and W lie on one side, W farther out.
  Labels["Attach3Label"] = RealToText10(L) + " " + RealToText10(dW + dM - L) + " " + RealToText10(dW - dM - L);
  // The midpoint of the bearings is the origin of CrankSet and the centre for moments in the
  // Vehicle solution, so it has to be set before either.
  C = Pt((P.X + Q.X) / 2, (P.Y + Q.Y) / 2, (P.Z + Q.Z) / 2);
  double estXY = 0.0, estYZ = 0.0;
  EstimateRotations(false, estXY, estYZ);
  Labels["SolutionLabel"] = RealToText10(estXY) + "unk  " + RealToText10(0.0) + "~90 " + RealToText10(estYZ) + "~0";
  // Letters and pointers run in parallel: i = 2 writes M's coordinates to "PointMxLabel" and its y
  // and z fellows.
  const char* letters = "PQMWUV";
  const t3Dpoint* points[] = {&P, &Q, &M, &W, &U, &V};
  for (int i = 0; i < 6; ++i) {
    const std::string row = std::string("Point") + letters[i];
    Labels[row + "xLabel"] = RealToText10(points[i]->X);
    Labels[row + "yLabel"] = RealToText10(points[i]->Y);
    Labels[row + "zLabel"] = RealToText10(points[i]->Z);
  }
  CrankSet = {Pt(0, 0, 0), Sub(P, C), Sub(Q, C), Sub(M, C), Sub(W, C), Sub(V, C), Sub(U, C)};
  // The part is cleared first so that no point from the previous side or opening stays in it.
  const auto define = [](t3Dpart& part, const std::array<t3Dpoint, 7>& set) {
    part.ClearPart();
    for (int n = 0; n < 7; ++n) {
      const t3Dpoint& p = set[static_cast<std::size_t>(n)];
      part.DefineLocalPoint(n, p.X, p.Y, p.Z);
    }
  };
  define(*bellCrank_, CrankSet);
  define(*original_, DesignSet);
}

// ---- the link solutions ----

std::pair<int, int> tOlderBellCrank::SecondBearingAxes() const {
  // The second bearing takes the two directions across the axis: Y and Z for an axis that
  // runs mostly along X. Along the axis itself it would only repeat what the first bearing
  // takes, and the system could not be solved.
  int major = 0, minor = 0, middle = 0;
  t3DpivotForces::GetMajorMinorAxes(P, Q, major, minor, middle);
  // Picks the two axes other than the major one: 1 gives Y and Z, 2 gives X and Z, 3 gives X and
  // Y.
  const int first = major == 1 ? 2 : 1, second = major == 3 ? 2 : 3;
  return {first, second};
}

// Builds one column per unknown force, three force rows and three moment rows, plus the same six
// figures for the rod as the load. The order of the links decides what each element of the
// solution means.
tLinkSystem tOlderBellCrank::LinkSystem(tLinkSolution which) const {
  tLinkSystem system;
  // The Crank solution ignores the SAE units setting; the other two follow it.
  const bool sae = which != tLinkSolution::Crank && DisplayOptions.ShowForces_SAEunits;
  const auto column = [sae](const t3Dpoint& first, const t3Dpoint& second, const t3Dpoint& centre) {
    std::array<double, 6> c{};
    // Rows: the unit vector, then the torques in the XY, YZ and XZ planes.
    GeoMath::UnitVectorAndMoment(first, second, centre, sae, c[0], c[1], c[2], c[3], c[4], c[5]);
    return c;
  };
  std::array<std::pair<t3Dpoint, t3Dpoint>, 6> links;
  t3Dpoint centre, rodFirst, rodSecond;
  if (which == tLinkSolution::Vehicle) {
    centre = C, rodFirst = W, rodSecond = M;
    const auto [first, second] = SecondBearingAxes();
    const auto along = [](const t3Dpoint& p, int axis) {
      return Add(p, axis == 1 ? 1 : 0, axis == 2 ? 1 : 0, axis == 3 ? 1 : 0);
    };
    // Five bearing reactions and the spring make six unknowns for six equations. A reaction's
    // direction is given by a second point one unit along its axis.
    links = {{{P, Add(P, 1, 0, 0)},
              {P, Add(P, 0, 1, 0)},
              {P, Add(P, 0, 0, 1)},
              {Q, along(Q, first)},
              {Q, along(Q, second)},
              {V, U}}};
  } else {
    const std::array<t3Dpoint, 7>& s = which == tLinkSolution::Design ? DesignSet : CrankSet;
    const t3Dpoint &sP = s[1], &sQ = s[2], &sM = s[3], &sW = s[4], &sV = s[5], &sU = s[6];
    centre = Pt(0, 0, 0), rodFirst = sW, rodSecond = sM;
    // Here the crank is treated as a set of bars between its points. The spring comes first, so
    // its force is x[0], whereas in the Vehicle solution it is x[5].
    links = {{{sV, sU}, {sM, sP}, {sM, sQ}, {sU, sP}, {sU, sQ}, {sP, sQ}}};
  }
  for (std::size_t j = 0; j < 6; ++j) system.Columns[j] = column(links[j].first, links[j].second, centre);
  system.Rod = column(rodFirst, rodSecond, centre);
  return system;
}

// Solves the chosen system and returns whether that worked. After a failure the forces and force
// labels of the last good solution stay as they were.
bool tOlderBellCrank::SolveLinks(tLinkSolution which) {
  const auto clearTrans = [this] {
    for (const char* name : {"UVtransLabel", "MPtransLabel", "MQtransLabel", "UPtransLabel", "UQtransLabel",
                             "PQtransLabel", "CheckTransLabel"})
      Labels[name] = "";
  };
  // With U and V both zero the spring has no direction, so the solve is not tried. The Vehicle
  // case still clears the crank figures, as it would after a solve.
  if (!HasSpring) {
    platform::ShowMessage("No solution: the spring points U and V are missing.");
    if (which == tLinkSolution::Vehicle) ForcePanelMarked = false, clearTrans();
    return false;
  }
  const tLinkSystem system = LinkSystem(which);
  tGaussJordan inverter;
  tMatrix9x9 *A = nullptr, *B = nullptr;
  inverter.Init(A, B, "Link3-D");
  // The matrices count from 1 and the columns from 0. The load is 1000 times the rod's unit
  // figures, so a result of 850 means 0.85 times the rod force.
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) {
      (*A)(r, c) = system.Columns[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)];
      (*B)(r, c) = 0.0;
    }
    (*B)(r, 1) = 1000.0 * system.Rod[static_cast<std::size_t>(r - 1)];
  }
  double determinant = 0.0;
  bool singular = false;
  // Both signs of failure are tested, the return value and the singular flag.
  const bool solved = inverter.ProcessGaussJordan(*A, *B, determinant, 6, 1, singular, true, false) && !singular;
  std::array<double, 6> x{};
  // The solution replaces the load in B's first column. It and the check figure are copied out
  // before Done takes the matrices back.
  for (int r = 1; r <= 6; ++r) x[static_cast<std::size_t>(r - 1)] = (*B)(r, 1);
  const double check = (*A)(2, 4);
  inverter.Done(A, B);
  if (!solved) platform::ShowMessage("No solution");
  switch (which) {
    case tLinkSolution::Vehicle:
      if (solved) {
        VehicleForces = x;
        // The names do not describe the contents here: "UVforceLabel" shows the P-Xaxis reaction
        // x[0], and the spring force x[5] goes to "PQforceLabel". The captions say what each
        // figure is.
        const char* names[] = {"UVforceLabel", "MPforceLabel", "MQforceLabel",
                               "UPforceLabel", "UQforceLabel", "PQforceLabel"};
        const auto [first, second] = SecondBearingAxes();
        const std::string axisNames[] = {"", "Xaxis", "Yaxis", "Zaxis"};
        const std::string captions[] = {"P-Xaxis", "P-Yaxis", "P-Zaxis", "Q-" + axisNames[first],
                                        "Q-" + axisNames[second], "U to V "};
        for (std::size_t i = 0; i < 6; ++i) Labels[names[i]] = captions[i] + RealToText15(x[i]);
        Labels["CheckForceLabel"] = RealToText10(check);
        Labels["ForceLongLabel"] = Long(x[5]);
      }
      // Done even without a solution, so crank forces from an earlier run are never shown beside a
      // new Vehicle attempt.
      ForcePanelMarked = false;
      clearTrans();
      break;
    case tLinkSolution::Design:
      if (solved) {
        DesignForces = x;
        Labels["OrigForceLabel"] = RealToText15(x[0]);
      }
      break;
    case tLinkSolution::Crank:
      // Success marks the force panel and fills the labels that a later Vehicle solution blanks
      // again.
      if (solved) {
        CrankForces = x;
        ForcePanelMarked = true;
        const char* names[] = {"UVtransLabel", "MPtransLabel", "MQtransLabel",
                               "UPtransLabel", "UQtransLabel", "PQtransLabel"};
        for (std::size_t i = 0; i < 6; ++i) Labels[names[i]] = RealToText15(x[i]);
        Labels["CheckTransLabel"] = RealToText10(check);
        Labels["TransLongLabel"] = Long(x[0]);
      }
      break;
  }
  return solved;
}

void tOlderBellCrank::Forces() {
  // Without the spring both solutions fail alike: said once.
  const bool crank = SolveLinks(tLinkSolution::Crank);
  // A Crank system that is singular although a spring exists does not stop the Design one, which
  // may still be solvable with its own points.
  if (crank || HasSpring) SolveLinks(tLinkSolution::Design);
}

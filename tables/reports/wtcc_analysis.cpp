/*
 * Turns the design and solved points of a copied record into report lines that compare link
 * lengths, and places the dynamic C that many of those lengths depend on. Activate resets the
 * state and picks the solid-axle or the independent analysis; both begin with LoadPoints, which
 * refills the sides the later steps read. Height, BaseHeight and FirstHeight carry the height of C
 * from one run to the next: SetHeight and ScrollTo clear FirstHeight, so that a chosen height is
 * not replaced by the hub mean. SolveDistanceHeight keeps no state and serves the independent
 * analysis as a cross-check.
 */
#include "tables/reports/wtcc_analysis.h"

#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "tables/reports/link_lines.h"
#include "tables/reports/report_reading.h"

namespace {

// Added to a right-hand point number it gives the left twin: point 1 on the right is 101 on the
// left.
constexpr int kLeft = 100;
enum : int { kA = 1, kB = 2, kC = 3, kE = 5, kS = 8, kT = 9, kH = 10, kK = 11, kN = 12 };

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

// The values fill tWtccSide by position, so their order here must stay that of the struct's
// members.
tWtccSide SideOf(auto&& point, int twin) {
  return {point(kA + twin), point(kB + twin), point(kC + twin), point(kE + twin), point(kS + twin),
          point(kT + twin), point(kH + twin), point(kK + twin), point(kN + twin)};
}

t3Dpoint Lowered(t3Dpoint p, double by) {
  p.Z -= by;
  return p;
}

// The root of a square that rounding or a reach too short made negative: no value.
double RootOrMark(double square) { return square < 0.0 ? kNoReportValue : std::sqrt(square); }

// Three columns: the distance found, the distance wanted, and found minus wanted.
std::string DistanceCheck(double to, double wanted) {
  return ResultText10(to) + ResultText10(wanted) + ResultText10(to - wanted);
}

}  // namespace

// The plane at z cuts the sphere around each point in a circle, and P is where the two circles
// meet. fA and fB are the squared radii of those circles: with dA = 5 and A 3 away from the plane,
// fA = 25 - 9 = 16, a radius of 4. A negative value means the plane misses that sphere.
bool SolveDistanceHeight(const t3Dpoint& A, const t3Dpoint& B, double dA, double dB, double z, const t3Dpoint& ref,
                         t3Dpoint& P) {
  const double fA = dA * dA - (A.Z - z) * (A.Z - z), fB = dB * dB - (B.Z - z) * (B.Z - z);
  const double dX = B.X - A.X, dY = B.Y - A.Y;
  const auto none = [](const std::string& why) {
    platform::ShowMessage("SolveDistanceHeight  " + why + platform::kLineBreak + "This problem can not be solved");
    return false;
  };
  std::array<t3Dpoint, 2> roots;
  int count = 0;
  // With A and B one above the other the circles share a centre, and every formula below would
  // divide by a difference near zero.
  if (std::fabs(dX) < 1e-4 && std::fabs(dY) < 1e-4) {
    platform::ShowMessage(platform::Lines({"SolveDistanceHeight has Xcoef = Ycoef = 0", "PointA" + ResultVectorText10(A),
                                           "PointB" + ResultVectorText10(B), "This problem can not be solved"}));
    return false;
  }
  if (std::fabs(dX) < 1e-4) {
    const double Y = (fA - fB) / (2.0 * dY);
    const double root = RootOrMark(fA - (Y - A.Y) * (Y - A.Y));
    if (IsNoValue(root)) return none("there is no point at this height");
    roots[0] = {A.X + root, Y, z, 0};
    count = 1;
  } else if (std::fabs(dY) < 1e-4) {
    const double X = (fA - fB) / (2.0 * dX);
    const double root = RootOrMark(fA - (X - A.X) * (X - A.X));
    if (IsNoValue(root)) return none("there is no point at this height");
    roots[0] = {X, A.Y + root, z, 0};
    count = 1;
  } else {
    // Subtracting one circle equation from the other leaves the line Y = v + w * X, which put back
    // into A's circle gives the quadratic c2, c1, c0. For A (0, 0) and B (2, 2), both at height z,
    // with dA = dB = 2: tA = 4, tB = -4, w = -1, v = 2, so c2 = 2, c1 = -4, c0 = 0 and the roots
    // are (2, 0) and (0, 2).
    const double tA = fA - A.X * A.X - A.Y * A.Y, tB = fB - B.X * B.X - B.Y * B.Y;
    const double w = -(A.X - B.X) / (A.Y - B.Y), v = (tB - tA) / (2.0 * (A.Y - B.Y));
    const double c2 = w * w + 1.0, c1 = 2.0 * w * v - 2.0 * A.X - 2.0 * w * A.Y, c0 = v * v - tA - 2.0 * v * A.Y;
    const double discriminant = c1 * c1 - 4.0 * c2 * c0;
    if (discriminant < 0.0) return none("has a negative discriminant" + ResultText10(discriminant));
    const double X1 = (-c1 + std::sqrt(discriminant)) / (2.0 * c2), X2 = (-c1 - std::sqrt(discriminant)) / (2.0 * c2);
    roots = {t3Dpoint{X1, v + w * X1, z, 0}, t3Dpoint{X2, v + w * X2, z, 0}};
    count = 2;
  }
  // Each root is measured back to A and B in space. A miss of more than 0.001 is shown to the user
  // but does not reject the root: the function still returns true.
  for (int k = 0; k < count; ++k) {
    const t3Dpoint& root = roots[static_cast<std::size_t>(k)];
    const double toA = Distance(root, A), toB = Distance(root, B);
    if (std::fabs(toA - dA) <= 0.001 && std::fabs(toB - dB) <= 0.001) continue;
    platform::ShowMessage(platform::Lines({std::string(k == 0 ? "First solution X = X1 =" : "Second solution X = X2 =") +
                                               ResultText10(root.X),
                                           "Y1" + ResultText10(root.Y), "VA" + DistanceCheck(toA, dA),
                                           "VB" + DistanceCheck(toB, dB)}));
  }
  // The test on count comes first so that roots[1] is not considered when only one root was
  // filled. On equal distances roots[0] is kept.
  P = count == 2 && Distance(roots[1], ref) < Distance(roots[0], ref) ? roots[1] : roots[0];
  return true;
}

// The state has to be reset before the analysis runs: AnalyseIndependent reads FirstHeight to
// decide whether to take the hub mean, and appends to what this leaves behind only after
// restarting Lines.
void tWtccAnalysis::Activate(const TSuspensionGeometryRecord& record) {
  record_ = record;
  Lines.clear();
  ScalePercent = 100.0;
  Converged = false;
  FirstHeight = true;
  Height = BaseHeight = 0.0;
  ShownHeight.reset();
  Uprights = {};
  if (Solid()) {
    AnalyseSolidAxle();
  } else {
    AnalyseIndependent();
  }
}

// Both analyses call this first, since it brings back the record's own B and C after
// AnalyseSolidAxle has overwritten them in the sides.
void tWtccAnalysis::LoadPoints() {
  Static[0] = SideOf([this](int n) { return TrueDesignPoint(record_, n); }, 0);
  Static[1] = SideOf([this](int n) { return TrueDesignPoint(record_, n); }, kLeft);
  Dynamic[0] = SideOf([this](int n) { return SolvedPoint(record_, n); }, 0);
  Dynamic[1] = SideOf([this](int n) { return SolvedPoint(record_, n); }, kLeft);
  TireDiameter = record_.Tire_Diameter_Loaded;
  RimWidth = record_.Rim_Width_Loaded;
  StaticEE = Distance(Static[0].E, Static[1].E);
  Closed = {CornerClosed(record_, true), CornerClosed(record_, false)};
}

void tWtccAnalysis::AnalyseSolidAxle() {
  LoadPoints();
  Lines = {"WTCC Solid Rear-axle analysis of " + record_.Description};
  const bool d = Closed[0] && Closed[1];
  if (!d) Lines.push_back(NotClosedLine(record_, true));
  // The axle's middle stands for C, and E lowered by a quarter of the tire for B.
  Cmid = Midpoint(Static[0].H, Static[1].H);
  DynamicC = Midpoint(Dynamic[0].H, Dynamic[1].H);
  DynamicCValid = d;
  // Both sides get the same C, and the static and solved B are lowered by the same amount: a tire
  // diameter of 24 puts B 6 below E.
  for (int k = 0; k < 2; ++k) {
    Static[k].C = Cmid, Dynamic[k].C = DynamicC;
    Static[k].B = Lowered(Static[k].E, TireDiameter / 4.0);
    Dynamic[k].B = Lowered(Dynamic[k].E, TireDiameter / 4.0);
  }
  const auto J = [](const t3Dpoint& C, const tWtccSide& s) { return Midpoint(C, s.E); };
  Lines.push_back("Point C/R " + ResultVectorText10(Static[0].C));
  Lines.push_back("Point C/L " + ResultVectorText10(Static[1].C));
  Lines.push_back("Point Cmid" + ResultVectorText10(Cmid));
  Lines.push_back("Dynamic C " + ResultText10(DynamicC.X, d) + ResultText10(DynamicC.Y, d) + ResultText10(DynamicC.Z, d));
  Lines.push_back(" ");
  const auto aToC = [](const char* label, const t3Dpoint& C, const tWtccSide& r, const tWtccSide& l, bool closed) {
    const double right = Distance(C, r.A), left = Distance(C, l.A);
    return label + ResultText10(right, closed) + ResultText10(left, closed) + ResultText15(right - left, closed);
  };
  Lines.push_back(aToC("Sta A-to-C", Cmid, Static[0], Static[1], true));
  Lines.push_back(aToC("Dyn A-to-C", DynamicC, Dynamic[0], Dynamic[1], d));
  Lines.push_back(" ");
  // The difference here is designed minus solved, the opposite sign to AddLinkLine: 40.0 designed
  // and 40.2 solved prints -0.2.
  const auto pair = [d](const char* label, double designed, double solved) {
    return label + ResultText10(designed) + ResultText10(solved, d) + ResultText15(designed - solved, d);
  };
  Lines.push_back(pair("E-to-Eopp ", StaticEE, Distance(Dynamic[0].E, Dynamic[1].E)));
  // The two J points share C as one end, so their distance is half of E-to-Eopp: 40 between the E
  // points gives 20 here.
  Lines.push_back(pair("J-to-Jopp ", Distance(J(Cmid, Static[0]), J(Cmid, Static[1])),
                       Distance(J(DynamicC, Dynamic[0]), J(DynamicC, Dynamic[1]))));
  Lines.push_back(" ");
}

// The arguments are interleaved: design end 1, solved end 2, solved end 1, design end 2. Swapping
// the middle pair does no harm, but exchanging a P with a Q mixes design and solved points in one
// length.
void tWtccAnalysis::AddLinkLine(const std::string& label, const t3Dpoint& P1, const t3Dpoint& Q2, const t3Dpoint& Q1,
                                const t3Dpoint& P2, bool known, bool closed) {
  const double designed = Distance(P1, P2);
  // An open corner also clears known, so its points are not measured.
  known = known && closed;
  const double solved = known ? Distance(Q1, Q2) : kNoReportValue;
  Lines.push_back(label + ResultText15(designed) + ResultText15(solved, closed) +
                  ResultText15(known ? solved - designed : kNoReportValue, closed));
}

void tWtccAnalysis::AnalyseIndependent() {
  LoadPoints();
  Lines = {"WTCC Independent analysis of " + record_.Description};
  const bool cR = Closed[0], cL = Closed[1], both = cR && cL;
  for (int k = 0; k < 2; ++k)
    if (!Closed[static_cast<std::size_t>(k)]) Lines.push_back(NotClosedLine(record_, k == 0));
  // The right side's design C stands for both sides; dA and dB are measured from it to the right
  // and left A.
  Cmid = Static[0].C;
  const double dA = Distance(Cmid, Static[0].A), dB = Distance(Cmid, Static[1].A);
  const t3Dpoint& Ar = Dynamic[0].A;
  const t3Dpoint& Al = Dynamic[1].A;
  // The first height of C is the mean of the solved hub centres: it needs both corners.
  // Until one is typed, a corner that did not close leaves C unplaced.
  const bool heightKnown = !FirstHeight || both;
  // Solved hubs at 12.0 and 12.4 start C at 12.2. With an open corner the static mean is stored
  // only as the base for later scrolling, and heightKnown keeps C from being placed at it.
  if (FirstHeight) {
    Height = BaseHeight = both ? (Dynamic[0].H.Z + Dynamic[1].H.Z) / 2.0 : (Static[0].H.Z + Static[1].H.Z) / 2.0;
    // Without both hub centres there is no height of the dynamic C to show: the user types one.
    if (both) ShownHeight = Height;
  }
  const double z = Height;
  // Dynamic C: level with z, as far from both solved A points in the front view, and at
  // the design A-to-C distance from the right one.
  DynamicC = {kNoReportValue, kNoReportValue, z, 0};
  DynamicCValid = false;
  if (!heightKnown) {
    // Said above: no height to place C at.
  } else if (std::fabs(Al.Y - Ar.Y) <= 1e-9) {
    platform::ShowMessage("GeoWTCC  AnalyseIndependent  The solved A points have the same Y: dynamic C can not be placed.");
  } else {
    // Setting the two front-view distances equal cancels the square of Y and leaves this quotient.
    // With Ar.Y = 10, Al.Y = -10 and both A points level, Y is 0; with z level with Ar but 2 away
    // from Al.Z, Y = 4 / -40 = -0.1.
    const double Y = (Al.Y * Al.Y - Ar.Y * Ar.Y + (z - Al.Z) * (z - Al.Z) - (z - Ar.Z) * (z - Ar.Z)) /
                     (2.0 * (Al.Y - Ar.Y));
    // What is left of dA after the height and lateral offsets is the offset in X: dA = 13 with
    // offsets of 3 and 4 leaves the root of 144, which is 12. C is placed on the +X side of the
    // right A.
    const double reach = RootOrMark(dA * dA - (z - Ar.Z) * (z - Ar.Z) - (Ar.Y - Y) * (Ar.Y - Y));
    if (IsNoValue(reach)) {
      platform::ShowMessage("GeoWTCC  AnalyseIndependent  At the height" + ResultText10(z) +
                            " dynamic C is out of reach of the solved A points.");
    } else {
      DynamicC = {Ar.X + reach, Y, z, 0};
      DynamicCValid = true;
    }
  }
  // The same point found the other way, as a check: only its messages count.
  t3Dpoint check;
  if (heightKnown) SolveDistanceHeight(Ar, Al, dA, dB, z, Static[0].C, check);

  const auto J = [](const t3Dpoint& C, const tWtccSide& s) { return Midpoint(C, s.E); };
  Lines.push_back("Point A-R " + ResultVectorText10(Static[0].A));
  Lines.push_back("Point A-L " + ResultVectorText10(Static[1].A));
  Lines.push_back("Point C-R " + ResultVectorText10(Static[0].C));
  Lines.push_back("Point C-L " + ResultVectorText10(Static[1].C));
  Lines.push_back("Point Cmid" + ResultVectorText10(Cmid));
  Lines.push_back("Dist A-C  " + ResultText10(dA) + ResultText10(dB));
  Lines.push_back(" ");
  Lines.push_back("Dyn A-Righ" + ResultVectorText10(Ar));
  Lines.push_back("Dyn A-Left" + ResultVectorText10(Al));
  Lines.push_back("Dyn C-Righ" + ResultVectorText10(Dynamic[0].C));
  Lines.push_back("Dyn C-Left" + ResultVectorText10(Dynamic[1].C));
  const auto c10 = [heightKnown](double v) { return ResultText10(v, heightKnown); };
  Lines.push_back("Dynamic C " + c10(DynamicC.X) + c10(DynamicC.Y) + c10(DynamicC.Z));
  // The right figure gives dA back by construction; the left one equals it only when both solved A
  // points have the same X.
  Lines.push_back("Verify A=C" + c10(DynamicCValid ? Distance(DynamicC, Ar) : kNoReportValue) +
                  c10(DynamicCValid ? Distance(DynamicC, Al) : kNoReportValue));
  Lines.push_back(" ");
  Lines.push_back("                   Static        Dynamic      Difference");
  const tWtccSide &sr = Static[0], &sl = Static[1], &dr = Dynamic[0], &dl = Dynamic[1];
  AddLinkLine("Link A-B/R", sr.A, dr.B, dr.A, sr.B, true, cR);
  AddLinkLine("Link A-B/L", sl.A, dl.B, dl.A, sl.B, true, cL);
  AddLinkLine("Link A-E/R", sr.A, dr.E, dr.A, sr.E, true, cR);
  AddLinkLine("Link A-E/L", sl.A, dl.E, dl.A, sl.E, true, cL);
  Lines.push_back(" ");
  // A dynamic C that could not be placed gives no dynamic length.
  const bool known = DynamicCValid;
  // These flags choose between the two kinds of gap: an open corner or an unknown height prints
  // N/A, while a known height at which C could not be placed prints the no-value mark through
  // known.
  const bool rightC = cR && heightKnown, leftC = cL && heightKnown;
  AddLinkLine("Link C-B/R", Cmid, dr.B, DynamicC, sr.B, known, rightC);
  AddLinkLine("Link C-B/L", Cmid, dl.B, DynamicC, sl.B, known, leftC);
  AddLinkLine("Link C-E/R", Cmid, dr.E, DynamicC, sr.E, known, rightC);
  AddLinkLine("Link C-E/L", Cmid, dl.E, DynamicC, sl.E, known, leftC);
  Lines.push_back(" ");
  AddLinkLine("Link C-S/R", Cmid, dr.S, DynamicC, sr.S, known, rightC);
  AddLinkLine("Link C-S/L", Cmid, dl.S, DynamicC, sl.S, known, leftC);
  Lines.push_back(" ");
  AddLinkLine("E-to-Eopp ", sr.E, dl.E, dr.E, sl.E, true, both);
  // J is worked out even from an unplaced DynamicC, but known is then false and the result is not
  // measured.
  AddLinkLine("J-to-Jopp ", J(Cmid, sr), J(DynamicC, dl), J(DynamicC, dr), J(Cmid, sl), known, both && heightKnown);
}

// FirstHeight must be cleared before the analysis, or the hub mean would overwrite z. BaseHeight
// stays, so the scroll bar keeps its origin.
void tWtccAnalysis::SetHeight(double z) {
  Height = z;
  FirstHeight = false;
  AnalyseIndependent();
}

// Position 250 on a base of 12.2 gives 12.45. The offset is taken from BaseHeight and not from
// Height, so repeated scrolling does not add up. ShownHeight makes the height edit follow the bar.
void tWtccAnalysis::ScrollTo(int position) {
  Height = BaseHeight + position / 1000.0;
  FirstHeight = false;
  ShownHeight = Height;
  ComputeBothSides();
}

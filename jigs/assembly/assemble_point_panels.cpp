/*
 * Builds the text panels that compare two geometry records before and after a solution, three
 * panels at a time. RearPointPanels and FrontPointPanels turn a page number into point numbers,
 * and the Compare functions format the rows for the original, the solution and the difference. One
 * shared threshold decides whether a difference is printed or reported as NONE. Nothing is kept
 * between calls, and the records are only read.
 */
#include "jigs/assembly/assemble_point_panels.h"

#include <cmath>
#include <cstddef>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/messages.h"

using R = TSuspensionGeometryRecord;

namespace {

// A difference of this size or more counts as movement; 0.0009 is still reported as NONE.
constexpr double kMoved = 0.001;

t3Dpoint At(const R& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, 0};
}
double Length(const R& g, int a, int b) { return GeoMath::PointDistance(At(g, a), At(g, b)); }

}  // namespace

// Each axis is tested by itself, not the distance: a move of 0.0008 on all three axes is about
// 0.0014 long and still reads NONE. One axis at the limit prints all three. The row headings are
// ten characters long, so the numbers behind them start in the same column.
tAssemblePointPanel ComparePoints(const std::string& name, const t3Dpoint& original, const t3Dpoint& solution) {
  const t3Dpoint d{solution.X - original.X, solution.Y - original.Y, solution.Z - original.Z, 0};
  const bool moved = std::fabs(d.X) >= kMoved || std::fabs(d.Y) >= kMoved || std::fabs(d.Z) >= kMoved;
  return {name,
          {"Original  " + VectorToText10(original), "Solution  " + VectorToText10(solution),
           moved ? "Difference" + VectorToText10(d) : "Difference NONE"}};
}

// The sign tells the direction: 10.0 before and 9.75 after gives -0.25.
tAssemblePointPanel CompareValues(const std::string& name, double original, double solution) {
  const double d = solution - original;
  return {name,
          {"Original  " + RealToText10(original), "Solution  " + RealToText10(solution),
           std::fabs(d) >= kMoved ? "Difference" + RealToText10(d) : "Difference NONE"}};
}

// One column at the limit prints the whole difference row, so {12.0, 1.0} against {12.0, 1.002}
// shows 0 beside 0.002. Columns stop at the shorter list, and empty lists give bare headings with
// NONE.
tAssemblePointPanel CompareValueRows(const std::string& name, const std::vector<double>& original,
                                     const std::vector<double>& solution) {
  std::string o = "Original  ", s = "Solution  ", d = "Difference";
  bool moved = false;
  for (std::size_t i = 0; i < original.size() && i < solution.size(); ++i) {
    o += RealToText10(original[i]);
    s += RealToText10(solution[i]);
    d += RealToText10(solution[i] - original[i]);
    moved = moved || std::fabs(solution[i] - original[i]) >= kMoved;
  }
  return {name, {o, s, moved ? d : "Difference NONE"}};
}

std::array<tAssemblePointPanel, 3> RearPointPanels(const R& o, const R& s, int view) {
  constexpr int A = 1, E = 5, S = 8, T = 9, H = 10, N = 12, J = 71, I = 72, L = 100;
  const auto point = [&](const char* name, int n) { return ComparePoints(name, At(o, n), At(s, n)); };
  const auto length = [&](const char* name, int a, int b) {
    return CompareValues(name, Length(o, a, b), Length(s, a, b));
  };
  switch (view) {
    case 1: return {point("Left Upper axle", S + L), point("Left Lower axle", E + L), point("Left Hub center", H + L)};
    case 2:
      return {point("Left Upper chassis", T + L), point("Left Lower chassis", A + L),
              point("Left Tire contact", N + L)};
    case 3:
      return {length("Left Upper lengths", S + L, T + L), length("Left Lower lengths", E + L, A + L),
              CompareValues("Left Steer angle", o.Toe_Setting_Unload, s.Toe_Setting_Unload)};
    case 4: return {point("Right Upper axle", S), point("Right Lower axle", E), point("Right Hub center", H)};
    case 5: return {point("Right Upper chassis", T), point("Right Lower chassis", A), point("Right Tire contact", N)};
    case 6:
      return {length("Right Upper lengths", S, T), length("Right Lower lengths", E, A),
              CompareValues("Right Steer angle", o.Toe_Setting_Loaded, s.Toe_Setting_Loaded)};
    case 7:
      return {point("Panhard Rod Axle", J), point("Panhard Rod Chassis", I), length("Lateral Link lengths", J, I)};
    // An unknown view gives three empty panels and no message, unlike an unknown mode in
    // FrontPointPanels.
    default: return {};
  }
}

namespace {

// The perpendicular of the ball joint from the inner axis, its foot's distance from the
// axis' middle (positive toward the first inner point) and the axis length.
std::vector<double> ArmDimensions(const R& g, int first, int second, int ball) {
  double length = 0.0, offset = 0.0, proportion = 0.0;
  GeoMath::DetermineAarmLength(false, At(g, first), At(g, second), At(g, ball), length, offset, proportion);
  return {length, offset, Length(g, first, second)};
}

}  // namespace

std::array<tAssemblePointPanel, 3> FrontPointPanels(const R& o, const R& s, int side, int mode) {
  const int L = side >= 2 ? 100 : 0;
  constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, S = 8, T = 9, H = 10, N = 13;
  // These are the numbers of kAuxRecordPoints in arm_slide.h, in the same order. The StoreAux
  // functions write those points, so a change there has to be made here too.
  constexpr int Spring = 28, Shock = 62, Pot = 64, Bar = 36, Third = 40, PushRod = 32;
  // This adds L itself, so its callers pass the bare number, while Length and ArmDimensions take
  // numbers with L already added. Adding it twice would turn the left E, 105, into 205.
  const auto point = [&](const char* name, int n) { return ComparePoints(name, At(o, n + L), At(s, n + L)); };
  // L doubles as the side flag: 100 means left and reads the Unload toe, 0 reads the Loaded one.
  const auto toe = [&](const R& g) { return L ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded; };
  switch (mode) {
    case 1:
      return {point("Point E Upper Ball Joint", E), point("Point B Lower Ball Joint", B),
              point("Point S Steering Tie-rod", S)};
    case 2:
      return {point("Point B Lower Ball Joint", B), point("Point A Lower Inner Forward", A),
              point("Point C Lower Inner Rearward", C)};
    case 3:
      return {point("Point E Upper Ball Joint", E), point("Point D Upper Inner Forward", D),
              point("Point F Upper Inner Rearward", F)};
    case 4:
      return {point("Point S Steering Tie-rod", S), point("Point T Inner Tie-rod", T),
              CompareValueRows("Steering Tie-rod length", {Length(o, S + L, T + L), toe(o)},
                               {Length(s, S + L, T + L), toe(s)})};
    // Modes 5 and 6 have only two things to show; the empty third panel fills up the fixed array
    // of three.
    case 5: return {point("Point H Hub Center", H), point("Point N Tire Contact", N), {}};
    case 6:
      return {CompareValueRows("Upper A-arm dimensions", ArmDimensions(o, D + L, F + L, E + L),
                               ArmDimensions(s, D + L, F + L, E + L)),
              CompareValueRows("Lower A-arm dimensions", ArmDimensions(o, A + L, C + L, B + L),
                               ArmDimensions(s, A + L, C + L, B + L)),
              {}};
    case 7: return {point("Point V Spring", Spring), point("Point   Shock", Shock), point("Point   Data Pot", Pot)};
    case 8:
      return {point("Point R Swaybar", Bar), point("Point R Third Spring", Third), point("Point W Push-Pull", PushRod)};
    default:
      platform::ShowMessage(platform::Lines({"CurrentForm/part 1 " + std::to_string(mode) + " undefined",
                                             "CurrentForm/part 2 " + std::to_string(mode) + " undefined",
                                             "CurrentForm/part 3 " + std::to_string(mode) + " undefined"}));
      return {};
  }
}

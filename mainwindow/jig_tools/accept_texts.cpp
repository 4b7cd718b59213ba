/*
 * Compares the original and solved points of an assembled corner and words the result as three
 * lines that stand under each other. Points are subtracted directly, while arms go through
 * ArmTriangle and the tie rod through a point distance. The shim and slug use the same triangle
 * but return bare numbers.
 */
#include "mainwindow/jig_tools/accept_texts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/assembly/front_assembly_solve.h"

namespace {

// The test is strict: a difference of 0.0009 counts as none, one of exactly 0.001 is shown.
constexpr double kSame = 0.001;
using P = tAssemblyAcceptRequest;

bool Small(double d) { return std::fabs(d) < kSame; }

const t3Dpoint& Original(const P& r, P::tPointIndex i) { return r.Points[static_cast<std::size_t>(i)].first; }
const t3Dpoint& Solution(const P& r, P::tPointIndex i) { return r.Points[static_cast<std::size_t>(i)].second; }

}  // namespace

// The three captions are ten characters wide each, so the number fields line up below one another.
tAcceptLines PointLines(const t3Dpoint& o, const t3Dpoint& s) {
  const t3Dpoint d{s.X - o.X, s.Y - o.Y, s.Z - o.Z, 0};
  const bool none = Small(d.X) && Small(d.Y) && Small(d.Z);
  return {"Original  " + VectorToText10(o), "Solution  " + VectorToText10(s),
          none ? "Difference NONE" : "Difference" + VectorToText10(d)};
}

tAcceptLines ArmLines(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& j, const t3Dpoint& s1,
                      const t3Dpoint& s2, const t3Dpoint& sj) {
  const tArmTriangle o = ArmTriangle(p1, p2, j), s = ArmTriangle(s1, s2, sj);
  const double dPerp = s.Perpendicular - o.Perpendicular, dOffset = s.Offset - o.Offset;
  return {"Original  " + R10(o.Perpendicular) + R10(o.Offset), "Solution  " + R10(s.Perpendicular) + R10(s.Offset),
          Small(dPerp) && Small(dOffset) ? "Difference NONE" : "Difference" + R10(dPerp) + R10(dOffset)};
}

tAcceptLines TieRodLines(const P& r) {
  const double o = GeoMath::PointDistance(Original(r, P::T), Original(r, P::S));
  const double s = GeoMath::PointDistance(Solution(r, P::T), Solution(r, P::S));
  // The sign runs against that of PointLines: a rod of 15.000 solved to 15.250 shows -0.250.
  const double dLength = o - s, dToe = r.Toe.first - r.Toe.second;
  return {"Original  " + R10(o) + R10(r.Toe.first), "Solution  " + R10(s) + R10(r.Toe.second),
          Small(dLength) && Small(dToe) ? "Difference NONE" : "Difference" + R10(dLength) + R10(dToe)};
}

// Both triangles stand on the original D and F, so only the move of E counts. A perpendicular
// going from 9.000 to 9.125 gives 0.125.
double CamberShimOf(const P& r) {
  const t3Dpoint &D = Original(r, P::D), &F = Original(r, P::F);
  return ArmTriangle(D, F, Solution(r, P::E)).Perpendicular - ArmTriangle(D, F, Original(r, P::E)).Perpendicular;
}

double CasterSlugOf(const P& r) {
  const t3Dpoint &D = Original(r, P::D), &F = Original(r, P::F);
  return ArmTriangle(D, F, Solution(r, P::E)).Offset - ArmTriangle(D, F, Original(r, P::E)).Offset;
}

tAcceptLines AuxLines(const P& r, int n) {
  if (n < 1 || n > 6) return {"Original    undefined", "Solution    undefined", "Difference"};
  const auto i = static_cast<std::size_t>(n - 1);
  return PointLines(r.AuxOriginal[i], r.AuxSolution[i]);
}

// Matches by prefix, ignoring case: "Shocks" gives 2, while a leading blank or an empty text gives
// -9, which AuxLines words as undefined.
int AuxItemOf(const std::string& text) {
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const char* words[] = {"SPRING", "SHOCK", "DATA", "SWAYBAR", "THIRD", "PUSH"};
  for (int k = 0; k < 6; ++k)
    if (upper.starts_with(words[k])) return k + 1;
  return -9;
}

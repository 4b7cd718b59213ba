#pragma once
// Fixtures of the member-force tests: a test car at its design position taken as the
// solved one, the parts the force routines read, and an equilibrium check that works
// from the links' points alone (its own cross products, not the solver's coefficients).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "geometry/display_options.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "platform/scripted_messages.h"
#include "suspension/member_force_run.h"
#include "suspension/static_equilibrium.h"

namespace force_testing {

// The test cars' files keep the left side with the right side's values; the solver
// places the left points at negative Y.
inline void PlaceDesignPosition(TSuspensionGeometryRecord& g) {
  for (int n = 0; n < kLeftTwinOffset; ++n) {
    const auto right = static_cast<std::size_t>(n), left = static_cast<std::size_t>(n + kLeftTwinOffset);
    g.CurrentPoints[right] = g.Points[right];
    g.CurrentPoints[left] = {g.Points[left].X, -g.Points[left].Y, g.Points[left].Z};
  }
  g.CurrentPoints[kForceCenterOfGravity] = g.Points[kForceCenterOfGravity];
  g.RightContactPoint = g.CurrentPoints[kForceContact];
  g.LeftContactPoint = g.CurrentPoints[kForceContact + kLeftTwinOffset];
}

inline TSuspensionGeometryRecord SolvedTestCar(const std::string& file) {
  platform::ScopedScriptedMessages quiet;
  TSuspensionGeometryRecord g;
  EXPECT_TRUE(ReadNewGeometryFile(g, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + file)) << file;
  PlaceDesignPosition(g);
  return g;
}

inline t3Dpoint Current(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, 0};
}

inline void SetCurrent(TSuspensionGeometryRecord& g, int n, const t3Dpoint& p) {
  g.CurrentPoints[static_cast<std::size_t>(n)] = {p.X, p.Y, p.Z};
}

// A part holding the given points at their places.
inline std::unique_ptr<t3Dpart> MakePart(const char* name, int highest, std::initializer_list<std::pair<int, t3Dpoint>> points) {
  auto part = std::make_unique<t3Dpart>();
  part->Init(name, 10, highest);
  for (int n = 0; n <= highest; ++n) part->DefineLocalPoint(n, 0, 0, 0);
  for (const auto& [n, p] : points) part->ChangeLocalPoint(n, p.X, p.Y, p.Z);
  return part;
}

// The push-rod parts of both sides: point 0 at M, point 1 at W.
struct tRods {
  std::unique_ptr<t3Dpart> right, left;
  explicit tRods(const TSuspensionGeometryRecord& g)
      : right(MakePart("RodR", 1, {{0, Current(g, kForceM)}, {1, Current(g, kForceW)}})),
        left(MakePart("RodL", 1,
                      {{0, Current(g, kForceM + kLeftTwinOffset)}, {1, Current(g, kForceW + kLeftTwinOffset)}})) {}
};

// ---- equilibrium, by hand ----
struct tVec {
  double x = 0, y = 0, z = 0;
};
inline tVec Sub(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline tVec Cross(const tVec& a, const tVec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// "SAE units" turn the points half a turn about Y.
inline t3Dpoint AsSolved(const t3Dpoint& p) {
  return DisplayOptions.ShowForces_SAEunits ? t3Dpoint{-p.X, p.Y, -p.Z, 0} : p;
}

// The six equation terms of a force `amount` acting at `attach` along direct -> attach,
// about the centre: force components, then the torque u x r as (z, x, y).
inline tForceTerms TermsOfForce(const t3Dpoint& attach, const t3Dpoint& direct, double amount, const t3Dpoint& centre) {
  const t3Dpoint a = AsSolved(attach), d = AsSolved(direct), c = AsSolved(centre);
  tVec u = Sub(a, d);
  const double length = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
  if (length <= 0.001) return {};
  u = {u.x / length, u.y / length, u.z / length};
  const tVec m = Cross(u, Sub(a, c));
  return {amount * u.x, amount * u.y, amount * u.z, amount * m.z, amount * m.x, amount * m.y};
}

// The load of a problem whose load was given by DefineForceVector.
inline tForceTerms LoadOfForceVector(const t3Dforces& f) {
  return TermsOfForce(f.InputForce.Attach, f.InputForce.Direct, f.InputForce.Amount, f.Center);
}

// The links of problem m, each with its solved force, add up to the load: forces and
// torques alike, to 1e-9 of the largest term.
inline void ExpectBalance(const t3Dforces& f, int m, const tForceTerms& load) {
  ASSERT_TRUE(f.Solved) << f.Name;
  tForceTerms sum{};
  double largest = 1.0;
  for (int n = 1; n <= kForceLinks; ++n) {
    const t3DforceLine& link = f.Links[n][m];
    ASSERT_TRUE(std::isfinite(link.Amount));
    const tForceTerms terms = TermsOfForce(link.Attach, link.Direct, link.Amount, f.Center);
    for (std::size_t e = 0; e < sum.size(); ++e) {
      sum[e] += terms[e];
      largest = std::max(largest, std::fabs(terms[e]));
    }
  }
  for (std::size_t e = 0; e < sum.size(); ++e)
    EXPECT_NEAR(sum[e], load[e], 1e-9 * largest) << f.Name << " problem " << m << ", " << kForceEquationNames[e];
}

// The unit vector of a link's line (direct -> attach).
inline tVec LinkDirection(const t3DforceLine& line) {
  tVec u = Sub(line.Attach, line.Direct);
  const double length = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
  return {u.x / length, u.y / length, u.z / length};
}

inline std::size_t IndexOf(const std::vector<std::string>& list, const std::string& line, std::size_t from = 0) {
  const auto it = std::find(list.begin() + static_cast<std::ptrdiff_t>(std::min(from, list.size())), list.end(), line);
  return static_cast<std::size_t>(it - list.begin());
}

}  // namespace force_testing

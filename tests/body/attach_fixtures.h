#pragma once
// Fixtures of the attachment tests: parts made from listed points, point comparisons,
// the turn of a point about an axis (the closed form the solvers must meet), and the
// check that a placed member kept every distance between its points.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "body/attach_points.h"
#include "body/rigid_part.h"
#include "part_fixtures.h"

namespace attach_testing {

using namespace attach_points;

inline t3Dpoint P(double x, double y, double z, int id = 0) { return {x, y, z, id}; }

// A part holding the points (identifiers as given, -1 by default) and room for them.
inline void MakePart(t3Dpart& part, const std::string& name, const std::vector<body_testing::tPointSpec>& points) {
  part.Init(name, -1, std::max<int>(1, static_cast<int>(points.size()) - 1));
  body_testing::DefinePoints(part, points);
}

inline std::vector<t3Dpoint> CurrentPoints(const t3Dpart& part) {
  std::vector<t3Dpoint> points;
  for (int n = 0; n <= part.NumberPoints; ++n) points.push_back(PointOf(part, n));
  return points;
}

inline ::testing::AssertionResult Near(const t3Dpoint& actual, const t3Dpoint& expected, double tolerance) {
  if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ", " << actual.Z << ") is not ("
                                       << expected.X << ", " << expected.Y << ", " << expected.Z << ") within "
                                       << tolerance;
}

// p turned by `degrees` about the axis through a along u (right-handed), Rodrigues' form.
inline t3Dpoint TurnAbout(const t3Dpoint& p, const t3Dpoint& a, const t3Dpoint& u, double degrees) {
  const double angle = degrees * std::numbers::pi / 180.0;
  const t3Dpoint k = (1.0 / Length(u)) * u, v = p - a;
  const t3Dpoint cross{k.Y * v.Z - k.Z * v.Y, k.Z * v.X - k.X * v.Z, k.X * v.Y - k.Y * v.X, 0};
  return a + (std::cos(angle) * v + std::sin(angle) * cross + ((1.0 - std::cos(angle)) * Dot(k, v)) * k);
}

// Every distance between two points of the placed part equals its design distance.
inline ::testing::AssertionResult KeepsItsShape(const t3Dpart& part, const std::vector<t3Dpoint>& design,
                                                double tolerance) {
  const std::vector<t3Dpoint> placed = CurrentPoints(part);
  if (placed.size() != design.size()) return ::testing::AssertionFailure() << "point count changed";
  for (std::size_t i = 0; i < placed.size(); ++i)
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      const double error = std::fabs(Distance(placed[i], placed[j]) - Distance(design[i], design[j]));
      if (error > tolerance)
        return ::testing::AssertionFailure() << "points " << i << " and " << j << " moved apart by " << error;
    }
  return ::testing::AssertionSuccess();
}

inline bool Contains(const std::vector<std::string>& texts, const std::string& piece) {
  for (const std::string& text : texts)
    if (text.find(piece) != std::string::npos) return true;
  return false;
}

inline int CountStarting(const std::vector<std::string>& texts, const std::string& head) {
  int n = 0;
  for (const std::string& text : texts) n += text.rfind(head, 0) == 0 ? 1 : 0;
  return n;
}

}  // namespace attach_testing

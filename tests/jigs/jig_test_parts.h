#pragma once
// Fixtures of the jig part tests: point comparisons, parts built from three body
// points, random points, and rigid motions that move a part as a real body would.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "core/transform_matrix.h"
#include "jigs/jig_part.h"
#include "platform/scripted_messages.h"

namespace jig_tests {

inline t3Dpoint P(double x, double y, double z) { return {x, y, z, 0}; }

inline double Dist(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

inline ::testing::AssertionResult Near(const t3Dpoint& actual, const t3Dpoint& expected, double tolerance) {
  if (Dist(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ", " << actual.Z << ") is not ("
                                       << expected.X << ", " << expected.Y << ", " << expected.Z << ") within "
                                       << tolerance;
}

inline t3Dpoint FromGeo(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// Whether the part's axes make the pair that has no matrix: it goes by its angles.
inline bool PairWithoutMatrix(const tJigPart& part) { return part.NumberAxis1 == 1 && part.NumberAxis2 == 3; }

// A part named "Test" with its static frame built; the build must raise no message but
// the one that says that pair 13 has no matrix.
inline tJigPart BuiltPart(const tJigTriangle& body, tJigAxes axes = {}, int XoffsetMode = 0) {
  tJigPart part;
  Init(part, "Test");
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(RotateToJig(part, body, axes, XoffsetMode));
  EXPECT_EQ(messages->Messages(), PairWithoutMatrix(part)
                                      ? std::vector<std::string>{"OOP_Jig  CreateJigPoints NEEDS Matrix13"}
                                      : std::vector<std::string>{});
  return part;
}

// A part built with whatever messages its build shows (for instance that pair 13, which
// automatic axes may choose, has no matrix).
inline tJigPart BuiltPartAnyway(const tJigTriangle& body) {
  tJigPart part;
  Init(part, "Test");
  platform::ScopedScriptedMessages messages;
  EXPECT_TRUE(RotateToJig(part, body));
  return part;
}

// What an alignment of the moved body says for the pairs without a matrix builder.
inline std::vector<std::string> AlignmentMessages(const tJigAxes& axes, bool base) {
  if (axes.Major == 1 && axes.Minor == 3 && !base) return {"Need Matrix13 at line 3949"};
  if (axes.Major == 2 && axes.Minor == 3 && base) return {"AlignBaseToDynamic 2/3 needs Coords like AlignJigToDynamic"};
  return {};
}

inline bool Contains(const std::vector<std::string>& texts, const std::string& piece) {
  for (const std::string& text : texts)
    if (text.find(piece) != std::string::npos) return true;
  return false;
}

// Points of a typical suspension size, reproducible from the seed.
class RandomPoints {
public:
  explicit RandomPoints(unsigned seed) : engine_(seed) {}
  double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
  t3Dpoint Point(double range = 40.0) { return P(Real(-range, range), Real(-range, range), Real(-range, range)); }

private:
  std::mt19937 engine_;
};

// A proper rotation (about Z, Y and X in turn, degrees) followed by a shift.
struct RigidMotion {
  tTransformMatrix turn;
  t3Dpoint shift;
  RigidMotion(double aboutZ, double aboutY, double aboutX, const t3Dpoint& by) : shift(by) {
    tTransformMatrix z, y, x;
    z.SetRotationZ(aboutZ);
    y.SetRotationY(aboutY);
    x.SetRotationX(aboutX);
    Multiply(z, y, turn);
    Multiply(turn, x, turn);
  }
  t3Dpoint operator()(const t3Dpoint& p) const {
    tCoordVector out;
    TransformPoint(turn, {shift.X, shift.Y, shift.Z}, {p.X, p.Y, p.Z}, out);
    return P(out.X, out.Y, out.Z);
  }
};

// The six axis pairs, each with a triangle whose attach-direct line runs mainly along
// the major axis and whose target stands off mainly along the minor axis; pair 13,
// which measures by its angles, also with its target on the minor axis's negative side.
struct PairCase {
  tJigAxes axes;
  tJigTriangle body;
};
inline std::vector<PairCase> PairCases() {
  const t3Dpoint a = P(3.0, -2.0, 5.0);
  auto along = [&a](double x, double y, double z) { return P(a.X + x, a.Y + y, a.Z + z); };
  return {
      {{1, 2}, {a, along(12.0, 1.0, -0.5), along(4.0, 6.0, 1.0)}},
      {{1, 3}, {a, along(-12.0, 1.0, -0.5), along(4.0, 1.0, 6.0)}},
      {{1, 3}, {a, along(12.0, 1.0, -0.5), along(4.0, 1.0, -6.0)}},  // the target on the other side
      {{2, 1}, {a, along(1.0, 12.0, -0.5), along(-6.0, 4.0, 1.0)}},
      {{2, 3}, {a, along(1.0, -12.0, 0.5), along(1.0, 4.0, -6.0)}},
      {{3, 1}, {a, along(1.0, 0.5, 12.0), along(-6.0, 1.0, 4.0)}},
      {{3, 2}, {a, along(0.5, 1.0, -12.0), along(1.0, 6.0, 4.0)}},
  };
}

}  // namespace jig_tests

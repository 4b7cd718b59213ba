/*
 * Checks the rotation matrices, the functions that apply them to coordinates, and the text reports
 * about them. Rotations are built from angles in degrees and compared with results worked out by
 * hand, within small tolerances. Functions that can complain are run under scripted messages, so a
 * test can count and read what would have been shown. A default-constructed matrix is the
 * identity, which the report tests use as their starting point.
 */
#include <gtest/gtest.h>

#include "core/transform_matrix.h"
#include "platform/scripted_messages.h"

namespace {

// The tolerance is needed because the cosine of 90 degrees comes out as a tiny number, not exactly
// zero; the last argument names the failing case.
void ExpectVector(const tCoordVector& v, double x, double y, double z, const char* what) {
  EXPECT_NEAR(v.X, x, 1e-12) << what;
  EXPECT_NEAR(v.Y, y, 1e-12) << what;
  EXPECT_NEAR(v.Z, z, 1e-12) << what;
}

}  // namespace

TEST(TransformMatrix, RotationsOfNinetyDegreesMoveTheAxes) {
  struct Case {
    void (tTransformMatrix::*build)(double);
    tCoordVector in, out;
    const char* name;
  };
  // The table pins the sense of each rotation. Z takes the X axis to Y and X takes Y to Z, but Y
  // takes X to plus Z, the opposite of the usual right-handed turn, so a textbook matrix for Y
  // would fail here.
  const Case cases[] = {
      {&tTransformMatrix::SetRotationZ, {1, 0, 0}, {0, 1, 0}, "Z"},
      {&tTransformMatrix::SetRotationX, {0, 1, 0}, {0, 0, 1}, "X"},
      {&tTransformMatrix::SetRotationY, {1, 0, 0}, {0, 0, 1}, "Y"},
      {&tTransformMatrix::SetRotationZInverse, {0, 1, 0}, {1, 0, 0}, "Z inverse"},
  };
  for (const auto& c : cases) {
    tTransformMatrix m;
    (m.*c.build)(90.0);
    tCoordVector out;
    TransformVector(m, c.in, out);
    ExpectVector(out, c.out.X, c.out.Y, c.out.Z, c.name);
  }
}

TEST(TransformMatrix, ForwardTimesInverseIsIdentityAndTransposeEqualsInverse) {
  using Builder = void (tTransformMatrix::*)(double);
  const std::pair<Builder, Builder> pairs[] = {
      {&tTransformMatrix::SetRotationX, &tTransformMatrix::SetRotationXInverse},
      {&tTransformMatrix::SetRotationY, &tTransformMatrix::SetRotationYInverse},
      {&tTransformMatrix::SetRotationZ, &tTransformMatrix::SetRotationZInverse},
  };
  for (const auto& [forward, inverse] : pairs) {
    // At 37.5 degrees sine and cosine are both non-zero and differ, so a swapped element or a
    // wrong sign cannot hide as it could at 0 or 45 degrees.
    tTransformMatrix f, i, product, transposed;
    (f.*forward)(37.5);
    (i.*inverse)(37.5);
    Multiply(f, i, product);
    Transpose(f, transposed);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(product.M[r][c], r == c ? 1.0 : 0.0, 1e-15);
        EXPECT_DOUBLE_EQ(transposed.M[r][c], i.M[r][c]);
      }
  }
}

TEST(TransformMatrix, TransformsMayWriteIntoTheirInput) {
  tTransformMatrix m;
  m.SetRotationZ(90.0);
  tCoordVector p{1, 2, 3};
  // The rotation comes first, then the shift: (1, 2, 3) turns to (-2, 1, 3) and adding (10, 20,
  // 30) gives (8, 21, 33). Input and output are the same vector, so the old X must still be at
  // hand when Y is computed.
  TransformPoint(m, {10, 20, 30}, p, p);
  ExpectVector(p, 8, 21, 33, "point");
  tCoordVector d;
  // The first point is subtracted from the second before turning: (1, 0, 0) becomes (0, 1, 0).
  // Swapping the points would give -1 in Y.
  TransformDifference(m, {1, 1, 1}, {2, 1, 1}, d);
  ExpectVector(d, 0, 1, 0, "difference");
  // Both factors and the product are one matrix, so no element may be overwritten while it is
  // still needed as a factor.
  Multiply(m, m, m);  // 180 degrees
  EXPECT_NEAR(m.M[0][0], -1.0, 1e-15);
  EXPECT_NEAR(CoordDistance({0, 0, 0}, {3, 4, 12}), 13.0, 1e-15);
}

TEST(TransformMatrix, CrossProductPlacesAPointOnThePlaneNormal) {
  platform::ScopedScriptedMessages script;
  double magnitude = 0.0;
  tCoordVector result;
  // The points are Attach, Direct and Target in that order, then the distance. X cross Y points
  // along plus Z, so the result lies 2 units up; exchanging Direct and Target would put it at -2.
  CrossProduct({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2.0, "Test", magnitude, result);
  ExpectVector(result, 0, 0, 2, "normal");
  EXPECT_NEAR(magnitude, 1.0, 1e-15);
  EXPECT_TRUE(script->Texts().empty());
}

TEST(TransformMatrix, CrossProductOfDegeneratePointsGivesMinus99AndAMessage) {
  struct Case {
    tCoordVector direct, target;
    double magnitude;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 1, 0}, 0.0},  // Direct on Attach
      {{1, 0, 0}, {2, 0, 0}, 0.0},  // three points on one line
  };
  for (const auto& c : cases) {
    platform::ScopedScriptedMessages script;
    // Starts at -1 so that the expected 0 proves the function writes the magnitude even when it
    // fails.
    double magnitude = -1.0;
    tCoordVector result;
    CrossProduct({0, 0, 0}, c.direct, c.target, 2.0, "Caller", magnitude, result);
    ExpectVector(result, -99, -99, -99, "invalid");
    EXPECT_EQ(magnitude, c.magnitude);
    // The script is new for each case, so the count covers that call alone.
    ASSERT_EQ(script->Messages().size(), 1u);
  }
  platform::ScopedScriptedMessages script;
  double magnitude = 0.0;
  tCoordVector result;
  CrossProduct({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 2.0, "Caller", magnitude, result);
  EXPECT_EQ(script->Messages()[0],
            "O_Coords  CrossProduct ERROR: Caller\n"
            "Attach     0.000     0.000     0.000\n"
            "Direct     1.000     0.000     0.000\n"
            "Target     2.000     0.000     0.000\n"
            "Distance Direct-to-Target       1.000000\n"
            "Cross Product magnitude =       0.000000 > 0.0001");
}

TEST(TransformMatrix, ToTextWritesThreeRowsOfFifteenCharacterFields) {
  tTransformMatrix m;
  // A single element off the diagonal shows that the first index is the row: -2.5 appears in the
  // first line, second field.
  m.M[0][1] = -2.5;
  EXPECT_EQ(ToText(m),
            "       1.000000      -2.500000       0.000000\n"
            "       0.000000       1.000000       0.000000\n"
            "       0.000000       0.000000       1.000000");
}

TEST(TransformMatrix, VerifyReportsAValidRotation) {
  tTransformMatrix m;
  EXPECT_EQ(Verify(m, false),
            "Verify Transform matrix\nRow Sum squares are valid\nColumn Sum squares are valid\n"
            "Cross Products are valid\nDeterminant       1.000000 is valid");
  // Forcing the details prints them for a valid matrix too, under the same "Determinant Error"
  // heading as a failure; the error of 0 tells the two apart.
  const std::string forced = Verify(m, true);
  EXPECT_NE(forced.find("\nDeterminant Error       1.000000  Error       0.000000\n"), std::string::npos) << forced;
  EXPECT_NE(forced.find("\nCoefXX       1.000000       1.000000       1.000000\n"), std::string::npos) << forced;
  EXPECT_NE(forced.find("\nSum Zs       1.000000"), std::string::npos) << forced;
}

TEST(TransformMatrix, VerifyOfAZeroRowNamesEveryFailure) {
  tTransformMatrix m;
  // Clearing one diagonal element of the identity empties both row Y and column Y, so both sums of
  // squares are reported. Products of a zero row with another row are zero, just as for
  // perpendicular rows, so that check still passes. The determinant drops to 0, which is 1 away
  // from the required 1, and this brings out the detailed lines without forcing them.
  m.M[1][1] = 0.0;  // row Y all zero
  EXPECT_EQ(Verify(m, false),
            "Verify Transform matrix\n"
            "Y Row Sum squares       0.000000\n"
            "Y Column Sum squares       0.000000\n"
            "Cross Products are valid\n"
            "Determinant Error       0.000000  Error       1.000000\n"
            "Determinant parts       0.000000       0.000000       0.000000\n"
            "CoefXX       1.000000       0.000000       0.000000\n"
            "CoefXY       0.000000       0.000000       0.000000\n"
            "CoefXZ       0.000000       0.000000       0.000000\n"
            "Sum Xs       0.000000\n"
            "CoefYX       0.000000       0.000000       0.000000\n"
            "CoefYY       0.000000       1.000000       0.000000\n"
            "CoefYZ       0.000000       0.000000       0.000000\n"
            "Sum Ys       0.000000\n"
            "CoefZX       0.000000       0.000000       0.000000\n"
            "CoefZY       0.000000       0.000000       0.000000\n"
            "CoefZZ       1.000000       0.000000       0.000000\n"
            "Sum Zs       0.000000");
}

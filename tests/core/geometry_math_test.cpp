/*
 * Exercises the geometry functions for lines, planes, distances, moments, wheel hubs and small
 * matrices with inputs whose answers can be worked out by hand. Results come back through output
 * arguments, and where a function returns a bool it tells whether the geometry had an answer; the
 * tests also fix what the outputs hold after a failure. Several functions have a second form that
 * takes GeoMath::kJig first and names another unit in its reports. Reports go to a scripted
 * message list, which must exist before the call, and the line crossing also needs a program-wide
 * switch to be on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/geometry_math.h"
#include "core/program_options.h"
#include "platform/scripted_messages.h"

namespace {

// Sets the identifier to 0, so the calls below need to list coordinates only.
t3Dpoint P(double x, double y, double z) { return {x, y, z, 0}; }

// The program-wide math-message switch for the length of a test.
class MathMessages {
public:
  // The old value is saved in the initializer list, before the body overwrites the global option.
  explicit MathMessages(bool on) : saved_(ProgramOptions.ShowMathMessages) { ProgramOptions.ShowMathMessages = on; }
  // Restoring in the destructor also covers a test that a failed ASSERT leaves early; otherwise
  // the switch would leak into the tests that follow.
  ~MathMessages() { ProgramOptions.ShowMathMessages = saved_; }

private:
  bool saved_;
};

// Searching backwards from position 0 can match only at the very start, so this never scans the
// rest of the text.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

}  // namespace

TEST(GeometryMath, IntersectTwoLinesCases) {
  struct Case {
    const char* name;
    double xA, yA, xB, yB, xD, yD, xE, yE;
    bool result;
    double xI, yI;
  };
  // The sloped case checks by hand: the second line is y = x/2, which at x = 2 gives 1. A first
  // line that is only a point can still cross a vertical one: it acts as a level line through (1,
  // 1) and meets x = 4 at (4, 1).
  const Case cases[] = {
      {"crossing", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
      {"vertical and horizontal", 2, 0, 2, 5, 0, 3, 7, 3, true, 2, 3},
      {"horizontal and vertical", 0, 3, 7, 3, 2, 0, 2, 5, true, 2, 3},
      {"vertical and sloped", 2, 0, 2, 5, 0, 0, 4, 2, true, 2, 1},
      {"first a point, second vertical", 1, 1, 1, 1, 4, 0, 4, 5, true, 4, 1},
      {"two vertical", 1, 0, 1, 5, 3, 0, 3, 5, false, 1, 0},
      // Parallel once the axes are exchanged: no crossing, though the first pass found one.
      {"vertical and one too steep to tell from it", 1, 0, 1, 5, 3, 0, 3.000002, 10, false, 1, 0},
      {"parallel sloped", 0, 0, 1, 1, 0, 1, 1, 2, false, 0, 0},
  };
  platform::ScopedScriptedMessages script;
  for (const auto& c : cases) {
    // The outputs start at -1, a value no case expects, so leaving them unwritten on a failure
    // would be noticed. Two vertical lines give back the first point (1, 0), and parallel sloped
    // lines give (0, 0).
    double xI = -1, yI = -1;
    EXPECT_EQ(GeoMath::IntersectTwoLines(c.xA, c.yA, c.xB, c.yB, c.xD, c.yD, c.xE, c.yE, true, "T", xI, yI), c.result)
        << c.name;
    EXPECT_NEAR(xI, c.xI, 1e-12) << c.name;
    EXPECT_NEAR(yI, c.yI, 1e-12) << c.name;
  }
  // The calls above do ask for messages, so their silence comes from the switch alone.
  EXPECT_TRUE(script->Texts().empty()) << "the math-message switch is off";
}

TEST(GeometryMath, IntersectTwoLinesAgreesBitForBitWithTheJigCopy) {
  // The two units cross lines alike, to the last bit, rounding included: the solver's
  // results and the jigs' must not part over the same lines.
  const double lines[][8] = {
      {0.1, 0.7, 3.3, -1.9, -2.2, 0.35, 1.7, 4.1},
      {-13.27, 9.81, 12.5, 10.02, -14.0, 2.2, 15.3, 17.9},
      {1e-3, 1.0, 2.0, 1.0 + 1e-6, 0.3, -7.0, 0.9, 11.0},
  };
  platform::ScopedScriptedMessages script;
  for (const auto& l : lines) {
    double geoX = 0, geoY = 0, jigX = 0, jigY = 0;
    EXPECT_EQ(GeoMath::IntersectTwoLines(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], true, "T", geoX, geoY),
              GeoMath::IntersectTwoLines(GeoMath::kJig, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], true, "T", jigX,
                                         jigY));
    // Exact comparison on purpose: an equivalent formula with another order of operations could
    // differ in the last bit and must fail here.
    EXPECT_EQ(geoX, jigX);
    EXPECT_EQ(geoY, jigY);
  }
}

// A report needs the caller's flag and the program switch together. The loop shows that without
// the flag nothing appears, whatever the switch says; the part after it turns both on.
TEST(GeometryMath, IntersectTwoLinesMessagesNeedTheSwitchAndTheFlag) {
  double xI, yI;
  for (bool on : {false, true}) {
    MathMessages math(on);
    platform::ScopedScriptedMessages script;
    EXPECT_FALSE(GeoMath::IntersectTwoLines(1, 0, 1, 5, 3, 0, 3, 5, false, "Caller", xI, yI));
    EXPECT_TRUE(script->Texts().empty());
  }
  MathMessages math(true);
  platform::ScopedScriptedMessages script;
  EXPECT_FALSE(GeoMath::IntersectTwoLines(1, 0, 1, 5, 3, 0, 3, 5, true, "Caller", xI, yI));
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(script->Messages()[0],
            "ERROR: Parallel lines do not intersect: Caller\n"
            "GEO_Math  IntersectTwoLines\n"
            "xA=       1.000000  yA=       0.000000\n"
            "xB=       1.000000  yB=       5.000000\n"
            "xD=       3.000000  yD=       0.000000\n"
            "xE=       3.000000  yE=       5.000000\n"
            "p =       0.000000  u =       0.000000\n"
            "xI=       1.000000  yI=       0.000000");
}

// The warning about a first line without length does not end the call. It goes on, finds no
// crossing with the sloped line and reports a second time, so the order of the two texts matters.
TEST(GeometryMath, IntersectTwoLinesWithAPointLineShowsBothMessages) {
  MathMessages math(true);
  for (bool jig : {false, true}) {
    platform::ScopedScriptedMessages script;
    double xI, yI;
    const bool found = jig ? GeoMath::IntersectTwoLines(GeoMath::kJig, 1, 1, 1, 1, 0, 0, 4, 2, true, "Caller", xI, yI)
                           : GeoMath::IntersectTwoLines(1, 1, 1, 1, 0, 0, 4, 2, true, "Caller", xI, yI);
    EXPECT_FALSE(found);
    const auto texts = script->Messages();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], std::string("IntersectTwoLines ERROR the first line is a point\n"
                                    "It requires two distinct points to define a line.\n"
                                    "xA, yA =     1.000     1.000\n"
                                    "xB, yB =     1.000     1.000\n") +
                            (jig ? "Jig_Math" : "GEO_Math") + "  IntersectTwoLines  Caller");
    EXPECT_TRUE(StartsWith(texts[1], "ERROR: Parallel lines do not intersect: Caller\n" +
                                         std::string(jig ? "Jig_Math" : "GEO_Math") + "  IntersectTwoLines\n"));
  }
}

TEST(GeometryMath, IntersectPerpendicularErectsAtTheFirstPoint) {
  // The second point of the first line gives only its direction; any other point to the right of
  // (1, 0) on the axis would lead to the same answer.
  double xI, yI;
  // Perpendicular to the X axis at (1, 0) meets the line y = 2 at (1, 2).
  EXPECT_TRUE(GeoMath::IntersectPerpendicular(1, 0, 5, 0, 0, 2, 6, 2, false, "T", xI, yI));
  EXPECT_NEAR(xI, 1.0, 1e-12);
  EXPECT_NEAR(yI, 2.0, 1e-12);
}

// The line runs from (0, 0, 0) to (2, 2, 4) and the plane stands at 1 on the first axis, halfway
// along, so the crossing is b = 1 and c = 2. The angles are in degrees: b rises 2 over a run of 2,
// which is 45.
TEST(GeometryMath, LineIntersectPlane) {
  double b, c, angleB, angleC;
  platform::ScopedScriptedMessages script;
  EXPECT_TRUE(GeoMath::LineIntersectPlane(0, 0, 0, 2, 2, 4, 1, true, "T", b, c, angleB, angleC));
  EXPECT_DOUBLE_EQ(b, 1.0);
  EXPECT_DOUBLE_EQ(c, 2.0);
  EXPECT_NEAR(angleB, 45.0, 1e-12);
  // First coordinates only 0.0005 apart count as equal, since the division by their difference
  // would be meaningless. The outputs then fall back to the first point's 2 and 3, with both
  // angles 0.
  EXPECT_FALSE(GeoMath::LineIntersectPlane(1, 2, 3, 1.0005, 7, 8, 5, false, "T", b, c, angleB, angleC));
  EXPECT_EQ(b, 2.0);
  EXPECT_EQ(c, 3.0);
  EXPECT_EQ(angleB, 0.0);
  EXPECT_EQ(angleC, 0.0);
  EXPECT_TRUE(script->Texts().empty());
  // Here the flag alone is enough for a report; the math-message switch is not turned on in this
  // test.
  EXPECT_FALSE(
      GeoMath::LineIntersectPlane(GeoMath::kJig, 1, 2, 3, 1.0005, 7, 8, 5, true, "Mine", b, c, angleB, angleC));
  EXPECT_EQ(script->Messages().back(),
            "ERROR in LineIntersectPlane  a1=a2\n"
            "point1      1.000     2.000     3.000\n"
            "point2      1.000     7.000     8.000\n"
            "Jig_Math: Mine");
}

// The crossing without the angles is the very same point, found or not, reported alike.
TEST(GeometryMath, LineCrossPlaneIsTheCrossingOfLineIntersectPlane) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The third line has first coordinates that are too close, and the last one a NaN. As NaN is
  // unequal even to itself, the comparisons below also require that this line leaves ordinary
  // numbers in b and c.
  const std::array<std::array<double, 7>, 5> lines{{{0, 0, 0, 2, 2, 4, 1},
                                                     {-3.7, 12.25, 0.1, 8.3, -4.5, 22.75, 1.9},
                                                     {1, 2, 3, 1.0005, 7, 8, 5},
                                                     {5, -1, 1e3, 5.25, 3e-7, -2, -40},
                                                     {1, 2, 3, nan, 7, 8, 5}}};
  for (const auto& l : lines) {
    platform::ScopedScriptedMessages script;
    double b = 0, c = 0, angleB = 0, angleC = 0, crossB = 0, crossC = 0;
    const bool found = GeoMath::LineIntersectPlane(l[0], l[1], l[2], l[3], l[4], l[5], l[6], true, "T", b, c,
                                                   angleB, angleC);
    EXPECT_EQ(GeoMath::LineCrossPlane(l[0], l[1], l[2], l[3], l[4], l[5], l[6], true, "T", crossB, crossC), found);
    EXPECT_EQ(crossB, b);
    EXPECT_EQ(crossC, c);
    const auto& messages = script->Messages();
    // Both functions ran under the same script, so a line without a crossing leaves one message
    // from each, and the two must be identical.
    ASSERT_EQ(messages.size(), found ? 0u : 2u);
    if (!found) {
      EXPECT_EQ(messages[0], messages[1]);
    }
  }
}

TEST(GeometryMath, PickupAxisSvsaAndMoveAlongLine) {
  platform::ScopedScriptedMessages script;
  double X, Y, Z;
  // Only the X of the third point counts: 5 is halfway between 0 and 10, which gives (5, 10, 15).
  // Its 99s would show up in Y or Z if they were used.
  EXPECT_TRUE(GeoMath::DeterminePickupAxisPoint(P(0, 0, 0), P(10, 20, 30), P(5, 99, 99), true, "T", X, Y, Z));
  EXPECT_DOUBLE_EQ(X, 5.0);
  EXPECT_DOUBLE_EQ(Y, 10.0);
  EXPECT_DOUBLE_EQ(Z, 15.0);
  // Both axis points share X = 1, so no crossing exists. The inner plane routine reports first,
  // under this function's name, and then the function itself reports with the name its caller
  // passed.
  EXPECT_FALSE(GeoMath::DeterminePickupAxisPoint(P(1, 0, 0), P(1, 20, 30), P(5, 0, 0), true, "Arm", X, Y, Z));
  ASSERT_EQ(script->Messages().size(), 2u);
  EXPECT_TRUE(StartsWith(script->Messages()[0], "ERROR in LineIntersectPlane  a1=a2\n"));
  EXPECT_TRUE(script->Messages()[0].ends_with("Geo_Math: DeterminePickupAxisPoint"));
  EXPECT_EQ(script->Messages()[1],
            "ERROR in DeterminePickupAxisPoint\nxPointA      1.000     0.000     0.000\n"
            "xPointC      1.000    20.000    30.000\nIntersect     5.000     0.000     0.000\nGeo_Math Arm");

  EXPECT_TRUE(GeoMath::DetermineSVSAprojection(0, 0, 0, 10, 20, 30, 10, X, Y, Z));
  EXPECT_DOUBLE_EQ(X, 5.0);
  EXPECT_DOUBLE_EQ(Y, 10.0);
  EXPECT_DOUBLE_EQ(Z, 15.0);

  // The first two points give the direction (2, 4, 6) and the third is the one moved. Going from X
  // = 1 to X = 3 covers the full X step of 2, so Y grows by 4 and Z by 6 to (3, 5, 7).
  GeoMath::MovePointAlongLine(P(0, 0, 0), P(2, 4, 6), P(1, 1, 1), P(3, 0, 0), X, Y, Z);
  EXPECT_DOUBLE_EQ(X, 3.0);
  EXPECT_DOUBLE_EQ(Y, 5.0);
  EXPECT_DOUBLE_EQ(Z, 7.0);
  // A direction with an X step of only 0.0005 cannot be scaled to the wanted X, so Y and Z stay
  // those of the moved point.
  GeoMath::MovePointAlongLine(P(0, 0, 0), P(0.0005, 4, 6), P(1, 1, 1), P(3, 0, 0), X, Y, Z);
  EXPECT_DOUBLE_EQ(Y, 1.0);
  EXPECT_DOUBLE_EQ(Z, 1.0);
}

TEST(GeometryMath, DistancesAnglesAndInterpolation) {
  EXPECT_DOUBLE_EQ(GeoMath::Distance3D(1, 2, 3, 4, 6, 15), 13.0);
  EXPECT_DOUBLE_EQ(GeoMath::PointDistance(P(0, 0, 0), P(3, 4, 0)), 5.0);
  const double pi = std::numbers::pi;
  // The angle is measured from the positive second component towards the first, so (1, -1) gives
  // three quarters of pi. A negative first with a positive second component comes out as a
  // negative angle, while (-2, 0) gives 3 pi / 2; callers that compare angles have to allow for
  // this jump.
  EXPECT_NEAR(GeoMath::AngleOfVector(1, 1), pi / 4, 1e-15);
  EXPECT_NEAR(GeoMath::AngleOfVector(1, -1), 3 * pi / 4, 1e-15);
  EXPECT_NEAR(GeoMath::AngleOfVector(-1, -1), 5 * pi / 4, 1e-15);
  EXPECT_NEAR(GeoMath::AngleOfVector(-1, 1), -pi / 4, 1e-15);
  EXPECT_EQ(GeoMath::AngleOfVector(-2, 0), 3 * pi / 2);
  EXPECT_EQ(GeoMath::AngleOfVector(0, 0), 0.0);
  // The marker -99 stands for no answer, here because both points have the same abscissa. It is an
  // ordinary number, so a caller has to test for it before calculating on.
  EXPECT_EQ(GeoMath::InterpolateLinear(2, 5, 2, 5, 3), -99.0);
  EXPECT_DOUBLE_EQ(GeoMath::InterpolateLinear(0, 0, 2, 4, 3), 6.0);  // beyond the points
  // The same marker comes back when one arm of the angle is shorter than can be used. The vertex
  // is the first argument.
  EXPECT_EQ(GeoMath::AngleAtVertex(P(0, 0, 0), P(0.0005, 0, 0), P(0, 1, 0)), -99.0);
  EXPECT_NEAR(GeoMath::AngleAtVertex(P(0, 0, 0), P(1, 0, 0), P(0, 3, 0)), 90.0, 1e-12);
  EXPECT_NEAR(GeoMath::AngleAtVertex(P(1, 1, 1), P(3, 1, 1), P(0, 1, 1)), 180.0, 1e-12);
  EXPECT_NEAR(GeoMath::AngleAtVertex(P(0, 0, 0), P(2, 2, 0), P(5, 0, 0)), 45.0, 1e-12);
}

TEST(GeometryMath, PlanesThroughThreePoints) {
  double A, B, C;
  // The plane has the form z = A x + B y + C. The point above the origin gives C = 1, the step
  // along x gives A = 3 - 1 = 2 and the step along y gives B = 4 - 1 = 3.
  EXPECT_TRUE(GeoMath::ThreePointsPlane(0, 0, 1, 1, 0, 3, 0, 1, 4, A, B, C));
  EXPECT_NEAR(A, 2.0, 1e-12);
  EXPECT_NEAR(B, 3.0, 1e-12);
  EXPECT_NEAR(C, 1.0, 1e-12);
  EXPECT_FALSE(GeoMath::ThreePointsPlane(0, 0, 0, 1, 1, 1, 2, 2, 2, A, B, C));  // collinear
  // These points are not in one line, but they span the upright plane y = x, where z is no
  // function of x and y. The form therefore has no coefficients for it and the call fails.
  EXPECT_FALSE(GeoMath::ThreePointsPlane(GeoMath::kJig, 0, 0, 0, 1, 1, 0, 1, 1, 5, A, B, C));  // vertical plane

  double X1 = -1, Y1, Z1, X2, Y2, Z2;
  // Plane z = 2x + 3y + 1 through F, S, T.
  EXPECT_TRUE(GeoMath::HeightOnThreePointsPlane(P(0, 0, 1), P(1, 0, 3), P(2, 1, 8), P(4, 9, 9), X1, Y1, Z1, X2, Y2,
                                                Z2));
  EXPECT_EQ(X1, 4.0);
  EXPECT_EQ(X2, 4.0);
  // The first result lies on the line F-S, where y stays 0, so at x = 4 its height is 9. The
  // second lies on F-T, where y is half of x, so its height is 15.
  EXPECT_NEAR(Z1, 2 * 4 + 3 * 0 + 1, 1e-12);
  EXPECT_NEAR(Y2, 2.0, 1e-12);  // on F-T at x = 4
  EXPECT_NEAR(Z2, 2 * 4 + 3 * 2 + 1, 1e-12);
  // Set again before the failing call, as the successful one has just written 4 here.
  X1 = -1;
  EXPECT_FALSE(GeoMath::HeightOnThreePointsPlane(P(0, 0, 0), P(1, 1, 1), P(2, 2, 2), P(4, 9, 9), X1, Y1, Z1, X2, Y2,
                                                 Z2));
  EXPECT_EQ(X1, -1.0) << "nothing written";
}

TEST(GeometryMath, PerpendicularAndProjectionOntoAPlane) {
  platform::ScopedScriptedMessages script;
  double X, Y, Z;
  // Plane z = x (A = 1, B = 0): the upward normal is (-1, 0, 1) / sqrt 2.
  GeoMath::GetPerpendicularToPlane(P(0, 0, 0), P(1, 0, 1), P(0, 1, 0), P(5, 5, 5), X, Y, Z);
  // The result is the given point moved by one unit normal, not the normal itself: 5 - 0.7071 in X
  // and 5 + 0.7071 in Z.
  EXPECT_NEAR(X, 5 - std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(Y, 5.0, 1e-12);
  EXPECT_NEAR(Z, 5 + std::sqrt(0.5), 1e-12);
  EXPECT_TRUE(script->Texts().empty());

  // The point (2, 3, 0) is the square root of 2 away from the plane z = x. Going that far along
  // the normal takes 1 off X and adds 1 to Z, which gives (1, 3, 1).
  EXPECT_TRUE(GeoMath::ProjectPointOntoPlane(P(0, 0, 0), P(1, 0, 1), P(0, 1, 0), P(2, 3, 0), X, Y, Z));
  EXPECT_NEAR(X, 1.0, 1e-12);
  EXPECT_NEAR(Y, 3.0, 1e-12);
  EXPECT_NEAR(Z, 1.0, 1e-12);
  // A vertical plane through a vertical edge: projected in plan view.
  EXPECT_TRUE(GeoMath::ProjectPointOntoPlane(P(0, 0, 0), P(0, 0, 5), P(2, 2, 0), P(2, 0, 7), X, Y, Z));
  EXPECT_NEAR(X, 1.0, 1e-12);
  EXPECT_NEAR(Y, 1.0, 1e-12);
  EXPECT_EQ(Z, 7.0);
  EXPECT_TRUE(script->Texts().empty());

  // Singular planes: the Jig copy of a plane at X = 0 answers silently.
  GeoMath::GetPerpendicularToPlane(GeoMath::kJig, P(0, 0, 0), P(0, 1, 0), P(0, 0, 1), P(5, 5, 5), X, Y, Z);
  EXPECT_EQ(X, 1.0);
  EXPECT_TRUE(script->Texts().empty());
  // Three points in one line leave the direction of the normal open, and this form says so with
  // the three points.
  GeoMath::GetPerpendicularToPlane(P(0, 0, 0), P(1, 1, 1), P(2, 2, 2), P(5, 5, 5), X, Y, Z);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(script->Messages()[0],
            "Geo_Math  GetPerpendicularToPlane has ERROR with Singular martrix\n"
            "point 1     0.000     0.000     0.000\npoint 2     1.000     1.000     1.000\n"
            "point 3     2.000     2.000     2.000");
}

TEST(GeometryMath, PointToLineAndClosestPointsOfTwoLines) {
  t3Dpoint F{0, 0, 0, 42};
  // The foot of the perpendicular is (3, 0, 0), straight below the point at distance 4, and it is
  // written to F.
  EXPECT_NEAR(GeoMath::PointToLineDistance(P(0, 0, 0), P(10, 0, 0), P(3, 4, 0), F), 4.0, 1e-12);
  EXPECT_NEAR(F.X, 3.0, 1e-12);
  EXPECT_EQ(F.ID, 42) << "identifiers are not written";
  // When both points of the line coincide, the distance is taken to that single point and F
  // becomes that point.
  EXPECT_NEAR(GeoMath::PointToLineDistance(P(1, 1, 1), P(1, 1, 1), P(1, 1, 4), F), 3.0, 1e-12);
  EXPECT_EQ(F.Z, 1.0);

  t3Dpoint S, T;
  // Skew lines: the X axis and a line parallel to Y at height 2 through x = 3.
  EXPECT_NEAR(GeoMath::MinimumDistanceBetweenLines(P(0, 0, 0), P(1, 0, 0), P(3, 0, 2), P(3, 1, 2), S, T), 2.0,
              1e-12);
  EXPECT_NEAR(S.X, 3.0, 1e-12);
  EXPECT_NEAR(T.Y, 0.0, 1e-12);
  // Parallel lines give a facing pair at their true distance.
  EXPECT_NEAR(GeoMath::MinimumDistanceBetweenLines(P(0, 0, 0), P(1, 1, 0), P(0, 0, 3), P(2, 2, 3), S, T), 3.0,
              1e-12);
  // With the first line reduced to a point, the pair is made of the first points of both lines,
  // (2, 2, 2) and (5, 0, 0), at a distance of the square root of 17, about 4.123.
  EXPECT_NEAR(GeoMath::MinimumDistanceBetweenLines(P(2, 2, 2), P(2, 2, 2), P(5, 0, 0), P(5, 1, 0), S, T),
              GeoMath::Distance3D(2, 2, 2, 5, 0, 0), 1e-12);
  EXPECT_EQ(S.X, 2.0);
  EXPECT_EQ(T.X, 5.0);
  EXPECT_EQ(T.Y, 0.0);
}

TEST(GeometryMath, UnitVectorAndMoment) {
  double u[3], m[3];
  // The unit vector points from the second point to the first, here along +X. The lever arm runs
  // from the third point (2, -1, 0) to the first, which is (0, 1, 0). Among the moment outputs the
  // Z moment comes first.
  GeoMath::UnitVectorAndMoment(P(2, 0, 0), P(0, 0, 0), P(2, -1, 0), false, u[0], u[1], u[2], m[0], m[1], m[2]);
  EXPECT_DOUBLE_EQ(u[0], 1.0);
  EXPECT_DOUBLE_EQ(m[0], 1.0);  // Z moment of U x (0, 1, 0)
  // The flag mirrors the points in X and Z and leaves Y alone, so the same line now points along
  // -X and its moment changes sign.
  GeoMath::UnitVectorAndMoment(P(2, 0, 0), P(0, 0, 0), P(2, -1, 0), true, u[0], u[1], u[2], m[0], m[1], m[2]);
  EXPECT_DOUBLE_EQ(u[0], -1.0);
  EXPECT_DOUBLE_EQ(m[0], -1.0);
  // Points only 0.0005 apart define no direction; all six outputs are set to 0 rather than left as
  // they were.
  GeoMath::UnitVectorAndMoment(P(1, 1, 1), P(1, 1, 1.0005), P(0, 0, 0), false, u[0], u[1], u[2], m[0], m[1], m[2]);
  for (double v : {u[0], u[1], u[2], m[0], m[1], m[2]}) EXPECT_EQ(v, 0.0);
  // Mirrored, the line gives to the bit what the points negated in X and Z give.
  double mu[3], mm[3];
  GeoMath::UnitVectorAndMoment(P(3.25, -7.5, 11), P(-0.7, 2.2, 1.3), P(40, 0.1, -9), true, mu[0], mu[1], mu[2], mm[0],
                               mm[1], mm[2]);
  GeoMath::UnitVectorAndMoment(P(-3.25, -7.5, -11), P(0.7, 2.2, -1.3), P(-40, 0.1, 9), false, u[0], u[1], u[2], m[0],
                               m[1], m[2]);
  for (int k = 0; k < 3; ++k) {
    // Changing a sign is exact in floating point, so mirroring inside the function must match
    // mirrored input to the last bit.
    EXPECT_EQ(mu[k], u[k]);
    EXPECT_EQ(mm[k], m[k]);
  }
}

TEST(GeometryMath, AarmTriangle) {
  platform::ScopedScriptedMessages script;
  double length = 0, offset = 0, proportion = 0;
  // The base runs from 0 to 10 and the apex stands above 3 at height 4. So the length is 4, the
  // proportion is the foot's distance 3 from the first base point, and the offset is its distance
  // from the middle, 5 - 3 = 2.
  EXPECT_TRUE(GeoMath::DetermineAarmLength(true, P(0, 0, 0), P(10, 0, 0), P(3, 4, 0), length, offset, proportion));
  EXPECT_NEAR(length, 4.0, 1e-12);
  EXPECT_NEAR(proportion, 3.0, 1e-12);
  EXPECT_NEAR(offset, 2.0, 1e-12);
  // Without a base, the length is the plain distance from that point to the apex, 5, and the other
  // two outputs become 0. The false as first argument keeps the call quiet.
  EXPECT_FALSE(GeoMath::DetermineAarmLength(false, P(1, 1, 1), P(1, 1, 1), P(4, 5, 1), length, offset, proportion));
  EXPECT_DOUBLE_EQ(length, 5.0);
  EXPECT_EQ(offset, 0.0);
  EXPECT_EQ(proportion, 0.0);
  EXPECT_TRUE(script->Texts().empty());
  EXPECT_FALSE(GeoMath::DetermineAarmLength(GeoMath::kJig, true, P(1, 1, 1), P(1, 1, 1), P(4, 5, 1), length, offset,
                                            proportion));
  EXPECT_EQ(script->Messages().back(), "Jig_Math  DetermineAarmLength has Base=0");
}

TEST(GeometryMath, Invert2by2) {
  platform::ScopedScriptedMessages script;
  double X1 = 7, Y1 = 7, X2 = 7, Y2 = 7;
  // The determinant is 1*4 - 2*2 = 0. The 7s put in beforehand show that a failed call leaves its
  // outputs alone, unlike the line and plane functions above.
  EXPECT_FALSE(GeoMath::Invert2by2matrix(1, 2, 2, 4, X1, Y1, X2, Y2));
  EXPECT_EQ(X1, 7.0) << "outputs not written";
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(script->Messages()[0],
            "Geo_Math  Invert2by2matrix has Determ 0\naX + bY     1.000     2.000\ncX + dY     2.000     4.000\n"
            "This matrix can not be inverted.");
  struct Case {
    double a, b, c, d, X1, Y1, X2, Y2;
  };
  // In each row another of the four elements is the largest, so every position gets its turn. The
  // outputs hold the inverse by columns: for {{0, 2}, {1, 1}} the inverse is {{-0.5, 1}, {0.5,
  // 0}}, so X1 and Y1 are -0.5 and 0.5, and X2 and Y2 are 1 and 0.
  const Case cases[] = {
      {2, 1, 0, 1, 0.5, 0, -0.5, 1},     // big element a; c is 0
      {1, 3, 2, 4, -2, 1, 1.5, -0.5},    // big element d
      {0, 2, 1, 1, -0.5, 0.5, 1, 0},     // big element b
      {1, 1, 4, 2, -1, 2, 0.5, -0.5},    // big element c
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(GeoMath::Invert2by2matrix(c.a, c.b, c.c, c.d, X1, Y1, X2, Y2));
    EXPECT_NEAR(X1, c.X1, 1e-12);
    EXPECT_NEAR(Y1, c.Y1, 1e-12);
    EXPECT_NEAR(X2, c.X2, 1e-12);
    EXPECT_NEAR(Y2, c.Y2, 1e-12);
  }
  // The one message is still that of the singular matrix; the invertible ones added none.
  EXPECT_EQ(script->Messages().size(), 1u);
}

TEST(GeometryMath, HubPointsOfAnUprightWheel) {
  platform::ScopedScriptedMessages script;
  for (bool newSteer : {false, true}) {
    double h[3], k[3];
    // With no camber or toe the hub center sits at half the track, 60 / 2 = 30, and at half the
    // tire diameter, 12.5. The second point lies 5 farther out at the same height. Both steer
    // variants have to agree when the angles are 0.
    GeoMath::DetermineHubPoints(newSteer, 60, 25, 0, 0, 3, h[0], h[1], h[2], k[0], k[1], k[2]);
    EXPECT_DOUBLE_EQ(h[0], 3.0);
    EXPECT_DOUBLE_EQ(h[1], 30.0);
    EXPECT_DOUBLE_EQ(h[2], 12.5);
    EXPECT_DOUBLE_EQ(k[0], 3.0);
    EXPECT_DOUBLE_EQ(k[1], 35.0);
    EXPECT_DOUBLE_EQ(k[2], 12.5);
  }
  EXPECT_TRUE(script->Texts().empty());
}

TEST(GeometryMath, HubPointsAndTireContactAreInverses) {
  platform::ScopedScriptedMessages script;
  struct Case {
    bool newSteer;
    double camber, toe;
  };
  for (const Case c : {Case{true, -2.0, 0.5}, Case{true, 3.5, -1.25}, Case{false, 0.0, 2.0}}) {
    t3Dpoint H, K;
    GeoMath::DetermineHubPoints(c.newSteer, 62, 24, c.camber, c.toe, 1.5, H.X, H.Y, H.Z, K.X, K.Y, K.Z);
    // Camber and toe only turn the hub line, so its length must not depend on them.
    EXPECT_NEAR(GeoMath::PointDistance(H, K), GeoMath::HubExtensionLength, 1e-12);
    double camber, toe;
    // The way back needs the tire radius, 12, where the way out took the diameter, 24. The contact
    // point has to return at half the track, 31, on the ground and at the X handed in, with the
    // same angles.
    const t3Dpoint contact = GeoMath::CalculateTireContact(H, K, false, 12, c.newSteer, camber, toe);
    EXPECT_NEAR(contact.X, 1.5, 1e-9);
    EXPECT_NEAR(contact.Y, 31.0, 1e-9);
    EXPECT_NEAR(contact.Z, 0.0, 1e-9);
    EXPECT_NEAR(camber, c.camber, 1e-9);
    EXPECT_NEAR(toe, c.toe, 1e-9);
  }
  EXPECT_TRUE(script->Texts().empty());
}

// The numbers in the report can be followed: 12.5 * sin 3 degrees is 0.654 for Shadow, and 0.654 *
// tan 60 degrees is 1.133 for xMove. Beyond 45 degrees the tangent exceeds 1, so xMove becomes
// larger than Shadow.
TEST(GeometryMath, HubPointsWithToeBeyondFortyFiveDegreesReportAndKeepTheTrack) {
  platform::ScopedScriptedMessages script;
  double h[3], k[3];
  GeoMath::DetermineHubPoints(false, 60, 25, 3, 60, 0, h[0], h[1], h[2], k[0], k[1], k[2]);
  // Still half of the 60 track, although the angles could not be worked out.
  EXPECT_EQ(h[1], 30.0);
  ASSERT_FALSE(script->Messages().empty());
  const std::string first = script->Messages()[0];
  EXPECT_TRUE(StartsWith(first, "ERROR-One  DetermineHubPoints\nTrack (total)    60.000\nTire_Diameter    25.000\n"
                                "Camber degrees     3.000\nToe_Setting =     60.000\nxContact point     0.000\n"
                                "Shadow, xMove     0.654     1.133\n"))
      << first;
  EXPECT_TRUE(first.ends_with("\nUseNewSteer is false\nGeo_Math  DetermineHuibPoints")) << first;
  for (const auto& text : script->Messages()) EXPECT_LE(text.size(), 255u);
}

TEST(GeometryMath, TireContactOfCoincidentHubPointsReports) {
  platform::ScopedScriptedMessages script;
  double camber = 9, toe = 9;
  const t3Dpoint H{1, 2, 12, 0};
  // Both hub points are the same, so the wheel axis has no direction. The contact point falls
  // straight below the hub center, 12 - 12 = 0 in height, and both angles are cleared from 9 to 0.
  // With the third argument true, the reports carry the name Jig_Math.
  const t3Dpoint contact = GeoMath::CalculateTireContact(H, H, true, 12, true, camber, toe);
  EXPECT_EQ(contact.X, 1.0);
  EXPECT_EQ(contact.Y, 2.0);
  EXPECT_EQ(contact.Z, 0.0);
  EXPECT_EQ(camber, 0.0);
  EXPECT_EQ(toe, 0.0);
  ASSERT_EQ(script->Messages().size(), 2u);
  EXPECT_EQ(script->Messages()[0],
            "Jig_Math  CalculateTireContact  There is a problem with Dist_HK2=0\n"
            "HubCenter is      1.000     2.000    12.000\nHubExtend is      1.000     2.000    12.000");
  EXPECT_TRUE(StartsWith(script->Messages()[1], "Jig_Math  CalculateTireContact  Problem with Extend=0\n"));
  // The components add up to 5, 7 and 9, together 21. The identifiers 5 and 7 differ on purpose
  // from each other but are not checked.
  const t3Dpoint sum = GeoMath::AddVectors({1, 2, 3, 5}, {4, 5, 6, 7});
  EXPECT_EQ(sum.X + sum.Y + sum.Z, 21.0);
}

TEST(GeometryMath, PrecisionReport) {
  // Fixes the size and precision of tRealType: changing it to a type of another size would alter
  // this text.
  EXPECT_EQ(GeoMath::PrecisionReport(), "tRealType size is 8  Significant digits 16");
}

// The double A-arm test car's upright against its upright jigs (built as the Parts menu
// builds them), turned about the spindle and against an upright file saved from it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_upright_file.h"
#include "jigs/upright_compare/upright_compare.h"
#include "platform/recording_canvas.h"
#include "tests/jigs/solved_car.h"
#include "tests/support/temp_folder.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// Angles in this file are in degrees, as SetRotation takes them; this factor turns them into the
// radians that std::sin and std::cos need.
constexpr double kDeg = std::numbers::pi / 180.0;

// Solved once, on the first call, and then shared by the tests of the fixture. The const reference
// keeps a test from editing the car that the next one starts from.
const TSuspensionGeometryRecord& CarWithJigs() {
  static const TSuspensionGeometryRecord car = [] {
    TSuspensionGeometryRecord g =
        jig_tests::SolvedCar(std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem");
    // Lives only inside the lambda, so messages from building the jigs don't land in the script of
    // whichever test happens to run first.
    platform::ScopedScriptedMessages quiet;
    EXPECT_TRUE(CalculateJigUpright(g, 1, {}));
    EXPECT_TRUE(CalculateJigUpright(g, 2, {}));
    return g;
  }();
  return car;
}

class UprightCompare : public ::testing::Test {
protected:
  // The geometry has to be in place before Activate. The members already exist when this body
  // runs, so the script is there for messages raised on activation.
  UprightCompare() {
    compare.Geometry = CarWithJigs();
    compare.Activate();
  }
  ~UprightCompare() override { compare.Deactivate(); }
  platform::ScopedScriptedMessages script;
  tUprightCompare compare;
};

double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
// Exact equality of X, Y and Z; the fourth value of a point is not compared. Use Dist with a
// tolerance where rounding is expected.
bool Same(const t3Dpoint& a, const t3Dpoint& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }
bool Same(const tUprightSet& a, const tUprightSet& b) {
  return std::equal(a.begin(), a.end(), b.begin(), [](const t3Dpoint& p, const t3Dpoint& q) { return Same(p, q); });
}

}  // namespace

TEST_F(UprightCompare, TheCarsPointsVerifyAgainstTheJigOfEitherSide) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    compare.SetSide(right);
    EXPECT_EQ(compare.Labels["SideLabel"], right ? "Right side" : "Left side");
    EXPECT_LE(compare.StaticFixture.Distance, 1e-5);
    EXPECT_LE(compare.StaticDynamic.Distance, 1e-5);
    // Two sets of zero points would also agree to within 1e-5, so this proves that real jig points
    // were loaded for the side.
    EXPECT_NE(Dist(compare.FixtureSet[kUprightE], compare.FixtureSet[kUprightB]), 0.0);
  }
  EXPECT_THAT(script->Texts(), IsEmpty());
}

TEST_F(UprightCompare, TurningAboutTheSpindleKeepsEveryDistance) {
  // A zero turn must reproduce the jig bit for bit, hence no tolerance here.
  compare.SetRotation(0.0);
  EXPECT_TRUE(Same(compare.RotatedSet, compare.FixtureSet));
  EXPECT_EQ(compare.Rotated.Distance, 0.0);
  const tUprightSet& fixed = compare.FixtureSet;
  for (const double t : {0.1, 12.5, -45.0}) {
    SCOPED_TRACE(t);
    compare.SetRotation(t);
    const tUprightSet& turned = compare.RotatedSet;
    // The ten different pairs of the five points: a rigid turn keeps the distance within each
    // pair.
    for (std::size_t i = 0; i < 5; ++i)
      for (std::size_t j = i + 1; j < 5; ++j)
        EXPECT_NEAR(Dist(turned[i], turned[j]), Dist(fixed[i], fixed[j]), 1e-9) << i << "-" << j;
    const t3Dpoint& E = fixed[kUprightE];
    // The angle runs from Z towards X, so X = r sin f and Z = r cos f, and a turn adds t to f. A
    // point at X 0, Z 1 turned by 90 degrees would come to X 1, Z 0. Y stays exactly as it was.
    const double r = std::hypot(E.X, E.Z), f = std::atan2(E.X, E.Z);
    EXPECT_NEAR(turned[kUprightE].X, r * std::sin(f + t * kDeg), 1e-9);
    EXPECT_EQ(turned[kUprightE].Y, E.Y);
    EXPECT_NEAR(turned[kUprightE].Z, r * std::cos(f + t * kDeg), 1e-9);
    EXPECT_TRUE(Same(turned[kUprightH], fixed[kUprightH]));
    EXPECT_TRUE(Same(turned[kUprightK], fixed[kUprightK]));
  }
  EXPECT_THAT(script->Texts(), IsEmpty());
}

TEST_F(UprightCompare, AnEditedJigPointIsTurnedAgain) {
  compare.SetRotation(12.5);
  for (int point = 0; point < 3; ++point)
    for (int axis = 0; axis < 3; ++axis) {
      // The values run from 1.5 to 5.5. Checking after each single edit catches a turned set left
      // over from the edit before.
      compare.SetFixturePoint(point, axis, 1.5 + point + axis);
      EXPECT_TRUE(Same(compare.RotatedSet, RotateAboutSpindle(compare.FixtureSet, 12.5))) << point << axis;
    }
  // The last edit was point 2, axis 2: 1.5 + 2 + 2 = 5.5.
  EXPECT_EQ(compare.FixtureSet[kUprightS].Z, 5.5);
  EXPECT_EQ(compare.Labels["CompareSteerZLabel"], RealToText15(compare.RotatedSet[kUprightS].Z));
}

TEST(UprightDirections, APairLevelInXOrZHasNoDirectionAndAngleDifferencesGoTheShortWay) {
  // A point one unit from the origin in the XZ plane, its angle counted from Z towards X.
  const auto along = [](double degrees) {
    return t3Dpoint{std::sin(degrees * kDeg), 0.0, std::cos(degrees * kDeg), 0};
  };
  const t3Dpoint o{};
  struct tCase {
    t3Dpoint a, b;
    double expected;  // degrees
  } cases[] = {
      {{0.0, 0.0, 1.0, 0}, along(30.0), 0.0},   // level in X
      {{1.0, 0.0, 0.0, 0}, along(30.0), 0.0},   // level in Z
      {along(350.0), along(10.0), 20.0},
      {along(265.0), along(-85.0), 10.0},        // 350 apart one way, 10 the other
      {along(40.0), along(100.0), 60.0},
  };
  // The origin is the second point of both pairs. In the first two rows a pair shares its X or its
  // Z with the origin, so 0 is expected although the directions are 30 and 60 degrees apart. For
  // 350 against 10 the plain difference is 340, and the short way gives 20.
  for (const tCase& c : cases)
    EXPECT_NEAR(DirectionDifference(c.a, o, c.b, o), c.expected * kDeg, 1e-12) << c.expected;
}

TEST_F(UprightCompare, AFileSavedFromTheCarComparesEqualToItsJig) {
  testing_support::TempFolder folder;
  const std::string path = folder.File("right.FIX");
  tJigUprightData jig = compare.Geometry.RightFix;
  ASSERT_TRUE(SaveUprightFile(jig, path, 1));
  // Drops whatever saving logged, so the count below covers loading alone.
  script->log.clear();
  ASSERT_TRUE(compare.LoadCompareUpright(path));
  // Looser than the 1e-5 used for the car's own points, because these have been through the file.
  for (std::size_t n = 0; n < 5; ++n)
    EXPECT_LT(Dist(compare.CompareSet[n], compare.FixtureSet[n]), 1e-3) << n;
  EXPECT_LE(compare.Compared.Distance, 1e-3);
  ASSERT_EQ(script->Texts().size(), 1u);
  EXPECT_THAT(script->Texts()[0], StartsWith("Verify"));
  // The picture shows the jig's, the turned and the file's points.
  platform::RecordingCanvas canvas(611, 193);
  DrawUprights(compare, 611, 193, canvas);
  const auto texts = canvas.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "E"), 3);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Hub"), 1);
}

TEST_F(UprightCompare, AnUnreadableFileLoadsNothing) {
  testing_support::TempFolder folder;
  const std::string path = folder.File("broken.FIX");
  { std::ofstream(path) << "not an upright\n"; }
  script->log.clear();
  EXPECT_FALSE(compare.LoadCompareUpright(path));
  EXPECT_FALSE(compare.CompareLoaded);
  EXPECT_EQ(script->Texts().size(), 1u);
  platform::RecordingCanvas canvas(611, 193);
  DrawUprights(compare, 611, 193, canvas);
  const auto texts = canvas.Texts();
  // Only the jig's and the turned set are drawn; a loaded file would add a third E.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "E"), 2);
}

// Doesn't use the fixture, whose car already has jigs, so it must call Activate and Deactivate
// itself.
TEST(UprightCompareWithout, AMissingJigSaysSoAndGivesZeroPoints) {
  platform::ScopedScriptedMessages script;
  tUprightCompare compare;
  compare.Geometry = jig_tests::SolvedCar(std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem");
  compare.Activate();
  EXPECT_THAT(script->Texts(), ::testing::Contains("RIGHT Jig or Fixture points are not available"));
  EXPECT_TRUE(Same(compare.FixtureSet, tUprightSet{}));
  compare.Deactivate();
}

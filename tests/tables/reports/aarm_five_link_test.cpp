// The A-arm as a triangle and the virtual ball joints of arms made of two links: the
// worked arm, the symmetric arm and its mirrored picture, the arm that cannot be built,
// the closest points of two link lines, and the virtual kingpin axis of both sides of a
// symmetric car.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry_math.h"
#include "platform/recording_canvas.h"
#include "tables/reports/aarm_analysis.h"
#include "tables/reports/five_link_virtual.h"
#include "tests/tables/reports/report_fixtures.h"

using report_testing::Numbers;
using report_testing::SampleFolder;
using report_testing::SetPoint;
using report_testing::tSolvedTestCar;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// A record of the arm's points for the right lower arm: forward pivot A (1), ball joint B
// (2), rearward pivot C (3); the left lower arm the same (as the file keeps a left side).
TSuspensionGeometryRecord ArmRecord(const t3Dpoint& F, const t3Dpoint& B, const t3Dpoint& R) {
  TSuspensionGeometryRecord g;
  g.Suspension_File_Name = "Arm.gem";
  g.Track_Loaded = 60.0;
  for (int twin : {0, 100}) {
    SetPoint(g.Points[static_cast<std::size_t>(1 + twin)], F.X, F.Y, F.Z);
    SetPoint(g.Points[static_cast<std::size_t>(2 + twin)], B.X, B.Y, B.Z);
    SetPoint(g.Points[static_cast<std::size_t>(3 + twin)], R.X, R.Y, R.Z);
  }
  return g;
}

// Link lines along Y through the origin (forward pivot, forward ball joint) and along X
// at Y 5, Z 1 (rearward pivot, rearward ball joint).
void CrossedLowerLinks(TSuspensionGeometryRecord& g) {
  g.FiveLink_Type = true;
  for (int twin : {0, 100}) {
    SetPoint(g.Points[static_cast<std::size_t>(1 + twin)], 0, 0, 0);
    SetPoint(g.Points[static_cast<std::size_t>(2 + twin)], 0, 10, 0);
    SetPoint(g.Points[static_cast<std::size_t>(3 + twin)], 10, 5, 1);
    SetPoint(g.Points[static_cast<std::size_t>(73 + twin)], 4, 5, 1);
  }
}

void ExpectPoint(const t3Dpoint& p, double x, double y, double z) {
  EXPECT_NEAR(p.X, x, 1e-9);
  EXPECT_NEAR(p.Y, y, 1e-9);
  EXPECT_NEAR(p.Z, z, 1e-9);
}

class AarmAnalysis : public ::testing::Test {
protected:
  platform::ScopedScriptedMessages messages;
};

TEST_F(AarmAnalysis, TheWorkedArmGivesItsLegsFootAndPerpendicularAndTheFlatArmChecksThem) {
  tAarmAnalysis a;
  a.Activate(ArmRecord({0, 0, 0}, {8, 15, 0}, {20, 0, 0}));
  EXPECT_DOUBLE_EQ(a.L1, 17.0);
  EXPECT_NEAR(a.L2, 19.209, 5e-4);
  EXPECT_DOUBLE_EQ(a.L3, 20.0);
  const tAarmTriangle& t = a.Flat.Triangle;
  EXPECT_DOUBLE_EQ(t.P, 8.0);
  EXPECT_DOUBLE_EQ(t.Offset, 2.0);
  EXPECT_DOUBLE_EQ(t.Perpendicular, 15.0);
  // The flat arm keeps the arm's lengths.
  EXPECT_NEAR(a.Flat.CheckForward, a.L1, 1e-12);
  EXPECT_NEAR(a.Flat.CheckRearward, a.L2, 1e-12);
  EXPECT_NEAR(a.Flat.CheckCross, a.L3, 1e-12);
  EXPECT_EQ(a.Texts.ForewardLength, "Forward arm      17.000");
  EXPECT_EQ(a.Texts.RearwardLength, "Rearward arm     19.209");
  EXPECT_EQ(a.Texts.PerpLength, "Perpendicular    15.000");
  EXPECT_EQ(a.Texts.BallValue, "     8.000     15.000      0.000");
  EXPECT_EQ(a.Texts.CheckForeward, a.Texts.ForewardLength.substr(13));
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(AarmAnalysis, ASymmetricArmHasItsFootMidwayAndTheLeftArmIsDrawnMirrored) {
  tAarmAnalysis a;
  a.Activate(ArmRecord({0, 0, 0}, {10, 12, 0}, {20, 0, 0}));
  EXPECT_DOUBLE_EQ(a.Flat.Triangle.P, a.L3 / 2.0);
  EXPECT_DOUBLE_EQ(a.Flat.Triangle.Offset, 0.0);

  // Where the ball joint's label stands against the axis' labels: right of them for a
  // right arm, left of them, the same distance away, for the left arm.
  const auto spread = [&](int item) {
    a.Pick(item);
    platform::RecordingCanvas canvas(600, 400);
    DrawAarmGraphic(a.Flat, 60.0, "Arm.gem", canvas, 600, 400);
    int ball = -1, forward = -1;
    for (const std::string& call : canvas.CallsOf("TextOut")) {
      const std::vector<double> at = Numbers(call);
      if (call.find("B Ball joint") != std::string::npos) ball = static_cast<int>(at[0]);
      if (call.find("A forward") != std::string::npos) forward = static_cast<int>(at[0]);
    }
    EXPECT_THAT(canvas.Texts(), ::testing::Contains("Offset 0.000"));
    return ball - forward;
  };
  const int right = spread(0), left = spread(2);
  EXPECT_GT(right, 0);
  EXPECT_LT(left, 0);
}

TEST_F(AarmAnalysis, AnArmThatCannotBeBuiltSaysSoOnceAndKeepsTheLastTriangle) {
  TSuspensionGeometryRecord g = ArmRecord({0, 0, 0}, {8, 15, 0}, {20, 0, 0});
  // The left arm's pivots coincide: no axis.
  SetPoint(g.Points[103], 0, 0, 0);
  tAarmAnalysis a;
  a.Activate(g);
  const tFlatArm kept = a.Flat;
  a.Pick(2);
  EXPECT_THAT(messages->Messages(), ElementsAre("GeoAarm  ComputePerpendicular has Base=0"));
  EXPECT_EQ(a.Texts.CrossLength, "Cross-axis        0.000");
  EXPECT_EQ(a.Texts.PerpLength, "Perpendicular    15.000");  // as it was shown
  EXPECT_EQ(a.Flat.Triangle.P, kept.Triangle.P);

  // Legs that cannot meet over their axis.
  messages->log.clear();
  tAarmTriangle t;
  EXPECT_FALSE(ComputePerpendicular(1.0, 1.0, 5.0, t));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], StartsWith("Geo_Fix  ERROR in Compute Perpendicular \nLeg1 is 1   Leg2 is 1"));
}

TEST_F(AarmAnalysis, AnArmOfTwoLinksTakesTheMidpointOfTheLinksClosestPointsAsItsJoint) {
  TSuspensionGeometryRecord g = ArmRecord({}, {}, {});
  CrossedLowerLinks(g);
  tAarmAnalysis a;
  a.Activate(g);
  ExpectPoint(a.B, 0, 5, 0.5);
  EXPECT_EQ(a.Texts.VirtualValue, "     0.000      5.000      0.500");
  EXPECT_DOUBLE_EQ(a.L1, GeoMath::PointDistance({0, 0, 0, 0}, {0, 5, 0.5, 0}));
  EXPECT_DOUBLE_EQ(a.L2, GeoMath::PointDistance({10, 5, 1, 0}, {0, 5, 0.5, 0}));

  // Parallel links (the left arm's) have no joint: said once, and what was shown stays.
  SetPoint(g.Points[173], 10, 15, 1);
  a.Activate(g);
  a.Pick(2);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], StartsWith("GeoAarm  The link lines are parallel"));
  EXPECT_EQ(a.Texts.VirtualValue, "     0.000      5.000      0.500");
}

TEST_F(AarmAnalysis, AStrutHasNoUpperArmAndARearAxleNoArmAtAll) {
  TSuspensionGeometryRecord g = ArmRecord({0, 0, 0}, {8, 15, 0}, {20, 0, 0});
  g.MacPherson_Type = true;
  tAarmAnalysis a;
  a.Activate(g);
  EXPECT_EQ(a.Pick(1), 0);
  EXPECT_EQ(a.Texts.Title, "Right side Lower A-arm");
  g.RearAxle_Type = true;
  a.Activate(g);
  EXPECT_THAT(messages->Messages(), ElementsAre(kAarmRefusal));
}

class FiveLinkVirtual : public ::testing::Test {
protected:
  platform::ScopedScriptedMessages messages;
};

TEST_F(FiveLinkVirtual, CrossedLinksGiveTheirClosestPointsAndTheOptionMovesOnlyTheKingpinAxis) {
  TSuspensionGeometryRecord g = ArmRecord({}, {}, {});
  CrossedLowerLinks(g);
  g.FiveLinkUpper_Type = true;  // the upper arm is a plain A-arm
  for (int twin : {0, 100}) {
    SetPoint(g.Points[static_cast<std::size_t>(4 + twin)], -5, 14, 15);
    SetPoint(g.Points[static_cast<std::size_t>(5 + twin)], 1, 21, 14);
    SetPoint(g.Points[static_cast<std::size_t>(6 + twin)], 5, 14, 15);
    SetPoint(g.Points[static_cast<std::size_t>(74 + twin)], 1, 21, 14);
    SetPoint(g.Points[static_cast<std::size_t>(12 + twin)], 0, 25, 0);
  }
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24.0;
  tFiveLinkAnalysis a;
  a.Activate(g);
  const tFiveLinkResults mid = a.Results;
  ExpectPoint(mid.Lower.P, 0, 5, 0);
  ExpectPoint(mid.Lower.Q, 0, 5, 1);
  ExpectPoint(mid.Lower.Joint, 0, 5, 0.5);
  EXPECT_FALSE(mid.Upper.Separate);
  ExpectPoint(mid.Upper.Joint, 1, 21, 14);
  EXPECT_TRUE(messages->log.empty());

  for (const auto& [option, joint] : {std::pair{1, t3Dpoint{0, 5, 0, 0}}, {2, t3Dpoint{0, 5, 1, 0}}}) {
    a.Settings.Option = option;
    ASSERT_TRUE(a.Analyse());
    ExpectPoint(a.Results.Lower.Joint, joint.X, joint.Y, joint.Z);
    ExpectPoint(a.Results.Lower.P, 0, 5, 0);
    ExpectPoint(a.Results.Lower.Mid, 0, 5, 0.5);
    EXPECT_NE(a.Results.Kingpin, mid.Kingpin) << option;
    EXPECT_NE(a.Results.Trail, mid.Trail) << option;
  }
  // This axis leans outboard at its top, the wrong way for a right side: a negative angle.
  EXPECT_LT(mid.Kingpin, 0.0);

  // Parallel lower links: said once, the last results stay.
  SetPoint(g.Points[73], 10, 15, 1);
  a.Activate(g);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], StartsWith("FiveLinkVirtual  The link lines are parallel"));
  EXPECT_FALSE(a.Results.Made);  // a new opening has nothing to keep
}

TEST_F(FiveLinkVirtual, TheTwoSidesOfASymmetricCarGiveTheSameKingpinAxisStaticAndSolved) {
  tSolvedTestCar car("FiveLinkIndepDemo.gem", SampleFolder());
  car.Compute(1.0, 1.0);
  tFiveLinkAnalysis a;
  a.Activate(car.g());
  std::vector<double> caster;
  for (const bool dynamic : {false, true}) {
    SCOPED_TRACE(dynamic ? "dynamic" : "static");
    a.Settings.Dynamic = dynamic;
    a.Settings.RightSide = true;
    ASSERT_TRUE(a.Analyse());
    const tFiveLinkResults right = a.Results;
    a.Settings.RightSide = false;
    ASSERT_TRUE(a.Analyse());
    const tFiveLinkResults& left = a.Results;
    EXPECT_NEAR(left.Kingpin, right.Kingpin, 1e-6);
    EXPECT_NEAR(left.Scrub, right.Scrub, 1e-6);
    EXPECT_NEAR(left.Caster, right.Caster, 1e-6);
    EXPECT_NEAR(left.Trail, right.Trail, 1e-6);
    EXPECT_TRUE(std::isfinite(right.Kingpin) && std::isfinite(right.Scrub));
    caster.push_back(right.Caster);
  }
  // An inch of bump turns the links' axis: the solved corner is not the design one.
  EXPECT_GT(std::fabs(caster[1] - caster[0]), 1e-3);
  EXPECT_TRUE(car.script->Messages().empty());
}

TEST_F(FiveLinkVirtual, AMultiLinkStrutFindsItsFrontViewCentreAndCentrelineHeight) {
  tSolvedTestCar car("MultiMacDemo.gem", SampleFolder());
  car.Compute(0.0, 0.0);
  tFiveLinkAnalysis a;
  a.Activate(car.g());
  ASSERT_TRUE(a.Results.Made);
  EXPECT_TRUE(a.Results.HaveIC);
  EXPECT_TRUE(std::isfinite(a.Results.CentrelineHeight));
  // The instant centre lies on the line from the contact to the centreline point.
  const tFiveLinkResults& r = a.Results;
  const t3Dpoint& c = a.Corner.Contact;
  const double slope = (r.IC.Z - c.Z) / (r.IC.Y - c.Y);
  EXPECT_NEAR(r.CentrelineHeight, c.Z - slope * c.Y, 1e-9);
  // The strut's construction is drawn with its names in the magnified view.
  tDrawingUnit unit;
  unit.Init(false);
  platform::RecordingCanvas canvas(800, 500);
  DrawFiveLink(a, unit, canvas, 800, 500);
  EXPECT_THAT(canvas.Texts(), ::testing::Contains(::testing::EndsWith(" Under Centerline")));
  EXPECT_TRUE(car.script->Messages().empty());
}

TEST_F(FiveLinkVirtual, ALayoutOfPlainArmsIsNotAnalysed) {
  tFiveLinkAnalysis a;
  a.Activate(ArmRecord({0, 0, 0}, {8, 15, 0}, {20, 0, 0}));
  EXPECT_FALSE(a.Results.Made);
  EXPECT_THAT(messages->Messages(), ElementsAre(kFiveLinkNotApplicable));
}

}  // namespace

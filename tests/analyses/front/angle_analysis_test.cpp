// The links of a double A-arm corner against the kingpin axis: included angles on
// hand-made triangles, the A-arms' angles to the kingpin, and the report of the test car.

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "analyses/front/angle_analysis.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr double kDegrees = 180.0 / std::numbers::pi;

t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }
// The angle at P between the directions to A and B, from the normalised dot product.
double AngleByDot(const t3Dpoint& P, const t3Dpoint& A, const t3Dpoint& B) {
  const double ax = A.X - P.X, ay = A.Y - P.Y, az = A.Z - P.Z, bx = B.X - P.X, by = B.Y - P.Y, bz = B.Z - P.Z;
  return std::acos((ax * bx + ay * by + az * bz) / (std::hypot(ax, ay, az) * std::hypot(bx, by, bz))) * kDegrees;
}

}  // namespace

TEST(AngleAnalysis, TheIncludedAngleIsTheAngleAtThePivotWhereverItsFootFalls) {
  const struct {
    t3Dpoint P, A, B;
  } cases[] = {
      {Pt(0, 0, 0), Pt(1, 0, 0), Pt(0, 1, 0)},        // square
      {Pt(0, 0, 0), Pt(3, 0, 0), Pt(1, 1, 0)},        // foot inside A-B
      {Pt(0, 0, 0), Pt(1, 0, 0), Pt(-2, 1, 0)},       // obtuse at P: the foot outside the segment
      {Pt(1, 2, 3), Pt(4, -1, 7), Pt(-2, 5, 1.5)},    // in space
      {Pt(0, 0, 0), Pt(10, 0.001, 0), Pt(-10, 0, 0)},  // nearly straight
  };
  for (const auto& c : cases) {
    const tIncludedAngle a = Calculate3DincludedAngle(c.P, c.A, c.B);
    EXPECT_TRUE(a.Valid);
    EXPECT_NEAR(a.Angle, AngleByDot(c.P, c.A, c.B), 1e-9);
    EXPECT_NEAR(a.PivotToArm, GeoMath::PointDistance(c.P, c.A), 1e-12);
  }
  // Points in one line: the sines are held within range, no value that is not a number.
  EXPECT_NEAR(Calculate3DincludedAngle(Pt(0, 0, 0), Pt(1, 1, 1), Pt(-2, -2, -2)).Angle, 180.0, 1e-6);
  const tIncludedAngle none = Calculate3DincludedAngle(Pt(1, 1, 1), Pt(1, 1, 1), Pt(0, 0, 0));
  EXPECT_FALSE(none.Valid);
  EXPECT_EQ(none.Angle, -99.0);
}

TEST(AngleAnalysis, AnArmsAngleToTheKingpinIsTheAngleAtItsBallJoint) {
  const t3Dpoint ball = Pt(0.5, 25, 5), other = Pt(-0.3, 23.5, 15);
  for (const auto& [p1, p2] : {std::pair{Pt(8, 8, 4), Pt(-8, 8, 4.5)}, {Pt(6, 10, 6), Pt(-9, 7, 3)}}) {
    const tArmToKingpin a = ArmToKingpin(ball, p1, p2, other, false);
    t3Dpoint perp{};
    GeoMath::PointToLineDistance(p1, p2, ball, perp);
    EXPECT_NEAR(a.Angle, AngleByDot(ball, perp, other), 1e-9);
    EXPECT_EQ(a.Details.size(), 5u);
  }
  EXPECT_EQ(ArmToKingpin(ball, Pt(8, 8, 4), Pt(-8, 8, 4), ball, true).Angle, -99.0);  // no kingpin
}

TEST(AngleAnalysis, TheTestCarShowsNoChangeAtItsDesignPositionAndTheSameAnglesOnBothSides) {
  report_testing::tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  const tAngleReport right = AnalyseAngles(car.g(), false), left = AnalyseAngles(car.g(), true);
  ASSERT_FALSE(right.Refused);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(right.Dynamic[k], right.Static[k], 1e-6) << k;
    EXPECT_NEAR(left.Static[k], right.Static[k], 1e-9) << k;
  }
  EXPECT_THAT(right.Lines, Contains(HasSubstr("A-B lower forward    static")));
  EXPECT_THAT(right.Lines, Contains("Kingpin Axis angle analysis:"));
  EXPECT_THAT(left.Lines, Not(Contains("Kingpin Axis angle analysis:")));
  EXPECT_NEAR(right.LowerDynamic, right.LowerStatic, 1e-6);
  for (const std::string& line : right.Lines) {
    if (line.rfind("A-B", 0) == 0 || line.find("to Kingpin axis") != std::string::npos) {
      EXPECT_THAT(line, HasSubstr("diff     0.000")) << line;
    }
  }
  // The diagram: five entries, each arm drawn at its angle from the vertical kingpin line.
  ASSERT_EQ(right.Diagram.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    const tAngleRecord& e = right.Diagram[k];
    const double drawn = AngleByDot(Pt(0, e.PivotY, e.PivotZ), Pt(0, e.StaticArmY, e.StaticArmZ), Pt(0, e.BaseY, e.BaseZ));
    EXPECT_NEAR(drawn, right.Static[k], 1e-9) << k;
  }
  platform::RecordingCanvas canvas(600, 400);
  DrawAngleDiagram(right, "car.gem", "Static", canvas);
  EXPECT_THAT(canvas.Texts(), Contains("S-T steering tie-rod"));
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(AngleAnalysis, TheTieRodsBaseIsTheLowerBallJointOnlyWhileTheBallJointsMeanLiesAboveS) {
  TSuspensionGeometryRecord g;
  g.Points[2] = {0, 25, 5}, g.Points[5] = {0, 24, 15};
  g.Points[8].Z = 9.999;
  EXPECT_EQ(AngleLinks(g, false)[4].Base, 2);
  g.Points[8].Z = 10.0;
  EXPECT_EQ(AngleLinks(g, false)[4].Base, 5);
}

TEST(AngleAnalysis, OnlyADoubleAarmCornerIsAnalysed) {
  for (const auto set : {&TSuspensionGeometryRecord::RearAxle_Type, &TSuspensionGeometryRecord::FiveLink_Type,
                         &TSuspensionGeometryRecord::MacPherson_Type}) {
    TSuspensionGeometryRecord g;
    g.*set = true;
    const tAngleReport r = AnalyseAngles(g, false);
    EXPECT_TRUE(r.Refused);
    platform::RecordingCanvas canvas(300, 200);
    DrawAngleDiagram(r, "", "", canvas);
    EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
  }
}

// The half-shaft angles: the joint-angle and joint-travel constructions, a hand-made shaft
// whose inclinations follow from its two points, and the double A-arm test car given a
// shaft and solved, whose plunge, length and camber the solver also measures.

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "analyses/parts/halfshaft_analysis.h"
#include "analyses/parts/shaft_geometry.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

double Dist(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// A record whose right shaft runs from I to J and whose left one is its mirror, with the
// uprights' contact, hub and hub-extension points mirrored likewise.
TSuspensionGeometryRecord ShaftRecord(const t3Dpoint& I, const t3Dpoint& J, double roll, const t3Dpoint& staticJ) {
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Shaft.gem");
  const auto mirror = [](t3Dpoint p) { return p.Y = -p.Y, p; };
  const t3Dpoint N = Pt(J.X, J.Y + 3, 0), H = Pt(J.X, J.Y + 3, 11), K = Pt(J.X, J.Y + 8, 11);
  auto& m = *g.Model;
  m.pHalfsR = Part("HalfsR", 1, {{0, I}, {1, J}});
  m.pHalfsL = Part("HalfsL", 1, {{0, mirror(I)}, {1, mirror(J)}});
  m.pUprightR = Part("UprightR", 7, {{5, N}, {6, H}, {7, K}});
  m.pUprightL = Part("UprightL", 7, {{5, mirror(N)}, {6, mirror(H)}, {7, mirror(K)}});
  g.Want_Halfshaft = true;
  g.Current_Roll = roll;
  for (int n : {37, 137}) report_testing::SetPoint(g.Points[n], I.X, I.Y, I.Z);
  for (int n : {38, 138}) report_testing::SetPoint(g.Points[n], staticJ.X, staticJ.Y, staticJ.Z);
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 8.0;
  return g;
}

}  // namespace

TEST(JointAngle, IsTheAngleBetweenShaftAndLineWhicheverWayTheLineRuns) {
  struct Case {
    const char* name;
    t3Dpoint C, D;
    double angle;
  } cases[] = {
      {"parallel", Pt(0, 0, 0), Pt(0, 5, 0), 0.0},
      {"right angle", Pt(0, 0, 0), Pt(0, 0, 4), 90.0},
      {"45 degrees", Pt(0, 0, 0), Pt(0, 1, 1), 45.0},
      {"steeper than 90 folds back", Pt(0, 0, 0), Pt(0, -1, 1), 45.0},
  };
  const t3Dpoint A = Pt(1, 2, 3), B = Pt(1, 12, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t3Dpoint P, Q;
    EXPECT_NEAR(JointAngle(A, B, c.C, c.D, P), c.angle, 1e-9);
    EXPECT_NEAR(Dist(A, P), 10.0, 1e-9) << "P lies at the shaft's length from A";
    // The line turned end for end: the same angle; a line across the car's width is
    // taken towards the shaft's side either way, a vertical one puts P across A.
    EXPECT_NEAR(JointAngle(A, B, c.D, c.C, Q), c.angle, 1e-9);
    EXPECT_NEAR(Dist(P, Q), c.C.Y == c.D.Y ? 20.0 : 0.0, 1e-9);
    EXPECT_LE(JointAngle(A, B, c.C, c.D, P), 90.0);
  }
  t3Dpoint P;
  EXPECT_EQ(JointAngle(A, A, Pt(0, 0, 0), Pt(0, 1, 0), P), -99.0) << "a shaft of no length";
  EXPECT_EQ(JointAngle(A, B, Pt(0, 1, 0), Pt(0, 1, 0), P), -99.0) << "a line of no length";
}

TEST(PointToLine, FindsTheNearestCrossingOrSaysTheLineMisses) {
  t3Dpoint X;
  EXPECT_DOUBLE_EQ(PointToLine(Pt(0, 0, 0), Pt(5, 0, 0), Pt(10, 0, 0), 3.0, X), 2.0);
  EXPECT_NEAR(Dist(X, Pt(3, 0, 0)), 0.0, 1e-12);
  // On the sphere already: no travel.
  EXPECT_NEAR(PointToLine(Pt(0, 0, 0), Pt(3, 0, 0), Pt(0, 4, 0), 3.0, X), 0.0, 1e-12);
  double term = 0.0;
  X = Pt(7, 7, 7);
  EXPECT_EQ(PointToLine(Pt(0, 0, 0), Pt(5, 2, 0), Pt(10, 2, 0), 1.0, X, &term), -99.0);
  EXPECT_LT(term, 0.0);
  EXPECT_EQ(X.X, 7.0) << "the point stays where it was";
  term = 0.0;
  EXPECT_EQ(PointToLine(Pt(0, 0, 0), Pt(5, 2, 0), Pt(5, 2, 0), 1.0, X, &term), -99.0) << "a line of no length";
  EXPECT_EQ(term, 0.0);
}

TEST(HalfshaftReport, InclinationsFollowTheShaftAndTheRoll) {
  platform::ScopedScriptedMessages messages;
  const t3Dpoint I = Pt(0, 10, 5), J = Pt(3, 30, 10);
  const double length = Dist(I, J);
  for (const double roll : {0.0, 2.0}) {
    SCOPED_TRACE(roll);
    const tHalfshaftReport report = HalfshaftReport(ShaftRecord(I, J, roll, J));
    ASSERT_TRUE(report.Computed);
    const double r = roll / kDeg;
    for (const tHalfshaftSide* s : {&report.Right, &report.Left}) {
      EXPECT_NEAR(s->VerticalInclination, 14.036243, 1e-6);
      EXPECT_NEAR(s->ForeAftInclination, std::atan2(3.0, 20.0) * kDeg, 1e-9);
      // The angle against the rolled chassis' lateral direction, from the dot product.
      const double sign = s == &report.Right ? 1.0 : -1.0;
      const double lateral = 20.0 * std::cos(r) - sign * 5.0 * std::sin(r);
      EXPECT_NEAR(s->Inclination3D, std::acos(lateral / length) * kDeg, 1e-9);
      EXPECT_NEAR(s->Plunge, 0.0, 1e-12);
      EXPECT_NEAR(s->InnerTravel, 0.0, 1e-9);
      EXPECT_NEAR(s->OuterTravel, 0.0, 1e-9);
    }
    if (roll == 0.0) {
      EXPECT_NEAR(report.Right.Inclination3D, 16.254, 5e-4);
    }
    EXPECT_NEAR(report.Right.InnerVerticalAngle, report.Right.VerticalInclination + roll, 1e-12);
    EXPECT_NEAR(report.Left.InnerVerticalAngle, report.Left.VerticalInclination - roll, 1e-12);
    EXPECT_EQ(Count(report.Lines, "Additional details for Dax:"), 1) << "the right side only";
    EXPECT_EQ(Count(report.Lines, "Inner drive-shaft travel  "), 2);
    EXPECT_TRUE(report_testing::AllFinite(report.Lines));
  }
  EXPECT_TRUE(messages->Messages().empty());
}

// A shaft longer than it stands statically plunges out; one shorter plunges in, and its
// travels are negative with it. A travel whose joint line cannot reach the static length
// is the -99 mark, said once for the report.
TEST(HalfshaftReport, PlungeAndTravelsTakeTheSignOfTheLengthChange) {
  platform::ScopedScriptedMessages messages;
  const t3Dpoint I = Pt(0, 10, 5), J = Pt(0, 30, 5);
  const tHalfshaftReport longer = HalfshaftReport(ShaftRecord(I, J, 0.0, Pt(0, 29, 5)));
  EXPECT_NEAR(longer.Right.Plunge, 1.0, 1e-12);
  EXPECT_NEAR(longer.Right.InnerTravel, 1.0, 1e-9);
  // The outer joint slides along its line to the hub centre until the shaft is back at
  // its static length.
  EXPECT_GT(longer.Right.OuterTravel, 0.0);
  EXPECT_NEAR(Dist(I, longer.Right.OuterTravelPoint), 19.0, 1e-9);
  EXPECT_NEAR(Dist(J, longer.Right.OuterTravelPoint), longer.Right.OuterTravel, 1e-9);
  const tHalfshaftReport shorter = HalfshaftReport(ShaftRecord(I, J, 0.0, Pt(0, 31, 5)));
  EXPECT_NEAR(shorter.Right.Plunge, -1.0, 1e-12);
  EXPECT_NEAR(shorter.Right.InnerTravel, -1.0, 1e-9);
  EXPECT_LT(shorter.Right.OuterTravel, 0.0);
  EXPECT_TRUE(messages->Messages().empty());
  // A static shaft so short that the outer joint's line (straight up from J) never comes
  // back within its length of I.
  TSuspensionGeometryRecord g = ShaftRecord(I, J, 0.0, Pt(0, 12, 5));
  g.Model->pUprightR = Part("UprightR", 7, {{5, Pt(0, 30, -6)}, {6, Pt(0, 30, 6)}, {7, Pt(0, 35, 6)}});
  const tHalfshaftReport missed = HalfshaftReport(g);
  EXPECT_EQ(missed.Right.OuterTravel, -99.0);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_TRUE(messages->Messages()[0].starts_with("PointToLine  Term=")) << messages->Messages()[0];
  EXPECT_TRUE(report_testing::AllFinite(missed.Lines));
}

TEST(HalfshaftReport, FileWithoutShaftsSaysSo) {
  TSuspensionGeometryRecord g = report_testing::ModelRecord("NoShaft.gem");
  const tHalfshaftReport report = HalfshaftReport(g);
  EXPECT_FALSE(report.Computed);
  EXPECT_EQ(report.Lines.back(), "This data does not have a halfshaft or driveshaft.");
  EXPECT_FALSE(HasHalfshafts(g));
  g.Want_Halfshaft = true;
  EXPECT_TRUE(HasHalfshafts(g));
  g.RearAxle_Type = true;
  EXPECT_FALSE(HasHalfshafts(g)) << "a solid axle's shaft is the drive shaft";
}

// The double A-arm test car with a shaft from its chassis to its upright: the solver
// measures the same shaft, so its length change is the plunge and its camber the hub's.
TEST(HalfshaftReport, AgreesWithTheSolverOnTheTestCar) {
  const struct {
    double ride, roll;
  } positions[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}};
  for (const auto& at : positions) {
    SCOPED_TRACE(testing::Message() << "ride " << at.ride << " roll " << at.roll);
    tSolvedTestCar car;
    auto& g = car.g();
    g.Want_Halfshaft = true;
    for (int n : {37, 137}) report_testing::SetPoint(g.Points[n], 0.0, 8.0, 10.0);
    for (int n : {38, 138}) report_testing::SetPoint(g.Points[n], 0.0, 25.0, 11.35);
    car.Compute(at.ride, at.ride, at.roll);
    const tHalfshaftReport report = HalfshaftReport(g);
    ASSERT_TRUE(report.Computed);
    std::vector<double> result(static_cast<std::size_t>(g.tResults->GetVectorLength()));
    ASSERT_TRUE(g.tResults->GetVector(g.tResults->GetNumberPoints(), result));
    for (const int side : {0, 1}) {
      SCOPED_TRACE(side == 0 ? "right" : "left");
      const tHalfshaftSide& s = side == 0 ? report.Right : report.Left;
      const int I = side == 0 ? 37 : 137, J = side == 0 ? 38 : 138;
      const auto current = [&](int n) {
        const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
        return Pt(p.X, p.Y, p.Z);
      };
      EXPECT_NEAR(s.DynamicLength, Dist(current(I), current(J)), 1e-9);
      EXPECT_NEAR(s.Camber, result[static_cast<std::size_t>(3 + side)], 1e-4);
      if (at.ride == 0.0 && at.roll == 0.0) {
        EXPECT_NEAR(s.Plunge, 0.0, 1e-9);
        EXPECT_NEAR(s.InnerTravel, 0.0, 1e-6);
        EXPECT_NEAR(s.OuterTravel, 0.0, 1e-6);
      } else {
        EXPECT_NEAR(s.Plunge, g.Measured.HalfshaftLength[static_cast<std::size_t>(side)], 1e-6);
        EXPECT_NE(s.Plunge, 0.0);
        EXPECT_GE(s.InnerTravel * s.Plunge, 0.0) << "travels take the plunge's sign";
      }
    }
    EXPECT_TRUE(report_testing::AllFinite(report.Lines));
  }
}

// One side's drawing: the shaft in red in three views; without a half track to scale by,
// the frame and texts alone.
TEST(DrawHalfshaft, DrawsTheShaftInThreeViewsOrOnlyTheFrameWithoutAScale) {
  platform::ScopedScriptedMessages messages;
  const TSuspensionGeometryRecord g = ShaftRecord(Pt(0, 10, 5), Pt(3, 30, 10), 0.0, Pt(3, 30, 10));
  const tHalfshaftReport report = HalfshaftReport(g);
  for (const bool right : {true, false}) {
    platform::RecordingCanvas canvas(1000, 600);
    DrawHalfshaft(g, report, right, 100.0, canvas);
    const auto texts = canvas.Texts();
    EXPECT_THAT(texts, testing::Contains(right ? "Right Halfshaft" : "Left Halfshaft"));
    int red = 0;
    for (const std::string& call : canvas.CallsOf("LineTo")) red += call.find("pen=255,0,0/3") != std::string::npos;
    EXPECT_EQ(red, 3) << "the shaft in the plan, rear and side views";
  }
  TSuspensionGeometryRecord flat = g;
  flat.Model->pUprightR = Part("UprightR", 7, {});
  const tHalfshaftReport noScale = HalfshaftReport(flat);
  platform::RecordingCanvas canvas(1000, 600);
  DrawHalfshaft(flat, noScale, true, 100.0, canvas);
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 2u) << "only the lines that quarter the box";
  EXPECT_THAT(canvas.Texts(), testing::Contains("Right Halfshaft"));
  for (const std::string& text : canvas.Texts()) EXPECT_TRUE(report_testing::AllFinite({text})) << text;
}

// The pitch centres: a hand-made front and rear pair whose lines cross where the side
// view says, parallel lines, the drawing from either side and without a wheelbase, the
// sample front and rear solved by the kinematic solver, and a front whose arms leave no
// side-view centre.

#include <gmock/gmock.h>

#include <algorithm>

#include "analyses/parts/pitch_centre.h"
#include "core/formatting.h"
#include "geometry/point_access.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

// A file whose solver left both side-view swing-arm centres at (x, z).
TSuspensionGeometryRecord Axle(const std::string& name, double wheelbase, double x, double z) {
  TSuspensionGeometryRecord g = report_testing::ModelRecord(name);
  g.Wheelbase = wheelbase;
  g.Tire_Diameter_Loaded = 24.0;
  g.SpecialPoints400[2] = {x, 0.0, z, 0};
  g.SpecialPoints500[1] = {x, 0.0, z, 0};
  return g;
}

// How far (x, z) lies from the line through (x1, z1) and (x2, z2).
double FromLine(double x, double z, double x1, double z1, double x2, double z2) {
  return std::fabs((x2 - x1) * (z - z1) - (z2 - z1) * (x - x1)) / std::hypot(x2 - x1, z2 - z1);
}

int CallCount(const platform::RecordingCanvas& c, const char* word) { return static_cast<int>(c.CallsOf(word).size()); }

}  // namespace

TEST(PitchCentreReport, CrossesTheFrontAndRearLinesOfEachSide) {
  const tPitchCentreReport r = PitchCentreReport(Axle("Front.gem", 100, 200, 20), Axle("Rear.gem", 110, -300, 30));
  for (const tPitchSide* s : {&r.Right, &r.Left}) {
    ASSERT_TRUE(s->Found);
    EXPECT_NEAR(s->X, 50.0, 1e-12);
    EXPECT_NEAR(s->Z, 5.0, 1e-12);
  }
  EXPECT_EQ(LineStarting(r.Lines, "Right side Pitch Center is at "),
            "Right side Pitch Center is at " + R10(50.0) + "  " + R10(5.0));
  EXPECT_EQ(LineStarting(r.Lines, "Wheelbase is ", 2), "Wheelbase is " + R10(110.0)) << "the rear's, reported only";
  EXPECT_EQ(LineStarting(r.Lines, "Right side SVSA x=", 2), "Right side SVSA x=" + R10(-300.0) + "  z=" + R10(30.0))
      << "in the rear file's own coordinates";
  ASSERT_EQ(r.RightPart->GetPartName(), "Right-PC");
  EXPECT_EQ(r.RightPart->GetNumberPoints(), 4);
  EXPECT_EQ(r.RightPart->GetNumberLines(), 4);
  t3Dpoint pc;
  r.RightPart->GetPointLocation3(4, pc);
  EXPECT_EQ(pc.X, 50.0);
  EXPECT_EQ(pc.Y, 30.0);
}

TEST(PitchCentreReport, LinesOnTheGroundHaveNoCentre) {
  const tPitchCentreReport r = PitchCentreReport(Axle("Front.gem", 100, 200, 0), Axle("Rear.gem", 100, -300, 0));
  EXPECT_FALSE(r.Right.Found);
  EXPECT_EQ(Count(r.Lines, "Could not do Right Pitch Center: Parallel Lines"), 1);
  EXPECT_EQ(Count(r.Lines, "Could not do Left Pitch Center: Parallel Lines"), 1);
  EXPECT_EQ(r.RightPart->GetNumberPoints(), -1) << "the part stays undefined";
  platform::RecordingCanvas c(600, 300);
  DrawPitchCentres(r, true, c);
  EXPECT_EQ(CallCount(c, "Ellipse"), 2 + 4) << "the wheels and the swing-arm centres, no pitch centre";
}

TEST(DrawPitchCentres, MirrorsFromTheLeftAndDrawsOnlyTheFrameWithoutAWheelbase) {
  const tPitchCentreReport r = PitchCentreReport(Axle("Front.gem", 100, 200, 20), Axle("Rear.gem", 100, -300, 30));
  platform::RecordingCanvas right(600, 300), left(600, 300);
  DrawPitchCentres(r, true, right);
  DrawPitchCentres(r, false, left);
  EXPECT_EQ(CallCount(right, "Ellipse"), 2 + 4 + 2);
  const auto lines = [](const platform::RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const std::string& call : c.CallsOf("LineTo")) out.push_back(call);
    return out;
  };
  // Each segment seen from the left is the right view's turned about the box's middle.
  const auto mirrored = [](std::string call) {
    int x1, y1, x2, y2;
    const std::size_t at = call.find(' ') + 1;
    std::sscanf(call.c_str() + at, "%d,%d-%d,%d", &x1, &y1, &x2, &y2);
    return std::to_string(600 - x1) + "," + std::to_string(y1) + "-" + std::to_string(600 - x2) + "," +
           std::to_string(y2) + call.substr(call.find(" pen="));
  };
  const auto fromRight = lines(right), fromLeft = lines(left);
  ASSERT_EQ(fromRight.size(), fromLeft.size());
  ASSERT_FALSE(fromRight.empty());
  for (std::size_t i = 0; i < fromRight.size(); ++i)
    EXPECT_EQ("LineTo " + mirrored(fromRight[i]), fromLeft[i]);
  const auto place = [](const platform::RecordingCanvas& c, const std::string& text) {
    for (const std::string& call : c.CallsOf("TextOut"))
      if (call.ends_with("'" + text + "'")) return call.substr(0, call.find(" '"));
    return std::string();
  };
  EXPECT_EQ(place(right, "Rear"), place(left, "Front")) << "the labels swap ends";
  const tPitchCentreReport none = PitchCentreReport(Axle("Front.gem", 0, 200, 20), Axle("Rear.gem", 100, -300, 30));
  platform::RecordingCanvas frame(600, 300);
  DrawPitchCentres(none, true, frame);
  EXPECT_TRUE(frame.CallsOf("LineTo").empty());
  EXPECT_EQ(CallCount(frame, "Ellipse"), 0);
  EXPECT_THAT(frame.Texts(), testing::IsSupersetOf({"Front.gem", "Rear.gem", "Front", "Rear", "Right side", "Left side"}));
}

// The sample front and rear solved by the solver: each pitch centre lies on both lines
// from the contact points through the swing-arm centres the solver left.
TEST(PitchCentreReport, LiesOnBothLinesOfTheSolvedSamples) {
  for (const double ride : {0.0, 1.0}) {
    SCOPED_TRACE(ride);
    tSolvedTestCar front("TestCaseFront.gem", Samples()), rear("TestCaseRear.gem", Samples());
    SolveAt(front, ride), SolveAt(rear, ride);
    const tPitchCentreReport r = PitchCentreReport(front.g(), rear.g());
    const double W = front.g().Wheelbase;
    for (const auto& [s, centre] : {std::pair{&r.Right, 402}, {&r.Left, 502}}) {
      const t3Dpoint f = GetGeometryPoint(front.g(), centre), b = GetGeometryPoint(rear.g(), centre);
      ASSERT_TRUE(s->Found);
      EXPECT_LT(FromLine(s->X, s->Z, 0.0, 0.0, f.X, f.Z), 1e-9);
      EXPECT_LT(FromLine(s->X, s->Z, W, 0.0, b.X + W, b.Z), 1e-9);
    }
    EXPECT_EQ(r.RightPart->GetNumberPoints(), 4);
    EXPECT_EQ(r.RightPart->GetNumberLines(), 4);
    EXPECT_TRUE(report_testing::AllFinite(r.Lines));
  }
}

// The double A-arm test car's arm traces run parallel in the side view: the solver finds
// no side-view centre, and neither side has a pitch centre. Nothing is made of the
// rear's lines alone.
TEST(PitchCentreReport, AFrontWithoutASideViewCentreHasNoPitchCentre) {
  tSolvedTestCar front("double_aarm_front.gem", TestCars()), rear("four_link_panhard_rear.gem", TestCars());
  SolveAt(front, 1.0), SolveAt(rear, 1.0);
  const tPitchCentreReport r = PitchCentreReport(front.g(), rear.g());
  for (const tPitchSide* s : {&r.Right, &r.Left}) {
    EXPECT_FALSE(s->Centres);
    EXPECT_FALSE(s->Found);
  }
  EXPECT_EQ(Count(r.Lines, "Right side Pitch Center is N/A: "), 1);
  EXPECT_EQ(Count(r.Lines, "Left side Pitch Center is N/A: "), 1);
  EXPECT_EQ(LineStarting(r.Lines, "Right side SVSA x="), "Right side SVSA x=" + ResultText10(-99) + "  z=" +
                                                             ResultText10(-99));
  // The rear's own centre is still reported, as its file holds it.
  const std::vector<double> rearCentre = Numbers(LineStarting(r.Lines, "Right side SVSA x=", 2));
  ASSERT_EQ(rearCentre.size(), 2u);
  EXPECT_NEAR(rearCentre[0], GetGeometryPoint(rear.g(), 402).X, 1e-3);
  EXPECT_EQ(r.RightPart->GetNumberPoints(), -1);
  platform::RecordingCanvas c(600, 300);
  DrawPitchCentres(r, true, c);
  EXPECT_EQ(CallCount(c, "Ellipse"), 2) << "the wheels only";
}

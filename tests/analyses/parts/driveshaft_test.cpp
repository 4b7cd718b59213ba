// The live axle's drive shaft: the caster of an axle end from its two points, the shaft
// on the four-link test car given one and solved (the solver measures the same length
// change), and the side-view sketch with and without a wheelbase to scale by.

#include "analyses/parts/driveshaft_analysis.h"
#include "core/formatting.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

// The four-link test car with a drive shaft from its chassis (37) to its axle (38).
void AddDriveshaft(TSuspensionGeometryRecord& g) {
  // Call this before Compute, so that the solver carries the shaft along and records its length
  // change. The ends are 37 apart in X and 1.5 in Z, a static length of 37.03.
  g.Want_Halfshaft = true;
  report_testing::SetPoint(g.Points[37], -40.0, 0.0, 14.0);
  report_testing::SetPoint(g.Points[38], -3.0, 0.0, 12.5);
}

}  // namespace

TEST(DriveshaftReport, CasterIsTheAxleEndsTiltFromTheVertical) {
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Axle.gem");
  g.Want_Halfshaft = g.RearAxle_Type = true;
  // Points 2 and 3 of each axle end are 12 apart in height and 1 in X, so the caster is atan(1 /
  // 12) = 4.763642 degrees. The left end has X -1 and takes the opposite sign.
  g.Model->pRearaxleR = Part("AxleR", 3, {{2, Pt(0, 30, 0)}, {3, Pt(1, 30, 12)}});
  g.Model->pRearaxleL = Part("AxleL", 3, {{2, Pt(0, -30, 0)}, {3, Pt(-1, -30, 12)}});
  g.Model->pHalfsR = Part("HalfsR", 1, {{0, Pt(-40, 0, 14)}, {1, Pt(-3, 0, 14)}});
  const tDriveshaftReport r = DriveshaftReport(g);
  ASSERT_TRUE(r.Computed);
  EXPECT_NEAR(r.RightCaster, 4.763642, 1e-6);
  EXPECT_NEAR(r.LeftCaster, -4.763642, 1e-6) << "H forward of N leans the other way";
  EXPECT_DOUBLE_EQ(r.RightDX, 1.0);
  EXPECT_NEAR(r.Inclination, 0.0, 1e-12) << "a level shaft";
  EXPECT_EQ(LineStarting(r.Lines, "      Right Caster is     "),
            "      Right Caster is     " + R10(r.RightCaster) + "  " + R10(1.0));
  EXPECT_TRUE(HasDriveshaft(g));
  // The parts stay in the model; clearing this flag alone is enough to stop the calculation.
  g.Want_Halfshaft = false;
  const tDriveshaftReport none = DriveshaftReport(g);
  EXPECT_FALSE(none.Computed);
  EXPECT_EQ(none.Lines.size(), 3u) << "the heading alone";
}

TEST(DriveshaftReport, PlungeIsTheSolversLengthChangeOnTheTestCar) {
  const struct {
    double ride, roll;
  } positions[] = {{0, 0}, {1, 0}, {0, 1}};
  for (const auto& at : positions) {
    SCOPED_TRACE(testing::Message() << "ride " << at.ride << " roll " << at.roll);
    tSolvedTestCar car("four_link_panhard_rear.gem");
    AddDriveshaft(car.g());
    car.Compute(at.ride, at.ride, at.roll);
    const tDriveshaftReport r = DriveshaftReport(car.g());
    ASSERT_TRUE(r.Computed);
    EXPECT_NEAR(r.StaticLength, std::hypot(37.0, 1.5), 1e-9);
    // At rest the plunge has to vanish. Elsewhere it must differ from zero, or a plunge and a
    // measurement that both stayed at zero would pass as agreement.
    if (at.ride == 0.0 && at.roll == 0.0) {
      EXPECT_NEAR(r.Plunge, 0.0, 1e-9);
    } else {
      EXPECT_NE(r.Plunge, 0.0);
      EXPECT_NEAR(r.Plunge, car.g().Measured.HalfshaftLength[0], 1e-6);
    }
    EXPECT_TRUE(report_testing::AllFinite(r.Lines));
  }
}

TEST(DrawDriveshaft, ScalesByTheWheelbaseOrDrawsOnlyTheFrame) {
  tSolvedTestCar car("four_link_panhard_rear.gem");
  AddDriveshaft(car.g());
  car.Compute(1.0, 1.0);
  const tDriveshaftReport r = DriveshaftReport(car.g());
  // The shaft is recognised by its pen, red and 5 wide, as the canvas writes it into each recorded
  // call.
  const auto redLines = [](const platform::RecordingCanvas& c) {
    int n = 0;
    for (const std::string& call : c.CallsOf("LineTo")) n += call.find("pen=255,0,0/5") != std::string::npos;
    return n;
  };
  platform::RecordingCanvas canvas(600, 400), doubled(600, 400);
  DrawDriveshaft(car.g(), r, 100, canvas);
  DrawDriveshaft(car.g(), r, 200, doubled);
  EXPECT_EQ(redLines(canvas), 1) << "the shaft";
  // Each wheel is a circle of 24 strokes, so the sum is 1 + 48 + 1 + 2 = 52.
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 1u + 2 * 24 + 1 + 2) << "ground, two wheels, shaft, caster lines";
  // Only the scale differs between the two drawings, so equal coordinates would mean it was
  // ignored.
  EXPECT_NE(canvas.CallsOf("LineTo"), doubled.CallsOf("LineTo"));
  // The report r is kept from before; the wheelbase is read again when drawing, and at zero there
  // is no scale for any line.
  car.g().Wheelbase = 0.0;
  platform::RecordingCanvas frame(600, 400);
  DrawDriveshaft(car.g(), r, 100, frame);
  EXPECT_TRUE(frame.CallsOf("LineTo").empty());
  EXPECT_EQ(frame.Texts(), canvas.Texts()) << "the names and labels still";
}

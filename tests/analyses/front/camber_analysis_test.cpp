// Camber from the front-view instant centre: the gains of a hand case, the same gains as
// the fundamental report, and the estimates checked against the project's solver on the
// double A-arm test car.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "analyses/front/camber_analysis.h"
#include "geometry/geometry_record.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tables/reports/fundamental_reports.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using report_testing::LineStarting;
using report_testing::Numbers;

// A record whose right instant centre lies at (Yi, Zi) and right contact at Y = Yc, mirrored on the left.
TSuspensionGeometryRecord FrontViewCar(double Yi, double Zi, double Yc) {
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Case.gem");
  g.Model->pICright = report_testing::Part("IC-Right", 9, {{8, {0, Yi, Zi}}, {9, {0, Yc, 0}}});
  g.Model->pICleft = report_testing::Part("IC-Left", 9, {{8, {0, -Yi, Zi}}, {9, {0, -Yc, 0}}});
  report_testing::SetPoint(g.RightContactPoint, 0, Yc, 0);
  report_testing::SetPoint(g.LeftContactPoint, 0, -Yc, 0);
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24;
  g.Rim_Width_Loaded = g.Rim_Width_Unload = 8;
  return g;
}

int RedLines(const platform::RecordingCanvas& canvas) {
  const auto lines = canvas.CallsOf("LineTo");
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [](const std::string& c) { return c.find("pen=255,0,0") != std::string::npos; }));
}

double Result(const TSuspensionGeometryRecord& g, int k) { return g.Results_Vector.at(static_cast<std::size_t>(k)); }

}  // namespace

TEST(CamberAnalysis, TheGainsOfTheSwingArmAndTheSameAsTheFundamentalReport) {
  const struct {
    double contact, icY, icZ, length, ride, roll, scrub;
  } cases[] = {{30, -50, 0, 80, 0.716, 0.625, 0.0}, {30, -50, 10, 80, 0.716, 0.625, -0.125}, {-30, 50, 0, 80, 0.716, -0.625, 0.0}};
  for (const auto& c : cases) {
    const tCamberGains g = CamberGains(c.contact, c.icY, c.icZ);
    EXPECT_EQ(g.Length, c.length);
    EXPECT_NEAR(g.RideCamber, c.ride, 0.0005);
    EXPECT_NEAR(g.RollCamber, c.roll, 1e-12);
    EXPECT_NEAR(g.RideScrub, c.scrub, 1e-12);
  }
  // A centre straight above the contact has no swing arm.
  EXPECT_EQ(CamberGains(30, 30, 50).RideCamber, -99.0);
  // Both sides of one record as the fundamental report gives them.
  platform::ScopedScriptedMessages messages;
  const std::vector<TSuspensionGeometryRecord> files{FrontViewCar(-50, 0, 30)};
  const auto report = FundamentalAnalysis(files);
  for (const bool left : {false, true}) {
    tCamberAnalysis camber;
    ASSERT_TRUE(camber.LoadCamberSide(files[0], left));
    const int which = left ? 2 : 1;
    EXPECT_NEAR(camber.Gains.RideCamber, Numbers(LineStarting(report, "The instantaneous Ride camber", which))[0], 0.0005);
    // The report gives each side's roll camber as a size; the left camber turns the other way.
    EXPECT_NEAR(camber.Gains.RollCamber * camber.Sign,
                Numbers(LineStarting(report, "                  Roll camber", which))[0], 0.0005);
    EXPECT_NEAR(camber.Gains.RideScrub, Numbers(LineStarting(report, "                  Ride scrub", which))[0], 0.0005);
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(CamberAnalysis, TheEstimatesFollowTheSolversCamberAndScrubToFirstOrderOnBothSides) {
  report_testing::tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  for (const bool left : {false, true}) {
    const int camberK = left ? 4 : 3, scrubK = left ? 10 : 9;
    car.Compute(0.0, 0.0);
    tCamberAnalysis camber;
    ASSERT_TRUE(camber.LoadCamberSide(car.g(), left));
    const double camber0 = Result(car.g(), camberK), scrub0 = Result(car.g(), scrubK);
    EXPECT_NEAR(camber.Estimate, camber0, 1e-12);  // at the solved position
    const struct {
      double ride, roll;
    } moves[] = {{0.05, 0.0}, {0.0, 0.2}};
    for (const auto& m : moves) {
      camber.Ride = camber.Ride0 + m.ride, camber.Roll = camber.Roll0 + m.roll;
      camber.UpdateCamberEstimates();
      car.Compute(m.ride, m.ride, m.roll);
      const double solved = Result(car.g(), camberK) - camber0;
      EXPECT_NEAR(camber.Estimate - camber0, solved, 0.02 * std::fabs(solved)) << left << " " << m.ride << " " << m.roll;
      if (m.ride != 0.0) {
        const double scrub = Result(car.g(), scrubK) - scrub0;
        EXPECT_NEAR(m.ride * camber.Gains.RideScrub, scrub, 0.02 * std::fabs(scrub)) << left;
      }
    }
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(CamberAnalysis, TheViewsTheCompareCentreAndTheRange) {
  report_testing::tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  car.Compute(0.0, 0.0);
  tCamberAnalysis camber;
  ASSERT_TRUE(camber.LoadCamberSide(car.g(), true));
  // The chassis reference keeps the centre: no angle changes.
  camber.Ride = 0.3, camber.Roll = 1.0;
  camber.Reference = tCamberReference::Chassis;
  camber.UpdateCamberEstimates();
  EXPECT_EQ(camber.AngleChange, 0.0);
  EXPECT_EQ(camber.CompareAngleChange, 0.0);
  platform::RecordingCanvas front(500, 400);
  camber.DrawFrontView(front, 100.0);
  EXPECT_THAT(front.Texts(), ::testing::Contains("   0.000 angles"));
  // The compare centre at the instant centre draws no red line; moved, it does.
  for (const double y : {camber.IC.Y, camber.IC.Y - 5.0}) {
    camber.CompareY = y;
    camber.ComputeCompareGains();
    // An odd width rounds the panel's edges outward: the lines to the range's ends stay.
    platform::RecordingCanvas ride(359, 157), roll(359, 157);
    camber.DrawRidePlot(ride);
    camber.DrawRollPlot(roll);
    for (const auto* plot : {&ride, &roll})
      EXPECT_THAT(plot->CallsOf("LineTo"), Contains(HasSubstr("pen=0,0,0/3/Solid")));
    EXPECT_EQ(RedLines(ride) > 0, y != camber.IC.Y);
    EXPECT_EQ(RedLines(roll) > 0, y != camber.IC.Y);
  }
  // A compare centre above the contact has no gains and no line.
  camber.CompareY = camber.P.Y;
  camber.ComputeCompareGains();
  EXPECT_EQ(camber.CompareEstimate, -99.0);
  platform::RecordingCanvas ride(400, 300);
  camber.DrawRidePlot(ride);
  EXPECT_EQ(RedLines(ride), 0);
  // The range holds the current camber whatever the highlight region.
  camber.RangeOn = true;
  camber.HighRideMin = 1.0, camber.HighRideMax = 2.0, camber.HighRollMin = 1.0, camber.HighRollMax = 3.0;
  camber.ComputeCamberRange();
  EXPECT_LE(camber.RangeMin, camber.Camber);
  EXPECT_GE(camber.RangeMax, camber.Camber);
  EXPECT_EQ(camber.Figure[4], camber.Figure[0]);
  platform::RecordingCanvas range(400, 300);
  camber.DrawFourthPlot(range);
  EXPECT_FALSE(range.CallsOf("LineTo").empty());
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(CamberAnalysis, TheSweepCurveIsTheRunAtTheLastRollAndSteerUpTo101Entries) {
  report_testing::tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
  const auto sweep = [&](double first, double last, double step) {
    auto& g = car.g();
    g.Ride_Start = first, g.Ride_Finish = last, g.Ride_Delta = step, g.Roll_Value = 0, g.Steer_Value = 0;
    tComputeRequest request;
    request.nCompute = 2;
    car.unit.ComputeSuspension(request);
    tCamberAnalysis camber;
    EXPECT_TRUE(camber.LoadCamberSide(g, false));
    return camber.Sweep;
  };
  EXPECT_THAT(sweep(-2, 2, 0.1), SizeIs(40));
  EXPECT_THAT(sweep(0, 0.5, 0.5), IsEmpty());   // two positions
  EXPECT_THAT(sweep(-3, 3, 0.05), SizeIs(101));  // 121 positions
  const auto curve = sweep(-1, 1, 0.5);
  ASSERT_THAT(curve, SizeIs(4));
  EXPECT_NEAR(curve.front().Ride, 0.5, 1e-9);  // read back from the last but one
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(CamberAnalysis, AFileWithoutAComputedCentreIsSaidOnce) {
  platform::ScopedScriptedMessages messages;
  tCamberAnalysis camber;
  EXPECT_FALSE(camber.LoadCamberSide(TSuspensionGeometryRecord{}, false));
  platform::RecordingCanvas canvas(300, 200);
  camber.DrawRidePlot(canvas);
  EXPECT_THAT(messages->Messages(), SizeIs(1));
}

// A driven front wheel's half shaft on the double A-arm test car given half shafts: the
// inner joint on the chassis, the outer on the wheel axis.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/front/front_halfshaft.h"
#include "geometry/geometry_record.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::IsEmpty;

double Dot(const t3Dpoint& a0, const t3Dpoint& a1, const t3Dpoint& b0, const t3Dpoint& b1) {
  return (a1.X - a0.X) * (b1.X - b0.X) + (a1.Y - a0.Y) * (b1.Y - b0.Y) + (a1.Z - a0.Z) * (b1.Z - b0.Z);
}
double Length(const t3Dpoint& a, const t3Dpoint& b) { return std::sqrt(Dot(a, b, a, b)); }

// The test car with half shafts: I inboard on the chassis at hub height, J on the wheel axis
// (as the solver places it at the design position) 2 inboard of the hub centre.
struct tHalfshaftCar : report_testing::tSolvedTestCar {
  tHalfshaftCar() {
    TSuspensionGeometryRecord& r = g();
    r.Want_Halfshaft = true;
    Compute(0.0, 0.0);
    for (const int side : {0, 100}) {
      const tGeoPoint h = r.CurrentPoints[10 + side], k = r.CurrentPoints[11 + side];
      const double d = std::hypot(k.X - h.X, k.Y - h.Y, k.Z - h.Z);
      // The file keeps the left side's design points as the right side's.
      const double y = side ? -1.0 : 1.0;
      r.Points[37 + side] = {0.0, 6.0, h.Z};
      r.Points[38 + side] = {h.X - 2 * (k.X - h.X) / d, y * (h.Y - 2 * (k.Y - h.Y) / d), h.Z - 2 * (k.Z - h.Z) / d};
    }
    r.NeedsPrepare = true;  // the model takes the new joints at the next solve
  }
};

}  // namespace

TEST(FrontHalfshaft, AnOuterJointOnTheWheelAxisHasNoOffsetAndTheDesignPositionNoPlunge) {
  tHalfshaftCar car;
  platform::ScopedScriptedMessages messages;
  ASSERT_TRUE(HalfshaftAnalysisApplies(car.g()));
  for (const double ride : {0.0, -1.5, 1.5}) {
    car.Compute(ride, ride);
    for (const bool left : {false, true}) {
      const tFrontHalfshaft s = AnalyseHalfshaft(car.g(), left);
      ASSERT_TRUE(s.Closed);
      // J rides with the upright, so it stays on the wheel axis in every position.
      EXPECT_NEAR(s.Offset, 0.0, 1e-6) << ride;
      if (ride == 0.0) {
        EXPECT_NEAR(s.Plunge, 0.0, 1e-9);
      }
      // The closest points of the kingpin and the wheel axis: their segment is square to both.
      const double gap = Length(s.SteerAxisPoint, s.WheelAxisPoint);
      if (gap > 1e-6) {
        EXPECT_NEAR(Dot(s.SteerAxisPoint, s.WheelAxisPoint, s.B, s.E) / gap, 0.0, 1e-9);
        EXPECT_NEAR(Dot(s.SteerAxisPoint, s.WheelAxisPoint, s.H, s.K) / gap, 0.0, 1e-9);
      }
      // The kingpin's ground point lies on the kingpin at the contact's height.
      EXPECT_NEAR(s.KingpinGround.Z, s.N.Z, 1e-12);
      const t3Dpoint& p = s.KingpinGround;
      const double cx = (p.Y - s.B.Y) * (s.E.Z - s.B.Z) - (p.Z - s.B.Z) * (s.E.Y - s.B.Y);
      const double cy = (p.Z - s.B.Z) * (s.E.X - s.B.X) - (p.X - s.B.X) * (s.E.Z - s.B.Z);
      const double cz = (p.X - s.B.X) * (s.E.Y - s.B.Y) - (p.Y - s.B.Y) * (s.E.X - s.B.X);
      EXPECT_NEAR(std::sqrt(cx * cx + cy * cy + cz * cz) / Length(s.B, s.E), 0.0, 1e-9);
    }
  }
  // A shaft that plunges: the plunge is the change of |I - J| from the design.
  const tFrontHalfshaft moved = AnalyseHalfshaft(car.g(), false);
  const TSuspensionGeometryRecord& g = car.g();
  const double design = std::hypot(g.Points[37].X - g.Points[38].X, g.Points[37].Y - g.Points[38].Y,
                                   g.Points[37].Z - g.Points[38].Z);
  EXPECT_NEAR(moved.Plunge, moved.Length - design, 1e-12);
  EXPECT_GT(std::fabs(moved.Plunge), 1e-4);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST(FrontHalfshaft, ASolidAxleHasNoKingpinAndItsWheelAxisIsDrawnAboutTheHub) {
  tHalfshaftCar car;
  car.Compute(0.0, 0.0);
  TSuspensionGeometryRecord& g = car.g();
  g.RearAxle_Type = true;
  EXPECT_FALSE(HalfshaftAnalysisApplies(g));
  const tFrontHalfshaft s = AnalyseHalfshaft(g, false);
  EXPECT_FALSE(s.BallJoints);
  const t3Dpoint& h = s.H;
  EXPECT_NEAR(Length(s.W1, h), Length(s.W2, h), 1e-12);
  EXPECT_NEAR(Length(s.W1, s.W2), g.Rim_Width_Loaded, 1e-9);
  platform::RecordingCanvas canvas(600, 400);
  DrawHalfshaft(s, 100.0, false, "car", canvas);
  for (const std::string& call : canvas.CallsOf("LineTo")) EXPECT_EQ(call.find("pen=0,0,0/5"), std::string::npos);
}

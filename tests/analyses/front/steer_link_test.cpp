// A steering link attached to an A-arm leg, on the four steer-link samples: where it
// attaches, and that the solver keeps the attached link's length in every position.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/front/steer_link.h"
#include "geometry/geometry_record.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using ::testing::IsEmpty;

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

struct Sample {
  const char* file;
  int type;
  const char* label;
};
constexpr Sample kSamples[] = {{"SteerLinkLowerForwardDemo.gem", 1, "Right Lower A-arm"},
                               {"SteerLinkLowerRearwardDemo.gem", 3, "Right Lower A-arm"},
                               {"SteerLinkUpperForwardDemo.gem", 4, "Right Upper A-arm"},
                               {"SteerLinkUpperRearwardDemo.gem", 6, "Right Upper A-arm"}};

}  // namespace

TEST(SteerLink, TheLinkAttachesAlongItsLegAndKeepsItsLengthWhereverTheSolverMovesIt) {
  for (const Sample& sample : kSamples) {
    report_testing::tSolvedTestCar car(sample.file, ZARIRIZ_SAMPLES_SOURCE);
    platform::ScopedScriptedMessages messages;
    TSuspensionGeometryRecord& g = car.g();
    ASSERT_EQ(g.SteerLink_Type, sample.type) << sample.file;
    car.Compute(0.0, 0.0);
    tSteerLink s = ComputeSteerLink(g, false);
    ASSERT_TRUE(s.Defined);
    EXPECT_EQ(s.SideLabel, sample.label);
    // The fraction runs from the ball joint (0) to the leg's inner pivot (1).
    const bool rearward = sample.type == 3 || sample.type == 6;
    const double f = g.SteerLink_Right;
    g.SteerLink_Right = 0.0;
    EXPECT_NEAR(Distance(ComputeSteerLink(g, false).Ps, s.Js), 0.0, 1e-12) << sample.file;
    g.SteerLink_Right = 1.0;
    EXPECT_NEAR(Distance(ComputeSteerLink(g, false).Ps, rearward ? s.Rs : s.Fs), 0.0, 1e-12) << sample.file;
    g.SteerLink_Right = f;
    // The solver holds the link from the leg point to the upright at its static length.
    for (const auto& [ride, steer] : {std::pair{-1.0, 0.0}, {1.0, 0.0}, {0.0, -2.0}, {0.0, 2.0}, {1.0, 2.0}}) {
      car.Compute(ride, ride, 0.0, steer);
      for (const bool left : {false, true}) {
        s = ComputeSteerLink(g, left);
        ASSERT_TRUE(s.Closed) << sample.file;
        EXPECT_NEAR(Distance(s.Pd, s.Sd), s.ArmLinkLength, 1e-6)
            << sample.file << " ride " << ride << " steer " << steer << (left ? " left" : " right");
      }
    }
    EXPECT_THAT(messages->Messages(), IsEmpty()) << sample.file;
  }
}

// The file keeps the left side's design points on the right side's side of the car; mirrored,
// they lie where the solver puts the left corner at the design position.
TEST(SteerLink, TheLeftSidesStaticPointsAreMirroredOntoItsSolvedOnes) {
  report_testing::tSolvedTestCar car("SteerLinkLowerRearwardDemo.gem", ZARIRIZ_SAMPLES_SOURCE);
  TSuspensionGeometryRecord& g = car.g();
  car.Compute(0.0, 0.0);
  const tSteerLink s = ComputeSteerLink(g, true);
  EXPECT_EQ(s.SideLabel, "Left Lower A-arm");
  EXPECT_EQ(s.Rs.Y, -g.Points[103].Y);
  EXPECT_EQ(s.Rd.Y, g.CurrentPoints[103].Y);
  for (const auto& [stat, solved] : {std::pair{s.Fs, s.Fd}, {s.Rs, s.Rd}, {s.Js, s.Jd}, {s.Ts, s.Td}, {s.Ss, s.Sd}, {s.Ps, s.Pd}})
    EXPECT_NEAR(Distance(stat, solved), 0.0, 1e-6);
}

TEST(SteerLink, ATypeThatNamesNoArmLegLoadsNothingAndDrawsAnEmptyBox) {
  TSuspensionGeometryRecord g;
  for (const int type : {2, 5, 7}) {
    g.SteerLink_Type = type;
    const tSteerLink s = ComputeSteerLink(g, true);
    EXPECT_FALSE(s.Defined);
    EXPECT_EQ(s.Undefined, "GeoSteerLinkForm  LEFT  SteerLink_Type " + std::to_string(type) + " is undefined");
    platform::RecordingCanvas canvas(400, 300);
    DrawSteerLink(s, 100.0, false, "", canvas);
    EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
  }
}

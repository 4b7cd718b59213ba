// The travel-limits pictures on a recording canvas: the range plot's angle axis, the
// failed steps in maroon, the analysed part's highlight, the regression plot without a
// regression, the tyre outlines of the unturned view, and no box from a drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <string>

#include "analyses/bars/indep_limits.h"
#include "analyses/bars/limits_travel_drawings.h"
#include "core/trace.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/text_boxes.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace bars;

namespace {

constexpr int kW = 440, kH = 330;

class LimitsDrawingsTest : public ::testing::Test {
protected:
  LimitsDrawingsTest() { platform::ResetProgramState(); }
  ~LimitsDrawingsTest() override { platform::ResetProgramState(); }

  // The double A-arm test car swept as the dialog opens it.
  void OpenCar(const char* file = "double_aarm_front.gem") {
    report_testing::tSolvedTestCar car(file);
    limits.Open(car.g(), false);
  }
  static int Count(const platform::RecordingCanvas& c, const std::string& part) {
    return static_cast<int>(
        std::count_if(c.calls.begin(), c.calls.end(), [&](const std::string& s) { return s.find(part) != s.npos; }));
  }

  tLimitsTravelState& s = LimitsTravelState;
  tIndepLimits limits;
  platform::ScopedScriptedMessages said;
};

}  // namespace

TEST(LimitsRangeAxis, TheAngleStepGrowsWithTheSpan) {
  struct Case {
    int lo, hi;
    double step, minScale, maxScale;
  };
  const Case cases[] = {{-20, 19, 10, -30, 20}, {-20, 20, 20, -40, 40}, {-35, 34, 20, -40, 40},
                        {-35, 35, 30, -60, 60}, {-60, 60, 30, -90, 90}, {0, 39, 10, -10, 40}};
  for (const Case& c : cases) {
    const tDataAxis axis = RangePlotAngleAxis(c.lo, c.hi);
    EXPECT_EQ(axis.Delta, c.step) << c.lo << " " << c.hi;
    EXPECT_EQ(axis.MinScale, c.minScale) << c.lo << " " << c.hi;
    EXPECT_EQ(axis.MaxScale, c.maxScale) << c.lo << " " << c.hi;
  }
}

TEST_F(LimitsDrawingsTest, AFailedStepTurnsBothItsSegmentsMaroonInEveryPanel) {
  OpenCar();
  // A sweep inside the solving range, so that only the planted failure fails.
  limits.SweepMin = -5, limits.SweepMax = 5;
  limits.ProcessAllAngles();
  for (const bool camber : {false, true}) {
    s.CamberToeView = camber;
    // The upper angle, then camber and toe, or the tyre height and the spring and shock.
    const int curves = camber ? 3 : 4;
    platform::RecordingCanvas clean(kW, kH);
    DrawRangePlot(clean);
    EXPECT_EQ(Count(clean, "pen=128,0,0/3"), 0);
    s.Step(2).ErrorCode = 5;
    platform::RecordingCanvas failed(kW, kH);
    DrawRangePlot(failed);
    s.Step(2).ErrorCode = 0;
    EXPECT_EQ(Count(failed, "pen=128,0,0/3"), 2 * curves) << "camber " << camber;

  }
}

// The range plot's values, ticks, titles and limit values stand inside the box and apart
// at every size the dialog gives it, for each choice of panels; a box too low for its
// panels' texts draws none.
TEST_F(LimitsDrawingsTest, TheRangePlotsTextsStandInsideTheBoxAndApart) {
  OpenCar();
  limits.ProcessAllAngles();
  const struct {
    int width, height;
  } boxes[] = {{kW, kH}, {397, 292}, {300, 150}, {600, 140}, {397, 60}, {200, 25}};
  for (const bool camber : {false, true}) {
    for (const int option : {0, 1, 2, 3}) {
      for (const auto& box : boxes) {
        s.CamberToeView = camber, s.RangeOption = option;
        platform::RecordingCanvas target(box.width, box.height);
        testing_support::TextBoxCanvas canvas(target);
        DrawRangePlot(canvas);
        const std::string where = "camber " + std::to_string(camber) + " option " + std::to_string(option) + " " +
                                  std::to_string(box.width) + "x" + std::to_string(box.height);
        for (const std::string& fault : testing_support::TextFaults(canvas.Texts, {0, 0, box.width, box.height})) {
          ADD_FAILURE() << where << ": " << fault;
        }
        if (box.height >= 150) {
          EXPECT_GT(canvas.Texts.size(), 4u) << where;
        }
      }
    }
  }
  EXPECT_TRUE(said->log.empty());
}

TEST_F(LimitsDrawingsTest, OnlyTheArmsTheBarTheCrankAndTheSteeringAreHighlighted) {
  OpenCar();
  for (const int part : {3, 4, 5}) {
    s.numAnalysis = part;
    s.Analysis_Attach = {1, 2, 3}, s.Analysis_Direct = {4, 5, 6};
    s.PixelDX = 77, s.PixelDY = -77;
    platform::RecordingCanvas c(kW, kH);
    DrawLimitsVehicle(true, c);
    EXPECT_EQ(Count(c, "pen=255,128,0"), 0) << part;
    EXPECT_EQ(s.Analysis_Attach.X, 1) << part;
    EXPECT_EQ(s.Analysis_Direct.Z, 6) << part;
    EXPECT_EQ(std::tie(s.PixelDX, s.PixelDY), std::make_tuple(77, -77)) << part;
  }
  // The lower arm: its pivots A and C, their pixels and the difference written below.
  s.numAnalysis = 0;
  platform::RecordingCanvas c(kW, kH);
  DrawLimitsVehicle(true, c);
  EXPECT_GT(Count(c, "pen=255,128,0/8"), 0);
  const auto same = [](const t3Dpoint& p, const t3Dpoint& q) { return p.X == q.X && p.Y == q.Y && p.Z == q.Z; };
  EXPECT_TRUE(same(s.Analysis_Attach, s.StaticA));
  EXPECT_TRUE(same(s.Analysis_Direct, s.StaticC));
  int ha = 0, va = 0, hc = 0, vc = 0;
  bool seenA = false, seenC = false, seenD = false;
  for (const std::string& t : c.Texts()) {
    if (std::sscanf(t.c_str(), "A %d %d", &ha, &va) == 2) seenA = true;
    if (std::sscanf(t.c_str(), "C %d %d", &hc, &vc) == 2) seenC = true;
    if (t == "d " + std::to_string(ha - hc) + " " + std::to_string(va - vc)) seenD = true;
  }
  ASSERT_TRUE(seenA && seenC);
  EXPECT_TRUE(seenD);
  EXPECT_EQ(std::tie(s.PixelDX, s.PixelDY), std::make_tuple(ha - hc, va - vc));
}

TEST_F(LimitsDrawingsTest, TheTyreOutlinesAreDrawnOnlyInTheUnturnedView) {
  OpenCar();
  for (const bool plan : {false, true}) {
    s.PlanView = plan;
    s.ViewingElevation = s.ViewingRotation = 0;
    platform::RecordingCanvas straight(kW, kH);
    DrawLimitsVehicle(true, straight);
    s.ViewingRotation = 30;
    platform::RecordingCanvas turned(kW, kH);
    DrawLimitsVehicle(true, turned);
    EXPECT_GT(Count(straight, "Polygon"), Count(turned, "Polygon")) << "plan " << plan;
    EXPECT_EQ(Count(turned, "Polygon"), 0) << "plan " << plan;
    // The construction lines and circles are in both.
    EXPECT_GT(Count(turned, "LineTo"), 100);
  }
}

TEST_F(LimitsDrawingsTest, AScaleOfNothingDrawsNothing) {
  OpenCar();
  for (const double scale : {0.0, -50.0}) {
    s.Multiple = scale;
    platform::RecordingCanvas c(kW, kH);
    DrawLimitsVehicle(true, c);
    EXPECT_TRUE(c.calls.empty()) << scale;
  }
}

TEST_F(LimitsDrawingsTest, WithoutARegressionTheCorrelationPlotOnlySaysSo) {
  OpenCar();
  s.Correl_Valid = false;
  platform::RecordingCanvas c(kW, kH);
  DrawCorrel(c);
  EXPECT_EQ(c.Texts(), std::vector<std::string>{"Correl_Valid is FALSE"});
  EXPECT_EQ(c.calls.size(), 1u);
}

TEST_F(LimitsDrawingsTest, TheRegressionPlotFollowsTheLineAndListsAZeroPlotToTheTrace) {
  OpenCar();
  ASSERT_TRUE(s.Correl_Valid);
  platform::RecordingCanvas c(kW, kH);
  DrawCorrel(c);
  const std::vector<std::string> texts = c.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Regression analysis of Upper angle by Lower angle"), texts.end());
  // One regression segment and one data segment between every two counted steps.
  const int segments = static_cast<int>(s.Max_Correl_X - s.Min_Correl_X);
  EXPECT_EQ(Count(c, "pen=0,0,255/2"), segments);
  EXPECT_EQ(Count(c, "pen=255,0,0/3"), segments);

  // A zero Y plots its scales to the trace, never into a box.
  s.YVariable = kRangeZero, s.YName = "Zero";
  limits.ProcessAllAngles();  // says once that Y does not vary
  said->log.clear();
  StartTrace();
  platform::RecordingCanvas zero(kW, kH);
  DrawCorrel(zero);
  EXPECT_TRUE(said->Messages().empty());
  bool traced = false;
  for (int k = 0; k < 10; ++k) traced = traced || TraceRingEntry(k) == "DrawCorrel limits";
  // The plot is drawn all the same: a flat line.
  EXPECT_GT(Count(zero, "pen=255,0,0/3"), 0);
  EXPECT_TRUE(traced);
}

TEST_F(LimitsDrawingsTest, TheHandWheelShowsTheWheelAngleAndTheRackTravel) {
  OpenCar();
  s.HandWheelAngle = 90, s.RackTravel = 1.5;
  platform::RecordingCanvas c(200, 300);
  DrawHandWheel(c);
  EXPECT_EQ(Count(c, "/3/Solid"), 24);  // the rim
  EXPECT_EQ(Count(c, "/5/Solid"), 2);   // the spokes
  const std::vector<std::string> texts = c.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2], "90.000");
  EXPECT_EQ(texts.back(), "1.500");
}

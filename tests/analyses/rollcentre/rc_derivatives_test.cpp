// The movement form's ride derivatives and estimate views on the double A-arm test car:
// the first-order corner, the lines the instant centres move along, the length that
// would hold the roll centre, and the camber estimates against the solved range.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tables/reports/two_positions.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"

namespace {

using report_testing::tSolvedTestCar;
using ::testing::HasSubstr;
using ::testing::Not;

// The movement form's analysis of the test car computed at a ride (0: no ride movement).
class Derivatives : public ::testing::Test {
protected:
  void Open(double ride) {
    car.Compute(ride, ride);
    record = car.g();
    a.Init(tRcForm::Movement, record);
    a.PerformAnalysis(record);
  }
  ~Derivatives() override { a.Done(); }

  tSolvedTestCar car;
  TSuspensionGeometryRecord record;
  platform::ScopedScriptedMessages messages;
  tRcAnalysis a;
};

// The pen colours of the lines drawn, with their widths ("255,0,0/1").
std::map<std::string, int> Pens(const platform::RecordingCanvas& canvas) {
  std::map<std::string, int> pens;
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    const std::size_t at = call.find("pen=") + 4;
    const std::size_t width = call.find('/', at);
    ++pens[call.substr(at, call.find('/', width + 1) - at)];
  }
  return pens;
}

TEST_F(Derivatives, TheTestBallJointsTurnAboutTheirPivotsThroughAnArcAsLongAsTheRide) {
  Open(1.0);
  a.DerivativeAnalysis(false);
  for (const tRcSide* s : {&a.Right, &a.Left}) {
    const tDerivativeCorner& d = s->Derivative;
    const double sign = s == &a.Right ? 1.0 : -1.0;
    for (const auto& [joint, inner, test, length] :
         {std::tuple{s->OrigBlowerBJ, s->OrigLowerInner, d.TestBlowerBJ, s->OrigLowerLength},
          std::tuple{s->OrigEupperBJ, s->OrigUpperInner, d.TestEupperBJ, s->OrigUpperLength}}) {
      EXPECT_NEAR(std::hypot(test.Y - inner.Y, test.Z - inner.Z), length, 1e-9);
      // Measured as the right twin, the arm turns down by ride over length radians.
      const double before = std::atan2(joint.Z - inner.Z, sign * (joint.Y - inner.Y));
      const double after = std::atan2(test.Z - inner.Z, sign * (test.Y - inner.Y));
      EXPECT_NEAR(after - before, -a.CurrRide / length, 1e-9);
      EXPECT_EQ(test.X, joint.X);
    }
    // The lowered corner: the contact at -ride, across by ride over the centre's distance.
    EXPECT_NEAR(d.DrivContact.Z, -1.0, 1e-12);
    EXPECT_NEAR(d.DrivContact.Y, s->OrigContact.Y - sign / d.KinematicLength, 1e-12);
    EXPECT_NEAR(d.DrivBlowerBJ.Z, s->OrigBlowerBJ.Z - 1.0, 1e-12);
  }
  // Without report the test lengths go to the hidden labels.
  EXPECT_EQ(a.Labels["WantDerivRightLabel"], R10(a.Right.Derivative.TestUpperLength));
  EXPECT_EQ(a.Labels["WantDerivLeftLabel"], R10(a.Left.Derivative.TestUpperLength));
  EXPECT_GT(a.Right.Derivative.TestUpperLength, 0.0);
}

TEST_F(Derivatives, AnInstantCentreMovesAlongTheLineOfItsRate) {
  Open(1.0);
  const t3Dpoint& o = a.Right.OrigKinematic;
  const struct {
    double dy, dz, slope, degrees;
  } cases[] = {{0.0, 1.0, -999.0, 0.0},      // straight up: no slope, angle 0
               {0.00005, -2.0, -999.0, 0.0},  // within the level rate
               {-1.0, 1.0, -1.0, 45.0},       // inboard and up
               {1.0, 1.0, 1.0, 135.0}};       // outboard and up
  for (const auto& c : cases) {
    const tRcAnalysis::tMovementOf m = a.ShowMovementOf({o.X, o.Y + c.dy, o.Z + c.dz, 0}, 1, "Test", false);
    EXPECT_NEAR(m.Slope, c.slope, 1e-9) << c.dy;
    EXPECT_NEAR(a.MovementAngle2, c.degrees, 1e-9) << c.dy;
  }
}

TEST_F(Derivatives, ThePredictedLengthIsWhereTheLineThroughTheTwoRatesCrossesZero) {
  Open(1.0);
  tRcSide& r = a.Right;
  // Before any altered result the second point is (999, 999).
  a.PureDerivatives(false);
  const double rate = a.Pure.UCGRate;
  EXPECT_NEAR(rate, r.CurrKineUCG.Z - r.OrigKineUCG.Z, 1e-12);
  const double before = r.OrigUpperLength - rate * (999.0 - r.OrigUpperLength) / (999.0 - rate);
  EXPECT_NEAR(a.Pure.PredictedUpperLength, before, 1e-9);
  r.AlterHghtUCGmin = rate / 2.0, r.AlterUCGminLength = r.OrigUpperLength - 1.0;
  a.PureDerivatives(false);
  EXPECT_NEAR(a.Pure.PredictedUpperLength, r.OrigUpperLength - 2.0, 1e-9);
  // Equal rates make no line.
  r.AlterHghtUCGmin = rate;
  a.PureDerivatives(false);
  EXPECT_EQ(a.Pure.PredictedUpperLength, -99.0);
}

TEST_F(Derivatives, WithoutRideMovementTheRatesAreThePlainDifferences) {
  Open(0.0);
  ASSERT_TRUE(a.RideSimulated);
  ASSERT_EQ(a.CurrRide, 1.0);
  const tRcSide& r = a.Right;
  a.PureDerivatives(true);
  EXPECT_EQ(a.Pure.UCGRate, r.CurrKineUCG.Z - r.OrigKineUCG.Z);
  EXPECT_EQ(a.Pure.ICtoCPYRate, r.CurrKinematic.Y - r.OrigKinematic.Y);
  EXPECT_EQ(a.Pure.ICtoCPZRate, r.CurrKinematic.Z - r.OrigKinematic.Z);
  EXPECT_TRUE(a.Pure.HaveTangentCentre);
  // The report ends as it should, its angles those the view and step 14 show.
  ASSERT_GE(a.Memo.size(), 3u);
  EXPECT_EQ(a.Memo[a.Memo.size() - 3], "END of Pure Derivatives");
  const tRcAnalysis::tMovementOf m = a.ShowMovementOf(r.CurrKinematic, 0, "", false);
  EXPECT_NEAR(a.MovementAngle, m.Angle * 180.0 / std::numbers::pi, 1e-12);
}

TEST_F(Derivatives, AStepOfZeroGivesNoRatesAndNeverNotANumber) {
  Open(1.0);
  // The theory analyses set the step to the file's ride, which is 0 for a file at rest.
  a.CurrRide = 0.0;
  a.ResultsMultiple = 20.0;
  ASSERT_TRUE(a.DoRangeCalculation(false));
  a.CurrRide = 0.0;
  a.Memo.clear();
  a.PureDerivatives(true);
  a.DerivativeAnalysis(true);
  for (const double rate : {a.Pure.UCGRate, a.Pure.ICtoCPYRate, a.Pure.ICtoCPZRate, a.Pure.PredictedUpperLength,
                            a.MovementAngle, a.MovementAngle2, a.MovementAngle3})
    EXPECT_EQ(rate, -99.0);
  for (const std::string& line : a.Memo) {
    EXPECT_THAT(line, Not(HasSubstr("nan")));
    EXPECT_THAT(line, Not(HasSubstr("inf")));
  }
  for (int option : {8, 9}) {
    a.DrawOption = option;
    platform::RecordingCanvas canvas(700, 500);
    a.DrawMovementView(700, 500, canvas, false);
    for (const std::string& text : canvas.Texts()) EXPECT_THAT(text, Not(HasSubstr("nan"))) << option;
  }
}

TEST_F(Derivatives, WithoutSecondOrderTermsTheCamberViewShowsTheSolvedCamberAndItsFirstOrderLine) {
  Open(1.0);
  ASSERT_TRUE(a.DoRangeCalculation(false));
  a.ResultsMultiple = 20.0;
  a.ShowSide = 2;
  platform::RecordingCanvas right(700, 500);
  a.DrawCamberEstimate(700, 500, right);
  std::map<std::string, int> pens = Pens(right);
  EXPECT_EQ(pens["0,0,0/3"], 20) << "the solved camber";
  EXPECT_EQ(pens["255,0,0/1"], 1) << "the first-order line";
  for (const char* other : {"0,0,255/1", "0,0,255/3", "0,255,0/1", "0,255,0/3"}) EXPECT_EQ(pens[other], 0) << other;
  // The red line runs from RideMin to RideMax at the slope of the camber derivative.
  const tRcSide& r = a.Right;
  const tDrawingUnit& d = a.CamberDrawing;
  std::string red;
  for (const std::string& call : right.CallsOf("LineTo"))
    if (call.find("pen=255,0,0") != std::string::npos) red = call;
  const auto pixel = [&](double ride) {
    return std::to_string(d.GetDataXpixel(ride)) + "," +
           std::to_string(d.GetDataYpixel(1, ride * r.CamberDeriv + r.StaticCamber));
  };
  EXPECT_THAT(red, HasSubstr(pixel(-2.0) + "-" + pixel(2.0)));
  // Both sides: the left camber and its line below, the centre's distance in the third.
  a.ShowSide = 0;
  platform::RecordingCanvas both(700, 500);
  a.DrawCamberEstimate(700, 500, both);
  pens = Pens(both);
  EXPECT_EQ(pens["0,0,0/3"], 60);
  EXPECT_EQ(pens["255,0,0/1"], 2);
  // The left side alone: its own camber and line in the only panel.
  a.ShowSide = 1;
  platform::RecordingCanvas left(700, 500);
  a.DrawCamberEstimate(700, 500, left);
  pens = Pens(left);
  EXPECT_EQ(pens["0,0,0/3"], 20);
  EXPECT_EQ(pens["255,0,0/1"], 1);
  // A second derivative brings the estimates and their errors.
  a.ShowSide = 2;
  a.CamberDerivTwo = 0.05;
  platform::RecordingCanvas second(700, 500);
  a.DrawCamberEstimate(700, 500, second);
  pens = Pens(second);
  EXPECT_GT(pens["0,0,255/3"], 0);
  EXPECT_GT(pens["0,255,0/3"], 0);
}

TEST_F(Derivatives, TheNearRmsTakesThePositionsWithinOneUnitOfZeroRideOverEleven) {
  Open(1.0);
  const struct {
    double min, max;
    int near;
  } ranges[] = {{-2.0, 2.0, 11}, {-4.0, 4.0, 5}};
  for (const auto& range : ranges) {
    a.RideMin = range.min, a.RideMax = range.max;
    // A solved camber one degree off its first-order estimate everywhere.
    const tRcAnalysis::tEstimateSeries first = a.MovementEstimates();
    for (std::size_t k = 0; k < 21; ++k) a.Right.RangeCamber[k] = first.Est1[k] + 1.0;
    const tRcAnalysis::tEstimateSeries e = a.MovementEstimates();
    EXPECT_EQ(e.NearCount, range.near) << range.max;
    EXPECT_NEAR(e.RmsAll[1], 1.0, 1e-12) << range.max;
    EXPECT_NEAR(e.RmsNear[1], std::sqrt(range.near / 11.0), 1e-12) << range.max;
    // Without a second derivative or a changing length every estimate is the first-order one.
    EXPECT_NEAR(e.RmsAll[4], 0.0, 1e-12);
  }
}

}  // namespace

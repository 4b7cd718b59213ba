// The ride and roll stiffness dialog's work on the test cars as the main window measures
// them: the front-view balances give back their inputs, the three-dimensional tire force
// of the spring force per unit of ride matches the wheel rate (virtual work), the measured
// ride stiffness matches k x MR² on a car whose spring alone holds the wheel, and a failed
// measure shows -99, never a number made from it.

#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "analyses/forces/stiffness_analysis.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/ride_roll_stiffness.h"
#include "platform/recording_canvas.h"
#include "suspension/member_force_run.h"
#include "suspension/stiffness_runs.h"
#include "tests/mainwindow/analysis_menu/analysis_menu_fixture.h"

namespace {

using namespace analysis_testing;
using ::testing::Contains;
using ::testing::HasSubstr;

double Value(const tStiffnessAnalysis& a, const std::string& label) { return std::stod(a.Labels.at(label)); }

// The balance's link forces must reproduce its input force and torque.
void ExpectBalanced(const t2Dforces& f, const std::string& where) {
  double ix, iy, iarm;
  t2Dforces::LineCoefficients(f.DrawData.P[2], f.DrawData.P[3], f.Center, ix, iy, iarm);
  double sx = 0, sy = 0, st = 0;
  for (int n = 1; n <= 3; ++n) {
    double ux, uy, arm;
    t2Dforces::LineCoefficients(f.LinkAttach[n - 1][0], f.LinkDirect[n - 1][0], f.Center, ux, uy, arm);
    sx += f.GetLinkForce(n) * ux, sy += f.GetLinkForce(n) * uy, st += f.GetLinkForce(n) * arm;
  }
  const double F = f.InputAmount;
  EXPECT_TRUE(f.Solved) << where;
  EXPECT_NEAR(sx, F * ix, 1e-9) << where;
  EXPECT_NEAR(sy, F * iy, 1e-9) << where;
  EXPECT_NEAR(st, F * iarm, 1e-9) << where;
}

class StiffnessTest : public AnalysisMenuTest {
protected:
  // The file opened and solved at the ride, measured as the command measures it, and the
  // dialog's work opened on a copy.
  tStiffnessAnalysis& Opened(const std::string& file, double ride = 0) {
    Open({file});
    MainWindowState.Compute.Ride = ride;
    Solve();
    MeasureRideRollStiffness(hooks);
    messages->log.clear();
    analysis = std::make_unique<tStiffnessAnalysis>();
    analysis->Record = File(1);
    analysis->FileName = file;
    analysis->Activate();
    return *analysis;
  }
  std::unique_ptr<tStiffnessAnalysis> analysis;
};

// A car and a ride: the double A-arm's spring sits on its lower arm (the arm's step, then the
// upright's), the strut's on the strut (the upright's step alone).
struct tVirtualWorkCase {
  std::string file;
  double ride;
  bool lowerArmStep;
};

class StiffnessVirtualWork : public StiffnessTest, public ::testing::WithParamInterface<tVirtualWorkCase> {};

TEST_P(StiffnessVirtualWork, TheTireForceOfTheSpringForcePerRideIsTheWheelRate) {
  const tVirtualWorkCase& car = GetParam();
  tStiffnessAnalysis& a = Opened(car.file, car.ride);
  for (int side : {0, 1}) {
    const std::string where = car.file + " ride " + std::to_string(car.ride) + " side " + std::to_string(side);
    a.SetShowSide(side);
    a.ComputeDetail3d(true);
    const tStiffnessSide& s = a.Sides[static_cast<std::size_t>(side)];
    const double wheelRate = s.SpringRate * s.RideMotionRatio * s.RideMotionRatio;
    ASSERT_GT(std::fabs(wheelRate), 1.0) << where;
    EXPECT_NEAR(std::fabs(Value(a, StiffnessLabelName(side, "CheckLabel"))), std::fabs(wheelRate),
                0.01 * std::fabs(wheelRate))
        << where;
    EXPECT_EQ(Value(a, StiffnessLabelName(side, "CalcSquareLabel")), std::stod(RealToText10(wheelRate)));
    EXPECT_EQ(std::count(a.Memo.begin(), a.Memo.end(), "ComputeSpringLowerAarm"), car.lowerArmStep ? 1 : 0)
        << where;
    EXPECT_TRUE(a.Show3dResults);
    EXPECT_THAT(a.Text3d[0], HasSubstr("Input Force"));
    EXPECT_THAT(a.Memo.front(), HasSubstr("Stiffness analysis of "));
  }
}

INSTANTIATE_TEST_SUITE_P(Cars, StiffnessVirtualWork,
                         ::testing::Values(tVirtualWorkCase{kDoubleAarm, 0, true}, tVirtualWorkCase{kDoubleAarm, 1, true},
                                           tVirtualWorkCase{kStrut, 0, false}, tVirtualWorkCase{kStrut, 1, false}));

TEST_F(StiffnessTest, TheMeasuredRideStiffnessIsTheSpringsWheelRate) {
  tStiffnessAnalysis& a = Opened(kDoubleAarm);
  ASSERT_FALSE(a.Record.Want_Swaybar);
  for (int side : {0, 1}) {
    const tStiffnessSide& s = a.Sides[static_cast<std::size_t>(side)];
    const double wheelRate = s.SpringRate * s.RideMotionRatio * s.RideMotionRatio;
    EXPECT_NEAR(std::fabs(s.LoadRideRate), wheelRate, 0.02 * wheelRate) << side;
  }
  // Doubling one side's rate doubles its calc labels and leaves the other side's.
  const auto labels = a.Labels;
  a.SetSpringRate(0, 2 * a.Sides[0].SpringRate0);
  for (const char* name : {"CalcRideLabel", "CalcSquareLabel", "CalcRollLabel"}) {
    EXPECT_NEAR(Value(a, StiffnessLabelName(0, name)), 2 * std::stod(labels.at(StiffnessLabelName(0, name))), 0.002)
        << name;
    EXPECT_EQ(a.Labels.at(StiffnessLabelName(1, name)), labels.at(StiffnessLabelName(1, name))) << name;
  }
  EXPECT_EQ(a.Labels.at("RightCalcRollLabel"), RealToText10(a.Sides[0].LoadRollRate0 * 2.0));
  // The balance follows the rate in use.
  EXPECT_NEAR(a.Balances[0].InputAmount, 2 * a.Sides[0].SpringRate0 * a.Sides[0].RideMotionRatio, 1e-9);
}

TEST_F(StiffnessTest, FrontViewBalancesAndTheCommandsThatRedrawOrRecompute) {
  tStiffnessAnalysis& a = Opened(kDoubleAarm);
  ASSERT_EQ(a.Record.Attach_Spring, 3);
  for (int side : {0, 1}) ExpectBalanced(a.Balances[static_cast<std::size_t>(side)], "side " + std::to_string(side));
  // The spring on the arm: the arm is held vertically at its chassis axis and its ball joint.
  EXPECT_EQ(a.Balances[0].LinkAttach[0][0].X, a.Balances[0].LinkDirect[0][0].X);
  EXPECT_EQ(a.Balances[0].LinkAttach[2][0].X, a.Balances[0].DrawData.P[6].X);

  a.ComputeDetail3d(true);
  const double rideForce = a.Balances[1].InputAmount;
  a.SetShowSide(1);  // redraws only
  EXPECT_FALSE(a.Show3dResults);
  EXPECT_EQ(a.Balances[1].InputAmount, rideForce);
  a.ComputeDetail3d(true);
  a.SetMoveMode(1);  // the roll ratio's force, balanced anew
  EXPECT_FALSE(a.Show3dResults);
  EXPECT_NEAR(a.Balances[1].InputAmount, a.Sides[1].SpringRate * a.Sides[1].RollMotionRatio, 1e-12);
  ExpectBalanced(a.Balances[1], "roll");

  const auto memo = a.Memo;
  a.ComputeDetail3d(false);
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "Memo1 is not visible");
  EXPECT_EQ(a.Memo, memo);

  // The spring on the hub: the third link is the vertical through the contact.
  a.Record.Attach_Spring = 1;
  a.UpdateCalculations();
  const t2Dforces& hub = a.Balances[0];
  ExpectBalanced(hub, "hub");
  EXPECT_EQ(hub.LinkAttach[2][0].X, hub.DrawData.P[1].X);
  EXPECT_EQ(hub.LinkDirect[2][0].X, hub.DrawData.P[1].X);
  EXPECT_EQ(hub.LinkDirect[2][0].Y, hub.DrawData.P[1].Y + 5);

  platform::RecordingCanvas canvas(600, 300);
  a.RedrawPaintBox(canvas, 600, 300);
  EXPECT_THAT(canvas.Texts(), Contains(HasSubstr("Input L Spring")));
  EXPECT_THAT(canvas.Texts(), Contains("Span"));
}

TEST_F(StiffnessTest, BalancesThatCannotBeSolvedOnBothSidesSayItInOneBox) {
  tStiffnessAnalysis& a = Opened(kDoubleAarm);
  // The upper arm laid onto the lower one on both sides: the chassis and lateral links are one
  // line, and neither side's balance can be solved.
  a.Record.Attach_Spring = 1;
  for (int side : {0, kLeftTwinOffset})
    for (auto [upper, lower] : {std::pair{kForceD, kForceA}, {kForceE, kForceB}, {kForceF, kForceC}})
      a.Record.CurrentPoints[static_cast<std::size_t>(upper + side)] =
          a.Record.CurrentPoints[static_cast<std::size_t>(lower + side)];
  a.UpdateCalculations();
  EXPECT_FALSE(a.Sides[0].Balanced);
  EXPECT_FALSE(a.Sides[1].Balanced);
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string box = messages->Messages()[0];
  const std::size_t first = box.find("Can not invert this matrix.");
  ASSERT_NE(first, std::string::npos) << box;
  EXPECT_NE(box.find("Can not invert this matrix.", first + 1), std::string::npos) << box;  // the other side's
}

TEST_F(StiffnessTest, ASolidAxleSharesEachSpringBetweenBothTires) {
  tStiffnessAnalysis& a = Opened(kSolidAxle);
  ASSERT_TRUE(a.SolidAxle);
  EXPECT_TRUE(a.ShowCalcSquare);
  for (int side : {0, 1}) ExpectBalanced(a.Balances[static_cast<std::size_t>(side)], "axle " + std::to_string(side));
  for (const char* side : {"Right", "Left"})
    for (const char* row : {"Direct", "Oppo", "Total"})
      EXPECT_EQ(a.Labels.at(std::string(side) + row + "3dLabel"), a.Labels.at(std::string(side) + row + "ValueLabel"))
          << side << row;
  // The right spring's plane balance: its tires carry the direct and opposite loads.
  EXPECT_EQ(a.Sides[0].DirectLoad, a.Balances[0].GetLinkForce(2));
  EXPECT_EQ(a.Sides[1].OppositeLoad, a.Balances[0].GetLinkForce(3));

  a.ComputeDetail3d(true);
  std::vector<std::string> list;
  const tForceRun run{a.Record, list};
  const tAxleTireForces right = ComputeSpringRearaxle(run, true, a.Sides[0].SpringRate * a.Sides[0].RideMotionRatio);
  const tAxleTireForces left = ComputeSpringRearaxle(run, false, a.Sides[1].SpringRate * a.Sides[1].RideMotionRatio);
  EXPECT_EQ(a.Labels.at("RightDirect3dLabel"), RealToText10(right.Right));
  EXPECT_EQ(a.Labels.at("RightOppo3dLabel"), RealToText10(left.Right));
  EXPECT_EQ(a.Labels.at("LeftDirect3dLabel"), RealToText10(left.Left));
  EXPECT_EQ(a.Labels.at("LeftOppo3dLabel"), RealToText10(right.Left));
  EXPECT_EQ(a.Labels.at("RightCheckLabel"), RealToText10(right.Right + right.Left));
  EXPECT_EQ(std::count(a.Memo.begin(), a.Memo.end(), "ComputeSpringTruckArm"), 0);
  // A change of move brings the plane values back.
  a.SetMoveMode(0);
  EXPECT_EQ(a.Labels.at("RightDirect3dLabel"), a.Labels.at("RightDirectValueLabel"));

  a.Record.Attach_Spring = 8;
  a.ComputeDetail3d(true);
  EXPECT_EQ(std::count(a.Memo.begin(), a.Memo.end(), "ComputeSpringTruckArm"), 2);
}

TEST_F(StiffnessTest, AFailedMeasureShowsTheMarkAndNothingMadeFromIt) {
  Open({kDoubleAarm});
  MeasureRideRollStiffness(hooks);
  tStiffnessAnalysis a;
  a.Record = File(1);
  a.Record.Stiffness_Right[0] = a.Record.Stiffness_Right[6] = -99;  // the right side's ride step failed
  a.Record.RightSpring.SimpleRate = 0;  // and no rate of its own to scale the roll stiffness by
  a.Activate();
  for (const char* name : {"LoadRideRateLabel", "SpringRideRateLabel", "CalcRideLabel", "CalcSquareLabel",
                           "RollEstValueLabel", "CalcRollLabel"})
    EXPECT_EQ(a.Labels.at(StiffnessLabelName(0, name)), ResultText10(-99)) << name;
  EXPECT_NE(a.Labels.at("LeftCalcRideLabel"), ResultText10(-99));
  EXPECT_FALSE(a.Sides[0].Balanced);
  EXPECT_TRUE(a.Sides[1].Balanced);
  a.ComputeDetail3d(true);
  EXPECT_EQ(a.Labels.at("RightCheckLabel"), ResultText10(-99));
  for (const auto& [name, text] : a.Labels) {
    EXPECT_EQ(text.find("nan"), std::string::npos) << name;
    EXPECT_EQ(text.find("inf"), std::string::npos) << name;
  }
  platform::RecordingCanvas canvas(600, 300);
  a.RedrawPaintBox(canvas, 600, 300);
  for (const std::string& call : canvas.CallsOf("LineTo")) EXPECT_EQ(call.find("/5/"), std::string::npos);
  // Contacts at one lateral place have no span ratio.
  a.Sides[1].ContactLateral = a.Sides[0].ContactLateral;
  EXPECT_EQ(a.SpanRatio(), -99);
}

}  // namespace

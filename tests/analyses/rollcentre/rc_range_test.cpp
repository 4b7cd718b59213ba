// The ride range on the jig suspension, the altered upper arm and the length solvers of
// the numeric method, checked against the program's own solver.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "analyses/rollcentre/front_view.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "analyses/rollcentre/rc_explain.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tables/reports/two_positions.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"

namespace {

using namespace rollcentre_testing;
using report_testing::tSolvedTestCar;
using ::testing::Contains;
using ::testing::StartsWith;

// The numeric method's analysis of the test car computed at ride 1.0.
class NumericRange : public ::testing::Test {
protected:
  explicit NumericRange(tRcForm form = tRcForm::Numeric) {
    car.Compute(1.0, 1.0);
    record = car.g();
    a.Init(form, record);
    a.RideMovement = 1.0;
    a.PerformAnalysis(record);
  }
  ~NumericRange() override { a.Done(); }

  tSolvedTestCar car;
  TSuspensionGeometryRecord record;
  platform::ScopedScriptedMessages messages;
  tRcAnalysis a;
};

// The height under the centre of gravity of one side of a solved car: the solved points
// lowered by the ride, the front-view instant centre, the line from the contact.
double SolverHeight(const TSuspensionGeometryRecord& g, double ride, bool right) {
  const auto at = [&](int n) {
    const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(right ? n : n + 100)];
    return t3Dpoint{p.X, p.Y, p.Z - ride, 0};
  };
  const double lowerX = g.Points[2].X, upperX = g.Points[5].X;
  const t3Dpoint li = front_view::OnAxisAt(at(1), at(3), lowerX), ui = front_view::OnAxisAt(at(4), at(6), upperX);
  t3Dpoint ic;
  EXPECT_TRUE(front_view::Cross(li, at(2), ui, at(5), 0.0, false, "", ic));
  return front_view::HeightAt(at(13), ic, g.Points[199].Y);
}

TEST_F(NumericRange, TheRangeRidesTheCornersToTheContactHeightOfEachStep) {
  ASSERT_TRUE(a.DoRangeCalculation(false));
  EXPECT_TRUE(a.HaveRangeResults);
  for (int i = 0; i <= 20; ++i) EXPECT_NEAR(a.RangeRide[static_cast<std::size_t>(i)], -2.0 + 0.2 * i, 1e-12) << i;
  for (const tRcSide* s : {&a.Right, &a.Left}) {
    for (int i = 0; i <= 20; ++i)
      EXPECT_NEAR(s->RangeContact[static_cast<std::size_t>(i)].Z, -a.RangeRide[static_cast<std::size_t>(i)], 1e-4) << i;
    // Zero ride: the design corner, no change of height.
    EXPECT_NEAR(GeoMath::PointDistance(s->RangeContact[10], s->OrigContact), 0.0, 1e-6);
    EXPECT_NEAR(GeoMath::PointDistance(s->RangeLowerBJ[10], s->OrigBlowerBJ), 0.0, 1e-6);
    EXPECT_NEAR(GeoMath::PointDistance(s->RangeUpperBJ[10], s->OrigEupperBJ), 0.0, 1e-6);
    EXPECT_NEAR(s->RangeUCGheight[10], 0.0, 1e-6);
  }
  // The slope over the middle steps is over 0.4 of ride.
  a.DoAlteredUpperAarm(true, a.Right.OrigUpperLength);
  a.DoMiddleRange();
  a.DoAlteredResults(true);
  EXPECT_NEAR(a.Right.AlterUCGhghtSlop, (a.Right.AlterUCGheight[11] - a.Right.AlterUCGheight[9]) / 0.4, 1e-12);
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(NumericRange, TheJigEstimateWritesOnlyTheAlteredArrays) {
  ASSERT_TRUE(a.DoRangeCalculation(false));
  const tRcSide before = a.Right;
  a.SolverOption = 0;
  ASSERT_TRUE(a.DoRangeCalculation(false));
  EXPECT_EQ(a.Right.RangeUCGheight, before.RangeUCGheight);
  for (int i = 0; i <= 20; ++i)
    EXPECT_TRUE(SameBits(a.Right.RangeKinematic[static_cast<std::size_t>(i)], before.RangeKinematic[static_cast<std::size_t>(i)]));
  // It has no force application point: marked, not a stale height.
  for (const double fap : a.Right.AlterFAPheight) EXPECT_EQ(fap, kNoFourBarValue);
  // A single evaluation after a full range writes nowhere (the range left its step at 21).
  EXPECT_EQ(a.RangeIter, 21);
  const tRcSide altered = a.Right;
  a.ApplyDesiredLength(true);
  EXPECT_EQ(a.Right.AlterUCGheight, altered.AlterUCGheight);
}

TEST_F(NumericRange, TheRangeIsTheProgramsSolutionAtEveryRide) {
  ASSERT_TRUE(a.DoRangeCalculation(false));
  tRcAnalysis movement;
  movement.Init(tRcForm::Numeric, record);
  movement.RideMovement = 1.0;
  movement.PerformAnalysis(record);
  movement.SolverOption = 2;
  ASSERT_TRUE(movement.DoRangeCalculation(false));
  for (int i = 0; i <= 20; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double ride = a.RangeRide[k];
    tSolvedTestCar solved;
    solved.Compute(ride, ride);
    for (const bool right : {true, false}) {
      const double height = SolverHeight(solved.g(), ride, right);
      EXPECT_NEAR(a.SideOf(right).RangeUCGheight[k] + a.SideOf(right).OrigKineUCG.Z, height, 1e-3) << ride << right;
      EXPECT_NEAR(movement.SideOf(right).RangeUCGheight[k] + movement.SideOf(right).OrigKineUCG.Z, height, 1e-3)
          << ride << right;
    }
    EXPECT_NEAR(a.Right.RangeCamber[k], solved.g().Results_Vector[kCamberRight], 1e-3) << ride;
  }
  movement.Done();
}

TEST_F(NumericRange, TheSolvedLengthHoldsTheRollCentreWhenTheSolverRidesTheCar) {
  const auto slope = [](TSuspensionGeometryRecord g) {
    tSolvedTestCar ridden;
    ridden.g().Points = g.Points;
    double h[2];
    for (const int k : {0, 1}) {
      const double ride = k == 0 ? -0.2 : 0.2;
      ridden.unit.DudiForRecompute();
      ridden.Compute(ride, ride);
      h[k] = SolverHeight(ridden.g(), ride, true);
    }
    return (h[1] - h[0]) / 0.4;
  };
  EXPECT_NEAR(std::fabs(slope(record)), 0.39, 0.02);
  messages->answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::No};
  ASSERT_TRUE(a.SolveDesiredLength(true));
  EXPECT_LT(std::fabs(a.Right.AlterUCGhghtSlop), 1e-5);
  EXPECT_NEAR(a.Right.DesiredUpperLength, 7.32, 0.05);
  EXPECT_EQ(a.Right.WantUpperLength, a.Right.DesiredUpperLength);
  TSuspensionGeometryRecord accepted = record;
  ASSERT_TRUE(AcceptRevisedPivots(a, accepted));
  EXPECT_LT(std::fabs(slope(accepted)), 1e-3);
  // Solved again at that length: the first secant point is the answer.
  const tRcAnalysis::tSlopeSolve again = a.DoSlopeSolver(true, false);
  EXPECT_TRUE(again.Solved);
  EXPECT_EQ(again.Iterations, 0);
}

TEST_F(NumericRange, ADeclinedSolveLeavesTheArmAtItsDesiredLength) {
  ASSERT_TRUE(a.DoRangeCalculation(false));
  const tRangeValues before = a.Right.RangeUCGheight;
  messages->answers = {platform::Answer::No};
  EXPECT_FALSE(a.SolveDesiredLength(true));
  ASSERT_TRUE(a.DoRangeCalculation(false));
  for (int i = 0; i <= 20; ++i)
    EXPECT_NEAR(a.Right.RangeUCGheight[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)], 1e-12);
  // A desired length at the design one starts the search one unit shorter, and says so.
  EXPECT_THAT(messages->Messages(), Contains(StartsWith("DoSlopeSolver/Right resets initial estimate to")));
}

// From a desired length of 200 the secant's next guesses are arms of negative length: the
// search stops before it tries one and finds no length.
TEST_F(NumericRange, ASearchThatRunsAwayTriesNoArmOfNoLengthAndFindsNone) {
  a.Right.DesiredUpperLength = 200.0;
  const tRcAnalysis::tSlopeSolve search = a.DoSlopeSolver(true, false);
  EXPECT_FALSE(search.Solved);
  EXPECT_EQ(search.Length, -99.0);
  EXPECT_EQ(a.Labels["DesiredBestUCGLabel"], "       N/A");
  std::istringstream log(search.Log);
  std::string line;
  int trials = 0;
  while (std::getline(log, line)) {
    if (line.rfind("Iter ", 0) != 0) continue;
    ++trials;
    std::istringstream fields(line.substr(5));
    int n = 0;
    double length = 0.0;
    fields >> n >> length;
    EXPECT_GT(length, 0.0) << line;
  }
  EXPECT_EQ(trials, 2) << "the design length and the desired one";
  EXPECT_THAT(search.Log, ::testing::HasSubstr("FAIL length"));
}

TEST_F(NumericRange, TheSweepFindsTheSecantsLengthAndStartsAfreshEachTime) {
  messages->answers = {platform::Answer::No};
  a.SolveDesiredLength(true);
  const tRcAnalysis::tSlopeSolve secant = a.DoSlopeSolver(true, false);
  ASSERT_TRUE(secant.Solved);
  a.Right.DesiredUpperLength = secant.Length + 0.3;
  a.Right.AlterHghtUCGmin = 999.0;
  a.SweepDesiredUpperLength(true);
  EXPECT_NEAR(a.Right.DesiredBestUCG, secant.Length, 0.01);
  // A second sweep far from it finds its own best.
  a.Right.DesiredUpperLength = secant.Length + 5.0;
  a.Right.AlterHghtUCGmin = 999.0;
  a.SweepDesiredUpperLength(true);
  EXPECT_GE(a.Right.DesiredBestUCG, secant.Length + 3.99);
}

TEST_F(NumericRange, TheAlteredArmKeepsItsLineThroughTheBallJoint) {
  a.DoAlteredUpperAarm(true, a.Right.OrigUpperLength);
  EXPECT_NEAR(GeoMath::PointDistance(a.Right.DesiredDupperF, a.Right.OrigDupperF), 0.0, 1e-12);
  EXPECT_NEAR(GeoMath::PointDistance(a.Right.DesiredFupperR, a.Right.OrigFupperR), 0.0, 1e-12);
  EXPECT_NEAR(GeoMath::PointDistance(a.Right.DesiredUpperIN, a.Right.OrigUpperInner), 0.0, 1e-12);
  EXPECT_FALSE(a.SetDesiredUpperLength(true, 0.0));
  EXPECT_FALSE(a.SetDesiredUpperLength(false, -3.0));
  EXPECT_TRUE(a.SetDesiredUpperLength(false, 8.0));
  EXPECT_TRUE(a.LeftSideChosen);
  // A range without length is never run.
  a.RideMin = a.RideMax = 0.0;
  EXPECT_FALSE(a.DoRangeCalculation(false));
  EXPECT_FALSE(a.HaveRangeResults);
}

class MovementRange : public NumericRange {
protected:
  MovementRange() : NumericRange(tRcForm::Movement) {}
};

TEST_F(MovementRange, ARolledFileIsSaidOnceARun) {
  record.Current_Roll = 0.5;
  a.Record = &record;
  messages->log.clear();
  a.BeginRun();
  ASSERT_TRUE(a.DoRangeCalculation(false));
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], StartsWith("This file has Roll "));
  a.BeginRun();
  ASSERT_TRUE(a.DoRangeCalculation(true));
  EXPECT_EQ(messages->Messages().size(), 2u);
}

TEST_F(NumericRange, TheGraphDrawsWhatTheRangesHold) {
  const auto colours = [](const platform::RecordingCanvas& canvas) {
    std::map<std::string, int> pens;
    for (const std::string& call : canvas.CallsOf("LineTo")) ++pens[call.substr(call.find("pen=") + 4, call.find('/') - call.find("pen=") - 4)];
    return pens;
  };
  ASSERT_TRUE(a.DoRangeCalculation(false));
  a.ShowSide = 2;
  platform::RecordingCanvas one(800, 500);
  a.DrawResults(800, 500, one);
  EXPECT_EQ(a.ResultsDrawing.Panel2.Height, 0) << "one side: one panel";
  for (const char* colour : {"255,0,0", "0,255,0", "255,0,255", "0,128,0"}) EXPECT_EQ(colours(one)[colour], 0) << colour;
  // Twice the scale: half the span.
  a.DrawMultiple = 200.0;
  a.DrawResults(800, 500, one);
  const tViewBox& p = a.ResultsDrawing.Panel1;
  EXPECT_NEAR(p.Height / p.ScaleV, 1.0, 1e-9);
  // The cursor snaps to the nearest step; off the range it writes no value.
  a.DrawMultiple = 100.0;
  a.MoveCursor(a.ResultsDrawing.GetDataXpixel(0.52));
  EXPECT_NEAR(a.CursorRide, 0.6, 1e-12);
  a.MoveCursor(a.ResultsDrawing.GetDataXpixel(0.27));
  EXPECT_NEAR(a.CursorRide, 0.2, 1e-12);
  platform::RecordingCanvas on(800, 500);
  a.DrawResults(800, 500, on);
  a.CursorRide = 5.0;
  platform::RecordingCanvas off(800, 500);
  a.DrawResults(800, 500, off);
  EXPECT_EQ(off.Texts().size() + 1, on.Texts().size());
}

}  // namespace

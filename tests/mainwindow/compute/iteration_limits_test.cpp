// The limits of an iteration as the limits dialog edits them: the rows and values each
// mode shows, the counts and the total, the question of a start above its finish, and
// the refusal of limits that give no positions or more than the results store holds.

#include <gtest/gtest.h>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/iteration_limits.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"

namespace {

using M = tSweepMotion;
using E = tLimitEdit;

class IterationLimitsTest : public ::testing::Test {
protected:
  IterationLimitsTest() {
    MakeResultsStore(record);
    record.Ride_Start = -1.0, record.Ride_Finish = 1.0, record.Ride_Delta = 0.5, record.Ride_Value = 0.25;
    record.Roll_Start = -2.0, record.Roll_Finish = 2.0, record.Roll_Delta = 1.0, record.Roll_Value = 1.5;
    record.Steer_Start = 0.0, record.Steer_Finish = 1.0, record.Steer_Delta = 0.25, record.Steer_Value = -0.5;
  }
  // Types the three edits of a row.
  void Row(tIterationLimits& limits, M motion, const char* start, const char* finish, const char* step) {
    EXPECT_TRUE(limits.TypeLimit(motion, E::Start, start));
    EXPECT_TRUE(limits.TypeLimit(motion, E::Finish, finish));
    EXPECT_TRUE(limits.TypeLimit(motion, E::Step, step));
  }

  TSuspensionGeometryRecord record;
  platform::ScopedScriptedMessages messages;
};

}  // namespace

TEST_F(IterationLimitsTest, EachModeShowsTheRowsItSweepsAndTheValuesItHolds) {
  struct tCase {
    int mode;
    std::array<int, 3> rows, values;
  };
  const tCase cases[] = {{2, {48, -1, -1}, {-1, 88, 128}}, {3, {-1, 48, -1}, {88, -1, 128}},
                         {4, {-1, -1, 48}, {88, 128, -1}}, {5, {48, -1, -1}, {88, 128, 168}},
                         {7, {-1, 48, 88}, {128, -1, -1}}, {8, {48, -1, 88}, {-1, 128, -1}},
                         {9, {48, 88, -1}, {-1, -1, 128}}};
  for (const tCase& c : cases) {
    const tIterationLayout layout = IterationLayout(c.mode);
    EXPECT_TRUE(layout.Known) << c.mode;
    EXPECT_EQ(layout.IterationTop, c.rows) << c.mode;
    EXPECT_EQ(layout.ValueTop, c.values) << c.mode;
  }
  // An unknown mode says so and keeps every panel of the designed layout.
  tIterationLimits limits(6, record);
  limits.Activate();
  EXPECT_FALSE(limits.Layout().Known);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "GetIter CurCompute=6 is not defined.");
  EXPECT_EQ(limits.Layout().IterationTop, (std::array<int, 3>{48, 88, 128}));
}

TEST_F(IterationLimitsTest, ARideFromMinusTwoToTwoByAHalfGivesNineValuesAndNineIterations) {
  tIterationLimits limits(2, record);
  limits.Activate();
  EXPECT_EQ(limits.CountText(M::Ride), "5 values");
  EXPECT_EQ(limits.LimitText(M::Ride, E::Start), "  -1.000");
  EXPECT_EQ(limits.ValueText(M::Roll), "   1.500");
  Row(limits, M::Ride, "-2", "2", "0.5");
  EXPECT_EQ(limits.CountText(M::Ride), "9 values");
  EXPECT_EQ(limits.TotalText(), "9 iterations");
  EXPECT_FALSE(limits.TotalWarns());
  EXPECT_EQ(limits.Positions(), 9);
  EXPECT_EQ(limits.Refusal(), "");
  EXPECT_EQ(record.Ride_Start, -2.0);
  EXPECT_EQ(record.Ride_Finish, 2.0);
  EXPECT_EQ(record.Ride_Delta, 0.5);
  // A text that is not a number changes nothing; the typed edit keeps its text.
  EXPECT_FALSE(limits.TypeLimit(M::Ride, E::Finish, "2x"));
  EXPECT_EQ(record.Ride_Finish, 2.0);
  EXPECT_FALSE(limits.TypeValue(M::Roll, "one"));
  EXPECT_TRUE(limits.TypeValue(M::Roll, "3.5"));
  EXPECT_EQ(record.Roll_Value, 3.5);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(IterationLimitsTest, AStartAboveTheFinishAsksAtOnceToSwitchThem) {
  tIterationLimits limits(3, record);
  limits.Activate();
  // Yes: the ends change places; the start edit, being typed in, keeps its text.
  messages->answers = {platform::Answer::Yes};
  EXPECT_TRUE(limits.TypeLimit(M::Roll, E::Start, "3"));
  ASSERT_EQ(messages->Questions().size(), 1u);
  EXPECT_TRUE(messages->Questions()[0].starts_with("The Roll starting value should be smaller than the finish value."));
  EXPECT_EQ(record.Roll_Start, 2.0);
  EXPECT_EQ(record.Roll_Finish, 3.0);
  EXPECT_EQ(limits.LimitText(M::Roll, E::Start), "3");
  EXPECT_EQ(limits.LimitText(M::Roll, E::Finish), "   3.000");
  EXPECT_EQ(record.Roll_Delta, 1.0);
  // No: the step turns negative, and the run goes down from the start.
  messages->answers = {platform::Answer::No};
  EXPECT_TRUE(limits.TypeLimit(M::Roll, E::Finish, "-1"));
  EXPECT_EQ(record.Roll_Start, 2.0);
  EXPECT_EQ(record.Roll_Delta, -1.0);
  EXPECT_EQ(limits.LimitText(M::Roll, E::Step), "  -1.000");
  EXPECT_EQ(limits.CountText(M::Roll), "4 values");
  EXPECT_EQ(limits.Positions(), 4);
  EXPECT_EQ(limits.Refusal(), "");
  // Equal ends give one position whatever the sign: nothing to ask.
  messages->log.clear();
  EXPECT_TRUE(limits.TypeLimit(M::Roll, E::Finish, "2"));
  EXPECT_TRUE(messages->Questions().empty());
  EXPECT_EQ(limits.CountText(M::Roll), "1 values");
}

TEST_F(IterationLimitsTest, TheTotalWarnsAbove2500AndTheSetupSweepCountsOneUntilItsRideIsEdited) {
  tIterationLimits grid(9, record);
  grid.Activate();
  Row(grid, M::Ride, "0", "50", "1");
  Row(grid, M::Roll, "0", "5", "0.1");
  EXPECT_EQ(grid.TotalText(), "2601 iterations: More than 2500 iterations.");
  EXPECT_TRUE(grid.TotalWarns());
  EXPECT_TRUE(grid.TypeLimit(M::Ride, E::Finish, "49"));
  EXPECT_TRUE(grid.TypeLimit(M::Roll, E::Finish, "4.9"));
  EXPECT_EQ(grid.TotalText(), "2500 iterations");
  EXPECT_FALSE(grid.TotalWarns());

  record.Ride_Start = -1.0, record.Ride_Finish = 1.0, record.Ride_Delta = 0.5;
  tIterationLimits setup(5, record);
  setup.Activate();
  EXPECT_EQ(setup.CountText(M::Ride), "5 values");
  EXPECT_EQ(setup.TotalText(), "1 iterations");
  EXPECT_TRUE(setup.TypeLimit(M::Ride, E::Finish, "2"));
  EXPECT_EQ(setup.TotalText(), "7 iterations");
}

TEST_F(IterationLimitsTest, LimitsThatGiveNoPositionsOrMoreThanTheStoreHoldsAreRefused) {
  const int capacity = record.tResults->GetPointCapacity();
  struct tCase {
    int mode;
    M motion;
    const char *start, *finish, *step;
    std::string refusal;
  };
  const tCase cases[] = {
      {2, M::Ride, "-1", "1", "0", "The Ride step is zero: the limits give no positions."},
      {4, M::Steer, "0", "1", "0.00005", "The Steer step is zero: the limits give no positions."},
      {2, M::Ride, "-100", "100", "0.01",
       "The limits give 20001 positions; the results store holds " + std::to_string(capacity) + "."},
      {2, M::Ride, "-10", "10", "0.01", ""},  // 2,001 positions fit
  };
  for (const tCase& c : cases) {
    tIterationLimits limits(c.mode, record);
    limits.Activate();
    Row(limits, c.motion, c.start, c.finish, c.step);
    EXPECT_EQ(limits.Refusal(), c.refusal) << c.start << " " << c.finish << " " << c.step;
  }
  // A grid counts the product of its two sweeps.
  tIterationLimits grid(9, record);
  grid.Activate();
  Row(grid, M::Ride, "-10", "10", "0.5");
  EXPECT_EQ(grid.Positions(), 41 * 5);
  EXPECT_EQ(grid.Refusal(), "");
  Row(grid, M::Roll, "-5", "5", "0.1");
  EXPECT_EQ(grid.Refusal(), "The limits give 4141 positions; the results store holds " + std::to_string(capacity) + ".");
  // A step that leads away from the finish (a roll answered No the other way round).
  record.Roll_Start = 0.0, record.Roll_Finish = 2.0, record.Roll_Delta = -1.0;
  tIterationLimits away(3, record);
  EXPECT_EQ(away.Refusal(), "The limits give no positions: the steps lead away from the finish values.");
}

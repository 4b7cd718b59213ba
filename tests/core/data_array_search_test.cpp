/*
 * Checks searching, editing and timing on arrays that mostly hold a single element. The searches
 * find a point from a value, and the edits clip, smooth or rescale an element in place and must
 * keep its minimum, maximum and average in step. The last tests cover the time interval and the
 * lap tables. Questions are answered by scripted messages, in the order in which the answers are
 * listed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data_array.h"
#include "core/small_dialogs.h"
#include "platform/scripted_messages.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A one-element array (or two with statistics of element 1 too) holding the values.
tZepRealDataArray ArrayOf(const std::vector<double>& values, bool withMinMax = true) {
  tZepRealDataArray array;
  // The last argument decides whether statistics are kept. The nearest value search and the
  // increasing tests depend on them and return fixed answers without them.
  array.InitVector(0, 1000, 2, withMinMax);
  for (double v : values) array.StoreNextVector(std::vector<double>{v});
  return array;
}

std::vector<double> Element0(tZepRealDataArray& array) {
  std::vector<double> values;
  // NumberPoints is the index of the last point and not a count, so the loop includes it.
  for (int p = array.FirstPoint; p <= array.NumberPoints; ++p) values.push_back(array.GetVectorValue(p, 0));
  return values;
}

}  // namespace

struct LocateCase {
  double x;
  int point;
  // The position between points, set as a side effect of LocateVectorPoint and therefore read
  // after that call.
  double interpolated;
};

class DataArrayLocate : public ::testing::TestWithParam<LocateCase> {};

TEST_P(DataArrayLocate, FindsThePointAtWhichElementZeroReachesTheValue) {
  tZepRealDataArray array = ArrayOf({0, 10, 20, 30});
  EXPECT_EQ(array.LocateVectorPoint(false, GetParam().x), GetParam().point);
  EXPECT_DOUBLE_EQ(array.InterpolateVectorPoint, GetParam().interpolated);
}

// The value 14 lies four tenths of the way from point 1 to point 2, giving 1.4 and the nearer
// point 1. The tie at 15 goes to the lower point. Values outside 0 to 30 give -1 for both results.
INSTANTIATE_TEST_SUITE_P(Values, DataArrayLocate,
                         ::testing::Values(LocateCase{14, 1, 1.4}, LocateCase{16, 2, 1.6}, LocateCase{35, -1, -1},
                                           LocateCase{-1, -1, -1}, LocateCase{15, 1, 1.5}, LocateCase{30, 3, 3.0},
                                           LocateCase{0, 0, 0.0}));

TEST(DataArraySearch, LocateOnAnEmptyOrOnePointArrayNeverReadsPastIt) {
  tZepRealDataArray empty = ArrayOf({});
  EXPECT_EQ(empty.LocateVectorPoint(false, 0.0), -1);
  // A single point leaves nothing to interpolate between, so only its exact value is found.
  tZepRealDataArray one = ArrayOf({5});
  EXPECT_EQ(one.LocateVectorPoint(false, 5.0), 0);
  EXPECT_EQ(one.LocateVectorPoint(false, 6.0), -1);
}

TEST(DataArraySearch, NearestValueOfAnIncreasingElement) {
  tZepRealDataArray array = ArrayOf({0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
  EXPECT_EQ(array.GetNearestValue(0, 43.0), 4);
  EXPECT_EQ(array.GetNearestValue(0, 47.0), 5);
  EXPECT_EQ(array.GetNearestValue(0, 90.000001), 9);  // the maximum, at once
  // SearchMaximum keeps the largest number of steps a search has needed. The search for the
  // maximum itself does not raise it.
  EXPECT_EQ(array.pMinMaxInfo->SearchMaximum, 2);
  EXPECT_EQ(array.GetNearestValue(0, -5.0), 0);
  // The array has no element 1, so there is no point to return.
  EXPECT_EQ(array.GetNearestValue(1, 5.0), -1);
  tZepRealDataArray without = ArrayOf({0, 10}, false);
  EXPECT_EQ(without.GetNearestValue(0, 5.0), -1);
}

TEST(DataArraySearch, SearchThatDoesNotSettleAsksOnceWhetherToGoOnSilently) {
  // Distance that stands still, then jumps: each step of the search moves one point.
  std::vector<double> values(100, 0.0);
  values.back() = 1e9;
  tZepRealDataArray array = ArrayOf(values);
  // After No the search gives up at point 31 and the next call asks again. Yes on that second call
  // sets SuppressSearchMessage, so the third runs on to point 98 with no further question.
  ScopedScriptedMessages script({Answer::No, Answer::Yes});
  EXPECT_EQ(array.GetNearestValue(0, 5.0), 31);
  ASSERT_EQ(script->Questions().size(), 1u);
  EXPECT_EQ(script->Questions()[0],
            "OOP_Data GetNearestValue has an iterative failure 5\nThis is probably due to Speed=0 in calculating "
            "Distance\nDo you want to eliminate this message?");
  EXPECT_FALSE(array.SuppressSearchMessage);
  EXPECT_EQ(array.pMinMaxInfo->SearchMaximum, 31);
  array.GetNearestValue(0, 5.0);
  EXPECT_TRUE(array.SuppressSearchMessage);
  EXPECT_EQ(array.GetNearestValue(0, 5.0), 98);
  EXPECT_EQ(script->Questions().size(), 2u);
  EXPECT_EQ(array.pMinMaxInfo->SearchMaximum, 98);
}

TEST(DataArraySearch, IncreasingTestsReportWhenElementZeroDisagreesWithItself) {
  ScopedScriptedMessages script;
  // Equal neighbours do not count as increasing, so the test fails at point 2, the second of the
  // two 2s.
  tZepRealDataArray array = ArrayOf({1, 2, 2, 3});
  EXPECT_FALSE(array.GetIncreasing(0));
  EXPECT_EQ(array.GetIncreasingPoint(0), 2);
  EXPECT_THAT(script->Messages(), IsEmpty());

  // The missing value fails the flag at point 1; the element's own test skips it and fails at point 2.
  tZepRealDataArray gap = ArrayOf({5, -99, 3});
  EXPECT_FALSE(gap.GetIncreasing(0));
  EXPECT_THAT(script->Messages(), IsEmpty());
  EXPECT_EQ(gap.GetIncreasingPoint(0), 1);
  // Setting the flag by hand makes it contradict the values, since 3 at point 2 is below 5.
  // GetIncreasing still returns the flag, but it reports the stored point 1 against the newly
  // found 2.
  gap.pMinMaxInfo->IncreasingValues = true;
  EXPECT_TRUE(gap.GetIncreasing(0));
  EXPECT_THAT(script->Messages(), ElementsAre("OOP_Data  GetIncreasingPoint( 0 )\nOriginal=1  New=2",
                                              "OOP_Data  GetIncreasing  Boo disagrees with BooX"));
  tZepRealDataArray without = ArrayOf({1, 2}, false);
  EXPECT_FALSE(without.GetIncreasing(0));
  // Without statistics the answer is -2.
  EXPECT_EQ(without.GetIncreasingPoint(0), -2);
}

struct ClipCase {
  int mode;
  std::vector<double> result;
};

class DataArrayClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(DataArrayClip, ReplacesValuesBeyondTheLimit) {
  tZepRealDataArray array = ArrayOf({5, -1, -2, 7});
  // With the limit 0, modes 1 and 2 put the limit in place of values below or above it. Modes 3
  // and 4 repeat the value before instead, so in mode 4 the 7 becomes -2. The first point has none
  // before it and becomes 0. An unknown mode such as 9 changes nothing.
  array.ClipVariable(0, GetParam().mode, 0.0);
  EXPECT_EQ(Element0(array), GetParam().result);
  const std::vector<double>& result = GetParam().result;
  // The statistics must describe the clipped values, not those first stored.
  EXPECT_EQ(array.pMinMaxInfo->pMinimumValue[0], *std::min_element(result.begin(), result.end()));
  EXPECT_EQ(array.pMinMaxInfo->pMaximumValue[0], *std::max_element(result.begin(), result.end()));
  EXPECT_EQ(array.pMinMaxInfo->pCountValidValues[0], 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, DataArrayClip,
                         ::testing::Values(ClipCase{1, {5, 0, 0, 7}}, ClipCase{2, {0, -1, -2, 0}},
                                           ClipCase{3, {5, 5, 5, 7}}, ClipCase{4, {0, -1, -2, -2}},
                                           ClipCase{9, {5, -1, -2, 7}}));

TEST(DataArrayEdits, ClippingOneElementLeavesTheOtherElementsStatistics) {
  tZepRealDataArray array;
  array.InitVector(1, 1000, 2, true);
  const double points[][2] = {{0, -5}, {10, 1}, {20, 2}, {30, 3}};
  for (const auto& point : points) array.StoreNextVector(std::vector<double>{point[0], point[1]});
  // Only element 1 changes, from -5 to 0 at point 0, and its average becomes (0 + 1 + 2 + 3) / 4 =
  // 1.5. Element 0 must keep its extremes, their points and its average of 15.
  array.ClipVariable(1, 1, 0.0);  // point 0 is clipped
  EXPECT_EQ(array.GetVectorValue(0, 1), 0.0);
  EXPECT_EQ(array.GetMinimumPoint(0), 0);
  EXPECT_EQ(array.GetMaximumPoint(0), 3);
  EXPECT_EQ(array.pMinMaxInfo->pMaximumValue[0], 30.0);
  EXPECT_EQ(array.GetAverage(0), 15.0);
  EXPECT_EQ(array.GetNearestValue(0, 20.0), 2);
  EXPECT_EQ(array.pMinMaxInfo->pMinimumValue[1], 0.0);
  EXPECT_EQ(array.GetMaximumPoint(1), 3);
  EXPECT_EQ(array.GetAverage(1), 1.5);
}

TEST(DataArrayEdits, SmoothingAveragesTheLastNValues) {
  tZepRealDataArray array = ArrayOf({3, 6, 9, 12});
  // The window is shorter at the start: 3, then (3 + 6) / 2 = 4.5, then (3 + 6 + 9) / 3 = 6. The
  // means are taken from the values before smoothing; using the smoothed 4.5 would give 5.5 at
  // point 2.
  array.SmoothVariable(0, 3);
  EXPECT_THAT(Element0(array), ElementsAre(3, 4.5, 6, 9));
  EXPECT_EQ(array.pMinMaxInfo->pMinimumValue[0], 3);
  EXPECT_EQ(array.pMinMaxInfo->pMaximumValue[0], 9);
  // Smoothing renews the minimum and maximum but leaves the count of valid values at 0.
  EXPECT_EQ(array.pMinMaxInfo->pCountValidValues[0], 0);
  array.SmoothVariable(0, 0);  // a window of at least one value: nothing changes
  EXPECT_THAT(Element0(array), ElementsAre(3, 4.5, 6, 9));
}

TEST(DataArrayEdits, RescalingAccumulatesFactorsAndRebuildsStatistics) {
  for (bool withMinMax : {true, false}) {
    tZepRealDataArray array = ArrayOf({1, -99, 2}, withMinMax);
    array.RescaleVariable(0, 2.0, 1.0);
    // The second call works on values already rescaled: 1 becomes 3 and then 7. The factors
    // combine to 2 x 2 = 4, and the adders to 1 x 2 + 1 = 3. The missing value -99 is passed over.
    array.RescaleVariable(0, 2.0, 1.0);
    double multiplier = 0, adder = 0;
    array.GetRescale(0, multiplier, adder);
    EXPECT_EQ(multiplier, 4.0);
    EXPECT_EQ(adder, 3.0);
    EXPECT_THAT(Element0(array), ElementsAre(7, -99, 11));  // data as first stored x 4 + 3
    if (withMinMax) {
      // The average is (7 + 11) / 2, so the missing value counts in neither the sum nor the number
      // of values.
      EXPECT_EQ(array.GetAverage(0), 9.0);
      EXPECT_EQ(array.GetMinimumPoint(0), 0);
      EXPECT_EQ(array.GetMaximumPoint(0), 2);
    }
  }
}

TEST(DataArrayTime, IntervalIsStoredWhenPositiveAndAskedForOtherwise) {
  tZepRealDataArray array = ArrayOf({});
  // The first name is the one shown in the prompt for a time interval.
  array.SetDataNames("front.dat", "", "", "");
  array.SetTimeInterval(0.01);
  EXPECT_EQ(array.GetTimeInterval(), 0.01);

  std::vector<std::string> asked;
  tSmallDialogHooks hooks;
  // Stands in for the input dialog: it records what was asked and enters 0.05.
  hooks.InputReal = [&](const std::string& caption, const std::string& prompt, double& value) {
    asked.push_back(caption + "|" + prompt + "|" + std::to_string(value));
    value = 0.05;
    return true;
  };
  const tSmallDialogHooks previous = InstallSmallDialogHooks(hooks);
  {
    // No keeps the interval of 0.01 and opens no dialog. Yes opens it, and the number entered is
    // stored, so only one prompt is recorded.
    ScopedScriptedMessages script({Answer::No, Answer::Yes});
    array.SetTimeInterval(-1.0);
    EXPECT_EQ(array.GetTimeInterval(), 0.01);
    array.SetTimeInterval(0.0);
    EXPECT_EQ(array.GetTimeInterval(), 0.05);
    EXPECT_EQ(script->Questions()[0],
              "The data Time Interval is being set but the value is     -1.000\nThe Time Interval should be "
              "positive.\nDo you want to reset the Time Interval?");
  }
  // The hook refers to the local list of prompts, so it must be taken out before the test ends.
  InstallSmallDialogHooks(previous);
  EXPECT_THAT(asked, ElementsAre("Get Time Interval|For file front.dat|0.000000"));
}

struct LapCase {
  double time;
  int lap;
  // The cumulative time expected for the lap found, which is the time at which that lap ends.
  double cumulative;
};

class DataArrayLaps : public ::testing::TestWithParam<LapCase> {};

TEST_P(DataArrayLaps, FindsTheLapThatATimeFallsIn) {
  tZepRealDataArray array = ArrayOf({});
  array.pCumulative_Times = std::make_shared<tLapTimeTable>();
  array.pLap_Times = std::make_shared<tLapTimeTable>();
  (*array.pCumulative_Times)[1] = 60;
  (*array.pCumulative_Times)[2] = 121;
  (*array.pCumulative_Times)[3] = 183;
  array.Number_Lap_Times = 3;
  int lap = 0;
  EXPECT_EQ(array.FindLapAtTime(lap, GetParam().time), GetParam().cumulative);
  EXPECT_EQ(lap, GetParam().lap);
}

// Laps are counted from 1 and end at 60, 121 and 183. A time equal to an end belongs to the next
// lap, so 121 gives lap 3. A time after the last end gives lap 1 and its 60.
INSTANTIATE_TEST_SUITE_P(Times, DataArrayLaps,
                         ::testing::Values(LapCase{100, 2, 121}, LapCase{10, 1, 60}, LapCase{200, 1, 60},
                                           LapCase{121, 3, 183}));

TEST(DataArrayTime, LapTablesAndOffset) {
  tZepRealDataArray array = ArrayOf({});
  int lap = 0;
  EXPECT_EQ(array.FindLapAtTime(lap, 5.0), -1.0);
  EXPECT_EQ(lap, -1);
  tLapTimeTable laps;
  // The table and count start with other values to show that GetLapTimes overwrites both, even
  // when the array has no laps.
  laps.fill(7.0);
  int count = 9;
  array.GetLapTimes(laps, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(laps[1], 0.0);

  array.pLap_Times = std::make_shared<tLapTimeTable>();
  (*array.pLap_Times)[1] = 60;
  (*array.pLap_Times)[2] = 61;
  // Number_Lap_Times tells how many entries of the table are in use, and the entry after them
  // reads as 0.
  array.Number_Lap_Times = 2;
  array.GetLapTimes(laps, count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(laps[2], 61.0);
  EXPECT_EQ(laps[3], 0.0);

  array.LapStartTime = 70;
  // The offset is the lap start less the reference time, 70 - 10 = 60, but it stays 0 until a
  // finish time is set as well.
  array.Reference_Time = 10;
  EXPECT_EQ(array.GetLapTimeOffset(), 0.0);
  array.LapFinishTime = 130;
  EXPECT_EQ(array.GetLapTimeOffset(), 60.0);
}

/*
 * Exercises tZepRealDataArray, which keeps points of equal length in fixed-size pages, through its
 * public calls and, in places, its fields. A test builds an array, appends points with
 * StoreNextVector, then reads values, statistics or recorded messages back and compares them with
 * figures worked out by hand or by a slower reference. Two conventions run through the
 * expectations: NumberPoints, VectorLength, MaximumPoints and MaximumLink are last indices, not
 * counts, and -99 marks a missing value. The trace and the allocation account are program-wide
 * state, so the tests that check them start them before they build an array.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/allocation_account.h"
#include "core/data_array.h"
#include "core/trace.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One point of an array of `elements` reals: element k holds base + k.
std::vector<double> Point(double base, int elements) {
  std::vector<double> v(static_cast<std::size_t>(elements));
  for (int k = 0; k < elements; ++k) v[static_cast<std::size_t>(k)] = base + k;
  return v;
}

// Both vectorLast and maximumLink are last indices: 79 and 20 ask for points of 80 reals on up to
// 21 pages. Bad sizes pass through unchanged, because correcting them is InitVector's job and the
// build tests depend on seeing it.
tZepRealDataArray MakeArray(int vectorLast, int pageSize, int maximumLink, bool withMinMax = true) {
  tZepRealDataArray array;
  array.InitVector(vectorLast, pageSize, maximumLink, withMinMax);
  return array;
}

}  // namespace

// The first three fields are what InitVector is given, the rest what the array must hold
// afterwards. The messages are compared as a whole list, so their order counts too.
struct BuildCase {
  int vectorLast, pageSize, maximumLink;
  int vectorLength, expectedPageSize, expectedLink, pointsPerPage, maximumPoints;
  std::vector<std::string> messages;
};

class DataArrayBuild : public ::testing::TestWithParam<BuildCase> {};

// The array is built even when its sizes are bad: each bad size is replaced and reported, and
// construction goes on.
TEST_P(DataArrayBuild, CorrectsBadSizesWithTheirMessages) {
  const BuildCase& c = GetParam();
  // Has to exist before the array is built, since the messages checked below come out of
  // InitVector.
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(c.vectorLast, c.pageSize, c.maximumLink);
  EXPECT_EQ(array.VectorLength, c.vectorLength);
  EXPECT_EQ(array.PageSize, c.expectedPageSize);
  EXPECT_EQ(array.MaximumLink, c.expectedLink);
  EXPECT_EQ(array.PointsPerPage, c.pointsPerPage);
  EXPECT_EQ(array.MaximumPoints, c.maximumPoints);
  // MaximumPoints is the highest point index, so the capacity is one more. For the array that can
  // hold nothing this gives -1 and 0.
  EXPECT_EQ(array.GetPointCapacity(), c.maximumPoints + 1);
  EXPECT_EQ(script->Messages(), c.messages);
  // Both indices are -1 while nothing is stored, so that the first point appended becomes point 0.
  EXPECT_EQ(array.FirstPoint, -1);
  EXPECT_EQ(array.NumberPoints, -1);
  EXPECT_TRUE(array.NextAvailable);
  EXPECT_EQ(array.LinkArrays, c.expectedLink > 0);
  // The first page is allocated while building, before any point arrives, even where no point fits
  // on it.
  EXPECT_EQ(array.AllocatedPages(), 1);
}

// The derived figures follow from the corrected sizes: points per page is PageSize / (VectorLength
// + 1) rounded down, and MaximumPoints is (MaximumLink + 1) * points per page - 1. For 79, 8000,
// 20 that is 8000 / 80 = 100 and 21 * 100 - 1 = 2099. For 150, 20000, 600 the sizes become 100,
// 4000, 500, so 4000 / 101 gives 39 and the last point is 501 * 39 - 1.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DataArrayBuild,
    ::testing::Values(
        BuildCase{79, 8000, 20, 79, 8000, 20, 100, 2099, {}},
        BuildCase{0, 1, 0, 0, 1, 0, 1, 0, {}},
        BuildCase{-1,
                  8000,
                  20,
                  0,
                  8000,
                  20,
                  8000,
                  168000 - 1,
                  {"OOP_DATA Assert: -1  tRealDataArray has VectorLength < 0",
                   "OOP_DATA Assert: -1  tZepRealDataArray.InitVector has VectorLast<0 or TOO BIG"}},
        BuildCase{150,
                  20000,
                  600,
                  100,
                  4000,
                  500,
                  39,
                  501 * 39 - 1,
                  {"OOP_DATA Assert: 20000  tRealDataArray has PageSize > 16000",
                   "OOP_DATA Assert: 600  tRealDataArray has MaximumLink > 500",
                   "OOP_DATA Assert: 150  tRealDataArray has VectorLength > 100",
                   "OOP_DATA Assert: 150  tZepRealDataArray.InitVector has VectorLast<0 or TOO BIG"}},
        BuildCase{10,
                  -5,
                  -2,
                  10,
                  4000,
                  5,
                  363,
                  6 * 363 - 1,
                  {"OOP_DATA Assert: -5  tRealDataArray has PageSize < 0",
                   "OOP_DATA Assert: -2  tRealDataArray has MaximumLink < 0"}},
        // A page smaller than a point: the array can hold nothing.
        BuildCase{10, 5, 3, 5, 5, 3, 0, -1, {"OOP_DATA Assert: 10  RealDataArray has VectorLength > PageSize"}}));

// Point 2100 would need page 2100 / 100 = 21, one past the last page. That refusal clears
// NextAvailable, and later appends are turned away without a message until ClearData opens the
// array again.
TEST(DataArray, FullArrayRefusesThePointAndStopsStoringUntilCleared) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(79, 8000, 20);
  // Fills the array exactly: points 0 to 2099 on pages 0 to 20.
  for (int p = 0; p < 2100; ++p) array.StoreNextVector(Point(p, 80));
  EXPECT_EQ(array.NumberPoints, 2099);
  EXPECT_THAT(script->Messages(), IsEmpty());
  EXPECT_EQ(array.AllocatedPages(), 21);
  EXPECT_EQ(array.GetMemoryUsed(), 20 * 8000 * 8 + 148);

  // The return value tells whether the array was open when the call began, not whether this point
  // was stored. A caller learns of the refusal from NextAvailable or from the next call.
  EXPECT_TRUE(array.StoreNextVector(Point(2100, 80)));  // the state on entry
  EXPECT_THAT(script->Messages(),
              ElementsAre("OOP_DATA Assert: 21  tRealDataArray.StoreNextVector has Kpage<0 or >Maximum of 20",
                          "OOP_Data Serious problem in StoreNextVector\nKpage is 21  NumberPoints is 2100\n"
                          "MaximumPoints is 2099  MaximumLink is 20"));
  EXPECT_FALSE(array.NextAvailable);
  EXPECT_FALSE(array.StoreNextVector(Point(2101, 80)));
  // The message named 2100, the index the refused point would have had. The index must be back at
  // the last stored point, or reads would run past the data.
  EXPECT_EQ(array.NumberPoints, 2099);
  // Still the two messages of the first refusal: the closed array stays quiet.
  EXPECT_EQ(script->Messages().size(), 2u);

  array.ClearData();
  EXPECT_EQ(array.FirstPoint, -1);
  EXPECT_EQ(array.NumberPoints, -1);
  EXPECT_EQ(array.AllocatedPages(), 2);  // pages 0 and 1 stay
  // This append proves that clearing also lifted the refusal, and that numbering starts again at
  // 0.
  array.StoreNextVector(Point(7, 80));
  EXPECT_EQ(array.FirstPoint, 0);
  EXPECT_EQ(array.NumberPoints, 0);
  EXPECT_EQ(array.GetVectorValue(0, 3), 10.0);
}

// The vector length is cut to 5, but six reals still do not fit on a page of five, so points per
// page is 0. The first append must therefore be refused before anything is located by dividing by
// that figure.
TEST(DataArray, ArrayWithoutRoomForAPointRefusesEveryPoint) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(10, 5, 3);
  array.StoreNextVector(Point(0, 11));
  EXPECT_EQ(array.NumberPoints, -1);
  EXPECT_FALSE(array.NextAvailable);
  std::vector<double> out(6);
  EXPECT_FALSE(array.GetVector(0, out));
}

// With one real per point and one point per page, point p lies on page p. Points 150 to 159 all
// reach the warning's threshold, yet only one message may appear, and the points are stored
// regardless.
TEST(DataArray, LargeFileWarningComesOncePerArray) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(0, 1, 200, false);  // one point a page
  for (int p = 0; p < 160; ++p) array.StoreNextVector(std::vector<double>{double(p)});
  EXPECT_THAT(script->Messages(), ElementsAre("OOP_Data has Kpage>=150\nThis is a warning of a very large file."));
  EXPECT_EQ(array.NumberPoints, 159);
  EXPECT_EQ(array.GetValue(155), 155.0);
}

// Point p lies on page p / 3 in slot p % 3, and its slot starts at real 3 * (p % 3). Point 7 is on
// page 2, slot 1, so its element 2 is at 3 + 2 = 5 and holds 70 + 2. Points never straddle pages,
// which is why real 9 stays unused.
TEST(DataArray, PointsLieInTheirPagesAndSlots) {
  tZepRealDataArray array = MakeArray(2, 10, 5);  // 3 points a page, one real unused
  for (int p = 0; p < 8; ++p) array.StoreNextVector(Point(10.0 * p, 3));
  ASSERT_EQ(array.PointsPerPage, 3);
  const double* page2 = (*array.pDataArray)[2].get();
  EXPECT_EQ(page2[0], 60.0);  // point 6
  EXPECT_EQ(page2[5], 72.0);  // point 7, element 2
  EXPECT_EQ(page2[9], 0.0);   // never used
  std::vector<double> out(3);
  ASSERT_TRUE(array.GetVector(4, out));
  EXPECT_THAT(out, ElementsAre(40.0, 41.0, 42.0));
  // Eight points were stored, so index 8 is one past the end. Its slot exists on page 2, but being
  // allocated does not make it readable.
  EXPECT_FALSE(array.GetVector(8, out));
  EXPECT_FALSE(array.GetVector(-1, out));
}

// Vectors of the wrong length are not an error: a short source is filled up with -99 and a short
// destination receives what fits. A wrong index is refused and leaves both the array and the
// caller's vector untouched.
TEST(DataArray, ReadsAndWritesStayInsideTheStoredPointsAndTheGivenVectors) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(3, 100, 2);
  std::vector<double> out(4, 5.0);
  EXPECT_FALSE(array.GetVector(0, out));  // empty array
  EXPECT_THAT(out, ElementsAre(5.0, 5.0, 5.0, 5.0));

  array.StoreNextVector(std::vector<double>{1.0, 2.0});  // short vector: the rest is missing
  EXPECT_EQ(array.GetVectorValue(0, 1), 2.0);
  EXPECT_EQ(array.GetVectorValue(0, 3), -99.0);
  std::vector<double> two(2);
  ASSERT_TRUE(array.GetVector(0, two));  // short destination: only what fits
  EXPECT_THAT(two, ElementsAre(1.0, 2.0));

  // StoreVector overwrites and does not append: with only point 0 stored, point 1 is refused,
  // though there is room for it.
  array.StoreVector(1, Point(0, 4));
  array.StoreVectorValue(0, 4, 1.0);
  array.StoreVectorValue(-1, 0, 1.0);
  EXPECT_THAT(script->Messages(),
              ElementsAre("OOP_DATA Assert: 1  tRealDataArray.StoreVector has Point<0 or >NumberPoints",
                          "OOP_DATA Assert: 4  tRealDataArray.StoreVectorValue has Element<0 or >VectorLength",
                          "OOP_DATA Assert: -1  tRealDataArray.StoreVectorValue has Point<0 or >NumberPoints"));
  EXPECT_EQ(array.NumberPoints, 0);
  EXPECT_EQ(array.GetVectorValue(0, 0), 1.0);
}

// GetVectorValue reads through a working vector that holds the point last fetched. A write to that
// same point has to reach the working vector as well, or the next read would return the old value.
TEST(DataArray, WorkingVectorFollowsWritesAndKeepsItsContentForPointsNotStored) {
  tZepRealDataArray array = MakeArray(2, 30, 1);
  array.StoreNextVector(Point(0, 3));
  array.StoreNextVector(Point(10, 3));
  EXPECT_EQ(array.GetVectorValue(1, 2), 12.0);
  array.StoreVectorValue(1, 2, 99.0);
  EXPECT_EQ(array.GetVectorValue(1, 2), 99.0);
  array.StoreVector(1, Point(20, 3));
  EXPECT_EQ(array.GetVectorValue(1, 1), 21.0);
  EXPECT_EQ(array.GetVectorValue(5, 0), 20.0);  // not stored: the working vector as it was
  EXPECT_EQ(array.GetVectorValue(0, 7), -99.0);  // no such element
}

// Copying an array copies handles, not data: values and variable names written through one are
// seen by the other. Done2 lets go of one array's hold only, so the blocks live on as long as a
// copy uses them.
TEST(DataArray, CopiesShareTheBlocksAndOutliveTheRelease) {
  tZepRealDataArray array = MakeArray(1, 100, 3);
  array.StoreNextVector(Point(1, 2));
  tZepRealDataArray copy = array;
  copy.StoreVectorValue(0, 1, 50.0);
  EXPECT_EQ(array.GetVectorValue(0, 1), 50.0);  // written through the copy
  copy.NameVariable(1, "Speed");
  EXPECT_EQ(array.GetVariableName(1), "Speed");
  array.Done2();
  EXPECT_EQ(array.NumberPoints, -1);
  // A released array refuses points instead of building itself anew.
  EXPECT_FALSE(array.StoreNextVector(Point(1, 2)));
  EXPECT_EQ(copy.GetVectorValue(0, 1), 50.0);
}

// Sharing ends at ClearData. The 300 points fill pages 0 and 1 and part of page 2 (point 250 is
// there, as 2 * 101 = 202), and the copy must keep its pages and statistics while the original
// starts over.
TEST(DataArray, ClearingAnArrayLeavesTheCopiesThatSharedItsPagesWhole) {
  tZepRealDataArray original = MakeArray(78, 8000, 20);  // 101 points a page
  for (int p = 0; p < 300; ++p) original.StoreNextVector(Point(p, 79));
  tZepRealDataArray copy = original;
  original.ClearData();
  std::vector<double> v(79);
  ASSERT_TRUE(copy.GetVector(250, v));  // a page the clearing frees for the original
  EXPECT_EQ(v[3], 253.0);
  EXPECT_EQ(copy.GetMaximumPoint(0), 299);
  EXPECT_EQ(copy.GetAverage(0), 149.5);

  // Pages 0 and 1 are the ones clearing keeps, so this append would overwrite the copy's point 0
  // if the original still wrote into the shared page.
  original.StoreNextVector(Point(1000, 79));
  EXPECT_EQ(original.GetVectorValue(0, 0), 1000.0);
  EXPECT_EQ(original.GetMaximumPoint(0), 0);
  EXPECT_EQ(copy.GetVectorValue(0, 0), 0.0);  // the copy's point 0, not the working vector of the original
  EXPECT_EQ(copy.GetVectorValue(250, 1), 251.0);
  original.Done2();
  copy.Done2();
}

// Element 0 runs 1, 2, 2, 3. It stops rising at point 2, because an equal value does not count as
// increasing, and that point is recorded. Element 1 skips its missing value, so its average is 17
// / 3 over three values, not four.
TEST(DataArrayStatistics, CountOnlyValidValuesAndFollowElementZero) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(2, 100, 1);
  const double rows[][3] = {{1, 5, -99}, {2, -99, 4}, {2, 3, 8}, {3, 9, 6}};
  for (const auto& row : rows) array.StoreNextVector(row);
  const tMinMaxInfo& info = *array.pMinMaxInfo;
  EXPECT_FALSE(info.IncreasingValues);
  EXPECT_EQ(info.IncreasingPoint, 2);
  EXPECT_FALSE(info.DecreasingValues);
  EXPECT_EQ(info.pCountValidValues[1], 3);
  EXPECT_EQ(array.GetAverage(1), (5 + 3 + 9) / 3.0);
  EXPECT_EQ(array.GetMinimumPoint(1), 2);
  EXPECT_EQ(array.GetMaximumPoint(1), 3);
  EXPECT_EQ(info.pSumSqValidValues[1], 25 + 9 + 81);
  // Element 2 is missing at the first point: its statistics start at its first value.
  EXPECT_EQ(info.pMinimumValue[2], 4.0);
  EXPECT_EQ(info.pMinimumPoint[2], 1);
  EXPECT_EQ(info.pMaximumValue[2], 8.0);
  EXPECT_EQ(info.pCountValidValues[2], 3);
  // The valid values are 4, 8, 6, so the first one that fails to rise is at point 3. The missing
  // value at point 0 does not count as a start.
  EXPECT_EQ(info.pIncreasingPoint[2], 3);
  std::vector<double> minimum(3), maximum(3);
  array.GetMinimumValues(minimum);
  array.GetMaximumValues(maximum);
  EXPECT_THAT(minimum, ElementsAre(1, 3, 4));
  EXPECT_THAT(maximum, ElementsAre(3, 9, 8));
  EXPECT_THAT(script->Messages(), IsEmpty());
}

// Every figure of the statistics, element by element.
void ExpectSameStatistics(const tMinMaxInfo& a, const tMinMaxInfo& b, const std::string& what) {
  EXPECT_EQ(a.pMinimumValue, b.pMinimumValue) << what;
  EXPECT_EQ(a.pMaximumValue, b.pMaximumValue) << what;
  EXPECT_EQ(a.pMinimumPoint, b.pMinimumPoint) << what;
  EXPECT_EQ(a.pMaximumPoint, b.pMaximumPoint) << what;
  // Compared for exact equality, as are all the figures here. Floating-point sums depend on the
  // order of addition, so a faster path that added subtotals could differ in the last bits and
  // fail.
  EXPECT_EQ(a.pSumValidValues, b.pSumValidValues) << what;
  EXPECT_EQ(a.pSumSqValidValues, b.pSumSqValidValues) << what;
  EXPECT_EQ(a.pCountValidValues, b.pCountValidValues) << what;
  // The previous values are what the next point is compared with, so a difference here would show
  // only after a further append.
  EXPECT_EQ(a.pPreviousValue, b.pPreviousValue) << what;
  EXPECT_EQ(a.pIncreasingPoint, b.pIncreasingPoint) << what;
  EXPECT_EQ(a.IncreasingValues, b.IncreasingValues) << what;
  EXPECT_EQ(a.DecreasingValues, b.DecreasingValues) << what;
  EXPECT_EQ(a.IncreasingPoint, b.IncreasingPoint) << what;
  EXPECT_EQ(a.Previous_Value, b.Previous_Value) << what;
}

// The reference writes a point's slot without touching the statistics.
struct tSlotsInSight : tZepRealDataArray {
  using tRealDataArray::PointSlot;
};

// A computed element is written over many pages and counted in runs of points: its values
// and statistics are those of the points written and counted one at a time.
TEST(DataArrayStatistics, AComputedElementCountsAsItsPointsOneByOne) {
  ScopedScriptedMessages script;
  // Ten points a page; a value missing at the first points, in a stretch, and at the end.
  const auto computed = [](const double* v) {
    const int p = static_cast<int>(v[0]);
    // Points 140 to 149 are exactly page 14, so one whole page brings no valid value, and the
    // comparison at point 150 has to reach back to point 139.
    if (p < 3 || (p >= 140 && p < 150) || p == 299) return -99.0;
    if (p >= 290) return 2.0;  // level to the end: not increasing either
    return v[1] * 0.5 - v[2] + (p % 7 == 0 ? 3.0 : 0.0);
  };
  // Element 0 carries the array-wide rising and falling flags besides its own figures, while
  // element 3 has only its own.
  for (const int element : {0, 3}) {
    tZepRealDataArray fast = MakeArray(3, 40, 40);
    tSlotsInSight slow;
    slow.InitVector(3, 40, 40, true);
    for (int p = 0; p < 300; ++p) {
      const std::vector<double> point{double(p), std::sin(p * 0.1), std::cos(p * 0.37), 1.0};
      fast.StoreNextVector(point);
      slow.StoreNextVector(point);
    }
    const std::string what = "element " + std::to_string(element);
    // For element 0 the second pass reads what the first one wrote, since the function takes p
    // from v[0]. Point 7 holds about 4.17 after the first pass and is then treated as p = 4.
    // Points 290 to 298 hold 2.0 and turn into -99.
    for (int pass = 0; pass < 2; ++pass) {  // a second pass starts the statistics afresh
      fast.ComputeElement(element, computed);
      std::vector<double> point(4);
      for (int p = 0; p <= slow.NumberPoints; ++p) {
        // The point is read before its slot is written, so the function sees the old element, and
        // the points are counted in rising order from 0.
        slow.GetVector(p, point);
        const double value = computed(point.data());
        slow.PointSlot(p)[element] = value;
        slow.UpdateMinMaxInfo(element, p, value);
      }
      for (int p = 0; p <= fast.NumberPoints; ++p)
        ASSERT_EQ(fast.GetVectorValue(p, element), slow.PointSlot(p)[element]) << what << " at " << p;
      ExpectSameStatistics(*fast.pMinMaxInfo, *slow.pMinMaxInfo, what);
    }
    // Points 0 to 2 are missing in both passes, so no minimum may be placed on them.
    EXPECT_GE(fast.GetMinimumPoint(element), 3) << what;
  }
  EXPECT_THAT(script->Messages(), IsEmpty());
}

// Points are stored as usual without statistics. A read then gives -1 where a point index is asked
// for and -99 where a value is.
TEST(DataArrayStatistics, WithoutStatisticsReadsGiveTheirMarks) {
  tZepRealDataArray array = MakeArray(1, 100, 1, false);
  array.StoreNextVector(Point(1, 2));
  EXPECT_EQ(array.FirstPoint, 0);
  EXPECT_EQ(array.GetMinimumPoint(0), -1);
  EXPECT_EQ(array.GetMaximumPoint(1), -1);
  EXPECT_EQ(array.GetAverage(0), -99.0);
  std::vector<double> minimum(2, 1.0);
  array.GetMinimumValues(minimum);
  EXPECT_THAT(minimum, ElementsAre(-99.0, -99.0));
}

// Writing point 0 restarts the minimum and maximum, and the writes to points 1 and 2 extend them.
// Without the restart the maximum would stay 7 from the first values. The sum stays 5 + 7 + 6 =
// 18.
TEST(DataArrayStatistics, OverwritingFromPointZeroRebuildsTheExtremesOnly) {
  tZepRealDataArray array = MakeArray(0, 100, 1);
  for (double v : {5.0, 7.0, 6.0}) array.StoreNextVector(std::vector<double>{v});
  array.StoreVector(0, std::vector<double>{1.0});
  array.StoreVectorValue(1, 0, 2.0);
  array.StoreVectorValue(2, 0, 3.0);
  const tMinMaxInfo& info = *array.pMinMaxInfo;
  EXPECT_EQ(info.pMinimumValue[0], 1.0);
  EXPECT_EQ(info.pMaximumValue[0], 3.0);
  EXPECT_EQ(info.pMaximumPoint[0], 2);
  EXPECT_EQ(info.pSumValidValues[0], 18.0);  // sums are not touched
}

TEST(DataArrayStatistics, ClearDataResetsStatisticsAndSearchCounters) {
  tZepRealDataArray array = MakeArray(1, 100, 4);
  for (int p = 0; p < 5; ++p) array.StoreNextVector(Point(-p, 2));
  // Set by hand so that the check for 0 after clearing means something.
  array.pMinMaxInfo->SearchCounter = 4;
  array.ClearData();
  const tMinMaxInfo& info = *array.pMinMaxInfo;
  EXPECT_TRUE(info.IncreasingValues);
  EXPECT_TRUE(info.DecreasingValues);
  EXPECT_EQ(info.SearchCounter, 0);
  EXPECT_EQ(info.pCountValidValues[1], 0);
  EXPECT_EQ(info.pMinimumPoint[1], -99);
}

// Point 5 is on page 5 / 4 = 1, slot 1. Point 20 breaks two bounds, the last stored point and the
// last page (20 / 4 = 5, above 2), so one call gives two messages and returns -99.
TEST(DataArray, GetValueReadsAOneElementArrayAndWarnsOutsideIt) {
  ScopedScriptedMessages script;
  tZepRealDataArray array = MakeArray(0, 4, 2);
  for (int p = 0; p < 6; ++p) array.StoreNextVector(std::vector<double>{p * 1.5});
  EXPECT_EQ(array.GetValue(5), 7.5);
  EXPECT_THAT(script->Messages(), IsEmpty());
  EXPECT_EQ(array.GetValue(20), -99.0);
  EXPECT_THAT(script->Messages(),
              ElementsAre("OOP_DATA Assert: 20  tRealDataArray.GetValue has Point<0 or >NumberPoints",
                          "OOP_DATA Assert: 5  tRealDataArray.GetValue has Kpage<0 or >Max"));
}

TEST(DataArray, DescribesItsMemoryAndLabel) {
  tZepRealDataArray array = MakeArray(79, 8000, 20);
  for (int p = 0; p < 150; ++p) array.StoreNextVector(Point(p, 80));
  // 150 points at 100 a page take two pages, and 2 * 8000 reals * 8 bytes is 128000.
  EXPECT_EQ(array.DescribeMemory(), "Points     0 to   149 of  2099  memory   2 of  21 using 128000");
  array.SetDataNames("C:\\Data\\Cars\\2019\\front.gem", "", "logger", "1/2/2019");
  EXPECT_EQ(array.GetFileLabel(), "C:\\...\\front.gem");
  array.SetDataNames("short.gem", "", "", "");
  EXPECT_EQ(array.GetFileLabel(), "short.gem");
  // A second name, when given, is the label, whatever the path looks like.
  array.SetDataNames("C:\\Data\\Cars\\2019\\front.gem", "Front run 3", "", "");
  EXPECT_EQ(array.GetFileLabel(), "Front run 3");
  // Names longer than 100 characters are cut, not refused.
  array.SetDataNames(std::string(150, 'x'), "", "", "");
  EXPECT_EQ(array.GetDataName1().size(), 100u);
}

TEST(DataArray, TracesEachAppendWithItsPointNumber) {
  StartTrace();
  tZepRealDataArray array = MakeArray(1, 100, 1);
  array.StoreNextVector(Point(0, 2));
  array.StoreNextVector(Point(0, 2));
  // TraceCount modulo the ring size finds the newest entry. The number in it is the index of the
  // point being added, so the second append shows 1.
  EXPECT_EQ(TraceRingEntry(TraceState.TraceCount % kTraceRingSize), "OOP_DATA tRealDataArray.StoreNextVector 1");
}

TEST(DataArray, KeepsAnAllocationAccountOnceTheProgramStartedIt) {
  // Comes before the array is built, so that the array has an account from its first allocation.
  StartMasterAllocation(100);
  {
    tZepRealDataArray array = MakeArray(0, 1, 3, false);
    for (int p = 0; p < 3; ++p) array.StoreNextVector(std::vector<double>{1.0});
    ASSERT_TRUE(array.pAlloc);
    // One point fills a page here, so the third append allocates page 2 and leaves that as the
    // account's newest entry.
    EXPECT_EQ(array.pAlloc->List[static_cast<std::size_t>(array.pAlloc->Index)].Name, "OOP_DATA  pDataArray^[2]");
    array.ClearData();
    // A release is recorded as a negative size: clearing frees page 2, one real of 8 bytes, and
    // keeps pages 0 and 1.
    EXPECT_EQ(array.pAlloc->List[static_cast<std::size_t>(array.pAlloc->Index)].Size, -8);
    array.Done2();
  }
  // Read after the inner scope has ended, so that the array's destruction is covered too.
  const tAllocationRecord& last =
      MasterAllocation.MasterAllocTable[static_cast<std::size_t>(MasterAllocation.MasterAllocIndex)];
  EXPECT_EQ(last.Name, "OOP_DATA  object");
  EXPECT_EQ(last.Size, -1);
}

TEST(DataArray, EveryCopyCanBeReleasedWhileTheAccountRuns) {
  StartMasterAllocation(100);
  tZepRealDataArray array = MakeArray(0, 1, 3, false);
  array.StoreNextVector(std::vector<double>{1.0});
  tZepRealDataArray copy = array;
  array.Done2();
  copy.Done2();  // records into the list the first release emptied
  EXPECT_EQ(MasterAllocation.MasterAllocTable[static_cast<std::size_t>(MasterAllocation.MasterAllocIndex)].Size, -1);
}

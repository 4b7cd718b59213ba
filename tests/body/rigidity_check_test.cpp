/*
 * Exercises a part's two self-checks: whether its points keep their mutual distances, and whether
 * they stay within a coordinate limit. PrepareCheckSums records the squared distance of each pair
 * of points, and after placements or point changes ProcessCheckSums compares against that record.
 * Both ProcessCheckSums and RangeCheck return true when something is wrong, so EXPECT_FALSE is the
 * passing outcome for a part. Failure texts go to a scripted message list, which lives as long as
 * its ScopedScriptedMessages object and collects across calls, so the tests compare exact wording,
 * order and running totals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "body/rigid_part.h"
#include "part_fixtures.h"
#include "platform/scripted_messages.h"

using body_testing::DefinePoints;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Points 0 to last on the X axis, one unit apart.
void DefineRow(t3Dpart& part, int last) {
  // The bound is inclusive, so last + 1 points are defined and points i and j are (i - j) * (i -
  // j) apart when squared.
  for (int n = 0; n <= last; ++n) part.DefineLocalPoint(n, n, 0, 0);
}

}  // namespace

TEST(RigidityCheck, RecordsEverySquaredDistanceInPairOrder) {
  t3Dpart part;
  part.Init("Arm", 0, 25);
  DefinePoints(part, {{0, 0, 0}, {3, 4, 0}, {0, 0, 2}});
  part.PrepareCheckSums();
  // nCheck is the number of the last recorded point, not a count: points 0, 1 and 2 give 2.
  EXPECT_EQ(part.nCheck, 2);
  EXPECT_EQ(part.nSquareSums, 3);
  EXPECT_THAT(part.CheckSums, ElementsAre(25, 4, 29));  // (0,1), (0,2), (1,2)

  // n points form n * (n - 1) / 2 pairs: none for one point, 20 * 19 / 2 = 190 for twenty.
  t3Dpart single, twenty;
  single.Init("Single", 0, 3);
  single.DefineLocalPoint(0, 1, 2, 3);
  single.PrepareCheckSums();
  EXPECT_EQ(single.nSquareSums, 0);
  single.MovePart({5, 5, 5, 10, 20, 30});
  EXPECT_FALSE(single.ProcessCheckSums());
  twenty.Init("Twenty", 0, 19);
  DefineRow(twenty, 19);
  twenty.PrepareCheckSums();
  EXPECT_EQ(twenty.nSquareSums, 190);
  EXPECT_EQ(twenty.CheckSums.size(), 190u);
}

TEST(RigidityCheck, AStretchedPairFailsWithItsSums) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Link", 0, 3);
  DefinePoints(part, {{0, 0, 0}, {10, 0, 0}});
  part.PrepareCheckSums();
  part.MovePart({1, 2, 3, 40, -25, 70});
  EXPECT_FALSE(part.ProcessCheckSums());
  // Lengthening the link from 10 to 10.1 changes its squared length from 100 to 102.01. The
  // message prints the new sum, the recorded sum and their difference, 2.01.
  part.ChangeLocalPoint(1, 10.1, 0, 0);
  part.MovePart({1, 2, 3, 40, -25, 70});
  EXPECT_TRUE(part.ProcessCheckSums());
  EXPECT_THAT(script->Messages(), ElementsAre("ERROR  O_3BODY  ProcessCheckSums  part is Link\n"
                                              "M=0  N=1  Sum=   102.010     100.000       2.010"));
}

// A rigid placement of the very points the sums were taken from keeps every pair by
// construction; anything else is measured pair by pair, whatever moved it.
TEST(RigidityCheck, OnlyARigidPlacementOfTheRecordedPointsPassesUnmeasured) {
  PartShiftTable stretch;
  stretch.Shift[1] = {0.5, 0, 0};  // point 1 slides along the link before the turn
  const tPartPlacement turned{1, 2, 3, 40, -25, 70};
  const struct {
    const char* name;
    // With the shift the link is 10.5 long, so sums taken then hold 110.25 instead of 100. That
    // reverses the verdicts: the rigid placement now fails and the stretched one passes.
    bool prepareAfterStretch;  // the sums taken from a stretched placement
    bool stretchLast;          // the last placement before the check shifts a point
    bool fails;
  } cases[] = {
      {"rigid", false, false, false},
      {"shifted", false, true, true},
      {"shifted, then rigid again", false, false, false},
      {"sums of a stretched placement, then rigid", true, false, true},
      {"sums of a stretched placement, stretched again", true, true, false},
  };
  for (const auto& c : cases) {
    ScopedScriptedMessages script;
    t3Dpart part;
    part.Init("Link", 0, 3);
    DefinePoints(part, {{0, 0, 0}, {10, 0, 0}});
    if (c.prepareAfterStretch) part.MovePart(turned, 1, stretch);
    part.PrepareCheckSums();
    // Each row passes through a stretched placement first, so a row that ends rigid also shows
    // that the earlier stretch leaves no trace in the verdict.
    part.MovePart(turned, 1, stretch);
    if (c.stretchLast) {
      // A different placement with the same shift: the verdict depends on the link's length, not
      // on where the part stands.
      part.MovePart({-4, 0, 9, 10, 0, 0}, 1, stretch);
    } else {
      part.MovePart(turned);
    }
    EXPECT_EQ(part.ProcessCheckSums(), c.fails) << c.name;
    EXPECT_EQ(script->Messages().size(), c.fails ? 1u : 0u) << c.name;
  }
}

TEST(RigidityCheck, ListsTenFailuresAndCountsTheRest) {
  for (int failures : {10, 12}) {
    ScopedScriptedMessages script;
    t3Dpart part;
    part.Init("Chassis", 0, 20);
    DefineRow(part, failures);  // moving point 0 changes its pair with every other point
    part.PrepareCheckSums();
    // Pair (0, n) goes from n * n to (n + 5) * (n + 5), for example from 1 to 36 for n = 1. Pairs
    // without point 0 keep their sums, so exactly `failures` pairs fail.
    part.ChangeLocalPoint(0, -5, 0, 0);
    EXPECT_TRUE(part.ProcessCheckSums());
    ASSERT_EQ(script->Messages().size(), 1u);
    const std::string text = script->Messages()[0];
    // The heading ends in a line break and the pair lines are separated by one, so ten pairs give
    // 10 breaks. With twelve failures ten pairs are still listed, and the closing total adds the
    // eleventh break.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), failures == 10 ? 10 : 11) << failures;
    EXPECT_NE(text.find("\nM=0  N=10  Sum="), std::string::npos);
    EXPECT_EQ(text.find("N=11"), std::string::npos);
    const bool hasTotal = text.ends_with("\nTotal of 12 errors.");
    EXPECT_EQ(hasTotal, failures == 12);
  }
}

TEST(RigidityCheck, PointsDefinedAfterPreparingAreNeverCompared) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Arm", 0, 5);
  DefineRow(part, 2);
  part.PrepareCheckSums();
  // The record covers points 0 to 2, so point 3 may go anywhere without affecting the result, both
  // before and after a new placement.
  part.DefineLocalPoint(3, 100, 100, 100);
  part.ChangeLocalPoint(3, -100, 0, 0);
  EXPECT_FALSE(part.ProcessCheckSums());
  part.MovePart({1, 2, 3, 10, 20, 30});
  EXPECT_FALSE(part.ProcessCheckSums());
  EXPECT_THAT(script->Messages(), IsEmpty());
  // A checked point that moves is measured again, however the part is placed.
  part.ChangeLocalPoint(2, 50, 50, 50);
  part.MovePart({1, 2, 3, 10, 20, 30});
  // Point 2 belongs to the record: its pair with point 0 was 4 and is now 3 * 50 * 50 = 7500.
  EXPECT_TRUE(part.ProcessCheckSums());
}

TEST(RigidityCheck, MisuseIsReportedAndTreatedAsRigid) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Arm", 0, 5);
  DefineRow(part, 2);
  EXPECT_FALSE(part.ProcessCheckSums());
  part.PrepareCheckSums();
  part.ChangeLocalPoint(2, 9, 9, 9);
  part.PrepareCheckSums();  // the first record stays
  // Index 2 is the pair (1,2), one unit apart when first recorded. Taking the sums again after the
  // change would have stored 64 + 81 + 81 = 226.
  EXPECT_EQ(part.CheckSums[2], 1.0);

  t3Dpart scratch;
  scratch.Init("Scratch", 0, 0);
  scratch.PrepareCheckSums();
  // Setting nCheck by hand gets past the "Must PrepareCheckSums" report, so the check for missing
  // points is the one that answers.
  scratch.nCheck = 0;  // as if prepared: the missing points are still caught
  EXPECT_FALSE(scratch.ProcessCheckSums());
  EXPECT_THAT(script->Messages(),
              ElementsAre("ERROR  O_3BODY  ProcessCheckSums  Arm  Must PrepareCheckSums before Process.",
                          "ERROR  O_3BODY  PrepareCheckSums  Arm Already have set Check Sums.",
                          "ERROR  O_3BODY  Scratch  Need Local Points to do PrepareCheckSums.",
                          "ERROR  O_3BODY  Need Local Points to do Check Sums."));
}

TEST(RigidityCheck, RangeCheckReportsEachPointBeyondTenThousand) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Wild", 0, 5);
  // The limit is inclusive and applies to each coordinate in both directions: points 0 and 2 lie
  // exactly on it and pass, while 10001 and -20000 are reported.
  DefinePoints(part, {{10000, 0, 0}, {10001, 0, 0}, {0, -10000, 10000}, {0, 0, -20000}});
  EXPECT_TRUE(part.RangeCheck("ride 1.5"));
  EXPECT_THAT(script->Messages(),
              ElementsAre("O_3body  pParts.RangeCheck out-of-range at nPoint=1\n 10001.000       0.000       0.000\n"
                          "ride 1.5",
                          "O_3body  pParts.RangeCheck out-of-range at nPoint=3\n     0.000       0.000  -20000.000\n"
                          "ride 1.5"));
  part.ChangeLocalPoint(1, 0, 0, 0);
  part.ChangeLocalPoint(3, 0, 0, 0);
  EXPECT_FALSE(part.RangeCheck("ride 0"));
  // The count is cumulative: the two earlier reports remain and the clean check adds none.
  EXPECT_EQ(script->Messages().size(), 2u);
}

// A clean check is remembered until the points move: every way of moving them makes the
// next check look again.
TEST(RigidityCheck, RangeCheckLooksAgainAfterEveryKindOfMove) {
  const struct {
    const char* name;
    void (*move)(t3Dpart&);
    // The placement carries both points out of range; each of the other moves affects a single
    // point.
    std::size_t pointsOut;
  } moves[] = {
      {"placement", [](t3Dpart& p) { p.MovePart({20000, 0, 0, 0, 0, 0}); }, 2},
      {"changed point", [](t3Dpart& p) { p.ChangeLocalPoint(1, 0, 0, 20000); }, 1},
      {"redefined point", [](t3Dpart& p) { p.DefineLocalPointID(1, 1, 0, 20000, 0); }, 1},
      {"point added", [](t3Dpart& p) { p.DefineLocalPoint(2, 0, 20000, 0); }, 1},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.name);
    ScopedScriptedMessages script;
    t3Dpart part;
    part.Init("Upright", 0, 5);
    DefinePoints(part, {{1, 2, 3}, {4, 5, 6}});
    EXPECT_FALSE(part.RangeCheck("before"));
    // Two clean checks come before the move, so a remembered result exists that the move has to
    // invalidate.
    EXPECT_FALSE(part.RangeCheck("before again"));
    move.move(part);
    EXPECT_TRUE(part.RangeCheck("after"));
    const std::vector<std::string> messages = script->Messages();
    // Only range reports are counted, so another message caused by a move would not upset the
    // total. The cast matches the signed type that count_if returns.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("RangeCheck out-of-range") != std::string::npos; }),
              static_cast<std::ptrdiff_t>(move.pointsOut));
  }
}

// The quick pass of the rigidity check holds parts up to 64 points; a larger part is
// checked by the full pass alone, and both find the same stretched pair.
TEST(RigidityCheck, LargeAndSmallPartsFindTheSameStretchedPair) {
  // 64 and 65 stand on either side of the quick pass's limit.
  for (const int points : {4, 64, 65, 80}) {
    SCOPED_TRACE(points);
    ScopedScriptedMessages script;
    t3Dpart part;
    part.Init("Chassis", 0, points - 1);
    for (int n = 0; n < points; ++n) part.DefineLocalPoint(n, n, 0.5 * n, 0);
    part.PrepareCheckSums();
    part.MovePart({3, -2, 1, 30, 20, 10});  // a rigid move keeps every pair
    EXPECT_FALSE(part.ProcessCheckSums());
    // The last point moves one step further along the row and 0.2 off it, which changes its pair
    // with every other point. For 4 points the pair (0,3) goes from 11.25 to 20.04.
    part.ChangeLocalPoint(points - 1, points, 0.5 * points, 0.2);
    EXPECT_TRUE(part.ProcessCheckSums());
    ASSERT_EQ(script->Messages().size(), 1u);
    // With 80 points 79 pairs fail, far more than the ten that are listed. The pair with point 0
    // comes first in pair order, so it appears at every size.
    EXPECT_NE(script->Messages()[0].find("M=0  N=" + std::to_string(points - 1) + "  Sum="), std::string::npos);
  }
}

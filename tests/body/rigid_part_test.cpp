/*
 * Checks how a t3Dpart defines, changes, reads and drops its points, lines and values, and what it
 * reports when a call does not fit. Init sizes the tables from capacities given as highest
 * indices; definitions then write a point to both LocalPoints and CurrentPoints and move
 * NumberPoints, where -1 stands for none. ClearPart empties the part for reuse, and Done takes its
 * room away until the next Init. Reports go to a scripted message list, so many tests provoke a
 * refusal, compare the first line of its report and confirm that the old data is still there.
 */
#include "body/rigid_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "part_fixtures.h"
#include "platform/scripted_messages.h"

using body_testing::DefinePoints;
using body_testing::FirstLine;
using body_testing::FirstLines;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// at() throws for an index outside the table, so a wrong index fails the test instead of reading
// other memory.
t3Dpoint Current(const t3Dpart& part, int n) { return part.CurrentPoints.at(n); }

void ExpectPoint(const t3Dpoint& p, double x, double y, double z, int id) {
  EXPECT_DOUBLE_EQ(p.X, x);
  EXPECT_DOUBLE_EQ(p.Y, y);
  EXPECT_DOUBLE_EQ(p.Z, z);
  EXPECT_EQ(p.ID, id);
}

}  // namespace

// A capacity is the highest index: 5 lines make six slots and 21 points make 22. Names are cut to
// 15 characters, in PartValues too. With a line maximum of -1 there is no slot at all, and
// DefineLine leaves NumberLines at -1.
TEST(RigidPart, InitSizesEveryTableAndStartsEmpty) {
  t3Dpart part;
  part.Init("A-very-long-part-name", 5, 21);
  EXPECT_EQ(part.Name, "A-very-long-par");
  EXPECT_EQ(part.NumberLines, -1);
  EXPECT_EQ(part.NumberPoints, -1);
  EXPECT_TRUE(part.HaveLocalPoints);
  EXPECT_EQ(part.Lines.size(), 6u);
  ASSERT_EQ(part.CurrentPoints.size(), 22u);
  ASSERT_EQ(part.LocalPoints.size(), 22u);
  ExpectPoint(part.CurrentPoints[21], 0, 0, 0, -1);
  EXPECT_EQ(part.nCheck, -1);
  EXPECT_EQ(part.nSquareSums, -1);
  EXPECT_EQ(part.PartValues.Name, "A-very-long-par");
  EXPECT_EQ(part.PartValues.MaximumValues, 20);

  t3Dpart noLines;
  noLines.Init("Scratch", -1, 3);
  noLines.DefineLine(0, 1);
  EXPECT_EQ(noLines.NumberLines, -1);
}

TEST(RigidPart, PartWithoutLocalPointsRefusesDefinitionsAndReadsTheExternalTable) {
  ScopedScriptedMessages script;
  const std::vector<t3Dpoint> external{{1, 2, 3, 7}, {4, 5, 6, 8}};
  t3Dpart part;
  part.Init("Scratch", 2, 0, external);
  EXPECT_FALSE(part.HaveLocalPoints);
  EXPECT_TRUE(part.CurrentPoints.empty());

  // Index 0 does not exceed the maximum of 0; the definitions are refused because the part has no
  // local points, as the last line of the report says.
  part.DefineLocalPoint(0, 1, 1, 1);
  part.Define3LocalPoint(0, {1, 1, 1, 0}, 0);
  ASSERT_EQ(script->Messages().size(), 2u);
  EXPECT_EQ(script->Messages()[0],
            "ERROR O_3body DefineLocalPoint point 0 but maximum is 0\nName_of_Part is \"Scratch\".\n"
            "Lines: NumberLines=-1  MaximumLines=2\nNO local points.");
  EXPECT_EQ(FirstLine(script->Messages()[1]), "ERROR O_3body Define3LocalPoint point 0 but maximum is 0");

  // MovePart leaves the external points alone, so point 1 still reads (4, 5, 6). GetPointID gives
  // -1 although the table holds 7, while GetPointLocation3 passes on the whole point, identifier
  // included.
  part.MovePart({10, 10, 10, 45, 45, 45});
  EXPECT_EQ(part.GetPointID(0), -1);
  double x = -1, y = -1, z = -1;
  part.GetPointLocation(1, x, y, z);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 5);
  EXPECT_EQ(z, 6);
  t3Dpoint whole;
  part.GetPointLocation3(0, whole);
  ExpectPoint(whole, 1, 2, 3, 7);
  part.GetPointLocation(5, x, y, z);  // beyond the borrowed table: nothing read
  EXPECT_EQ(x, 4);
  EXPECT_EQ(script->Messages().size(), 2u);
}

// Holds the settings of the order rule, the points to define in turn, and the NumberPoints and
// first report lines expected afterwards. A free limit of -1 leaves no index exempt from the rule.
struct tOrderCase {
  const char* name;
  bool checkOrder;
  int orderFreeLimit;
  std::vector<int> points;
  int numberPoints;
  std::vector<std::string> messages;
};

class RigidPartOrderRule : public ::testing::TestWithParam<tOrderCase> {};

TEST_P(RigidPartOrderRule, SetsNumberPointsAndStoresEveryPoint) {
  const tOrderCase& c = GetParam();
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Order", 0, 25);
  part.SetCheckOrder(c.checkOrder);
  part.SetOrderFreeLimit(c.orderFreeLimit);
  for (int n : c.points) part.DefineLocalPoint(n, n, 2 * n, 3 * n);
  EXPECT_EQ(part.NumberPoints, c.numberPoints);
  EXPECT_EQ(FirstLines(script->Messages()), c.messages);
  // A point reported as out of order is stored all the same. The factors 1, 2 and 3 make swapped
  // coordinates show.
  for (int n : c.points) {
    ExpectPoint(part.CurrentPoints[n], n, 2 * n, 3 * n, -1);
    EXPECT_EQ(part.LocalPoints[n].X, n);
  }
}

// Up to the free limit a definition sets NumberPoints to its own index, so 12, 15, 19, 17 ends at
// 17. Above it an index must follow the last one: with limit 6, point 5 is free, but 9 after 5 is
// reported and still counted. Without the check the highest index stays, so 5 then 2 gives 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RigidPartOrderRule,
    ::testing::Values(tOrderCase{"InOrder", true, -1, {0, 1, 2}, 2, {}},
                      tOrderCase{"GapIsReportedAndStillCounted",
                                 true,
                                 -1,
                                 {0, 3},
                                 3,
                                 {"ERROR O_3body DefineLocalPoint 3 out of order 0"}},
                      tOrderCase{"OrderFreeRangeMayLowerTheCount", true, 21, {12, 15, 19, 17}, 17, {}},
                      tOrderCase{"AboveTheFreeRangeOrderCounts",
                                 true,
                                 6,
                                 {0, 5, 9},
                                 9,
                                 {"ERROR O_3body DefineLocalPoint 9 out of order 5"}},
                      tOrderCase{"UncheckedKeepsTheHighest", false, -1, {5, 2}, 5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The indices lie below and above the range 0 to 3, and each report names the method called. The
// index is printed in at most five characters, so 1234567 shows as 12345.
TEST(RigidPart, DefinitionsOutsideTheTableReportAndWriteNothing) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Arm", 1, 3);
  part.DefineLocalPoint(0, 1, 2, 3);
  part.DefineLocalPoint(-1, 9, 9, 9);
  part.DefineLocalPointID(4, 4, 9, 9, 9);
  part.Define3unLocalPoint(1234567, {9, 9, 9, 0}, 0);
  EXPECT_THAT(FirstLines(script->Messages()),
              ElementsAre("ERROR O_3body DefineLocalPoint point -1 but maximum is 3",
                          "ERROR O_3body DefineLocalPointID point 4 but maximum is 3",
                          "ERROR O_3body Define3unLocalPoint point 12345 but maximum is 3"));
  EXPECT_EQ(part.NumberPoints, 0);
  EXPECT_EQ(part.CurrentPoints.size(), 4u);
}

// Point 2 would have been next in order and within the table, so NumberPoints staying at 1 comes
// from the NaN alone. The infinite Y must leave point 1 as it was.
TEST(RigidPart, NonFinitePointsAreRefusedAndTheOldPointKept) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Arm", 1, 3);
  DefinePoints(part, {{1, 2, 3}, {4, 5, 6}});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  part.DefineLocalPoint(2, nan, 0, 0);
  part.ChangeLocalPoint(1, 0, std::numeric_limits<double>::infinity(), 0);
  EXPECT_THAT(FirstLines(script->Messages()),
              ElementsAre("ERROR O_3body DefineLocalPoint point 2 is not a finite point",
                          "ERROR O_3body ChangeLocalPoint point 1 is not a finite point"));
  EXPECT_EQ(part.NumberPoints, 1);
  ExpectPoint(Current(part, 1), 4, 5, 6, -1);
  EXPECT_EQ(part.LocalPoints[1].Y, 5);
}

// An identifier equal to the point's own number gives way silently: 4 becomes 22. Replacing 22 by
// 5 is reported, yet the new point and identifier are stored. The free limit lets point 4 come
// first without a report on order.
TEST(RigidPart, IdentifiersConflictOnlyWhenTheyDifferFromThePointNumber) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("UprightR", 0, 25);
  part.SetOrderFreeLimit(21);
  part.Define3LocalPoint(4, {1, 2, 3, 0}, 4);
  part.Define3LocalPoint(4, {4, 5, 6, 0}, 22);  // holds 4: no conflict
  EXPECT_THAT(script->Messages(), IsEmpty());
  part.Define3LocalPoint(4, {7, 8, 9, 0}, 5);  // holds 22
  EXPECT_THAT(FirstLines(script->Messages()), ElementsAre("ERROR O_3body Define3LocalPoint 4 conflicting ID 22"));
  ExpectPoint(Current(part, 4), 7, 8, 9, 5);
  EXPECT_EQ(part.LocalPoints[4].ID, -1);  // only DefineLocalPointID writes the local identifier

  part.DefineLocalPointID(6, 106, 1, 1, 1);
  EXPECT_EQ(part.LocalPoints[6].ID, 106);
  EXPECT_EQ(part.GetPointID(6), 106);
  EXPECT_EQ(part.GetPointID(7), -1);  // beyond NumberPoints
}

TEST(RigidPart, MirroredDefinitionNegatesYOnBothCopies) {
  t3Dpart part;
  part.Init("ArmL", 0, 3);
  // The identifier comes from the last argument, 105, not from the 5 inside the given point.
  part.Define3unLocalPoint(0, {10, 20, 30, 5}, 105);
  ExpectPoint(Current(part, 0), 10, -20, 30, 105);
  EXPECT_EQ(part.LocalPoints[0].Y, -20);
  EXPECT_EQ(part.LocalPoints[0].X, 10);
  EXPECT_EQ(part.LocalPoints[0].Z, 30);
}

// A change needs a defined point, not just a slot: index 5 fits the table but lies above
// NumberPoints, 2, and is refused. A point that is moved keeps its identifier in both tables.
TEST(RigidPart, ChangeLocalPointMovesOnlyDefinedPoints) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Rack", 0, 5);
  DefinePoints(part, {{0, 0, 0, 40}, {1, 1, 1, 41}, {2, 2, 2, 42}});
  part.ChangeLocalPoint(1, 7, 8, 9);
  ExpectPoint(Current(part, 1), 7, 8, 9, 41);
  ExpectPoint(part.LocalPoints[1], 7, 8, 9, 41);
  part.ChangeLocalPoint(5, 1, 1, 1);
  EXPECT_THAT(FirstLines(script->Messages()), ElementsAre("ERROR O_3body ChangeLocalPoint point 5 but Number is 2"));
  ExpectPoint(part.LocalPoints[5], 0, 0, 0, -1);
  EXPECT_EQ(part.NumberPoints, 2);
}

// Moving every point from a source part does what moving them one by one does: the
// points, the identifiers kept, the reports, and the rigidity check after a placement.
TEST(RigidPart, ChangeLocalPointsDoesWhatChangingEachPointDoes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    std::vector<body_testing::tPointSpec> source;
    tPartPlacement sourcePlacement;
  } cases[] = {
      {"fewer points", {{5, 6, 7}, {8, 9, 10}}, {}},
      {"as many points, moved", {{5, 6, 7}, {8, 9, 10}, {1, 2, 3}}, {1, 2, 3, 10, 20, 30}},
      {"more points than the target", {{5, 6, 7}, {8, 9, 10}, {1, 2, 3}, {4, 4, 4}}, {}},
      {"points that are not numbers", {{5, 6, 7}, {8, 9, 10}}, {nan, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t3Dpart source;
    source.Init("Design", 0, 5);
    DefinePoints(source, c.source);
    // The source is placed before its points are taken, because its current points are used, not
    // its local ones; a NaN position thus yields points that are not numbers from a source defined
    // with finite ones.
    source.MovePart(c.sourcePlacement);
    // Runs the same steps on a new part, by either way of changing. The sums are prepared before
    // the points change, so ProcessCheckSums afterwards shows whether both ways leave the same
    // reference. The results are returned as copies because the part and the script end with the
    // call.
    const auto changed = [&](bool together) {
      ScopedScriptedMessages script;
      t3Dpart part;
      part.Init("Arm", 0, 5);
      DefinePoints(part, {{0, 0, 0, 40}, {1, 1, 1, 41}, {2, 2, 2, 42}});
      part.PrepareCheckSums();
      part.MovePart({});
      if (together) {
        part.ChangeLocalPoints(source);
      } else {
        for (int n = 0; n <= source.NumberPoints; ++n)
          part.ChangeLocalPoint(n, source.CurrentPoints[n].X, source.CurrentPoints[n].Y, source.CurrentPoints[n].Z);
      }
      part.MovePart({0, 0, 0, 0, 45, 0});
      const bool stretched = part.ProcessCheckSums();
      return std::make_tuple(part.CurrentPoints, part.LocalPoints, stretched, script->Messages());
    };
    const auto [current, local, stretched, messages] = changed(true);
    const auto [currentOne, localOne, stretchedOne, messagesOne] = changed(false);
    for (std::size_t n = 0; n < current.size(); ++n) {
      EXPECT_TRUE(SameBits(current[n], currentOne[n])) << n;
      EXPECT_TRUE(SameBits(local[n], localOne[n])) << n;
    }
    EXPECT_EQ(stretched, stretchedOne);
    EXPECT_EQ(messages, messagesOne);
  }
}

// A failed read sets the coordinates to 0 instead of leaving the 9s. In the heading 7 is the
// number asked for and the 1 after it is NumberPoints.
TEST(RigidPart, ReportShowsTheNameAndTheFirstElevenLinesAndPoints) {
  ScopedScriptedMessages script;
  t3Dpart small;
  small.Init("Arm", 3, 4);
  DefinePoints(small, {{1, 2, 3}, {-4.5, 0, 12345.6789}});
  small.DefineLine(0, 1);
  double x = 9, y = 9, z = 9;
  small.GetPointLocation(7, x, y, z);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 0);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_EQ(script->Messages()[0],
            "ERROR O_3body GetPointLocation Local nPoint number 7 1\n"
            "Name_of_Part is \"Arm\".\n"
            "Lines: NumberLines=0  MaximumLines=3\n"
            "  Line 0 Point1=0 Point2=1\n"
            "Points: NumberPoints=1  MaximumPoints=4\n"
            "  Point 0 Xpoint=     1.000 Ypoint=     2.000 Zpoint=     3.000\n"
            "  Point 1 Xpoint=    -4.500 Ypoint=     0.000 Zpoint= 12345.679");

  t3Dpart large;
  large.Init("Chassis", 20, 20);
  for (int n = 0; n <= 20; ++n) {
    large.DefineLocalPoint(n, n, 0, 0);
    large.DefineLine(n, 0);
  }
  t3Dpoint point;
  large.GetPointLocation3(-3, point);
  ExpectPoint(point, 0, 0, 0, -1);
  const std::string report = script->Messages().at(1);
  EXPECT_NE(report.find("  Line 10 Point1=10"), std::string::npos);
  EXPECT_EQ(report.find("  Line 11 "), std::string::npos);
  EXPECT_NE(report.find("  Point 10 Xpoint="), std::string::npos);
  EXPECT_EQ(report.find("  Point 11 "), std::string::npos);
}

TEST(RigidPart, LinesAndTheirPointsAreReadWithEachEndTestedAlone) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("Link", 3, 4);
  DefinePoints(part, {{1, 2, 3}, {4, 5, 6}});
  for (int i = 0; i < 5; ++i) part.DefineLine(i, 9);  // the fifth line does not fit and is dropped
  EXPECT_EQ(part.NumberLines, 3);
  EXPECT_THAT(script->Messages(), IsEmpty());

  int p1 = 0, p2 = 0;
  part.GetLine(2, p1, p2);
  EXPECT_EQ(p1, 2);
  EXPECT_EQ(p2, 9);
  part.GetLine(4, p1, p2);
  EXPECT_EQ(p1, -1);
  EXPECT_EQ(p2, -1);

  double c[6] = {7, 7, 7, 7, 7, 7};
  part.GetLinePoints(1, c[0], c[1], c[2], c[3], c[4], c[5]);
  EXPECT_THAT(c, ElementsAre(4, 5, 6, 0, 0, 0));
  part.GetLinePoints(4, c[0], c[1], c[2], c[3], c[4], c[5]);
  EXPECT_THAT(c, ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_THAT(FirstLines(script->Messages()), ElementsAre("ERROR O_3body GetLinePoints Local point2=9 NumberPoints=1",
                                                          "ERROR O_3body GetLinePoints Nline=4"));
}

TEST(RigidPart, LineNamesAreLettersOfIdentifiersOrCutExternalNames) {
  ScopedScriptedMessages script;
  t3Dpart local;
  local.Init("Arm", 2, 3);
  DefinePoints(local, {{0, 0, 0, 1}, {0, 0, 0, 2}, {0, 0, 0, -1}});
  local.DefineLine(0, 1);
  local.DefineLine(1, 2);
  std::string name1 = "?", name2 = "?";
  // Identifier 1 gives A, 2 gives B and -1 an empty name.
  local.GetLineNames(0, name1, name2);
  EXPECT_EQ(name1, "A");
  EXPECT_EQ(name2, "B");
  local.GetLineNames(1, name1, name2);
  EXPECT_EQ(name1, "B");
  EXPECT_EQ(name2, "");

  // An external name ends at its first blank or after four characters: "LongName" gives Long, and
  // a leading blank leaves nothing.
  const std::vector<std::string> names{"Abc defgh", " leading blank", "LongName", "Ab"};
  t3Dpart external;
  external.Init("Sketch", 2, 0, {}, names);
  external.DefineLine(0, 1);
  external.DefineLine(2, 3);
  external.GetLineNames(0, name1, name2);
  EXPECT_EQ(name1, "Abc");
  EXPECT_EQ(name2, "");
  external.GetLineNames(1, name1, name2);
  EXPECT_EQ(name1, "Long");
  EXPECT_EQ(name2, "Ab");

  t3Dpart unnamed;
  unnamed.Init("Sketch", 2, 0);
  unnamed.DefineLine(0, 1);
  // Without names the outputs stay as the caller set them, unlike the request for a line that does
  // not exist, which empties the name and is reported.
  name1 = name2 = "kept";
  unnamed.GetLineNames(0, name1, name2);
  EXPECT_EQ(name1, "kept");
  EXPECT_EQ(name2, "kept");
  EXPECT_THAT(script->Messages(), IsEmpty());
  unnamed.GetLineNames(3, name1, name2);
  EXPECT_EQ(name1, "");
  EXPECT_THAT(FirstLines(script->Messages()), ElementsAre("ERROR O_3body GetLineNames Line number 3"));
}

// Base values run from 1 to 9; an index outside is reported, and reading one gives 0. Reference
// vector 3 is refused silently: storing it does nothing and reading it leaves the outputs at -5,
// so the message count stays at two.
TEST(RigidPart, BaseValuesAndReferenceVectorsKeepTheirOwnRanges) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("SVSA-R", 8, 10);
  part.StoreBaseValue(1, 1.5);
  part.StoreBaseValue(9, 9.5);
  part.StoreBaseValue(0, 7);
  EXPECT_EQ(part.GetBaseValue(1), 1.5);
  EXPECT_EQ(part.GetBaseValue(9), 9.5);
  EXPECT_EQ(part.GetBaseValue(10), 0.0);
  EXPECT_THAT(script->Messages(),
              ElementsAre("StoreBaseValue( 0 is NOT defined\nO_3body:  limit is 9",
                          "GetBaseValue( 10 is NOT defined\nO_3body: Limit is 9"));

  part.StoreReferenceVector(2, 1, 2, 3);
  part.StoreReferenceVector(3, 9, 9, 9);
  double x = -5, y = -5, z = -5;
  part.GetReferenceVector(3, x, y, z);
  EXPECT_EQ(x, -5);
  part.GetReferenceVector(2, x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 3);
  EXPECT_EQ(script->Messages().size(), 2u);
}

// Clearing resets the points, lines, rotation point, length and check sums, and turns the order
// check on again. It keeps the table sizes, the base values, the placement and PartValues, where
// NumberValues 0 means that the one stored value is still there.
TEST(RigidPart, ClearPartKeepsCapacitiesValuesAndPlacement) {
  t3Dpart part;
  part.Init("Link", 2, 5);
  DefinePoints(part, {{0, 0, 0}, {3, 4, 0}});
  part.DefineLine(0, 1);
  part.SetRotationPoint(1);
  part.SetCheckOrder(false);
  part.StoreBaseValue(3, 2.5);
  part.MovePart({1, 2, 3, 10, 0, 0});
  part.ComputeLength();
  // Points 0 and 1 lie (3, 4, 0) apart, so the length is 5, and turning by 10 degrees does not
  // alter it.
  EXPECT_NEAR(part.GetLength(), 5.0, 1e-12);
  part.PrepareCheckSums();
  part.PartValues.StoreValue("Camber", 1, 0, 0, 0, 1, 0, 0, 0);

  part.ClearPart();
  EXPECT_EQ(part.NumberLines, -1);
  EXPECT_EQ(part.NumberPoints, -1);
  EXPECT_EQ(part.RotationPoint, -1);
  EXPECT_TRUE(part.CheckOrder);
  EXPECT_EQ(part.Length, 0.0);
  EXPECT_EQ(part.nCheck, -1);
  EXPECT_TRUE(part.CheckSums.empty());
  ExpectPoint(Current(part, 1), 0, 0, 0, -1);
  EXPECT_EQ(part.CurrentPoints.size(), 6u);
  EXPECT_EQ(part.GetBaseValue(3), 2.5);
  EXPECT_EQ(part.Placement.AngleXY, 10);
  EXPECT_EQ(part.PartValues.NumberValues, 0);
}

// An identifier of -1 means none, on the part's side or the caller's, and brings no report; an
// index outside the part passes silently as well. Point 0 holds 2, so the call with 5 is the first
// real difference.
TEST(RigidPart, VerifyPointIDReportsOnlyTwoDifferentIdentifiers) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("UprightR", 0, 5);
  DefinePoints(part, {{0, 0, 0, 2}, {0, 0, 0, -1}});
  part.VerifyPointID(0, 2, "same");
  part.VerifyPointID(0, -1, "none given");
  part.VerifyPointID(1, 5, "none held");
  part.VerifyPointID(9, 5, "outside");
  EXPECT_THAT(script->Messages(), IsEmpty());
  part.VerifyPointID(0, 5, "GetSuspension");
  EXPECT_THAT(script->Messages(),
              ElementsAre("O_3body  VerifyPointID error  UprightR  GetSuspension\n"
                          "         part point PassN=0  part IDcode=2  verify PassID=5"));
  // A part that has let its points go holds no identifier to compare.
  part.Done();
  part.VerifyPointID(0, 5, "after Done");
  EXPECT_EQ(script->Messages().size(), 1u);
}

// Done leaves the empty part, capacities included: every definition after it is
// refused where a part that kept its maxima would write past the arrays it let go.
TEST(RigidPart, DoneLeavesTheEmptyPartThatRefusesEveryDefinition) {
  ScopedScriptedMessages script;
  t3Dpart part;
  part.Init("ArmR", 3, 5);
  DefinePoints(part, {{1, 2, 3}, {4, 5, 6}});
  part.DefineLine(0, 1);
  part.PartValues.StoreValue("Camber", 1, 0, 0, 0, 1.5, 0, 0, 0);
  part.Done();
  EXPECT_EQ(std::tie(part.MaximumPoints, part.MaximumLines, part.NumberPoints, part.NumberLines),
            std::make_tuple(-1, -1, -1, -1));
  EXPECT_FALSE(part.HaveLocalPoints);
  EXPECT_EQ(std::tie(part.PartValues.MaximumValues, part.PartValues.NumberValues), std::make_tuple(-1, -1));

  // With the maxima at -1, index 0 already lies beyond them. The four calls bring three reports,
  // because DefineLine drops a line without one.
  part.DefineLocalPoint(0, 7, 8, 9);
  part.Define3LocalPoint(1, {7, 8, 9, 1}, 1);
  part.DefineLine(0, 1);
  part.PartValues.StoreValue("Camber", 1, 0, 0, 0, 1.5, 0, 0, 0);
  EXPECT_EQ(std::tie(part.NumberPoints, part.NumberLines, part.PartValues.NumberValues), std::make_tuple(-1, -1, -1));
  EXPECT_TRUE(part.CurrentPoints.empty() && part.LocalPoints.empty() && part.Lines.empty());
  EXPECT_THAT(FirstLines(script->Messages()),
              ElementsAre("ERROR O_3body DefineLocalPoint point 0 but maximum is -1",
                          "ERROR O_3body Define3LocalPoint point 1 but maximum is -1",
                          "ERROR O_3body StoreValue - too many values; maximum is -1"));

  // Init builds it again.
  part.Init("ArmR", 3, 5);
  part.DefineLocalPoint(0, 7, 8, 9);
  EXPECT_EQ(part.NumberPoints, 0);
}

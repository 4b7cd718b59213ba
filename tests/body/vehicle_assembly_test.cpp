/*
 * Checks the assembly of a vehicle, which points to parts held elsewhere and keeps a table of
 * named global points, and the procedures that place, join and copy points of parts. Init sets the
 * capacities as highest indices, and the Number fields are last indices too, with -1 for empty.
 * Parts and points that do not fit are reported by a message and leave the tables as they were.
 * Done goes back to the empty state, in which nothing fits.
 */
#include "body/vehicle_assembly.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <tuple>

#include "body/part_procedures.h"
#include "body/rigid_part.h"
#include "part_fixtures.h"
#include "platform/scripted_messages.h"

using body_testing::DefinePoints;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Parts kept in place for the assembly that points to them.
class AssemblyParts {
public:
  t3Dpart& Make(const std::string& name) {
    parts_.emplace_back();
    parts_.back().Init(name, 1, 3);
    return parts_.back();
  }

private:
  // A deque keeps its elements where they are when it grows at the end. A vector could move them,
  // and the pointers given to AddPart would dangle.
  std::deque<t3Dpart> parts_;
};

}  // namespace

TEST(VehicleAssembly, InitNamesTheGlobalPointsAndSetsThePlotDefaults) {
  t3Dbody body;
  body.Init("Vehicle", 40, 50);
  EXPECT_EQ(body.NumberParts, -1);
  // Capacity 40 is the highest index, so there are 41 places.
  EXPECT_EQ(body.Parts.size(), 41u);
  EXPECT_EQ(body.NumberGlobal, -1);
  // The range starts inside out, lowest at the maximum and highest at 0, so that the first point
  // defined can narrow both ends.
  EXPECT_EQ(body.LowestGlobal, 50);
  EXPECT_EQ(body.HighestGlobal, 0);
  ASSERT_EQ(body.GlobalNames.size(), 51u);
  EXPECT_EQ(body.GlobalNames[0], "Point 0");
  EXPECT_EQ(body.GlobalNames[50], "Point 50");
  EXPECT_EQ(body.View.ViewScale, 1.0);
  EXPECT_EQ(body.View.LineStyle, 1);
  EXPECT_EQ(body.View.PassNplot, 1);
  EXPECT_EQ(body.PrimeExtra, -999);
  EXPECT_FALSE(body.HaveViewDirections);
}

TEST(VehicleAssembly, TakesPartsUpToItsCapacity) {
  ScopedScriptedMessages script;
  // Declared before the body and so destroyed after it: the parts outlive the pointers to them.
  AssemblyParts parts;
  t3Dbody body;
  body.Init("Vehicle", 40, 50);
  // Offers 42 parts, Part0 to Part41; the last finds no place.
  for (int i = 0; i <= 41; ++i) body.AddPart(&parts.Make("Part" + std::to_string(i)));
  EXPECT_EQ(body.GetNumberParts(), 40);
  EXPECT_EQ(body.Parts[40]->Name, "Part40");
  EXPECT_THAT(script->Messages(),
              ElementsAre("O_3body  Body=\"Vehicle\" has too many parts with MaximumParts=40  "
                          "Name_of_Part is \"Part41\"."));
  // A null pointer takes up no index.
  body.AddPart(nullptr);
  EXPECT_EQ(body.GetNumberParts(), 40);
}

TEST(VehicleAssembly, APartNameIsListedOnceCaseCounting) {
  ScopedScriptedMessages script;
  AssemblyParts parts;
  t3Dbody body;
  body.Init("Vehicle", 40, 50);
  body.AddPart(&parts.Make("Origin"));
  // A different object with the same name: names are compared, not addresses, and the second part
  // is refused.
  body.AddPart(&parts.Make("Origin"));
  // Differs from the first in case alone and therefore counts as a new part.
  body.AddPart(&parts.Make("ORIGIN"));
  EXPECT_EQ(body.GetNumberParts(), 1);
  EXPECT_EQ(body.Parts[1]->Name, "ORIGIN");
  EXPECT_THAT(script->Messages(), ElementsAre("O_3body  Duplicate part assignment for vehicle \"Vehicle\"\n"
                                              "Name_of_Part is \"Origin\"  kPart is 0 NumberParts is 0"));
}

TEST(VehicleAssembly, GlobalPointsTrackTheirRangeAndKeepNamesWhenNoneIsGiven) {
  ScopedScriptedMessages script;
  t3Dbody body;
  body.Init("Vehicle", 40, 50);
  body.DefinePoint(3, "KingpinR", 1, 2, 3);
  // An empty name leaves the "Point 1" that Init gave. The range now runs from 1 to 3, and
  // NumberGlobal stays at the highest index used, 3, although two points are defined.
  body.Define3point(1, {4, 5, 6, 9}, "");
  // One past the end, and below one before the start: both are refused and do not widen the range.
  body.DefinePoint(51, "Beyond", 0, 0, 0);
  body.Define3point(-1, {}, "Before");
  EXPECT_EQ(body.NumberGlobal, 3);
  EXPECT_EQ(body.LowestGlobal, 1);
  EXPECT_EQ(body.HighestGlobal, 3);
  EXPECT_EQ(body.GlobalNames[3], "KingpinR");
  EXPECT_EQ(body.GlobalNames[1], "Point 1");
  EXPECT_EQ(body.GlobalPoints[1].Y, 5);
  EXPECT_THAT(script->Messages(), ElementsAre("O_3body  DefinePoint has invalud PassN=51",
                                              "O_3body  Define3point has invalud PassN=-1"));

  t3Dbody small;
  small.Init("Sketch", 2, 1);
  // NumberGlobal is -1 here, below the maximum of 1, so no message is added.
  small.CheckGlobal("room left");
  EXPECT_EQ(script->Messages().size(), 2u);
  // This single point has index 1, which equals the maximum. The check goes by the index and
  // reports the table as full although point 0 was never defined.
  small.DefinePoint(1, "", 0, 0, 0);
  small.CheckGlobal("SketchTire");
  EXPECT_EQ(script->Messages().back(), "O_3body  CheckGlobal  TOO many points\nNumberGlobal= 1\nMaximumGlobal 1\n"
                                       "PrimeNplot =  1\nPrimeExtra    -999\nstrCheck=SketchTire\nName_of_Body=Sketch");
}

TEST(VehicleAssembly, ViewSettingsAreStoredEvenWhenReported) {
  ScopedScriptedMessages script;
  t3Dbody body;
  body.Init("Vehicle", 40, 50);
  t3DviewPlotSettings settings;
  settings.SpinPass = 2000;
  settings.RotPass = 1000;
  body.Set3DviewPlot(settings);
  // Back to the defaults, so that the spin angle already reported does not raise its message
  // again.
  settings = {};
  settings.ElevPass = -2000;
  // One call can report several settings: the elevation and this one each give a message.
  settings.PassNplot = 3;
  settings.LabelColor = 4;
  body.Set3DviewPlot(settings);
  EXPECT_THAT(script->Messages(), ElementsAre("O_3body  Set3DviewPlot  ERROR in SpinPass\nSpinPass   2000.000",
                                              "O_3body  Set3DviewPlot  ERROR in ElevPass\nElevPass  -2000.000",
                                              "O_3body Set3DviewPlot has PassNplot=3\nShould be 1 or 2"));
  // A report does not hold the setting back; a caller finds the odd value in View.
  EXPECT_EQ(body.View.PassNplot, 3);
  EXPECT_EQ(body.View.ElevPass, -2000);
  EXPECT_EQ(body.View.LabelColor, 4);
}

TEST(VehicleAssembly, ListsItsPartsAndRefusesBadIndices) {
  ScopedScriptedMessages script;
  AssemblyParts parts;
  t3Dbody body;
  body.Init("Vehicle", 40, 50);
  std::vector<std::string> full{"old"}, brief{"old"};
  body.ListBodyParts(full, brief);
  // The list is replaced even when there are no parts, and the three heading lines remain.
  EXPECT_THAT(full, ElementsAre("O_3body  ListBodyParts  Name_of_Body is \"Vehicle\"",
                                "NumberParts is -1  MaximumParts is 40", ""));
  EXPECT_THAT(brief, IsEmpty());

  body.AddPart(&parts.Make("ChassisR"));
  body.AddPart(&parts.Make("UprightR"));
  body.ListBodyParts(full, brief);
  EXPECT_THAT(brief, ElementsAre("Part 0  ChassisR", "Part 1  UprightR"));
  // Three heading lines and one for each of the two parts.
  EXPECT_EQ(full.size(), 5u);

  body.ListPart(1, full);
  EXPECT_EQ(full[0], "O_3body  ListPartDetails for UprightR");
  // Index 2 is one past the last part, and -1 below is one before the first.
  body.ListPart(2, full);
  body.View3dPart(-1);
  EXPECT_THAT(script->Messages(), ElementsAre("O_3body  ListPart( 2 ) is invalid\nNumberParts is 1",
                                              "O_3body  View3dPart( -1 ) is invalid\nNumberParts is 1"));
}

TEST(PartProcedures, PlacePointsAlongALineAndJoinRackHalves) {
  t3Dpart chassis, rackR, rackL;
  chassis.Init("ChassisR", 0, 5);
  // Points 0 and 1 lie 4 apart along Y, while points 2 and 3 coincide and give a line without a
  // direction.
  DefinePoints(chassis, {{0, 0, 0}, {0, 4, 0}, {3, 3, 3}, {3, 3, 3}});
  rackR.Init("SteRackR", 0, 3);
  rackL.Init("SteRackL", 0, 3);
  DefinePoints(rackR, {{9, 9, 9}, {9, 9, 9}});
  DefinePoints(rackL, {{1, 1, 1}, {1, 1, 1}});

  const auto point0 = [](const t3Dpart& p) { return std::vector<double>{p.LocalPoints[0].X, p.LocalPoints[0].Y, p.LocalPoints[0].Z}; };
  // The last argument is a distance from the first point and not a share of the line: 2 gives Y =
  // 2, half way along. A negative one goes backwards past the first point.
  PlacePointAlongLine(chassis, 0, 1, rackR, 2);
  EXPECT_THAT(point0(rackR), ElementsAre(0, 2, 0));
  PlacePointAlongLine(chassis, 0, 1, rackR, -1);
  EXPECT_THAT(point0(rackR), ElementsAre(0, -1, 0));
  // With no direction to follow, the distance of 5 has no effect and the first point is taken.
  PlacePointAlongLine(chassis, 2, 3, rackR, 5);  // both ends at one place
  EXPECT_THAT(point0(rackR), ElementsAre(3, 3, 3));
  // The current points are set along with the local ones, so the part need not be moved first.
  EXPECT_EQ(rackR.CurrentPoints[0].X, 3);

  PlacePointZero({-3, 5, 1, 0}, rackL);
  EXPECT_THAT(point0(rackL), ElementsAre(-3, 5, 1));
  // Point 0 is at (3, 3, 3) on one half and (-3, 5, 1) on the other; the midpoint (0, 4, 2)
  // becomes point 1 of both.
  JoinPartsAtMidpoint(rackR, rackL);
  EXPECT_EQ(rackR.LocalPoints[1].X, 0);
  EXPECT_EQ(rackR.LocalPoints[1].Y, 4);
  EXPECT_EQ(rackL.CurrentPoints[1].Z, 2);

  rackL.MovePart({1, 0, 0, 0, 0, 0});  // the joined point travels with the part
  EXPECT_EQ(rackL.CurrentPoints[1].X, 1);
}

TEST(PartProcedures, CopyPartPointsTakesThePresentPlacementAsLocalPoints) {
  ScopedScriptedMessages script;
  t3Dpart source, copy;
  source.Init("UprightR", 2, 5);
  DefinePoints(source, {{1, 0, 0, 2}, {0, 1, 0, 5}});
  source.DefineLine(0, 1);
  // Turns the part by 90 degrees about Z and lifts it by 10: the point (1, 0, 0) comes to (0, 1,
  // 10), and that is what the copy takes as its local point.
  source.MovePart({0, 0, 10, 90, 0, 0});
  copy.Init("UprightR-design", 2, 5);
  CopyPartPoints(source, copy);
  EXPECT_EQ(copy.NumberPoints, 1);
  EXPECT_EQ(copy.NumberLines, 0);
  // A tolerance, because the sine and cosine of a right angle are not exact in floating point.
  EXPECT_NEAR(copy.LocalPoints[0].Y, 1, 1e-15);
  EXPECT_EQ(copy.LocalPoints[0].Z, 10);
  // The fourth number of a point is its ID and is copied with it.
  EXPECT_EQ(copy.LocalPoints[1].ID, 5);
  EXPECT_EQ(copy.GetPointID(0), 2);

  t3Dpart tooSmall;
  tooSmall.Init("Small", 0, 0);
  CopyPartPoints(source, tooSmall);
  EXPECT_EQ(script->Messages().size(), 2u);  // each point refused by the target's own report
}

// Done leaves the empty assembly, capacities included: a part or global point given
// after it is refused, not written past the tables it let go.
TEST(VehicleAssembly, DoneLeavesTheEmptyAssemblyThatRefusesPartsAndPoints) {
  ScopedScriptedMessages script;
  AssemblyParts parts;
  t3Dbody body;
  body.Init("Vehicle", 40, 50);
  body.AddPart(&parts.Make("Origin"));
  body.DefinePoint(3, "Kingpin", 1, 2, 3);
  body.Done();
  EXPECT_EQ(std::tie(body.MaximumParts, body.NumberParts, body.MaximumGlobal, body.NumberGlobal),
            std::make_tuple(-1, -1, -1, -1));
  body.AddPart(&parts.Make("Chassis"));
  // Index 0, valid in any assembly with room for points, is refused now that the maximum is -1.
  body.DefinePoint(0, "Mark", 1, 2, 3);
  EXPECT_EQ(std::tie(body.NumberParts, body.NumberGlobal), std::make_tuple(-1, -1));
  // The refused calls must not make the tables grow again.
  EXPECT_TRUE(body.Parts.empty() && body.GlobalPoints.empty() && body.GlobalNames.empty());
  EXPECT_THAT(script->Messages(),
              ElementsAre("O_3body  Body=\"\" has too many parts with MaximumParts=-1  Name_of_Part is \"Chassis\".",
                          "O_3body  DefinePoint has invalud PassN=0"));
}

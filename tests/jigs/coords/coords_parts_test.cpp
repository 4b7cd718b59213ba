/*
 * Checks how part points are loaded from a geometry file into the coordinate tool and how a frame
 * is suggested for them. LoadPartPoints or LoadAllPoints fills the state, SuggestPartFrame asks
 * before it changes the frame, and PerformJig measures the loaded part. Scripted answers stand in
 * for the user. The last test computes a suspension position first and hands its corner status to
 * the state, which decides which loads are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "jigs/coords/coords_jig.h"
#include "jigs/coords/coords_parts.h"
#include "platform/scripted_messages.h"
#include "suspension/solved_values.h"
#include "suspension/unit_computation.h"

namespace {

using platform::Answer;

// Each test gets its own freshly read geometry unit, so points computed by one test cannot reach
// another.
class CoordsParts : public testing::Test {
protected:
  void SetUp() override {
    file.Init(false);
    // A fatal failure here skips the test body, but TearDown still runs and calls Done on the
    // unit.
    ASSERT_TRUE(file.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem", false));
  }
  void TearDown() override { file.Done(); }
  tGeometryUnit file;
};

TEST_F(CoordsParts, TheUprightSuggestionPutsPointOneAtTheOriginAndTwoOnTheYAxis) {
  platform::ScopedScriptedMessages said({Answer::Yes});
  tCoordsState s;
  LoadPartPoints(s, file, {tCoordsPart::Upright, tUprightKind::HubCenter, false, false});
  EXPECT_EQ(s.Slots[0].Name, "H is hub center");
  EXPECT_EQ(s.Slots[0].Global.X, file.Geometry().Points[10].X);
  const tSuggestion suggestion = SuggestPartFrame(s, tCoordsPart::Upright);
  ASSERT_TRUE(suggestion.Accepted);
  // Six coordinates are brought to zero: all of point 1, X and Z of point 2, and X of point 3.
  // They match the six fixed jig edits, as typing over one of them would break the suggested
  // frame.
  for (const double v : {s.PlacedPoint[0].X, s.PlacedPoint[0].Y, s.PlacedPoint[0].Z, s.PlacedPoint[1].X,
                         s.PlacedPoint[1].Z, s.PlacedPoint[2].X})
    EXPECT_NEAR(v, 0, 1e-6);
  EXPECT_EQ(suggestion.FixedJigEdits.size(), 6u);
  EXPECT_EQ(s.Slots[2].Jig.Z, s.PlacedPoint[2].Z);
  ASSERT_EQ(said->Questions().size(), 1u);
  EXPECT_TRUE(said->Messages().empty());
}

TEST_F(CoordsParts, TheLowerArmCentredOnTheBallJointAndALeftChoiceMirrorsTheDesign) {
  platform::ScopedScriptedMessages said({Answer::Yes, Answer::Yes});
  tCoordsState s;
  LoadPartPoints(s, file, {tCoordsPart::LowerArm, tUprightKind::HubCenter, true, false});
  // Left points are stored 100 above their right partners, so 102 pairs with 2, and loading
  // reverses the sign of Y.
  EXPECT_EQ(s.Slots[2].Global.Y, -file.Geometry().Points[102].Y);
  const tSuggestion suggestion = SuggestPartFrame(s, tCoordsPart::LowerArm);
  ASSERT_TRUE(suggestion.Accepted);
  EXPECT_NEAR(s.PlacedPoint[2].X, 0, 1e-9);
  EXPECT_NEAR(s.PlacedPoint[0].Y, 0, 1e-9);
  EXPECT_NEAR(s.PlacedPoint[1].Y, 0, 1e-6);
  EXPECT_NEAR(s.PlacedPoint[2].Z, 0, 1e-6);
  // The pair names slot 2 and axis 0, the X coordinate of the ball joint that was just found at
  // zero.
  EXPECT_EQ(suggestion.FixedJigEdits[0], (std::array<int, 2>{2, 0}));
}

TEST_F(CoordsParts, ARefusedSuggestionChangesNothing) {
  platform::ScopedScriptedMessages said({Answer::No});
  tCoordsState s;
  LoadPartPoints(s, file, {tCoordsPart::BellCrankRod, tUprightKind::HubCenter, false, false});
  // The copy is taken after loading, because loading changes the state by itself; only the refused
  // suggestion is being tested.
  const tCoordsState before = s;
  EXPECT_FALSE(SuggestPartFrame(s, tCoordsPart::BellCrankRod).Accepted);
  EXPECT_EQ(s.Move.X, before.Move.X);
  EXPECT_EQ(s.Angles.RotateXY, before.Angles.RotateXY);
}

TEST_F(CoordsParts, AllPointsTakeEveryUsedPointUpToAHundredAndSaySoOnce) {
  platform::ScopedScriptedMessages said;
  tCoordsState s;
  LoadAllPoints(s, file, false);
  int used = 0;
  // Use is recorded under the right-hand number, so point 102 counts when point 2 is used. The
  // total is then cut to 100 to match the loader's limit.
  for (int i = 0; i <= MaxPointNumber; ++i) used += file.IsPointUsed(i >= 100 ? i - 100 : i) ? 1 : 0;
  const std::size_t expected = static_cast<std::size_t>(std::min(used, 100));
  EXPECT_EQ(s.Extras.size(), expected);
  ASSERT_EQ(said->Messages().size(), 1u);
  EXPECT_EQ(said->Messages()[0], "numPoints is " + std::to_string(expected));
  for (const tCoordsExtraPoint& e : s.Extras)
    if (e.PointNumber >= 100) {
      EXPECT_EQ(e.Point.Y, -file.Geometry().Points[static_cast<std::size_t>(e.PointNumber)].Y);
      break;
    }
}

// At steer 5 the test car's left tie rod cannot reach: its left corner stays open, and
// the tool is handed that as the window hands it.
TEST_F(CoordsParts, TheSolvedPointsOfACornerThatDidNotCloseAreNeverTaken) {
  platform::ScopedScriptedMessages said({Answer::Yes});
  InstallSolver();
  TSuspensionGeometryRecord& g = file.Geometry();
  // Equal start and finish leave a single ride height, so the corner status read below belongs to
  // that one position at steer 5.
  g.Ride_Start = g.Ride_Finish = 0.0, g.Ride_Delta = 1.0;
  g.Roll_Value = 0.0, g.Steer_Value = 5.0;
  tComputeRequest request;
  request.nCompute = 2;
  file.ComputeSuspension(request);
  // Whatever the computation said is dropped, so that the later counts cover only the loaders and
  // PerformJig.
  said->log.clear();
  tCoordsState s;
  // The loaders go by this status, so it has to be set before the first load.
  s.Corners = tSolvedPosition(g).ClosedCorners();
  ASSERT_TRUE(s.Corners.Right);
  ASSERT_FALSE(s.Corners.Left);
  const std::string open = s.Corners.LeftLine;
  EXPECT_EQ(open, tSolvedPosition(g).NotClosedLine(false));

  // The left upright at its solved place, a left bell crank, every solved point: refused.
  LoadPartPoints(s, file, {tCoordsPart::Upright, tUprightKind::HubCenter, false, true});
  const tCoordsState right = s;
  EXPECT_FALSE(LoadPartPoints(s, file, {tCoordsPart::Upright, tUprightKind::HubCenter, true, true}));
  // The bell crank is refused even though its last flag does not ask for solved points, unlike the
  // upright, which loads from its design further down.
  EXPECT_FALSE(LoadPartPoints(s, file, {tCoordsPart::BellCrankRod, tUprightKind::HubCenter, true, false}));
  EXPECT_FALSE(LoadAllPoints(s, file, true));
  EXPECT_EQ(s.Slots[0].Global.Y, right.Slots[0].Global.Y) << "nothing changed";
  EXPECT_EQ(s.Extras.size(), right.Extras.size());
  // Three refused loads give three messages, each exactly the line that describes the open left
  // corner.
  EXPECT_EQ(said->Messages(), std::vector<std::string>(3, open));
  said->log.clear();

  // The left upright from its design is measured, with no solved part to compare.
  EXPECT_TRUE(LoadPartPoints(s, file, {tCoordsPart::Upright, tUprightKind::HubCenter, true, false}));
  const tPerformJig check = PerformJig(s, "Tire");
  ASSERT_TRUE(check.Placed);
  // Placed is true although nothing was compared: -99 fills both arrays when there is no solved
  // part, so these entries must not be read as distances.
  for (const double v : check.DynamicCorrect) EXPECT_EQ(v, -99.0);
  for (const double v : check.MountedCorrect) EXPECT_EQ(v, -99.0);
  ASSERT_EQ(said->Messages().size(), 1u) << "one box";
  EXPECT_NE(said->Messages()[0].find(open), std::string::npos);
  // The dynamic section is left out altogether, and the open corner's line appears in the same
  // message instead.
  EXPECT_EQ(said->Messages()[0].find("Dynamic  PerformJig"), std::string::npos);
}

}  // namespace

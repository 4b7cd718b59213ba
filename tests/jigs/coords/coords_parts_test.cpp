#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "jigs/coords/coords_parts.h"
#include "platform/scripted_messages.h"

namespace {

using platform::Answer;

class CoordsParts : public testing::Test {
protected:
  void SetUp() override {
    file.Init(false);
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
  EXPECT_EQ(s.Slots[2].Global.Y, -file.Geometry().Points[102].Y);
  const tSuggestion suggestion = SuggestPartFrame(s, tCoordsPart::LowerArm);
  ASSERT_TRUE(suggestion.Accepted);
  EXPECT_NEAR(s.PlacedPoint[2].X, 0, 1e-9);
  EXPECT_NEAR(s.PlacedPoint[0].Y, 0, 1e-9);
  EXPECT_NEAR(s.PlacedPoint[1].Y, 0, 1e-6);
  EXPECT_NEAR(s.PlacedPoint[2].Z, 0, 1e-6);
  EXPECT_EQ(suggestion.FixedJigEdits[0], (std::array<int, 2>{2, 0}));
}

TEST_F(CoordsParts, ARefusedSuggestionChangesNothing) {
  platform::ScopedScriptedMessages said({Answer::No});
  tCoordsState s;
  LoadPartPoints(s, file, {tCoordsPart::BellCrankRod, tUprightKind::HubCenter, false, false});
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

}  // namespace

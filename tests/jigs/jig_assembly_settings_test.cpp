// The jig assembly settings: which front targets the chosen items leave as goals, the
// rear constraint flags with their count of five, and the rear targets loaded from a
// solid axle's points.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_part_jigs.h"
#include "platform/scripted_messages.h"

namespace {

using R = TSuspensionGeometryRecord;

void Set(R& g, int n, double x, double y, double z) { g.Points[static_cast<std::size_t>(n)] = {x, y, z}; }

}  // namespace

TEST(AssembleSettings, TheGivenPartsDecideWhichFrontTargetsAreGoals) {
  struct {
    bool mac;
    tFrontAssembleItems items;
    int constraint;
    bool camber, caster, toe, track;
  } const cases[] = {
      // Both arms and the tie rod given: five constraints, nothing left to aim at.
      {false, {0, 0, 0, 0}, 0, false, false, false, false},
      // The upper arm solved: three; camber and caster are goals, the track is not.
      {false, {1, 0, 0, 0}, 0, true, true, false, false},
      // Everything solved: every target is a goal.
      {false, {1, 1, 1, 0}, 0, true, true, true, true},
      // One pair of pivots given: two constraints, the track is fixed by it.
      {false, {1, 0, 1, 0}, 0, true, true, true, false},
      // Shims and slugs set camber and caster whatever the count.
      {false, {1, 1, 1, 0}, 3, false, false, true, true},
      {false, {1, 1, 1, 0}, 1, true, false, true, true},
      {false, {1, 1, 1, 0}, 2, false, true, true, true},
      // On a strut the strut's item counts instead of the upper arm's.
      {true, {0, 1, 1, 1}, 0, true, true, true, true},
      {true, {1, 0, 0, 0}, 0, false, false, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.items.Upper) + std::to_string(k.items.Lower) + std::to_string(k.items.Tierod) +
                 std::to_string(k.items.Mac) + " kind " + std::to_string(k.constraint) + (k.mac ? " strut" : ""));
    R g;
    g.MacPherson_Type = k.mac;
    Set(g, 5, 1.5, 22.0, 30.0);
    SetAssembleUpperConstraint(k.constraint, 0.0, 0.0);
    const tFrontAssembleTargets t = GetAssembleSettings(g, k.items);
    EXPECT_EQ(t.UseCamber, k.camber);
    EXPECT_EQ(t.UseCaster, k.caster);
    EXPECT_EQ(t.UseToesteer, k.toe);
    EXPECT_EQ(t.UseTrack, k.track);
    EXPECT_EQ(t.UseStrut, k.items.Mac == 0);
    EXPECT_EQ(AssembleSettings.AssembleUpperConstrained, k.items.Upper == 0);
    EXPECT_EQ(AssembleSettings.AssembleLowerConstrained, k.items.Lower == 0);
    EXPECT_EQ(AssembleSettings.AssembleUseTrack, k.track);
    // The strut top is the record's point E.
    EXPECT_DOUBLE_EQ(t.MacX, 1.5);
    EXPECT_DOUBLE_EQ(t.MacY, 22.0);
  }
}

TEST(AssembleSettings, SettersStoreWhatTheyAreGivenAndTheTargetsComeBack) {
  SetAssembleUpper(7);
  SetAssembleRearSteer(-3);
  SetAssembleCamber(-1.5);
  SetAssembleForeaft(2.25);
  EXPECT_EQ(AssembleSettings.AssembleUpperOption, 7);
  EXPECT_EQ(AssembleSettings.AssembleRearSteerOption, -3);
  const tFrontAssembleTargets t = GetAssembleSettings(R{}, {1, 1, 1, 1});
  EXPECT_DOUBLE_EQ(t.Camber, -1.5);
  EXPECT_DOUBLE_EQ(t.Foreaft, 2.25);
}

TEST(AssembleSettings, TheRearOptionsGiveFiveConstraintsOrSayWhy) {
  struct {
    const char* name;
    int ul, ll, ur, lr, ph, rs;
    bool truckarm;
    int said;  // boxes
    bool leftUpper, leftLower, rightUpper, rightLower, leftIndex, rightIndex, leftX, rightX, rearSteer, lateral,
        panhard;
  } const cases[] = {
      {"links given, rod solved", 0, 0, 0, 0, 1, 0, false, 0, true, true, true, true, false, false, false, false,
       false, true, false},
      {"all given: the Panhard rod's length is the fifth", 0, 0, 0, 0, 0, 0, false, 0, true, true, true, true, false,
       false, false, false, false, false, true},
      {"right links solved: index and rear steer", 0, 0, 1, 1, 0, 0, false, 0, true, true, false, false, false, true,
       false, false, true, false, true},
      {"a truck arm fixes both index angles: seven", 0, 0, 0, 0, 0, 0, true, 1, true, true, true, true, true, true,
       false, false, false, false, true},
      {"right fore-aft with the right links given: four, right X added, and said", 1, 0, 0, 0, 0, 2, false, 1, false,
       true, true, true, false, false, false, true, false, false, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    platform::ScopedScriptedMessages said;
    R g;
    g.Truckarm_Type = k.truckarm;
    SetAssembleUpperLeft(k.ul);
    SetAssembleLowerLeft(k.ll);
    SetAssembleUpperRight(k.ur);
    SetAssembleLowerRight(k.lr);
    SetAssemblePanhard(k.ph);
    SetAssembleRearSteer(k.rs);
    const tRearAssembleTargets t = GetRearAssembleSettings(g);
    EXPECT_EQ(static_cast<int>(said->Messages().size()), k.said);
    const tAssembleSettings& s = AssembleSettings;
    EXPECT_EQ(s.ConLeftUpper, k.leftUpper);
    EXPECT_EQ(s.ConLeftLower, k.leftLower);
    EXPECT_EQ(s.ConRightUpper, k.rightUpper);
    EXPECT_EQ(s.ConRightLower, k.rightLower);
    EXPECT_EQ(s.ConLeftIndex, k.leftIndex);
    EXPECT_EQ(s.ConRightIndex, k.rightIndex);
    EXPECT_EQ(s.ConLeftX, k.leftX);
    EXPECT_EQ(s.ConRightX, k.rightX);
    EXPECT_EQ(s.ConRearSteer, k.rearSteer);
    EXPECT_EQ(s.ConLeftLateral, k.lateral);
    EXPECT_EQ(s.ConPanhard, k.panhard);
    EXPECT_EQ(t.UseRightX, s.ConRightX);
    EXPECT_EQ(t.UseLateral, k.lateral);
  }
}

TEST(AssembleSettings, AnInvalidMixAndABadCountAreSaidInOneBox) {
  platform::ScopedScriptedMessages said;
  // The left fore-aft asked for while the left links are given and a right link solved.
  SetAssembleUpperRight(1);
  SetAssembleRearSteer(1);
  GetRearAssembleSettings(R{});
  ASSERT_EQ(said->Messages().size(), 1u);
  const std::string text = said->Messages()[0];
  EXPECT_NE(text.find("Invalid Constraints"), std::string::npos);
  EXPECT_NE(text.find("RearSteerIndex 1"), std::string::npos);
}

TEST(AssembleSettings, TheRearTargetsComeFromTheAxlesPoints) {
  platform::ScopedScriptedMessages quiet;
  R g;
  Set(g, 1, -20.0, 20.0, 8.0);    // A
  Set(g, 5, 2.0, 22.0, 8.0);      // E
  Set(g, 8, 2.0, 18.0, 16.0);     // S above E: index 0
  Set(g, 9, -18.0, 14.0, 17.0);   // T
  Set(g, 10, 0.0, 29.0, 11.0);    // H
  Set(g, 12, 0.5, 29.0, 0.0);     // N
  Set(g, 110, 0.0, 29.0, 11.0);
  Set(g, 101, -20.0, 20.0, 8.0);
  Set(g, 105, 2.0, 22.0, 8.0);
  Set(g, 108, 6.0, 18.0, 8.0);    // level and ahead of E: 90
  Set(g, 109, -18.0, 14.0, 17.0);
  Set(g, 112, 1.5, 29.5, 0.0);    // stored with the right side's sign
  Set(g, 71, 3.0, 15.0, 9.0);     // J
  Set(g, 72, 3.0, -15.0, 9.0);    // I
  SetAssembleRightIndex(45.0);
  CalculateJigRearaxle(g);
  const tAssembleSettings& s = AssembleSettings;
  EXPECT_TRUE(g.Have_RearRightJig && g.Have_RearLeftJig);
  EXPECT_DOUBLE_EQ(s.AssembleRightForeAft, 0.5);
  EXPECT_DOUBLE_EQ(s.AssembleLeftForeAft, 1.5);
  EXPECT_DOUBLE_EQ(s.AssembleRearSteer, 1.0);
  EXPECT_DOUBLE_EQ(s.AssembleLeftLateral, -29.5);
  EXPECT_DOUBLE_EQ(s.AssembleRightIndex, 0.0);
  EXPECT_DOUBLE_EQ(s.AssembleLeftIndex, 90.0);
  EXPECT_DOUBLE_EQ(s.AssembleUpperRightLength, std::hypot(20.0, 4.0, 1.0));
  EXPECT_DOUBLE_EQ(s.AssembleLowerRightLength, std::hypot(22.0, 2.0, 0.0));
  EXPECT_DOUBLE_EQ(s.AssembleUpperLeftLength, std::hypot(24.0, 4.0, 9.0));
  EXPECT_DOUBLE_EQ(s.AssemblePanhardLength, 30.0);
}

TEST(AssembleSettings, TheIndexAngleGoesRoundTheSideView) {
  const struct {
    double dx, dz, angle;
  } cases[] = {{0, 1, 0}, {1, 1, 45}, {1, 0, 90}, {1, -1, 135}, {0, -1, 180}, {-1, -1, 225}, {-1, 0, 270},
               {-1, 1, -45}, {0, 0, 0}};
  for (const auto& k : cases)
    EXPECT_NEAR(SideViewIndexAngle({1.0, 2.0, 3.0}, {1.0 + k.dx, 5.0, 3.0 + k.dz}), k.angle, 1e-12)
        << k.dx << ", " << k.dz;
}

#include "suspension/solid_axle_roll_centres.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/program_options.h"
#include "corner_fixtures.h"
#include "platform/scripted_messages.h"

using namespace suspension_testing;
using platform::ScopedScriptedMessages;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A rear axle (X rearward, the axle at X = 0) with its tires on (0, +-30, 0), the centre
// of gravity (-50, 0, 20). Points are set on the right parts and mirrored on the left.
struct tAxleRig {
  tCornerRig right{kRight, true}, left{kLeft, true};
  t3Dpart sketch, panhard;
  tAxleRollCentreInput input;
  tAxleRollCentre centre;

  tAxleRig() {
    sketch.Init("Roll-Cen", 7, 8);
    DefineZeroPoints(panhard, "Panhard", 1);
    SetResultMap(left.corner, &right.results, kLeftCornerResultMap);
    input = {&sketch, &panhard, &right.rearaxle, &right.chassis, &left.rearaxle, &left.chassis};
    tCornerRig::Set(left.chassis, 20, {-50, 0, 20, 0});
    Both(&tCornerRig::rearaxle, 2, {0, 30, 0, 0});
    Both(&tCornerRig::rearaxle, 3, {0, 30, 12, 0});
    // Lower links converging forward to (-110, 0), 17 high there.
    Both(&tCornerRig::chassis, 0, {-20, 18, 8, 0});
    Both(&tCornerRig::rearaxle, 0, {0, 22, 6, 0});
    // Panhard rod from the axle (5, 25, 10) to the chassis (5, -20, 14).
    Rod({5, 25, 10, 0}, {5, -20, 14, 0});
  }
  void Both(t3Dpart tCornerRig::*part, int n, const t3Dpoint& p) {
    tCornerRig::Set(right.*part, n, p);
    tCornerRig::Set(left.*part, n, {p.X, -p.Y, p.Z, 0});
  }
  void Rod(const t3Dpoint& axleEnd, const t3Dpoint& chassisEnd) {
    tCornerRig::Set(panhard, 0, axleEnd);
    tCornerRig::Set(panhard, 1, chassisEnd);
  }
  void Run() { GetRearaxleRC(left.corner, input, centre); }
  void Run3d() { GetRearaxle3dRC(left.corner, input, centre); }
  double Result(int index) const { return right.results[static_cast<std::size_t>(index)]; }
  // The k-th stored value with this label (1 = first).
  const t3Dvalue& Value(const std::string& label, int k = 1) const {
    for (int i = 0; i <= left.values.NumberValues; ++i)
      if (left.values.Values[static_cast<std::size_t>(i)].Label == label && --k == 0)
        return left.values.Values[static_cast<std::size_t>(i)];
    static const t3Dvalue none;
    ADD_FAILURE() << "no value " << label;
    return none;
  }
};

constexpr int kRCHeight = 14, kRCWidth = 15, kMomentArm = 16, kPanhard = 70;

// Truck arms from the front pivots (-40, +-20, 10) to the axle (0, +-25, 8): in plan they
// meet at (-200, 0), 18 high there.
void TruckArms(tAxleRig& rig) {
  rig.input.TruckArms = true;
  rig.Both(&tCornerRig::chassis, 0, {-40, 20, 10, 0});
  rig.Both(&tCornerRig::rearaxle, 0, {0, 25, 8, 0});
  rig.Rod({5, 25, 12, 0}, {5, -20, 14, 0});
}

}  // namespace

TEST(SolidAxleRollCentre, PanhardRodWhereItCrossesTheCentreLine) {
  tAxleRig rig;
  rig.Run();
  const double h = (4 * 10 + 5 * 14) / 9.0;  // 4/9 of the way from the chassis end
  EXPECT_NEAR(rig.centre.Width, 0, 1e-12);
  EXPECT_NEAR(rig.centre.Height, h, 1e-12);
  EXPECT_NEAR(rig.centre.PanhardAngle, Degrees(std::atan(-4.0 / 45)), 1e-12);
  EXPECT_NEAR(rig.Result(kRCHeight), h, 1e-12);
  EXPECT_NEAR(rig.Result(kRCWidth), 0, 1e-12);
  EXPECT_NEAR(rig.Result(kMomentArm), 20 - h, 1e-12);
  EXPECT_NEAR(rig.Result(kPanhard), rig.centre.PanhardAngle, 1e-12);

  // Each tire's line through the centre, at the centre line: the centre's own height.
  const t3Dvalue &jackR = rig.Value("Jack-CG", 1), &jackL = rig.Value("Jack-CG", 2);
  EXPECT_NEAR(jackR.Value1, h, 1e-12);
  EXPECT_EQ(jackR.LocateY, 25);
  EXPECT_NEAR(jackL.Value1, h, 1e-12);
  EXPECT_EQ(jackL.LocateY, -25);
  EXPECT_NEAR(rig.Value("Jack-In", 1).Value1, h / 30, 1e-12);
  EXPECT_NEAR(rig.Value("Jack-In", 2).Value1, -h / 30, 1e-12);
  EXPECT_EQ(rig.Value("Jack-In", 1).Value2, 0.0) << "outside a rate pass";
  EXPECT_NEAR(rig.Value("Mnt. Arm").Value2, 20 - h, 1e-12);
  EXPECT_EQ(rig.Value("Roll Cen").Arrows, 0);

  ASSERT_EQ(rig.sketch.NumberPoints, 8);
  ExpectPoint(rig.sketch.CurrentPoints[1], 0, 0, h);
  ExpectPoint(rig.sketch.CurrentPoints[4], 0, 0, 0);
  EXPECT_EQ(rig.sketch.NumberLines, 3);
  EXPECT_THAT(rig.left.corner.tListProcess,
              ElementsAre("", "Roll Center: Double A-arm Left", "   Contact point R:     0.00000   30.00000    0.00000",
                          "   Contact point L:     0.00000  -30.00000    0.00000",
                          "   Instant Center:      0.00000    0.00000    0.00000",
                          "   Roll Center          0.00000    0.00000   12.22222",
                          "Roll Center is    0.00000 width and   12.22222 height."));
}

// Where the construction finds no centre the position has none: nothing of the centre
// solved before stands in its slots, values or sketch.
void ExpectNoCentre(const tAxleRig& rig) {
  EXPECT_EQ(rig.centre.Height, -99.0);
  EXPECT_EQ(rig.centre.Width, -99.0);
  for (const int slot : {kRCHeight, kRCWidth, kMomentArm}) EXPECT_EQ(rig.Result(slot), -99.0) << slot;
  for (const char* label : {"Roll Cen", "Mnt. Arm", "Jack-CG"}) {
    EXPECT_EQ(rig.Value(label).Value1, -99.0) << label;
    EXPECT_EQ(rig.Value(label).Arrows, 99) << label;
  }
  EXPECT_EQ(rig.Value("Jack-In").Value1, -99.0);
  EXPECT_EQ(rig.sketch.NumberPoints, -1) << "no sketch";
}

TEST(SolidAxleRollCentre, RodWithoutLateralSpanHasNoCentre) {
  tAxleRig rig;
  rig.Run();
  ASSERT_GT(rig.sketch.NumberPoints, 0);
  rig.left.values.ClearValues();
  rig.Rod({5, 10, 10, 0}, {-5, 10.0005, 14, 0});
  rig.Run();
  EXPECT_EQ(rig.centre.PanhardAngle, -99.0);
  EXPECT_EQ(rig.Result(kPanhard), -99.0);
  ExpectNoCentre(rig);
}

// Four links without a lateral link, the upper ones diverging forward: in plan they meet
// behind the axle at (30, 0), 14 high; the lower chassis ends at Y = lowerY.
void FourLinks(tAxleRig& rig, double lowerY) {
  rig.input.NoLateralLink = true;
  rig.Both(&tCornerRig::rearaxle, 1, {0, 12, 16, 0});
  rig.Both(&tCornerRig::chassis, 4, {-15, 18, 17, 0});
  rig.Both(&tCornerRig::chassis, 0, {-20, lowerY, 8, 0});
}

TEST(SolidAxleRollCentre, FourLinksWithoutALateralLinkRollAboutTheirPlanViewCentres) {
  tAxleRig rig;
  FourLinks(rig, 18);
  rig.Run();
  // The axis from (30, 0, 14) to (-110, 0, 17), at the contacts' X.
  EXPECT_NEAR(rig.centre.Width, 0, 1e-12);
  EXPECT_NEAR(rig.centre.Height, 14 + 3.0 * 30 / 140, 1e-12);
  EXPECT_EQ(rig.centre.PanhardAngle, -99.0);

  // Lower links parallel in plan, falling 2 in 20 rearward: their centre is at infinity,
  // and the axis runs from the upper centre parallel to them, 3 higher at the axle.
  tAxleRig parallel;
  FourLinks(parallel, 22);
  parallel.Run();
  EXPECT_NEAR(parallel.centre.Width, 0, 1e-12);
  EXPECT_NEAR(parallel.centre.Height, 17, 1e-12);
  EXPECT_NEAR(parallel.Result(kRCHeight), 17, 1e-12);
  EXPECT_EQ(parallel.Value("Roll Cen").Arrows, 0);
  // It is the limit of the centres as the lower links turn parallel, from either side.
  for (const double y : {21.999, 22.001}) {
    tAxleRig near;
    FourLinks(near, y);
    near.Run();
    EXPECT_NEAR(near.centre.Height, 17, 1e-3) << y;
    EXPECT_NEAR(near.centre.Width, 0, 1e-9) << y;
  }

  // Upper links parallel as well: the axle has no roll axis at a finite place.
  parallel.Both(&tCornerRig::chassis, 4, {-15, 12, 17, 0});
  parallel.left.values.ClearValues();
  parallel.Run();
  ExpectNoCentre(parallel);
}

TEST(SolidAxleRollCentre, WattsLinkOnTheAxleOrOnTheChassis) {
  // From the lower links' front midpoint (-20, 0, 8) through the pivot, at the hub's X.
  tAxleRig onAxle;
  onAxle.input.WattsLink = onAxle.input.WattsOnAxle = true;
  onAxle.input.Panhard = nullptr;
  tCornerRig::Set(onAxle.right.rearaxle, 14, {7, 0, 15, 0});
  tCornerRig::Set(onAxle.right.rearaxle, 15, {7, 0, 9, 0});
  onAxle.Run();
  EXPECT_NEAR(onAxle.centre.Height, 8 + 4.0 * 20 / 27, 1e-12);
  EXPECT_NEAR(onAxle.centre.Width, 0, 1e-12);
  EXPECT_EQ(onAxle.centre.PanhardAngle, -99.0);

  tAxleRig onChassis;
  onChassis.input.WattsLink = true;
  onChassis.input.Panhard = nullptr;
  tCornerRig::Set(onChassis.right.chassis, 17, {8, 0, 14, 0});
  tCornerRig::Set(onChassis.right.chassis, 18, {8, 0, 10, 0});
  onChassis.Run();
  EXPECT_NEAR(onChassis.centre.Height, 8 + 4.0 * 20 / 28, 1e-12);
}

TEST(SolidAxleRollCentre, TruckArmsRollAboutTheLineFromTheirPivotsThroughTheRod) {
  tAxleRig rig;
  TruckArms(rig);
  rig.Run();
  // The rod crosses the centre line at (5, 0, 118 / 9); the line from the pivots'
  // midpoint (-40, 0, 10) through it reaches the axle 10 + (28 / 9) (40 / 45) high.
  const double h = 10 + 28.0 / 9 * 40 / 45;
  EXPECT_NEAR(rig.centre.Width, 0, 1e-12);
  EXPECT_NEAR(rig.centre.Height, h, 1e-12);
  ExpectPoint(rig.sketch.CurrentPoints[4], -200, 0, 10);  // the arms' plan-view centre
  EXPECT_EQ(rig.sketch.NumberLines, 4);

  // The centre on the line from the arms' own centre (-200, 0, 18) through the rod.
  tAxleRig threeD;
  TruckArms(threeD);
  threeD.Run3d();
  const double h3 = 18 + (118.0 / 9 - 18) * 200 / 205;
  EXPECT_NEAR(threeD.centre.Height, h3, 1e-12);
  EXPECT_NEAR(threeD.centre.Width, 0, 1e-12);  // at the centre of gravity's Y
  EXPECT_NEAR(threeD.Result(kRCHeight), h3, 1e-12);
  EXPECT_NEAR(threeD.Value("Roll Cen").Value2, h3, 1e-12);
  // The jacking keeps the plan-view construction.
  EXPECT_NEAR(threeD.Value("Jack-CG", 1).Value1, h, 1e-12);
  EXPECT_NEAR(threeD.centre.PanhardAngle, Degrees(std::atan(-2.0 / 45)), 1e-12);
}

TEST(SolidAxleRollCentre, TruckArmsWithoutACrossingOnTheRodAreInvalid) {
  ScopedScriptedMessages script;
  tAxleRig rig;
  TruckArms(rig);
  rig.Run();
  const double h = rig.centre.Height;
  ASSERT_GT(h, 0.0);
  rig.Rod({-60, 0, 12, 0}, {5, 0, 14, 0});  // along the line from the pivots to G
  rig.left.values.ClearValues();
  rig.Run();
  ExpectNoCentre(rig);

  // The arms' own centre needs a crossing on the rod as well.
  tAxleRig threeD;
  TruckArms(threeD);
  threeD.Rod({-60, 0, 12, 0}, {5, 0, 14, 0});
  threeD.Run3d();
  EXPECT_THAT(script->Messages(), ElementsAre(HasSubstr("No intersection on Panhard rod")));
}

TEST(SolidAxleRollCentre, TruckArmsWithAWattsLinkTakeTheLineThroughItsPivot) {
  ScopedScriptedMessages script;
  tAxleRig rig;
  TruckArms(rig);
  rig.input.Panhard = nullptr;
  rig.input.WattsLink = rig.input.WattsOnAxle = true;
  tCornerRig::Set(rig.right.rearaxle, 14, {7, 0, 15, 0});
  rig.Run3d();
  EXPECT_NEAR(rig.centre.Height, 15 + 3.0 * 7 / 207, 1e-12);
  EXPECT_EQ(rig.centre.PanhardAngle, -99.0);
  EXPECT_EQ(rig.Value("Roll Cen").Arrows, 0);
  EXPECT_THAT(script->Messages(), ElementsAre("Watts Pivot HERE", HasSubstr("O_Suspen  GetRearaxle3dRC  zTruckIC")));
}

TEST(SolidAxleRollCentre, RatePassGivesTheJackingRates) {
  tAxleRig rig;
  SetDerivativeStep(rig.left.corner, true, -0.01);
  rig.Rod({5, 25, 10.1, 0}, {5, -20, 14.1, 0});
  rig.Run();
  EXPECT_EQ(rig.left.values.NumberValues, -1);
  EXPECT_EQ(rig.Result(kRCHeight), -99.0);
  SetDerivativeStep(rig.left.corner, false, 0);
  rig.Rod({5, 25, 10, 0}, {5, -20, 14, 0});
  rig.Run();
  EXPECT_NEAR(rig.Value("Jack-CG", 1).Value2, -0.1 / 0.01, 1e-9);
  EXPECT_NEAR(rig.Value("Jack-CG", 2).Value2, -0.1 / 0.01, 1e-9);
  EXPECT_EQ(rig.Value("Jack-In", 1).Value2, -99.0);
  EXPECT_THAT(rig.left.corner.tListResults, ::testing::Contains(HasSubstr("Roll Center derivatives:")));
}

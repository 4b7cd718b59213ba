// The bell-crank rotation analysis: the crank's turn at its rod and spring ends between
// the shadow crank and the solved position on the three sample cars, the ratios per unit
// of spring travel, the design position, the guarded arc sine, and the dialog as the
// opener shows it.

#include <gmock/gmock.h>

#include <cmath>

#include "analyses/bellcrank/bell_crank_rotation.h"
#include "analyses/bellcrank/forms/bell_crank_axis_install.h"
#include "analyses/bellcrank/forms/bell_crank_rotation_form.h"
#include "analyses/bellcrank/shadow_crank.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "suspension/design_points.h"
#include "suspension/member_force_run.h"
#include "tests/analyses/bellcrank/crank_fixture.h"
#include "tests/support/form_driver.h"

using namespace crank_testing;

namespace {

// Sets the record before Activate, which works the analysis out from it. Activate leaves the right
// side chosen, so ChooseSide is called for the left alone.
std::unique_ptr<tBellCrankRotation> Analyse(const TSuspensionGeometryRecord& g, bool right) {
  auto rotation = std::make_unique<tBellCrankRotation>();
  rotation->Record = g;
  rotation->Activate();
  if (!right) rotation->ChooseSide(false);
  return rotation;
}

// Name goes into the failure messages, Path is the car file to load. Edit is empty for a car used
// as it stands, or a callable that changes the record before the solve.
struct tCarCase {
  const char* Name;
  std::string Path;
  tCarEdit Edit;
};

std::vector<tCarCase> ThreeCars() {
  return {{"pushrod_front", TestCarFile("pushrod_front.gem"), {}},
          {"PushDemo", SampleFile("PushDemo.gem"), {}},
          {"PullDemo", SampleFile("PullDemo.gem"), {}}};
}

}  // namespace

TEST(BellCrankRotation, TheCrankTurnsAlikeAtRodAndSpringAndAsTheAxisAnalysisMeasuresIt) {
  std::vector<tCarCase> cars = ThreeCars();
  // Rolled and pitched about a rotation point away from the origin, with a spring arm
  // longer than the rod arm.
  cars.push_back({"pushrod_front turned about a point away, unequal arms", TestCarFile("pushrod_front.gem"),
                  [](TSuspensionGeometryRecord& g) { UnequalCrankArms(g), RotationPointAway(g); }});
  for (const tCarCase& c : cars) {
    // Ride, roll and pitch are all non-zero, so the two sides move by different amounts and a
    // mix-up of sides would show in the comparisons.
    tCrankCar car(c.Path, {"ride 1 roll 1 pitch 0.5", 1, 1, 0.5}, c.Edit);
    ASSERT_TRUE(car.Solved) << c.Name;
    const TSuspensionGeometryRecord& g = car.car.g();
    // One axis analysis serves both sides of a car and is switched by ChooseSide, while each side
    // gets a new rotation analysis. Both must be on the same side before their turns are compared.
    auto axis = car.Open();
    for (const bool right : {true, false}) {
      SCOPED_TRACE(std::string(c.Name) + (right ? " right" : " left"));
      auto rotation = Analyse(g, right);
      axis->ChooseSide(right);
      // Without this floor two analyses that both gave zero would agree and the comparisons below
      // would prove nothing.
      EXPECT_GT(std::fabs(rotation->RodRotation), 0.01);
      EXPECT_NEAR(rotation->RodRotation, axis->TurnM.Rotation, 1e-6);
      EXPECT_EQ(rotation->UnitText, g.Metric_Units ? " deg per mm" : " deg per inch");
      // With the spring off the crank there is no spring turn or ratio to compare, so the rest of
      // this side is skipped.
      if (!rotation->SpringOnCrank) continue;
      EXPECT_NEAR(rotation->SpringRotation, rotation->RodRotation, 1e-6);
      EXPECT_NEAR(rotation->SpringRotation, axis->TurnV.Rotation, 1e-6);
      const tSidePoints design(g, right ? tSide::Right : tSide::Left);
      // The spring's travel is its solved length less its design length between points 27 and 28:
      // a design length of 10 and a solved length of 10.4 give +0.4, and a shortened spring gives
      // a negative travel.
      const double change = GeoMath::PointDistance(SidePoint(g, 27, right), SidePoint(g, 28, right)) -
                            GeoMath::PointDistance(design.Point(27), design.Point(28));
      // The travel divides the turn in the next check, so a value near zero stops the test here.
      ASSERT_GT(std::fabs(change), 0.001);
      // The label is compared as text, so the ratio must be divided first and rounded once by
      // RealToText10. A ratio formed from already rounded parts could differ in its last digit.
      EXPECT_EQ(rotation->Labels["SpringRatioLabel"],
                RealToText10(rotation->SpringRotation / change) + rotation->UnitText);
      EXPECT_EQ(rotation->Labels["SpringDispLabel"], RealToText10(change));
      // The shadow axis is the solved axis: the solver carries the pivots with the chassis.
      EXPECT_NEAR(std::stod(rotation->Labels["VerifyPLabel"]), 0.0, 1e-6);
      EXPECT_NEAR(std::stod(rotation->Labels["VerifyQLabel"]), 0.0, 1e-6);
    }
  }
}

TEST(BellCrankRotation, AtTheDesignPositionNothingHasTurnedAndNoRatioIsShown) {
  // No position is passed, so the car stays at its design position.
  tCrankCar car(SampleFile("PushDemo.gem"));
  ASSERT_TRUE(car.Solved);
  for (const bool right : {true, false}) {
    auto rotation = Analyse(car.car.g(), right);
    ASSERT_TRUE(rotation->SpringOnCrank);
    EXPECT_NEAR(rotation->RodMovement, 0.0, 1e-9);
    // The turn has a wider tolerance than the movement because it comes from it: an error of 1e-9
    // on a radius of 1 is already about 6e-8 degrees.
    EXPECT_NEAR(rotation->RodRotation, 0.0, 1e-6);
    EXPECT_NEAR(rotation->SpringRotation, 0.0, 1e-6);
    EXPECT_EQ(rotation->Labels["SpringDispLabel"], RealToText10(0.0));
    // The travel is zero here and would be the ratio's divisor, so the label holds a mark, while
    // the travel itself is still shown as a number.
    EXPECT_EQ(rotation->Labels["SpringRatioLabel"], "N/A");
    EXPECT_EQ(rotation->Labels["SideLabel"], right ? "Right side" : "Left side");
    if (rotation->ShockOnCrank) {
      EXPECT_EQ(rotation->Labels["ShockRatioLabel"], "N/A");
    }
  }
}

TEST(BellCrankRotation, AChordTheCircleCannotHoldHasNoTurn) {
  // The turn is twice the arc sine of movement / (2 radius): 1 on a radius of 1 gives 2 x 30 = 60
  // degrees, and 2 gives the full 180. A movement of 2.5 would need the arc sine of 1.25, and a
  // radius of 0 has no quotient; both return -99, which no real chord can give.
  const struct {
    double movement, radius, degrees;
  } cases[] = {{0.0, 5.0, 0.0}, {2.0, 1.0, 180.0}, {1.0, 1.0, 60.0}, {2.5, 1.0, -99.0}, {1.0, 0.0, -99.0}};
  for (const auto& c : cases)
    EXPECT_NEAR(tBellCrankRotation::TurnAngle(c.movement, c.radius), c.degrees, 1e-9) << c.movement << " " << c.radius;
}

TEST(BellCrankRotation, TheDialogShowsEachSideHidesMembersOffTheCrankAndHandsNothingBack) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  // A copy, so that the change of attachment below does not reach the solved car.
  TSuspensionGeometryRecord g = car.car.g();
  InstallBellCrankForms();
  for (const bool springOnCrank : {true, false}) {
    // The attachment is never set back, so the pass with the spring on the crank has to come
    // first.
    if (!springOnCrank) g.Attach_Spring = 1;
    const auto right = Analyse(g, true), left = Analyse(g, false);
    tAnalysisRequest request;
    request.Record = g;
    platform::ScopedScriptedMessages messages;
    // The script must exist before ShowAnalysisDialog is called, since it acts on the dialog while
    // that call is running.
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoBellCrankRotationForm&>(dialog);
      EXPECT_EQ(form.windowTitle().toStdString(), "Bell Crank Rotation analysis for " + g.Suspension_File_Name);
      EXPECT_EQ(form.SpringPanel->isVisibleTo(&form), springOnCrank);
      EXPECT_EQ(form.ShockPanel->isVisibleTo(&form), ShockOnCrank(g));
      EXPECT_TRUE(form.RodPanel->isVisibleTo(&form));
      EXPECT_EQ(form.ValueLabel("RotationBLabel")->text().toStdString(), right->Labels["RotationBLabel"]);
      EXPECT_EQ(form.ValueLabel("RideLabel")->text().toStdString(), "Ride" + RealToText10(1.0));
      // Index 1 is the left side. The labels read after this must match the separate left
      // analysis, which shows that the switch refreshes them.
      form.SideRadioGroup->SetItemIndex(1);
      EXPECT_EQ(form.ValueLabel("SideLabel")->text(), "Left side");
      EXPECT_EQ(form.ValueLabel("DynamicMxLabel")->text().toStdString(), left->Labels["DynamicMxLabel"]);
      // Pressed while the left side is chosen, so the messages checked below carry the left side's
      // figures.
      testing_support::Click(form, "VerifyButton");
      testing_support::Click(form, "DoneButton");
    });
    // True says that a dialog was found and shown; Accepted stays false because this analysis
    // changes nothing in the record.
    EXPECT_TRUE(ShowAnalysisDialog("TGeoBellCrankRotationForm", request));
    EXPECT_FALSE(request.Accepted);
    ASSERT_EQ(messages->Messages().size(), 2u);
    EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("Verify results:\nM-Rod movement" +
                                                               RealToText10(left->RodMovement)));
    EXPECT_THAT(messages->Messages()[1], ::testing::HasSubstr(" vs" + RealToText10(left->RodRotation)));
  }
  // Puts an empty entry in place of each installed dialog, so that later tests in the same process
  // do not find them.
  InstallAnalysisDialog("TGeoBellCrankRotationForm", {});
  InstallAnalysisDialog("TGeoPivotSpringForm", {});
  InstallAnalysisDialog("TGeoBellCrankDesignForm", {});
  InstallAnalysisDialog("TGeoBellCrankAxisForm", {});
}

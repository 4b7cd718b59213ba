// The tie-rod aim at the instant axis on a hand case whose crossing, heights and closest
// approach are known, and the dialog opened through the registry as the forces dialog
// opens it.

#include <gmock/gmock.h>

#include "analyses/front/forms/tie_rod_aim_form.h"
#include "analyses/front/forms/tie_rod_aim_install.h"
#include "analyses/front/tie_rod_aim.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

namespace {

t3Dpoint Pt(double x, double y, double z) { return {x, y, z, 0}; }

}  // namespace

TEST(TieRodAim, TheHandCaseAimsAtTheAxis) {
  platform::ScopedScriptedMessages messages;
  tTieRodAim aim;
  aim.Start({Pt(0, -60, 10), Pt(100, 28, 10), Pt(-4, 28, 6), Pt(-4, 8, 6)});
  ASSERT_TRUE(aim.CrossingFound);
  EXPECT_NEAR(aim.Crossing.X, -4.0, 1e-9);
  EXPECT_NEAR(aim.Crossing.Y, -63.52, 1e-9);
  EXPECT_NEAR(aim.Crossing.Z, 6.0, 1e-9);
  EXPECT_NEAR(aim.AxisHeight, 10.0, 1e-9);
  EXPECT_NEAR(aim.Difference, 4.0, 1e-9);
  EXPECT_NEAR(aim.ClosestDistance, 4.0, 1e-9);
  aim.Station = -4.0, aim.Offset = -4.0;
  aim.ComputeAimTarget();
  EXPECT_NEAR(aim.TargetX, -4.0, 1e-9);
  EXPECT_NEAR(aim.TargetZ, 6.0, 1e-9) << "T itself";
  aim.Offset = 0.0;
  aim.ComputeAimTarget();
  EXPECT_NEAR(aim.TargetZ, 6.874, 5e-4);
  // The walk between the lines closes on their closest distance, never moving away.
  double last = 1e9;
  for (int i = 0; i < 20; ++i) {
    aim.PerpStep();
    EXPECT_LE(aim.TieRodDistance, last + 1e-12);
    last = aim.TieRodDistance;
  }
  EXPECT_NEAR(last, aim.ClosestDistance, 1e-6);
  // A tie rod through the axis.
  aim.Start({Pt(0, -60, 10), Pt(100, 28, 10), Pt(-4, 28, 10), Pt(-4, 8, 10)});
  EXPECT_NEAR(aim.Difference, 0.0, 1e-9);
  EXPECT_NEAR(aim.ClosestDistance, 0.0, 1e-9);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
  // A tie rod of no length is said once.
  aim.Start({Pt(0, -60, 10), Pt(100, 28, 10), Pt(-4, 8, 6), Pt(-4, 8, 6)});
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("Both U and V are zero"));
}

TEST(TieRodAim, TheDialogOpensThroughTheRegistryWithItsFourPoints) {
  platform::ScopedScriptedMessages messages;
  InstallTieRodAimForm();
  tAnalysisRequest request;
  request.Aim = {Pt(0, -60, 10), Pt(100, 28, 10), Pt(-4, 28, 6), Pt(-4, 8, 6)};
  std::string shownDifference, target;
  testing_support::ScopedFormScript driver([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoTieRodAimForm&>(dialog);
    shownDifference = form.DifferenceLabel->text().toStdString();
    form.TargetEdit->selectAll();
    form.TargetEdit->insert("-4");
    target = form.TargetZLabel->text().toStdString();
    testing_support::Click(dialog, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoTieRodAimForm", request));
  EXPECT_EQ(shownDifference, "   4.000");
  EXPECT_EQ(target, "   6.000");
  EXPECT_FALSE(request.Accepted);
  InstallAnalysisDialog("TGeoTieRodAimForm", {});
}

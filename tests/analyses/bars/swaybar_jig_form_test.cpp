// The swaybar jig dialog as a user drives it: a U-bar in roll matches its two twists, its
// verification and force check and its listings come in one box each, and a T-bar's
// texts of both halves come in one box at the opening.

#include <gtest/gtest.h>

#include "analyses/bars/forms/bars_forms_install.h"
#include "analyses/bars/forms/swaybar_jig_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// Only the roll is given: both ride arguments stay at zero, so whatever the bar twists comes from
// the roll.
tAnalysisRequest Solved(const char* sample, double roll) {
  report_testing::tSolvedTestCar car(sample, ZARIRIZ_SAMPLES_SOURCE);
  car.Compute(0.0, 0.0, roll);
  tAnalysisRequest request;
  request.Record = car.g();
  return request;
}

// The script runs inside ShowAnalysisDialog, while the dialog is open, and Done is clicked after
// it. A failed ASSERT in the script returns from the script alone, so Done is still clicked and
// the test carries on after WithJigForm.
void WithJigForm(tAnalysisRequest request, const std::function<void(TGeoSwaybarJigForm&)>& script) {
  InstallBarForms();
  bool ran = false;
  ScopedFormScript forms([&](QDialog& dialog) {
    ran = true;
    // A cast to a reference throws std::bad_cast when another kind of dialog opens, so the script
    // never gets the wrong form.
    auto& form = dynamic_cast<TGeoSwaybarJigForm&>(dialog);
    script(form);
    Click(form, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoSwaybarJigForm", request));
  // Without this, a dialog that never reached the script would pass with none of the script's
  // expectations tried.
  EXPECT_TRUE(ran);
}

}  // namespace

TEST(SwaybarJigForm, AUbarInRollMatchesAndEachListingIsOneBox) {
  const auto request = Solved("DemoUbar.GEM", 2.0);
  // Set up before the dialog opens, so boxes said during the opening are caught too. The list is
  // not emptied between steps: a later count includes the earlier boxes.
  platform::ScopedScriptedMessages said;
  WithJigForm(request, [&](TGeoSwaybarJigForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Swaybar Jig Analysis of " + request.Record.Suspension_File_Name);
    EXPECT_TRUE(said->Messages().empty()) << said->Messages().front();
    EXPECT_EQ(form.BarTypeLabel->text(), "U-bar");
    EXPECT_TRUE(form.TotalTwistLabel->isVisibleTo(&form));
    EXPECT_EQ(form.VerifyAngleLabel->text(), "match");
    EXPECT_EQ(form.JigTwistLeftLabel->text().toStdString(), RealToText10(form.Jig().Left.JigTwist));
    EXPECT_NE(form.VerifyLeftLabel->text(), "N/A");
    EXPECT_FALSE(form.BodyPaintBox->PaintPicture().isNull());
    EXPECT_FALSE(form.JigPaintBox->PaintPicture().isNull());
    EXPECT_TRUE(said->Messages().empty()) << "no box from a paint";

    Click(form, "DebugCrossButton");
    ASSERT_EQ(said->Messages().size(), 1u);
    for (const char* head : {"Cross Product analysis: RIGHT side", "Left JIG analysis"})
      EXPECT_NE(said->Messages()[0].find(head), std::string::npos) << head;
    Click(form, "VerifyButton");
    // One box came from DebugCrossButton, so two in all means a single one from VerifyButton; a
    // box for each part would make three.
    ASSERT_EQ(said->Messages().size(), 2u) << "verification and force check in one box";
    EXPECT_TRUE(said->Messages()[1].starts_with("Swaybar Jig verification")) << said->Messages()[1];
    EXPECT_TRUE(form.Memo1->isVisibleTo(&form));
    EXPECT_FALSE(form.JigPaintBox->isVisibleTo(&form));
    EXPECT_FALSE(form.Memo1->toPlainText().isEmpty());

    for (const char* bad : {"0", "-1", "y"}) {
      Type(form, "MultipleEdit", bad);
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red)) << bad;
      EXPECT_EQ(form.Multiple(), 100.0) << bad;
    }
    form.ShowSideRadioGroup->SetItemIndex(2);
    form.BodyPaintBox->PaintPicture();
    // The limit is strict. With the data panel ending at 400 the form is made 527 high, which is
    // not enough; 528 is, and 527 again is not, so the answer follows the present size in both
    // directions.
    form.resize(form.width(), form.DataPanel->y() + form.DataPanel->height() + 16 + 47 + 64);
    EXPECT_FALSE(form.BodyViewUsable()) << "64 pixels below the data";
    form.resize(form.width(), form.height() + 1);
    EXPECT_TRUE(form.BodyViewUsable());
    form.resize(form.width(), form.height() - 1);
    EXPECT_FALSE(form.BodyViewUsable()) << "64 pixels or less below the data";
    EXPECT_EQ(said->Messages().size(), 2u);
  });
}

TEST(SwaybarJigForm, ATbarSaysBothHalvesInOneBox) {
  platform::ScopedScriptedMessages said;
  WithJigForm(Solved("DemoTbar.GEM", 1.0), [&](TGeoSwaybarJigForm& form) {
    EXPECT_EQ(form.BarTypeLabel->text(), "T-bar");
    EXPECT_TRUE(form.TbarCheckBox->isChecked());
    ASSERT_EQ(said->Messages().size(), 1u);
    for (const char* head : {"GetForceFactors LEFT", "Verify TwistAngle RIGHT", "GetForceFactors  RIGHT"})
      EXPECT_NE(said->Messages()[0].find(head), std::string::npos) << head;
    EXPECT_TRUE(form.Jig().HaveTbarPart);
    form.BodyPaintBox->PaintPicture();
    EXPECT_EQ(said->Messages().size(), 1u);
  });
}

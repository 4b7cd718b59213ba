// The swaybar load dialog as a user drives it: the rates follow every input, a bar or
// arm of no length says "Bad data", the debugging texts come in one box each, and what
// is not built says so on its button.

#include <gtest/gtest.h>

#include "analyses/bars/forms/bars_forms_install.h"
#include "analyses/bars/forms/swaybar_load_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Leave;
using testing_support::Type;

namespace {

tAnalysisRequest SolvedUbar(double roll) {
  report_testing::tSolvedTestCar car("DemoUbar.GEM", ZARIRIZ_SAMPLES_SOURCE);
  car.Compute(0.0, 0.0, roll);
  tAnalysisRequest request;
  request.Record = car.g();
  return request;
}

// Each call opens and closes a dialog of its own, so two calls in one test show what outlasts a
// dialog and what does not.
void WithLoadForm(tAnalysisRequest request, const std::function<void(TGeoSwaybarLoadForm&)>& script) {
  InstallBarForms();
  bool ran = false;
  ScopedFormScript forms([&](QDialog& dialog) {
    ran = true;
    auto& form = dynamic_cast<TGeoSwaybarLoadForm&>(dialog);
    script(form);
    Click(form, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoSwaybarLoadForm", request));
  EXPECT_TRUE(ran);
}

}  // namespace

TEST(SwaybarLoadForm, TheRatesFollowEveryInputAndABarOfNoLengthIsBadData) {
  const auto request = SolvedUbar(2.0);
  // With 2 here the opening would say a box of its own, and the counts of boxes below would be off
  // by one.
  ASSERT_EQ(request.Record.Attach_Swaybar, 3);
  platform::ScopedScriptedMessages said;
  WithLoadForm(request, [&](TGeoSwaybarLoadForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Swaybar Load Analysis of " + request.Record.Suspension_File_Name);
    EXPECT_TRUE(said->Messages().empty()) << said->Messages().front();
    // A reference into the form's own results: after each Type it reads the newly computed rates,
    // with no need to fetch them again.
    const auto& rates = form.Load().Rates;
    EXPECT_EQ(form.RateLabel->text().toStdString(), RealToText10(rates.Rate));
    EXPECT_GT(rates.Rate, 0.0);
    EXPECT_EQ(form.ModulusEdit->text(), " 1.178");
    for (TPaintBox* box : {form.BarOnePaintBox, form.BarTwoPaintBox, form.Bar3ViewPaintBox, form.BarFourPaintBox})
      EXPECT_FALSE(box->PaintPicture().isNull());
    EXPECT_TRUE(said->Messages().empty()) << "no box from a paint";

    // This one must be a copy, since rates changes with the next input. The rate is proportional
    // to the modulus: 2.356 is twice 1.178, so the rate doubles.
    const double before = rates.Rate;
    Type(form, "ModulusEdit", "2.356");
    EXPECT_NEAR(rates.Rate, 2.0 * before, 1e-9 * before);
    // An inner diameter equal to the outer leaves no wall, and the rate is a true zero. It is
    // shown as a number; "Bad data" is kept for a length or arm that cannot be divided by.
    Type(form, "InnerEdit", "1");
    Leave(form, "InnerEdit");
    EXPECT_EQ(rates.Rate, 0.0);
    EXPECT_EQ(form.LeftArmRateLabel->text().toStdString(), RealToText10(0.0));
    Type(form, "InnerEdit", "abc");
    EXPECT_EQ(form.InnerEdit->Background(), QColor(Qt::red));
    // Text that is no number turns the edit red and leaves the last good value, 1, in the
    // calculation.
    EXPECT_EQ(rates.Inner, 1.0) << "nothing changed";
    Type(form, "RightArmEdit", "0");
    EXPECT_EQ(form.RightArmRateLabel->text(), "Bad data");
    Type(form, "LengthEdit", "0.001");
    // The arm rates are derived from the bar's rate, so a bar too short spoils all three labels,
    // while the zero arm above is checked on its own label.
    for (QLabel* label : {form.RateLabel, form.LeftArmRateLabel, form.RightArmRateLabel})
      EXPECT_EQ(label->text(), "Bad data");

    for (const char* bad : {"0", "-2", "x"}) {
      Type(form, "MultipleEdit", bad);
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red)) << bad;
      EXPECT_EQ(form.Multiple(), 100.0) << bad;
    }
    EXPECT_FALSE(form.ComputeButton->isEnabled()) << "no bar-rate calculator in this program";

    Click(form, "DebugCrossButton");
    ASSERT_EQ(said->Messages().size(), 1u);
    EXPECT_NE(said->Messages()[0].find("RIGHT arm length"), std::string::npos);
    EXPECT_NE(said->Messages()[0].find("LEFT arm length "), std::string::npos);
    Click(form, "HelpButton");
    ASSERT_EQ(said->Messages().size(), 2u) << "the jig angles in one box";
    EXPECT_TRUE(said->Messages()[1].starts_with("Help is NYI")) << said->Messages()[1];

    form.ForcesCheckBox->setChecked(true);
    EXPECT_TRUE(form.Memo1->isVisibleTo(&form));
    EXPECT_FALSE(form.Bar3ViewPaintBox->isVisibleTo(&form));
    // The memo's size is tied to the form's: a form of 1000 by 800 gives a memo of 633 by 433 with
    // its corner at (8, 320).
    EXPECT_EQ(form.Memo1->geometry(), QRect(8, 320, form.width() - 367, form.height() - 367));
  });
}

TEST(SwaybarLoadForm, ABarNotOnTheLowerArmsIsSaidOnceAndAnalysedAllTheSame) {
  auto request = SolvedUbar(0.0);
  // Changed after the solving, so the geometry is still the good one and only the attachment
  // number is unusual.
  request.Record.Attach_Swaybar = 2;
  platform::ScopedScriptedMessages said;
  WithLoadForm(request, [&](TGeoSwaybarLoadForm& form) {
    // Comparing the whole list also proves that the warning came once and that nothing else was
    // said.
    EXPECT_EQ(said->Messages(), std::vector<std::string>{"Attach_Swaybar is 2\nIt should be 3 for Lower A-arm"});
    EXPECT_GT(form.Load().Rates.Rate, 0.0);
    EXPECT_FALSE(form.MomentLeftLabel->text().isEmpty());
  });
}

TEST(SwaybarLoadForm, ForcesGiveTheDropLinkAndTorqueForTheTypedTyreLoadsWhichOutliveTheDialog) {
  const auto request = SolvedUbar(0.0);
  platform::ScopedScriptedMessages said;
  WithLoadForm(request, [&](TGeoSwaybarLoadForm& form) {
    Type(form, "RightTireEdit", "400");
    Type(form, "LeftTireEdit", "0");
    EXPECT_TRUE(form.RightDropLabel->text().isEmpty()) << "nothing before the forces";
    Click(form, "ForcesButton");
    ASSERT_TRUE(form.ForcesComputed());
    ASSERT_EQ(said->Messages().size(), 1u) << "both sides' summaries in one box";
    EXPECT_NE(said->Messages()[0].find("LEFT side"), std::string::npos);
    const auto& right = form.Chain().Right;
    // Link is the drop link's force for a tyre load of 1000, so the label scales it by the typed
    // load: a Link of 1500 and a load of 400 would show 600.
    EXPECT_EQ(form.RightDropLabel->text().toStdString(), RealToText10(400.0 * right.Link / 1000.0));
    EXPECT_EQ(form.LeftDropLabel->text().toStdString(), RealToText10(0.0));
    EXPECT_EQ(form.LeftTorqueLabel->text().toStdString(), RealToText10(0.0));
    EXPECT_EQ(form.ForceRatioLabel->text().toStdString(), RealToText10(1.0) + RealToText10(1.0));
    EXPECT_TRUE(form.Memo1->toPlainText().contains("RIGHT Lower A-arm Motion ratio"));
    Type(form, "LeftTireEdit", "250");
    // Once the forces are computed, leaving the edit is enough to renew the label; ForcesButton is
    // not clicked again.
    Leave(form, "LeftTireEdit");
    EXPECT_EQ(form.LeftDropLabel->text().toStdString(), RealToText10(250.0 * form.Chain().Left.Link / 1000.0));
    Type(form, "LeftTireEdit", "many");
    EXPECT_EQ(form.LeftTireEdit->Background(), QColor(Qt::red));
  });
  // The typed loads are there at the next opening; the forces are not.
  WithLoadForm(request, [&](TGeoSwaybarLoadForm& form) {
    EXPECT_FALSE(form.ForcesComputed());
    EXPECT_EQ(form.RightTireEdit->Value(), 400.0);
    // The last text typed was "many", yet 250 comes back: what is kept is the last load that could
    // be read.
    EXPECT_EQ(form.LeftTireEdit->Value(), 250.0);
  });
}

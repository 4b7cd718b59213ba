// The T-bar dialog as a user drives it: it analyses once per opening, says nothing for a
// sound bar, shows every check in one box under Verify, draws only on a wide form, and
// keeps its scale at 1 or more.

#include <gtest/gtest.h>

#include <QCheckBox>

#include "analyses/bars/forms/bars_forms_install.h"
#include "analyses/bars/forms/tbar_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// Solves the demo car at the given roll, with both other arguments of Compute at zero, and puts
// its record into a request. The request holds its own record, so the tests can alter one field,
// such as the track, after the solve without touching the car.
tAnalysisRequest SolvedTbar(double roll) {
  report_testing::tSolvedTestCar car("DemoTbar.GEM", ZARIRIZ_SAMPLES_SOURCE);
  car.Compute(0.0, 0.0, roll);
  tAnalysisRequest request;
  request.Record = car.g();
  return request;
}

// Opens the dialog on the request and runs the script in it.
void WithTbarForm(tAnalysisRequest request, const std::function<void(TGeoTbarForm&)>& script) {
  // The dialog is opened by its name further down, so the bar forms have to be installed first.
  InstallBarForms();
  // The checks live in a callback. Without this flag a dialog that never reached the script would
  // let the test pass with nothing checked.
  bool ran = false;
  ScopedFormScript forms([&](QDialog& dialog) {
    ran = true;
    // A cast to a reference throws on a dialog of another type, so the script can't run on the
    // wrong form.
    auto& form = dynamic_cast<TGeoTbarForm&>(dialog);
    script(form);
    // An ASSERT that fails in the script returns from the script alone, so Done is still clicked
    // and the dialog doesn't stay open.
    Click(form, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoTbarForm", request));
  EXPECT_TRUE(ran);
}

}  // namespace

TEST(TbarForm, ASoundBarOpensSilentlyAnalysesOnceAndVerifiesInOneBox) {
  const auto request = SolvedTbar(2.0);
  // Set up before the dialog opens, so that anything said during opening is in the log when the
  // script starts.
  platform::ScopedScriptedMessages said;
  WithTbarForm(request, [&](TGeoTbarForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "T-Bar analysis of " + request.Record.Suspension_File_Name);
    EXPECT_TRUE(said->Messages().empty()) << said->Messages().front();
    EXPECT_TRUE(form.Analysed());
    EXPECT_FALSE(form.DynamicTrigRightLabel->text().contains("ERROR"));
    EXPECT_TRUE(Child<QLabel>(form, "StaticThirdOnBarLabel").isVisibleTo(&form) == request.Record.Want_Third_Spring);
    // A box of the form's own takes the focus and gives it back: no second analysis.
    platform::ShowMessage("a box over the form");
    form.activateWindow();
    EXPECT_EQ(form.AnalysisCount(), 1);

    // The log now holds the box shown over the form. Clearing it lets the count below stand for
    // Verify alone.
    said->log.clear();
    Click(form, "VerifyButton");
    ASSERT_EQ(said->Messages().size(), 1u) << "every check in one box";
    const std::string box = said->Messages()[0];
    for (const char* head : {"T-Bar Triangulation lengths", "T-Bar point1 is", "T-Bar point5 is", "T-Bar point8 is",
                             "The BasePoint is in the nXarb-uXarb line"})
      EXPECT_NE(box.find(head), std::string::npos) << head;
  });
}

TEST(TbarForm, TheDrawingLivesOnAWideFormAndItsScaleStaysAtOneOrMore) {
  WithTbarForm(SolvedTbar(1.0), [](TGeoTbarForm& form) {
    // The two widths lie on either side of the limit for the drawing: at 1000 the dynamic panel
    // sits below the static one, at 1120 it moves beside it and the drawing appears.
    form.resize(1000, 700);
    EXPECT_FALSE(form.PaintBox1->isVisibleTo(&form));
    EXPECT_FALSE(form.MultiplePanel->isVisibleTo(&form));
    EXPECT_EQ(form.DynamicPanel->pos(), QPoint(8, 296)) << "under the static panel";
    form.resize(1120, 700);
    EXPECT_TRUE(form.PaintBox1->isVisibleTo(&form));
    EXPECT_EQ(form.DynamicPanel->pos(), QPoint(496, 8));
    EXPECT_FALSE(form.DynamicPanel->geometry().intersects(form.StaticPanel->geometry()));
    const QImage& picture = form.PaintBox1->PaintPicture();
    EXPECT_FALSE(picture.isNull());

    // Two numbers below 1 and a text that is no number. The edit turns red for each, and the scale
    // in use stays at 100.
    for (const char* bad : {"0", "-5", "abc"}) {
      Type(form, "MultipleEdit", bad);
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red)) << bad;
      EXPECT_EQ(form.Multiple(), 100) << bad;
    }
    Type(form, "MultipleEdit", "1");
    EXPECT_EQ(form.Multiple(), 1);
    form.MultipleUpDown->DownButton->click();
    EXPECT_EQ(form.Multiple(), 1);
    // A step up takes 100 to 150 but leaves 1 at 1, so the step is not a fixed 50.
    form.MultipleUpDown->UpButton->click();
    EXPECT_EQ(form.Multiple(), 1);
    Type(form, "MultipleEdit", "100");
    form.MultipleUpDown->UpButton->click();
    EXPECT_EQ(form.Multiple(), 150);
    // The arrows write the number with a leading blank, which a comparison of texts has to
    // include.
    EXPECT_EQ(form.MultipleEdit->text(), " 150");
  });
}

TEST(TbarForm, AFileWithoutATbarOrWithoutATrackIsSaidOnce) {
  auto request = SolvedTbar(0.0);
  // Zeroed after the solve, so the car itself was computed with its real track.
  request.Record.Track_Loaded = 0.0;
  {
    platform::ScopedScriptedMessages said;
    WithTbarForm(request, [&](TGeoTbarForm& form) {
      ASSERT_EQ(said->Messages().size(), 1u);
      EXPECT_NE(said->Messages()[0].find("track is 0"), std::string::npos) << said->Messages()[0];
      form.PaintBox1->PaintPicture();
      EXPECT_EQ(said->Messages().size(), 1u) << "the paint says nothing";
    });
  }
  // The track is still 0 here, yet only the T-bar sentence is expected: a missing T-bar is
  // reported in place of the track.
  request.Record.MemberUse.Tbar = false;
  platform::ScopedScriptedMessages said;
  WithTbarForm(request, [&](TGeoTbarForm& form) {
    EXPECT_EQ(said->Messages(), std::vector<std::string>{"T-bar analysis only applies suspensions with a T-bar swaybar."});
    EXPECT_FALSE(form.Analysed());
    said->log.clear();
    Click(form, "VerifyButton");
    EXPECT_TRUE(said->Messages().empty());
  });
}

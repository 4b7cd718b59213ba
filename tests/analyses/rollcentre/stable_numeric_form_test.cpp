// The numeric method's dialog on the double A-arm test car, opened through its menu row
// and driven as a user drives it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <functional>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/forms/stable_numeric_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;
using testing_support::Child;
using testing_support::Click;
using testing_support::Leave;
using testing_support::Type;
using ::testing::Contains;
using ::testing::StartsWith;

// Fixture for the tests below. SetUp registers the dialogs before one can be opened and solves the
// car at a displaced position, so ride starts at 1.0 and not at zero. Open then runs a test's
// steps while the dialog is up. TearDown takes the registration away again, so it does not leak
// into other tests.
class NumericForm : public ::testing::Test {
protected:
  void SetUp() override {
    InstallRollCentreForms();
    car.Compute(1.0, 1.0);
  }
  void TearDown() override { RemoveRollCentreForms(); }

  // The script has to exist before the dialog is shown, because the steps run inside the
  // ShowAnalysisDialog call. The cast is to a reference, so a dialog of another type throws
  // std::bad_cast instead of running the steps on it. The caller gets the request back as the
  // dialog left it.
  tAnalysisRequest Open(const std::function<void(TGeoRCstableNumericalForm&)>& steps) {
    testing_support::ScopedFormScript script([&](QDialog& d) { steps(dynamic_cast<TGeoRCstableNumericalForm&>(d)); });
    tAnalysisRequest request;
    request.Record = car.g();
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a request.
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCstableNumericalForm", request));
    return request;
  }
  static QColor Colour(QWidget& form, const char* edit) { return Child<TNumberEdit>(form, edit).Background(); }

  tSolvedTestCar car;
};

TEST_F(NumericForm, TheRideEditsAndScrollBarFollowEachOther) {
  platform::ScopedScriptedMessages messages;
  Open([&](TGeoRCstableNumericalForm& form) {
    EXPECT_EQ(MenuItemReadiness("AnalysisRCstableNumericMenu"), tItemReadiness::Ready);
    // The ride the analyses use is the one shown.
    EXPECT_EQ(form.RideValueEdit->text().toStdString(), "  1.00");
    // The bar counts in hundredths, so a ride of 1.00 stands at 100.
    EXPECT_EQ(form.RideScrollBar->value(), 100);
    Type(form, "RideMaxEdit", "3.5");
    Leave(form, "RideMaxEdit");
    EXPECT_EQ(form.Analysis.RideMax, 3.5);
    // The bar's end goes to 400, not 350, while the analysis keeps exactly the 3.5 typed.
    EXPECT_EQ(form.RideScrollBar->maximum(), 400);
    Type(form, "RideMaxEdit", "-1");
    EXPECT_EQ(Colour(form, "RideMaxEdit"), QColor(Qt::red));
    // A refused value turns the box red and leaves the last good one in the analysis.
    EXPECT_EQ(form.Analysis.RideMax, 3.5);
    Type(form, "RideValueEdit", "1.37");
    EXPECT_EQ(form.Analysis.RideMovement, 1.37);
    // The bar reads 100 and not 137 after 1.37 is typed, so it is no source for the exact ride. In
    // the other direction the bar decides: 37 is written back as 37 / 100 = 0.37.
    EXPECT_EQ(form.RideScrollBar->value(), 100);
    form.RideScrollBar->setValue(37);
    EXPECT_EQ(form.RideValueEdit->text().toStdString(), "  0.37");
    EXPECT_DOUBLE_EQ(form.Analysis.RideMovement, 0.37);
    // An empty range is refused at either end.
    Type(form, "RideMinEdit", "0");
    Leave(form, "RideMinEdit");
    // The minimum is already 0, so a maximum of 0 would leave a range of no width.
    Type(form, "RideMaxEdit", "0");
    EXPECT_EQ(Colour(form, "RideMaxEdit"), QColor(Qt::red));
    EXPECT_EQ(form.Analysis.RideMax, 3.5);
    for (const char* edit : {"DesiredUpperLengthRightEdit", "MultipleEdit"}) {
      Type(form, edit, "0");
      EXPECT_EQ(Colour(form, edit), QColor(Qt::red)) << edit;
    }
  });
  // None of the refused entries was followed by a Leave, so red is their whole report and no box
  // appears.
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(NumericForm, TheRangeShowsItsGraphAndTheCursorItsStep) {
  platform::ScopedScriptedMessages messages;
  Open([&](TGeoRCstableNumericalForm& form) {
    EXPECT_FALSE(form.ResultsPaintBox->isVisibleTo(&form));
    Click(form, "CalculateRangeButton");
    // This leaves just the lambda when it fails, which is enough to keep the graph steps below
    // from running without results.
    ASSERT_TRUE(form.Analysis.HaveRangeResults);
    EXPECT_TRUE(form.ResultsPaintBox->isVisibleTo(&form));
    EXPECT_TRUE(messages->Messages().empty());
    form.ResultsPaintBox->PaintPicture();
    // A click on the graph moves the cursor and says where beside it.
    const int column = form.Analysis.ResultsDrawing.GetDataXpixel(0.6);
    // The release is sent straight to the paint box. The last button argument is the set still
    // held, which is empty once the left button is up. Row 20 is arbitrary, as the check below
    // concerns the column's ride.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(column, 20), form.ResultsPaintBox->mapToGlobal(QPointF(column, 20)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.ResultsPaintBox, &up);
    // A pixel column is a whole number, so converting it straight back would hardly give 0.6 to
    // 1e-12. The tolerance holds because the cursor lands on a calculated step.
    EXPECT_NEAR(form.Analysis.CursorRide, 0.6, 1e-12);
    EXPECT_THAT(form.ErrorLabel->text().toStdString(), StartsWith("GetValueXpixel"));
    EXPECT_TRUE(messages->Messages().empty());
    // A second range is said before it runs.
    Click(form, "CalculateRangeButton");
    EXPECT_THAT(messages->Messages(), Contains("HaveRangeResults is TRUE\nThe Range calculations have already been done."));
    // Every view at every level paints without a box.
    Click(form, "AlteredRangeButton");
    // Six views times four levels make 24 combinations, and both paint boxes are drawn for each.
    for (int view = 0; view < 6; ++view)
      for (int level = 0; level < 4; ++level) {
        Child<TRadioGroup>(form, "ViewRadioGroup").SetItemIndex(view);
        Child<QComboBox>(form, "AnalysisComboBox").setCurrentIndex(level);
        form.ResultsPaintBox->PaintPicture();
        form.DesiredPaintBox->PaintPicture();
      }
  });
}

TEST_F(NumericForm, TheTraceMemoTakesItsPlaceAtTheNextLayout) {
  platform::ScopedScriptedMessages messages;
  Open([&](TGeoRCstableNumericalForm& form) {
    EXPECT_TRUE(form.DesiredPaintBox->isVisibleTo(&form));
    Child<QCheckBox>(form, "TraceResultsCheckBox").click();
    EXPECT_TRUE(form.DesiredPaintBox->isVisibleTo(&form)) << "not before the next layout";
    // Switching the form size forces the new layout, and the check box setting takes effect there:
    // the memo appears and the drawing goes.
    Click(form, "Form2Button");
    EXPECT_FALSE(form.DesiredPaintBox->isVisibleTo(&form));
    EXPECT_TRUE(form.Memo1->isVisibleTo(&form));
    EXPECT_EQ(form.MultipleFormNumberLabel->text().toStdString(), "Form 2");
  });
}

TEST_F(NumericForm, ASolvedLengthIsAcceptedIntoTheRevisedPivots) {
  // The replies are queued beforehand because the questions come up while Open is still running
  // the dialog.
  platform::ScopedScriptedMessages messages(
      {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::No});
  const tAnalysisRequest request = Open([&](TGeoRCstableNumericalForm& form) {
    // Just the right side is solved, so the left has no length to offer when AcceptButton is
    // clicked.
    Click(form, "DesiredSolveRightButton");
    const double length = form.Analysis.Right.DesiredUpperLength;
    EXPECT_NEAR(length, 7.32, 0.05);
    EXPECT_EQ(form.DesiredUpperLengthRightEdit->text().toStdString(), RealToText7(length));
    Click(form, "AcceptButton");
  });
  EXPECT_TRUE(request.Accepted);
  // Points[4] is the right pivot and Points[104] its left counterpart. Both are compared with the
  // car's own record, which the request copied and did not alter.
  EXPECT_NE(request.Record.Points[4], car.g().Points[4]);
  EXPECT_EQ(request.Record.Points[104], car.g().Points[104]) << "no solved length on the left: not offered";
  EXPECT_THAT(messages->Messages(), Contains(StartsWith("The LEFT upper A-arm has no solved length yet")));
}

}  // namespace

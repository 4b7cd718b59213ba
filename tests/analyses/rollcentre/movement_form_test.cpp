// The movement dialog on the double A-arm test car, opened through its menu row and driven
// as a user drives it: the explain steps, the range position stepped over the picture,
// the layouts, the derivative report and the desired-length tools.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <functional>

#include "analyses/rollcentre/forms/movement_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;
using testing_support::Child;
using testing_support::Click;
using testing_support::Type;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class MovementForm : public ::testing::Test {
protected:
  void SetUp() override { InstallRollCentreForms(); }
  void TearDown() override { RemoveRollCentreForms(); }

  void Open(double ride, const std::function<void(TGeoRCmovementForm&)>& steps) {
    car.Compute(ride, ride);
    testing_support::ScopedFormScript script([&](QDialog& d) { steps(dynamic_cast<TGeoRCmovementForm&>(d)); });
    tAnalysisRequest request;
    request.Record = car.g();
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRCmovementForm", request));
  }
  // The messages said since the last look.
  std::vector<std::string> Said() {
    std::vector<std::string> said = messages->Texts();
    messages->log.clear();
    return said;
  }

  tSolvedTestCar car;
  platform::ScopedScriptedMessages messages;
};

TEST_F(MovementForm, TheRangeSolvedOnTheJigIsTheSolversPosition) {
  // The car computed at ride 0.6 by the program's solver; range entry 13 is ride 0.6.
  Open(0.6, [&](TGeoRCmovementForm& form) {
    EXPECT_EQ(MenuItemReadiness("AnalysisRCmovementMenu"), tItemReadiness::Ready);
    Said();
    Click(form, "CalculateRangeButton");
    const tRcAnalysis& a = form.Analysis;
    ASSERT_TRUE(a.HaveRangeResults);
    EXPECT_TRUE(form.ResultsPaintBox->isVisible());
    EXPECT_NEAR(a.RangeRide[13], 0.6, 1e-12);
    for (const tRcSide* s : {&a.Right, &a.Left}) {
      EXPECT_NEAR(GeoMath::PointDistance(s->RangeKinematic[13], s->CurrKinematic), 0.0, 1e-3);
      EXPECT_NEAR(GeoMath::PointDistance(s->RangeKineUCG[13], s->CurrKineUCG), 0.0, 1e-3);
    }
    // Asked again, it says it was done and does it again.
    Click(form, "CalculateRangeButton");
    EXPECT_THAT(Said(), ElementsAre(StartsWith("HaveRangeResults is TRUE")));
  });
}

TEST_F(MovementForm, TheExplainStepsSetTheLayoutTheDetailAndTheRange) {
  Open(1.0, [&](TGeoRCmovementForm& form) {
    tRcAnalysis& a = form.Analysis;
    EXPECT_EQ(a.ExplainTitle, "Static points");
    EXPECT_EQ(form.FormLayout, 0);
    Said();
    Type(form, "ExplainNumberEdit", "12");
    EXPECT_EQ(a.ExplainTitle, "Desired Upper Inner");
    EXPECT_TRUE(a.ShowDetail);
    EXPECT_TRUE(form.DetailCheckBox->isChecked());
    EXPECT_FALSE(a.HaveRangeResults);
    // Step 13 runs the range that is missing; 14 turns the detail off and lays out form 2.
    Click(form, "NextExplainButton");
    EXPECT_EQ(a.ExplainTitle, "Movement Analysis");
    EXPECT_TRUE(a.HaveRangeResults);
    Click(form, "NextExplainButton");
    EXPECT_EQ(a.ExplainTitle, "Angle of Instant Center");
    EXPECT_THAT(a.ExplainText, StartsWith("Angles are"));
    EXPECT_FALSE(form.DetailCheckBox->isChecked());
    EXPECT_EQ(form.FormLayout, 2);
    EXPECT_TRUE(form.MovementPanel->isVisible());
    EXPECT_EQ(form.ExplainFormLabel->text().toStdString(), "Form 2");
    EXPECT_TRUE(Said().empty());
    // Step 15 is not one: said, and still the points are refreshed and the view redrawn.
    form.Panels.SetText("DynamicRightWantKinematicLabel", "stale");
    a.CurrentRangeIter = 7;
    Click(form, "NextExplainButton");
    EXPECT_THAT(Said(), ElementsAre("Exp[lainNumber = 15 is NOT defined."));
    EXPECT_EQ(a.ExplainNumber, 15);
    EXPECT_EQ(a.CurrentRangeIter, -1);
    EXPECT_EQ(form.Panels.Label("DynamicRightWantKinematicLabel")->text().toStdString(),
              VectorToText10(a.Right.WantKinematic));
    // Step 14 of a fresh opening runs the range too.
    form.Analysis.HaveRangeResults = false;
    Click(form, "AllExplainButton");
    EXPECT_TRUE(a.HaveRangeResults);
  });
}

TEST_F(MovementForm, TheExplainScrollBarStepsThePositionOverThePicture) {
  Open(1.0, [&](TGeoRCmovementForm& form) {
    tRcAnalysis& a = form.Analysis;
    // Without range results it says so and runs them first.
    Said();
    form.ExplainScrollBar->setValue(15);
    EXPECT_THAT(Said(), ElementsAre(StartsWith("Must do Range Calculations to show movement.")));
    ASSERT_TRUE(a.HaveRangeResults);
    EXPECT_EQ(a.CurrentRangeIter, 15);
    EXPECT_NEAR(a.RideMovement, 1.0, 1e-12);
    EXPECT_NEAR(a.CurrentRangeRide, 1.0, 1e-12);
    EXPECT_EQ(form.ErrorLabel->text().toStdString(), "ScrollBar");
    EXPECT_EQ(form.CurrentRangeLabel->text().toStdString(), "15" + R10(a.Right.RangeKineUCG[15].Z));
    EXPECT_EQ(form.ZeroLabel->text().toStdString(), R10(a.Right.OrigKineUCG.Z));
    // Taking a position away and drawing it again leaves the picture as it was.
    const QImage at15 = form.VehiclePaintBox->Picture().copy();
    form.ExplainScrollBar->setValue(16);
    EXPECT_NE(form.VehiclePaintBox->Picture(), at15);
    form.ExplainScrollBar->setValue(15);
    EXPECT_EQ(form.VehiclePaintBox->Picture(), at15);
    // The four-bar views step to the position, the movement its ride whatever the range.
    Type(form, "RideMinEdit", "-4.0");
    Type(form, "RideMaxEdit", "4.0");
    form.ViewRadioGroup->SetItemIndex(4);
    form.ExplainScrollBar->setValue(14);
    form.ExplainScrollBar->setValue(15);
    EXPECT_EQ(a.CurrentRangeIter, 15);
    EXPECT_NEAR(a.CurrentRangeRide, 2.0, 1e-12);
    EXPECT_NEAR(a.RideMovement, 2.0, 1e-12);
    EXPECT_TRUE(Said().empty());
  });
}

TEST_F(MovementForm, ZeroMoveWithoutARangeSaysSoAndKeepsTheLabels) {
  Open(1.0, [&](TGeoRCmovementForm& form) {
    Said();
    form.CurrentRangeLabel->setText("kept");
    Click(form, "ExplainZeroMovementButton");
    EXPECT_THAT(Said(), ElementsAre("Must click Calculate Range to generate necessary data."));
    EXPECT_EQ(form.CurrentRangeLabel->text().toStdString(), "kept");
    EXPECT_EQ(form.ExplainScrollBar->value(), 10);
    // With a range it draws the middle position whatever the view.
    Click(form, "CalculateRangeButton");
    form.ViewRadioGroup->SetItemIndex(5);
    const double ride = form.Analysis.RideMovement;
    Click(form, "ExplainZeroMovementButton");
    EXPECT_EQ(form.Analysis.CurrentRangeIter, 10);
    EXPECT_EQ(form.CurrentRangeLabel->text().toStdString(), "10" + R10(form.Analysis.Right.RangeKineUCG[10].Z));
    EXPECT_EQ(form.Analysis.RideMovement, ride) << "the ride stays";
  });
}

TEST_F(MovementForm, TheLayoutFollowsTheSideTheRangeAndTheWiderPair) {
  Open(1.0, [&](TGeoRCmovementForm& form) {
    // Side Left: the left panels packed from x = 8, the explanation after them.
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_TRUE(form.Analysis.LeftSideChosen);
    EXPECT_FALSE(form.Panels.StaticRightPanel->isVisible());
    EXPECT_EQ(form.Panels.StaticLeftPanel->x(), 8);
    EXPECT_EQ(form.ExplainPanel->x(), 8 + form.Panels.StaticLeftPanel->width() + 15);
    Click(form, "NextExplainButton");
    EXPECT_FALSE(form.Panels.DynamicRightPanel->isVisible());
    EXPECT_EQ(form.ExplainPanel->x(), form.Panels.DynamicLeftPanel->x() + form.Panels.DynamicLeftPanel->width() + 7);
    // The ride range's ends round to whole units on the ride scroll bar, halves to even.
    Type(form, "RideMinEdit", "-2.5");
    EXPECT_EQ(form.Analysis.RideMin, -2.5);
    EXPECT_EQ(form.RideScrollBar->minimum(), -200);
    Type(form, "RideValueEdit", "0.5");
    EXPECT_EQ(form.Analysis.RideMovement, 0.5);
    EXPECT_EQ(form.RideScrollBar->value(), 0);
    // The results graph takes a fifth of the width, two with either Wider box.
    Click(form, "CalculateRangeButton");
    const int W = form.width() - 31;
    EXPECT_EQ(form.ResultsPaintBox->width(), RoundUpToEven(W / 5 - 8));
    int clicks = 0;
    QObject::connect(form.GraphicsWiderCheckBox, &QCheckBox::clicked, [&] { ++clicks; });
    form.ExplainWiderCheckBox->click();
    EXPECT_TRUE(form.GraphicsWiderCheckBox->isChecked());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form.ResultsPaintBox->width(), RoundUpToEven(2 * W / 5 - 8));
    EXPECT_EQ(form.VehiclePaintBox->width(), RoundUpToEven(3 * W / 5));
    // Calculate shares the height with the memo.
    form.CalculateCheckBox->click();
    EXPECT_TRUE(form.Memo1->isVisible());
    EXPECT_LT(form.VehiclePaintBox->height(), form.ResultsPaintBox->height());
  });
}

TEST_F(MovementForm, PrintingWithDetailDrawsTheDetailedRearView) {
  Open(1.0, [&](TGeoRCmovementForm& form) {
    form.ViewRadioGroup->SetItemIndex(4);
    const auto printed = [&] {
      platform::RecordingCanvas page(900, 700);
      form.DrawPrinterPicture(page, 900, 700);
      return page.Texts();
    };
    EXPECT_THAT(printed(), Contains(HasSubstr("Chassis and Upright/Tire")));
    EXPECT_THAT(printed(), Not(Contains("Rear view")));
    form.DetailCheckBox->click();
    EXPECT_THAT(printed(), Contains("Rear view"));
    EXPECT_THAT(printed(), Not(Contains(HasSubstr("Chassis and Upright/Tire"))));
  });
}

TEST_F(MovementForm, TheDerivativeReportAndTheDesiredLengthTools) {
  Open(1.0, [&](TGeoRCmovementForm& form) {
    tRcAnalysis& a = form.Analysis;
    // The report shows the memo with both analyses.
    Click(form, "DerivativeButton");
    EXPECT_TRUE(form.CalculateCheckBox->isChecked());
    EXPECT_TRUE(form.Memo1->isVisible());
    const std::string memo = form.Memo1->toPlainText().toStdString();
    for (const char* part : {"RIGHT pure derivatives:", "END of Pure Derivatives", "LEFT side", "TestUpperLength L"})
      EXPECT_THAT(memo, HasSubstr(part));
    // The upper inner scroll bar runs the altered range about the desired length.
    const double base = a.Right.DesiredUpperLength;
    form.UpperInnerScrollBar->setValue(50);
    EXPECT_TRUE(a.HaveAlterResults);
    EXPECT_NEAR(a.Right.DesiredUpperLength, base - 0.5, 1e-12);
    EXPECT_EQ(form.DesiredUpperLengthRightEdit->text().toStdString(), RealToText7(base - 0.5));
    EXPECT_NEAR(a.Right.DesiredBestUCG, base - 0.5, 1e-12);
    // A double click offers the theoretical length; Yes applies it.
    messages->answers = {platform::Answer::Yes};
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form.DesiredUpperLengthRightEdit, &twice);
    EXPECT_THAT(Said(), Contains(StartsWith("The Theoretical Upper A-arm length is" + R10(a.Right.WantUpperLength))));
    EXPECT_EQ(a.Right.DesiredUpperLength, a.Right.WantUpperLength);
    EXPECT_THAT(form.Memo1->toPlainText().toStdString(), HasSubstr("END of Pure Derivatives"));
    // A sweep declined leaves the length; accepted it takes the best one and says how long it took.
    messages->answers = {platform::Answer::No};
    const double want = a.Right.DesiredUpperLength;
    Click(form, "DesiredSweepRightButton");
    EXPECT_EQ(a.Right.DesiredUpperLength, want);
    EXPECT_THAT(form.MovementTimerLabel->text().toStdString(), StartsWith("Sweep Right "));
    EXPECT_THAT(Said(), Contains(StartsWith("Performed Sweep of 201 calculations in Sweep Right ")));
    messages->answers = {platform::Answer::Yes};
    Click(form, "DesiredSweepRightButton");
    EXPECT_EQ(a.Right.DesiredUpperLength, a.Right.DesiredBestUCG);
    EXPECT_NEAR(a.Right.DesiredBestUCG, want, 1.0 + 1e-9);
  });
}

}  // namespace

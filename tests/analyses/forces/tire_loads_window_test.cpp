// The total tire loads dialog as a user drives it offscreen on the solved test car: the
// panels of the members the car has, edits that are no number, the solvers' buttons with
// one box each, the log memo, Record, and both load panels painted.

#include <gmock/gmock.h>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>

#include "analyses/forces/forms/forces_forms_install.h"
#include "analyses/forces/forms/tire_loads_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

// A picture of the dialog for review, under the build folder.
void Screenshot(QWidget& window, const std::string& name) {
  const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/screenshots";
  QDir().mkpath(folder);
  window.grab().save(folder + "/" + QString::fromStdString(name) + ".png");
}

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class TireLoadsWindow : public ::testing::Test {
protected:
  TireLoadsWindow() { InstallForcesForms(); }
  ~TireLoadsWindow() override { InstallAnalysisDialog("TGeoTireLoadsForm", {}); }

  void Open(const std::function<void(TGeoTireLoadsForm&)>& drive) {
    car.Compute(0, 0);
    tAnalysisRequest request;
    request.Record = car.g();
    request.Record.Ride_Start = -2, request.Record.Ride_Finish = 2;  // the travel range of the curves
    ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoTireLoadsForm&>(dialog);
      form.resize(1100, 800);
      drive(form);
      Click(form, "DoneButton");
    });
    ASSERT_TRUE(ShowAnalysisDialog("TGeoTireLoadsForm", request));
  }
  report_testing::tSolvedTestCar car;
};

TEST_F(TireLoadsWindow, TheRowIsEnabledAndTheDialogOpensOnTheSolvedLoads) {
  EXPECT_TRUE(AnalysisDialogInstalled("TGeoTireLoadsForm"));
  EXPECT_TRUE(AnalysisDialogInstalled("TGeoStiffnessForm"));
  Open([&](TGeoTireLoadsForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Total Tire Loads for " + car.g().Suspension_File_Name);
    EXPECT_TRUE(form.SpringPanel->isVisible());
    EXPECT_EQ(form.SwaybarPanel->isVisible(), car.g().Want_Swaybar);
    EXPECT_EQ(Child<QLabel>(form, "TravelRightLabel").text().toStdString(), RealToText10(form.Loads.TravelRight));
    EXPECT_EQ(form.Edits.at("RightOneEdit")->text().toStdString(), " -4.000");
    EXPECT_EQ(form.Edits.at("SolveRightEdit")->text().toStdString(), RealToText10(form.Loads.LoadRight));
    form.LoadLeftPaintBox->PaintPicture();
    form.LoadRightPaintBox->PaintPicture();
    Screenshot(form, "tire_loads_double_aarm");
  });
}

TEST_F(TireLoadsWindow, EditsAndSolversAsAUserDrivesThem) {
  Open([&](TGeoTireLoadsForm& form) {
    auto& messages = car.script;
    messages->log.clear();
    // A text that is no number: red, the value kept, nothing recomputed.
    const double max = form.Loads.MaxRange;
    Type(form, "MaxRangeEdit", "x");
    EXPECT_EQ(form.Edits.at("MaxRangeEdit")->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Loads.MaxRange, max);
    Type(form, "MaxRangeEdit", "3");
    EXPECT_EQ(form.Loads.MaxRange, 3.0);
    EXPECT_EQ(form.Loads.Travels[100], 3.0);
    Type(form, "CursorEdit", "1");  // an edit elsewhere keeps what was typed here
    EXPECT_EQ(form.Edits.at("MaxRangeEdit")->text().toStdString(), "3");
    EXPECT_FALSE(Child<QLabel>(form, "CursorLoadsLabel").text().isEmpty());

    // A target of the right load at 1 inch of travel: one solve, one box.
    Type(form, "SolveRightEdit", QString::number(form.Loads.RightTireLoad(1, 0)));
    Click(form, "SolveRightButton");
    EXPECT_EQ(messages->log.size(), 1u);
    EXPECT_NEAR(form.Loads.SideSteps.back().NewTravel, 1, 0.01);
    EXPECT_FALSE(Child<QPlainTextEdit>(form, "Memo1").toPlainText().isEmpty());

    messages->log.clear();
    Type(form, "SolveLeftEdit", QString::number(form.Loads.LeftTireLoad(-0.5, 1)));
    Type(form, "SolveRightEdit", QString::number(form.Loads.RightTireLoad(1, -0.5)));
    Click(form, "NewButton");
    ASSERT_EQ(messages->log.size(), 1u);
    EXPECT_THAT(messages->log[0].text, StartsWith("Ride and roll search"));
    EXPECT_THAT(Child<QPlainTextEdit>(form, "Memo1").toPlainText().toStdString(), HasSubstr("Analysis of step 0"));

    messages->log.clear();
    messages->answers = {platform::Answer::Yes};
    Click(form, "MidStartButton");
    EXPECT_TRUE(form.Loads.Compound.Interpolate);
    EXPECT_EQ(form.Edits.at("RightTwoEdit")->text().toStdString(), " unknown");
    Click(form, "MidNextButton");
    EXPECT_EQ(form.Loads.Compound.StepCount, 1);
    EXPECT_THAT(Child<QPlainTextEdit>(form, "Memo1").toPlainText().toStdString(), HasSubstr("Analysis of step 0"));

    messages->log.clear();
    Click(form, "StartButton");
    EXPECT_EQ(form.Edits.at("LeftTwoEdit")->text().toStdString(), "  4.000");
    Click(form, "NextButton");
    EXPECT_GE(messages->log.size(), 1u);
    Child<QCheckBox>(form, "SolveCheckBox").setChecked(true);  // the panels close in on the box
    form.LoadLeftPaintBox->PaintPicture();
    form.LoadRightPaintBox->PaintPicture();

    messages->log.clear();
    Click(form, "LoadRecordButton");
    ASSERT_EQ(messages->log.size(), 1u);
    EXPECT_THAT(messages->log[0].text, StartsWith("Tire Load Detail - LEFT Spring"));
    EXPECT_THAT(messages->log[0].text, HasSubstr("Tire Load Detail - RIGHT Spring"));
  });
}

}  // namespace

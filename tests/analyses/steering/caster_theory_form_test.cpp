// The caster form as a user drives it: opened from the Analysis menu, the steer typed or
// scrolled (each control following the other), the steered rows and the estimate, the
// jig check and Help's estimate in one box each, the sweep graph from 800 wide.

#include <gmock/gmock.h>

#include <sstream>

#include "analyses/steering/caster_theory_views.h"
#include "analyses/steering/forms/caster_theory_form.h"
#include "analyses/steering/forms/steering_forms_install.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/steering/steering_fixture.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace steering_testing;
using namespace testing_support;

namespace {

std::string Text(const TGeoCasterTheoryForm& form, const std::string& label) {
  return form.ValueLabel(label)->text().toStdString();
}

class CasterTheoryFormTest : public ::testing::Test {
protected:
  void SetUp() override { SolveAt(car, 0.0); }

  // Opens the form on the car's record, runs the script on it and closes it.
  void ShowOn(const std::function<void(TGeoCasterTheoryForm&)>& script) {
    TGeoCasterTheoryForm form;
    form.Record = car.g();
    ScopedFormScript driver([&](QDialog& dialog) {
      script(form);
      dialog.close();
    });
    platform::ShowModal(form);
  }

  tSolvedTestCar car;
};

}  // namespace

TEST_F(MainWindowTest, TheCasterTheoryItemOpensTheFormAndWritesNothingBack) {
  InstallSteeringAnalysisForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  bool shown = false;
  {
    ScopedFormScript driver([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoCasterTheoryForm&>(dialog);
      shown = true;
      EXPECT_EQ(form.windowTitle().toStdString(), "Caster Analysis of " + form.Record.Suspension_File_Name);
      EXPECT_THAT(form.MissingLayoutControls(), ::testing::IsEmpty());
      EXPECT_FALSE(form.SideRadioGroup->isVisible()) << "a symmetric file has one side to show";
      EXPECT_EQ(form.SteerEdit->text().toStdString(), " 0");
      EXPECT_EQ(form.MultipleEdit->text().toStdString(), "  100");
      Click(dialog, "DoneButton");
    });
    ASSERT_TRUE(window->Command("AnalysisCasterTheoryMenu")->isEnabled());
    Run(*window, "AnalysisCasterTheoryMenu");
  }
  EXPECT_TRUE(shown);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);
  RemoveSteeringAnalysisForms();
}

TEST_F(CasterTheoryFormTest, TheSteerControlsFollowEachOtherAndSteerTheUpright) {
  ShowOn([&](TGeoCasterTheoryForm& form) {
    const steering::tCasterTheory& c = form.Analysis();
    // At activation: the three columns, the unsteered upright with its own camber and toe.
    EXPECT_EQ(Text(form, "StaticCasterLabel"), RealToText10(c.Static.Caster));
    EXPECT_EQ(Text(form, "DynamicKingpinLabel"), RealToText10(c.Dynamic.Kingpin));
    EXPECT_EQ(Text(form, "TirePlaneTrailLabel"), RealToText10(c.TirePlane.Trail));
    EXPECT_EQ(Text(form, "PointHHzLabel"), RealToText10(c.CurrentH.Z));
    EXPECT_EQ(Text(form, "CamberValueLabel"), RealToTrimmedText10(c.CurrentCamber));
    EXPECT_EQ(Text(form, "DerivValueLabel"), "N/A") << "no steer, no secant";
    EXPECT_TRUE(c.SweepMade);
    for (const QWidget* label : form.DataPanel->findChildren<QWidget*>())
      EXPECT_TRUE(form.DataPanel->rect().contains(label->geometry())) << label->objectName().toStdString();

    Type(form, "SteerEdit", "12.6");
    emit form.SteerEdit->editingFinished();  // taken when the edit is left, by the default setting
    EXPECT_EQ(form.SteerScrollBar->value(), 13);
    EXPECT_DOUBLE_EQ(form.SteerInput(), 12.6);
    EXPECT_NEAR(c.Solution.SolveToesteer, c.DynamicToesteer + 12.6, 1e-6);
    EXPECT_EQ(Text(form, "ToeValueLabel"), RealToText10(c.Solution.SolveToesteer));
    EXPECT_EQ(Text(form, "SteerHxLabel"), RealToText10(c.Solution.H.X));
    EXPECT_EQ(Text(form, "DerivValueLabel"), RealToText10(c.Deriv));
    EXPECT_EQ(Text(form, "EstCasterLabel"), RealToText10(c.EstimatedCaster));
    // The rigid upright keeps its hub: steering moves H on a sphere about B.
    EXPECT_NEAR(Distance(c.Solution.H, c.Solution.B), Distance(c.CurrentH, c.CurrentB), 1e-6);

    form.SteerScrollBar->setValue(-7);
    EXPECT_EQ(form.SteerEdit->text().toStdString(), " -7");
    EXPECT_DOUBLE_EQ(form.SteerInput(), -7.0);
    EXPECT_NEAR(c.Solution.SolveToesteer, c.DynamicToesteer - 7.0, 1e-6);

    // Not a number: the edit turns red and nothing else moves.
    const std::string toe = Text(form, "ToeValueLabel");
    Type(form, "SteerEdit", "1x");
    emit form.SteerEdit->editingFinished();
    EXPECT_EQ(form.SteerEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.SteerScrollBar->value(), -7);
    EXPECT_EQ(Text(form, "ToeValueLabel"), toe);

    // Back at the current toe the rate of the earlier steer is gone.
    form.SteerScrollBar->setValue(0);
    EXPECT_EQ(Text(form, "DerivValueLabel"), "N/A");
  });
  // The refused steer says why once.
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre("\"1x\" is not a number."));
}

// The jig turns the current upright by pure rotation about its steering axis: its five
// distances hold to rounding, and the solver's steered upright to its tolerance.
TEST_F(CasterTheoryFormTest, JigVerifyAndHelpEachSayOneBox) {
  ShowOn([&](TGeoCasterTheoryForm& form) {
    Click(form, "JigButton");
    ASSERT_EQ(car.script->Messages().size(), 1u) << "the three parts of the check in one box";
    const std::string check = car.script->Messages().back();
    EXPECT_THAT(check, ::testing::HasSubstr("Verify current solution"));
    EXPECT_THAT(check, ::testing::EndsWith("GeoCasterTheoryUnit  RotateJig"));
    std::istringstream errors(check.substr(check.find("Dist Error") + 10));
    double solverError = -1, jigError = -1;
    errors >> solverError >> jigError;
    EXPECT_LT(solverError, 1e-6);
    EXPECT_LT(jigError, 1e-9);

    Click(form, "HelpButton");
    EXPECT_EQ(car.script->Messages().size(), 1u) << "unsteered: Help has no estimate to say";
    form.SteerScrollBar->setValue(5);
    Click(form, "HelpButton");
    ASSERT_EQ(car.script->Messages().size(), 2u);
    EXPECT_THAT(car.script->Messages().back(), ::testing::StartsWith("DynamicCamber  "));
    EXPECT_THAT(car.script->Messages().back(),
                ::testing::HasSubstr("Est Caster" + RealToText10(form.Analysis().EstimatedCaster)));
  });
}

TEST_F(CasterTheoryFormTest, TheSweepGraphShowsFromEightHundredWide) {
  ShowOn([&](TGeoCasterTheoryForm& form) {
    form.resize(700, 480);
    EXPECT_FALSE(form.DataPaintBox->isVisible());
    form.resize(800, 480);
    ASSERT_TRUE(form.DataPaintBox->isVisible());
    EXPECT_EQ(form.DataPaintBox->geometry(), QRect(560, 8, form.width() - 664, 273));
    platform::RecordingCanvas canvas(form.DataPaintBox->width(), form.DataPaintBox->height());
    steering::DrawCasterSweep(form.Analysis(), false, canvas);
    EXPECT_THAT(canvas.Texts(), ::testing::Contains(::testing::HasSubstr("Steer")));
    EXPECT_FALSE(canvas.CallsOf("LineTo").empty());
    // The plan and side views draw the steered upright with the sweep's paths.
    for (auto* box : {form.PlanViewPaintBox, form.SideViewPaintBox}) {
      platform::RecordingCanvas view(box->width(), box->height());
      if (box == form.PlanViewPaintBox)
        steering::DrawCasterPlan(form.Analysis(), true, false, 100.0, view);
      else
        steering::DrawCasterSide(form.Analysis(), false, 100.0, view);
      EXPECT_THAT(view.Texts(), ::testing::Contains(::testing::StartsWith(box == form.PlanViewPaintBox ? "Span " : "Caster ")));
    }
  });
  // Before a sweep there is no graph.
  steering::tCasterTheory fresh;
  platform::RecordingCanvas canvas(400, 300);
  steering::DrawCasterSweep(fresh, false, canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

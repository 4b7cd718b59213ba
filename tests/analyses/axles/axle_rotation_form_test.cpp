// The rear-axle rotation dialog opened from the Analysis menu on the opened (solved)
// four-link car given a drive line and a torque arm: the bar, the two edits and their
// solves, the solid model drawn and its renderer options put back at the close.

#include <gtest/gtest.h>

#include <QAction>
#include <tuple>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/axle_rotation_form.h"
#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "suspension/solver_hooks.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_snapshot.h"
#include "views/solid_model_install.h"
#include "views/surface_sets.h"
#include "views/surface_store.h"

using testing_support::ChangedControls;
using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::Snapshot;
using testing_support::TestCar;
using testing_support::Type;

namespace {

// Swaps in the real solid model for the length of one test, so that an opened car gets surfaces to
// draw, and hands back the hooks that were there before.
class AxleRotationWindowTest : public MainWindowTest {
protected:
  // The initializer runs before the body, so kept_ takes the hooks already in place before
  // InstallSolidModel sets its own. Saving them later would keep the wrong set.
  AxleRotationWindowTest() : kept_(InstallSolidModelHooks({})) {
    InstallSolidModel();
    DisplayOptions.GeoDisplayOptions.SkPrime = 1;
    InstallAxleForms();
  }
  // An empty opener takes the dialog out of the menu's table again, and the kept hooks replace the
  // solid model's, so neither outlasts the test.
  ~AxleRotationWindowTest() override {
    InstallAnalysisDialog("TRearAxleRotationForm", {});
    InstallSolidModelHooks(kept_);
  }

private:
  tSolidModelHooks kept_;
};

// A reference into the global state, not a copy: what a test writes here is what the menu command
// then works on. A test that wants to compare before and after must copy it.
TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

// The drive line and the torque arm ahead of the right hub's fore-aft place, at its height.
void GiveDriveLineAndTorqueArm(TSuspensionGeometryRecord& g) {
  const tGeoPoint hub = g.CurrentPoints[10];
  const struct {
    int n;
    double x, y, z;
  } kPoints[] = {{37, -40, 0, 3}, {38, -6, 0, 1}, {69, -2, 0, 0.6}, {65, -30, 6, 8}, {66, -4, 6, 5}};
  // Design and computed places get the same value, so the lengths start with no change and the
  // first displacement shown can be exactly zero.
  for (const auto& p : kPoints)
    g.Points[p.n] = g.CurrentPoints[p.n] = {hub.X + p.x, p.y, hub.Z + p.z};
}

std::string Text(QWidget& form, const char* name) { return Child<QLabel>(form, name).text().toStdString(); }

}  // namespace

TEST_F(AxleRotationWindowTest, TheBarAndTheEditsSolveAndTheSolidModelsOptionsComeBack) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("four_link_panhard_rear.gem"));
  // The record is edited before the menus are prepared and the command is triggered, so both work
  // from the car with its drive line and torque arm.
  TSuspensionGeometryRecord& g = Current();
  GiveDriveLineAndTorqueArm(g);
  window->PrepareMenus();
  ASSERT_TRUE(window->Command("AnalysisRearAxleRotation")->isEnabled());
  // A plain pointer to a surface the record's set owns. It is read again after the dialog closes,
  // so the set must keep the same surface until then.
  t3DsurfaceDraw* prime = SurfaceSetsOf(g).Prime.get();
  ASSERT_NE(prime, nullptr) << "the opened car has its solid model";
  // Recognisable values for the dialog to disturb while it draws. They are compared one by one
  // after the close.
  prime->SetDimParts(2, "LOWER", "UPPER", "");
  prime->SetShowSide(2);
  prime->SetFillTires(true);
  const auto view = g.View3D_Values;
  // Set inside the script and checked at the end; if the dialog never opened, none of the
  // expectations in the script would run and the test would pass emptily.
  bool shown = false;
  messages->log.clear();
  {
    ScopedFormScript driver([&](QDialog& d) {
      shown = true;
      auto& form = dynamic_cast<TRearAxleRotationForm&>(d);
      EXPECT_EQ(form.windowTitle().toStdString(), "Rear-axle Rotation Analysis of " + g.Suspension_File_Name);
      // Points 37 and 38 lie 34 apart in X (-40 to -6) and 2 in Z (3 to 1), both at Y 0.
      EXPECT_EQ(Text(form, "StaticIJlengthLabel"), RealToText10(std::hypot(34.0, 2.0)));
      EXPECT_TRUE(Text(form, "DynamicUVlengthLabel").empty()) << "not listed before the first solve";

      // A turn of nothing leaves the computed points.
      Click(form, "RotationButton");
      EXPECT_EQ(Text(form, "DynamicVXLabel"), RealToText10(g.CurrentPoints[66].X));
      EXPECT_EQ(Text(form, "DynamicUVdispLabel"), RealToText10(0.0));

      // The bar counts tenths of a degree: -100 is -10.0 and 35 is 3.5. Moving it also solves at
      // once, since LastRotation follows without a button being clicked.
      form.RotationScrollBar->setValue(-100);
      EXPECT_DOUBLE_EQ(form.RotationTarget(), -10.0);
      EXPECT_EQ(form.RotationEdit->text(), " -10.0");
      form.RotationScrollBar->setValue(35);
      EXPECT_DOUBLE_EQ(form.RotationTarget(), 3.5);
      EXPECT_EQ(form.RotationEdit->text(), "   3.5");
      EXPECT_NEAR(form.Axle().LastRotation, 3.5, 1e-6);

      // Text that is no number turns the edit red and leaves the last good target, 3.5, in force.
      Type(form, "RotationEdit", "abc");
      EXPECT_EQ(form.RotationEdit->Background(), QColor(Qt::red));
      EXPECT_DOUBLE_EQ(form.RotationTarget(), 3.5);

      // A length change found, then the turn it took gives it back within the shown decimals.
      Type(form, "SolutionEdit", "0.2");
      EXPECT_EQ(form.RotationEdit->Background(), QColor(Qt::yellow));
      Click(form, "SolveButton");
      EXPECT_EQ(form.SolutionEdit->text().toStdString(), RealToText10(0.2));
      // The shown angle is rounded to three decimals, so it may be 0.0005 degrees off. V is about
      // 6.4 from the hub line, so that moves it by less than 0.0001, too little to change a
      // displacement of 0.2 at three decimals.
      const std::string angle = form.RotationEdit->text().toStdString();
      EXPECT_EQ(angle, RealToText10(form.Axle().LastRotation));
      Type(form, "RotationEdit", QString::fromStdString(angle));
      Click(form, "RotationButton");
      EXPECT_EQ(Text(form, "DynamicUVdispLabel"), RealToText10(0.2));

      // A negative multiple is refused like unreadable text: red edit, and the 100 in use stays.
      Type(form, "MultipleEdit", "-5");
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
      EXPECT_EQ(form.Axle().Multiple, 100.0);

      // The radio index and the view's enum value must stay in step. The box is clicked twice per
      // pass, so each view is painted once solid and once in lines, and the next pass starts
      // unticked again.
      for (int option = 0; option < 4; ++option) {
        form.ViewRadioGroup->SetItemIndex(option);
        emit form.ViewRadioGroup->Click();
        EXPECT_EQ(static_cast<int>(form.Axle().View), option);
        form.SolidModelCheckBox->click();
        EXPECT_TRUE(form.SolidModel());
        EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
        form.SolidModelCheckBox->click();
        EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
      }
      Click(form, "HelpButton");
      Click(form, "DoneButton");
    });
    window->Command("AnalysisRearAxleRotation")->trigger();
  }
  EXPECT_TRUE(shown);
  // The log was cleared after the car was opened, so the help text being alone also shows that no
  // solve or drawing above complained.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Help NYI"});
  std::int32_t mode = -1;
  std::string n1, n2, n3;
  prime->GetDimParts(mode, n1, n2, n3);
  EXPECT_EQ(std::tie(mode, n1, n2, n3), std::make_tuple(2, std::string("LOWER"), std::string("UPPER"), std::string()));
  EXPECT_EQ(prime->GetShowSide(), 2);
  EXPECT_TRUE(prime->GetFillTires());
  EXPECT_EQ(g.View3D_Values, view);
}

// The form is built directly, without the menu, on a unit that was only initialised. Three clicks
// leave the box on, off, on, so the solid model is asked for twice while the message may come
// once.
TEST(AxleRotationForm, AFileNotComputedSaysSoOnceAndTheLinesStillDraw) {
  platform::ScopedScriptedMessages said;
  tGeometryUnit file;
  file.Init(false);
  TRearAxleRotationForm form;
  form.Record = file.Geometry();
  form.Record.Suspension_File_Name = "plain.gem";
  // The form only points at the unit, which is declared first and so outlives it.
  form.File = &file;
  ScopedFormScript driver([&](QDialog&) {
    for (int k = 0; k < 3; ++k) {
      form.SolidModelCheckBox->click();
      EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
    }
    Click(form, "DoneButton");
  });
  platform::ShowModal(form);
  EXPECT_EQ(said->Messages(), std::vector<std::string>{"O_Geomty  Show3dsuspension has LoadStats<99"});
  file.Done();
}

// The torque arm of the demonstration car at ride 1 cannot grow by 50: the solver runs
// away to 1e17. What the user typed stays, the panel and the drawing keep the last housing
// that was placed (the computed one, then a solved one), and the failure is said once.
TEST_F(AxleRotationWindowTest, ALengthOutOfReachKeepsTheTypedTargetAndTheLastPlacementAndSaysSoOnce) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", std::string(ZARIRIZ_SAMPLES_SOURCE) + "/TorqueArmDemo.gem");
  // The ride is set before the compute, since the computed points the dialog starts from come out
  // of it.
  MainWindowState.Compute.Ride = 1.0;
  Click(*window, "ComputeButton");
  window->PrepareMenus();
  // A copy by value, because the live record is compared with it after the dialog has closed.
  const TSuspensionGeometryRecord before = Current();
  messages->log.clear();
  bool shown = false;
  {
    ScopedFormScript driver([&](QDialog& d) {
      shown = true;
      auto& form = dynamic_cast<TRearAxleRotationForm&>(d);
      // Shared by both starting positions. The log is cleared on entry, so each call counts its
      // own message.
      const auto failOnce = [&](const char* step) {
        SCOPED_TRACE(step);
        messages->log.clear();
        Type(form, "SolutionEdit", "50");
        // Taken after the typing, so the colours and text that typing changes are not counted;
        // only what the failed solve alters would show as a difference.
        const auto shown = Snapshot(form);
        const double rotation = form.Axle().LastRotation;
        Click(form, "SolveButton");
        EXPECT_EQ(form.SolutionEdit->text(), "50");
        EXPECT_DOUBLE_EQ(form.LengthTarget(), 50.0);
        EXPECT_EQ(ChangedControls(shown, Snapshot(form)), std::vector<std::string>{}) << "the drawing too";
        EXPECT_EQ(form.Axle().LastRotation, rotation);
        // Guards the index below. A failed ASSERT here leaves only this lambda, and the steps
        // after it still run.
        ASSERT_EQ(messages->Messages().size(), 1u);
        EXPECT_EQ(messages->Messages()[0],
                  "GeoRearaxleRotationUnit Problem=True after pSolverRearAxle\n"
                  "SolverMessage is \"Rear-axle Rotation overflow\".");
      };
      failOnce("from the computed position");
      EXPECT_TRUE(Text(form, "DynamicUVlengthLabel").empty()) << "no solve has closed yet";
      EXPECT_EQ(Text(form, "DynamicVXLabel"), RealToText10(before.CurrentPoints[66].X));
      // Compared bit for bit: not even a rounding trace of the runaway solve may reach the placed
      // point.
      EXPECT_TRUE(SameBits(form.Axle().MovedV, form.Axle().DynV));

      // A solve that closes, so that the second failure has a solved housing to fall back on
      // instead of the computed one. Its 0.2 must still be listed afterwards.
      Type(form, "SolutionEdit", "0.2");
      Click(form, "SolveButton");
      EXPECT_EQ(Text(form, "DynamicUVdispLabel"), RealToText10(0.2));
      failOnce("from a solved position");
      EXPECT_EQ(Text(form, "DynamicUVdispLabel"), RealToText10(0.2));
      Click(form, "DoneButton");
    });
    window->Command("AnalysisRearAxleRotation")->trigger();
  }
  EXPECT_TRUE(shown);
  // Neither the solves nor the failures may write back to the opened car's own points.
  EXPECT_EQ(Current().Points, before.Points);
  EXPECT_EQ(Current().CurrentPoints, before.CurrentPoints);
}

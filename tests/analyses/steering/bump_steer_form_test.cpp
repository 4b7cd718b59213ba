// The Total Bump Steer editor as a user drives it: the slider's length modes, what sets
// the change that Accept writes back, the view box's words, and the editor opened from
// the Analysis menu.

#include <gmock/gmock.h>
#include <QAction>

#include "analyses/steering/forms/bump_steer_form.h"
#include "analyses/steering/forms/steering_forms_install.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/analyses/steering/steering_fixture.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace steering_testing;
using namespace testing_support;
using platform::Answer;

namespace {

// Each test gets its own car, solved at zero ride and steer, and its own form. The form is a
// member, so what it holds at closing, such as Accepted and Bump, can still be read after Show
// returns.
class BumpSteerForm : public ::testing::Test {
protected:
  BumpSteerForm() { SolveAt(car, 0.0); }

  // Shows the editor on the car and runs the script while it is shown.
  void Show(const std::function<void()>& script, const TSuspensionGeometryRecord* record = nullptr) {
    // The record is set again on each call, so a second Show in one test starts from the car's own
    // points and not from what the first one left.
    form.Record = record ? *record : car.g();
    ScopedFormScript driver([&](QDialog& dialog) {
      script();
      // A script that clicked Accept or Cancel has already hidden the dialog. For the others this
      // close ends the modal loop, without which ShowModal would not return.
      if (dialog.isVisible()) dialog.close();
    });
    platform::ShowModal(form);
  }

  tSolvedTestCar car;
  TGeoIndepBumpSteerForm form;
};

// Selecting everything first makes the insert replace the old text instead of adding to it.
// Setting text from code does not end the edit, so editingFinished is emitted by hand, as when the
// user leaves the field.
void TypeInto(TNumberEdit& edit, const QString& text) {
  edit.selectAll();
  edit.insert(text);
  emit edit.editingFinished();
}

}  // namespace

TEST_F(BumpSteerForm, TheLengthSliderMovesOneEndAlongTheTieRod) {
  Show([&] {
    EXPECT_THAT(form.MissingLayoutControls(), ::testing::IsEmpty());
    // Item 2 changes the length by moving S with T held, item 5 by moving T with S held.
    for (const int item : {2, 5}) {
      SCOPED_TRACE(item);
      const bool outer = item == 2;
      form.VariableRadioGroup->SetItemIndex(item);
      // Read after the item is chosen and anew in each pass, because the first pass has already
      // changed the length.
      const double base = form.Bump.TieRodLength();
      const t3Dpoint movedBefore = outer ? form.Bump.P.S : form.Bump.P.T;
      const t3Dpoint keptBefore = outer ? form.Bump.P.T : form.Bump.P.S;
      const int solves = form.Bump.Solves();
      form.SliderScrollBar->setValue(40);
      // One slider step is 0.01 of length, so 40 steps add 0.4 to the length the mode started
      // from.
      EXPECT_NEAR(form.Bump.TieRodLength(), base + 0.4, 1e-9);
      const t3Dpoint& moved = outer ? form.Bump.P.S : form.Bump.P.T;
      // Compared exactly: the new length comes from Y and Z alone, and the fore-aft coordinate is
      // not recomputed.
      EXPECT_EQ(moved.X, movedBefore.X);
      EXPECT_TRUE(SameBits(outer ? form.Bump.P.T : form.Bump.P.S, keptBefore));
      // Solves is a running count, so the difference is taken. 214 is the cost of one ride sweep,
      // so a second sweep for the same move would fail here.
      EXPECT_EQ(form.Bump.Solves() - solves, 214) << "declared and swept again";
      EXPECT_TRUE(form.Bump.ChangeData);
    }
  });
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST_F(BumpSteerForm, ChoosingAVariableAfterAMoveIsAChangeAndATypedLengthMovesNothing) {
  Show([&] {
    form.VariableRadioGroup->SetItemIndex(0);
    // The slider already stands at 0, so choosing a variable does not move it and nothing is
    // marked as changed.
    EXPECT_FALSE(form.Bump.ChangeData);
    const t3Dpoint S = form.Bump.P.S, T = form.Bump.P.T;
    TypeInto(*form.LengthEdit, "20");
    EXPECT_TRUE(SameBits(form.Bump.P.S, S) && SameBits(form.Bump.P.T, T));
    form.Bump.ChangeData = false;
    form.SliderScrollBar->setValue(10);
    // Item 0 moves S in height, again by 0.01 a step: 10 steps raise it by 0.1.
    EXPECT_NEAR(form.Bump.P.S.Z, S.Z + 0.1, 1e-12);
    // The move above set the flag. It is cleared so that the check below can only see what
    // choosing item 3 does, which takes the slider from 10 back to 0.
    form.Bump.ChangeData = false;
    form.VariableRadioGroup->SetItemIndex(3);
    EXPECT_TRUE(form.Bump.ChangeData) << "the slider's return to 0";
    EXPECT_EQ(form.SliderScrollBar->value(), 0);
  });
}

TEST_F(BumpSteerForm, AcceptWithoutAChangeWritesNothingAndSaysNothing) {
  Show([&] { Click(form, "AcceptButton"); });
  EXPECT_TRUE(form.Accepted);
  EXPECT_FALSE(form.Bump.ChangeData);
  EXPECT_EQ(form.Record.Points, car.g().Points);
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
  // Cancel after a move hands nothing back.
  Show([&] {
    TypeInto(*form.PointSzEdit, "9.5");
    Click(form, "CancelButton");
  });
  // The first Show left Accepted true on this same form, so false here proves that each showing
  // sets it anew.
  EXPECT_FALSE(form.Accepted);
}

TEST_F(BumpSteerForm, TheViewBoxTurnsTheViewOrSaysWhatItCannot) {
  Show([&] {
    form.VehicleViewComboBox->setCurrentText("Side view");
    EXPECT_EQ(form.Views.Rotation, 90.0);
    EXPECT_EQ(form.ViewingRotationScrollBar->value(), 90);
    form.VehicleViewComboBox->setCurrentText("Jig view");
    // The box keeps the 90 degrees of the side view when the chosen view cannot be shown, and the
    // refusal goes into the one message expected at the end.
    EXPECT_EQ(form.Views.Rotation, 90.0) << "the view stays";
    form.VehicleViewComboBox->setCurrentText("Plan view");
    EXPECT_TRUE(form.Views.Plan);
    EXPECT_EQ(form.Views.Rotation, 0.0);
    for (TPaintBox* box : {form.VehiclePaintBox, form.BumpSteerPaintBox, form.CorrelPaintBox, form.HandWheelPaintBox})
      EXPECT_FALSE(box->PaintPicture().isNull());
    // The correlation box is painted in each state of the two check boxes. The pictures are not
    // compared, but a message raised by any of these paints would break the exact list below.
    form.SweepCheckBox->click();
    form.CorrelPaintBox->PaintPicture();
    form.RackCheckBox->click();
    form.CorrelPaintBox->PaintPicture();
  });
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre("View Jig is not available in DuzurIvovEraro"));
}

TEST_F(BumpSteerForm, AStrutIsSaidToBeApproximateOnceAtOpening) {
  tSolvedTestCar strut("macpherson_front.gem");
  SolveAt(strut, 0.0);
  const TSuspensionGeometryRecord record = strut.g();
  // The text is inserted without ending the edit. The warning belongs to the opening, so typing
  // must not bring it a second time.
  Show([&] { form.SteerValueOneEdit->insert("5"); }, &record);
  // Asserted rather than expected, because the next line reads element 0.
  ASSERT_EQ(strut.script->Messages().size(), 1u);
  EXPECT_THAT(strut.script->Messages()[0], ::testing::StartsWith("This is a MacPherson Strut suspension"));
}

TEST_F(MainWindowTest, TheTotalBumpSteerOpensFromItsItemAndItsAcceptIsRecomputed) {
  InstallSteeringAnalysisForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("four_link_panhard_rear.gem"));
  Run(*window, "AnalysisDuzurIvovEraroMenu");
  EXPECT_THAT(messages->Messages(), ::testing::Contains("This analysis only applies to Independent suspensions."));
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // Taken after the second file is opened, so that it names the double A-arm car and not the
  // four-link one.
  const int current = MainWindowState.nGeoFeature;
  double moved = 0.0;
  {
    ScopedFormScript driver([&](QDialog& dialog) {
      // A cast to a reference throws if some other dialog opens, so the script cannot run on the
      // wrong form.
      auto& form = dynamic_cast<TGeoIndepBumpSteerForm&>(dialog);
      moved = form.Bump.P.S.Z + 0.25;
      // Six decimals are typed, and the point is later compared to 1e-9, so the height must have
      // no finer digits than that.
      TypeInto(*form.PointSzEdit, QString::number(moved, 'f', 6));
      Click(dialog, "AcceptButton");
    });
    // The answer has to be waiting before the command runs, because the question about viewing the
    // bump steer comes up inside Run.
    messages->answers = {Answer::No};
    Run(*window, "AnalysisDuzurIvovEraroMenu");
  }
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(current).Geometry();
  EXPECT_NEAR(g.Points[8].Z, moved, 1e-9);
  EXPECT_TRUE(g.GeometryChanged);
  // The written point alone would not change CurrentPoints. Its match shows that the car was
  // solved again, within the looser tolerance of a solution.
  EXPECT_NEAR(g.CurrentPoints[8].Z, moved, 1e-6) << "computed again";
  EXPECT_THAT(messages->Questions(), ::testing::Contains("Do you want to View Bump Steer?"));
  RemoveSteeringAnalysisForms();
}

// The two fixture forms of the Build menu driven to an upright that cannot be placed, as
// a designer meets it: lower-arm legs far shorter than the arm's base. What was typed stays
// in its edit, nothing shown changes (words and pictures), the failure is said once,
// Compute then refuses, and the car is not changed.

#include <functional>
#include <QLineEdit>
#include <QRadioButton>

#include "geometry/geometry_record.h"
#include "jigs/fixture_tool/forms/fixture_form.h"
#include "jigs/new_fixture/forms/new_fixture_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_snapshot.h"

using namespace testing_support;

namespace {

class FixtureFailedSolveTest : public MainWindowTest {
protected:
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

  // Opens the test car, runs the Build command with the form driven by `drive`, then
  // checks that Compute refused and that the car is as it was.
  void OnTheTestCar(const char* command, const char* computeButton, const char* leaveButton,
                    const std::function<void(QDialog&)>& drive) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    Car().GeometryChanged = false;
    const TSuspensionGeometryRecord before = Car();
    ScopedFormScript script([&](QDialog& form) {
      drive(form);
      messages->log.clear();
      Click(form, computeButton);
      EXPECT_EQ(messages->Messages().size(), 1u) << "Compute refuses what was not solved";
      Click(form, leaveButton);
    });
    Run(*window, command);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(Car().Points, before.Points);
    EXPECT_FALSE(Car().GeometryChanged);
  }

  // Runs the solve after what was typed and checks that it changed nothing shown but the
  // controls named and said one thing, starting with `failure`.
  void ExpectNothingShownChanges(QDialog& form, const std::function<void()>& solve, const std::string& failure,
                                 const std::vector<std::string>& showingTheTarget = {}) {
    const tFormSnapshot shown = Snapshot(form);
    messages->log.clear();
    solve();
    EXPECT_EQ(ChangedControls(shown, Snapshot(form)), showingTheTarget);
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].rfind(failure, 0), 0u) << messages->Messages()[0];
  }
};

// Types into an edit, as the user does, and leaves it.
void TypeText(QDialog& form, const char* edit, const char* text) {
  auto& e = Child<QLineEdit>(form, edit);
  e.setText(text);
  emit e.textEdited(e.text());
}
void Leave(QDialog& form, const char* edit) { emit Child<QLineEdit>(form, edit).editingFinished(); }
void Enter(QDialog& form, const char* edit, const char* text) {
  TypeText(form, edit, text);
  Leave(form, edit);
}

}  // namespace

TEST_F(FixtureFailedSolveTest, TheFixtureFormKeepsTheLegsTypedAndTheLastUpright) {
  OnTheTestCar("BuildFixtureRightMenu", "ComputeButton", "CancelButton", [&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoFixtureForm&>(dialog);
    Child<QRadioButton>(form, "FixtureOperation2").click();  // a lower arm of new lengths
    Enter(form, "LowerForewardEdit", "1");
    Enter(form, "LowerRearwardEdit", "1");
    {
      SCOPED_TRACE("Redo");
      ExpectNothingShownChanges(
          form, [&] { Click(form, "RedoButton"); }, "O_RIVUZE Problem=True after pSolverRight");
    }
    {
      // A target typed in the same state solves when it is left, and fails as plainly: the
      // picture lists the camber typed beside the upright last placed.
      SCOPED_TRACE("camber");
      const tFixtureUprightSet placed = form.Tool.CurrentSet;
      const t3Dpoint contact = form.Tool.ComputedContact;
      TypeText(form, "CamberEdit", "2");
      ExpectNothingShownChanges(form, [&] { Leave(form, "CamberEdit"); }, "O_RIVUZE Problem=True after pSolverRight",
                                {"Client/PaintBox1"});
      for (const auto& [now, kept] : {std::pair{form.Tool.CurrentSet.B, placed.B},
                                      {form.Tool.CurrentSet.E, placed.E},
                                      {form.Tool.CurrentSet.H, placed.H},
                                      {form.Tool.ComputedContact, contact}})
        EXPECT_TRUE(SameBits(now, kept));
    }
    for (const auto& [edit, typed] :
         {std::pair{"LowerForewardEdit", "1"}, {"LowerRearwardEdit", "1"}, {"CamberEdit", "2"}})
      EXPECT_EQ(Child<QLineEdit>(form, edit).text().toStdString(), typed) << edit;
    EXPECT_TRUE(form.Tool.SolveFailed);
  });
}

TEST_F(FixtureFailedSolveTest, TheNewFixtureFormKeepsTheLegsTypedAndTheLastDesign) {
  OnTheTestCar("BuildNewFixture", "ComputeButton", "DoneButton", [&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoSolveFixForm&>(dialog);
    form.FixtureComboBox->setCurrentIndex(4);  // a lower arm of new lengths
    Enter(form, "AarmFrontEdit", "1");
    Enter(form, "AarmRearEdit", "1");
    ExpectNothingShownChanges(
        form, [&] { Click(form, "FixtureRedoButton"); }, "O_RIVUZE Problem=True after pSolverRight");
    EXPECT_EQ(Child<QLineEdit>(form, "AarmFrontEdit").text(), "1");
    EXPECT_EQ(Child<QLineEdit>(form, "AarmRearEdit").text(), "1");
  });
}

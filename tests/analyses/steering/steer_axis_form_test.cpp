// The steering-axis form as a user drives it: opened from the Analysis menu, the steer
// typed (by the "UpOnChange" setting), the rear axle refused once, the sweep handed to
// the data-analysis window, and the picture with the steered wheel.

#include <gmock/gmock.h>
#include <QAction>

#include "analyses/steering/forms/steer_axis_form.h"
#include "analyses/steering/forms/steering_forms_install.h"
#include "analyses/steering/forms/tierod_form.h"
#include "core/forms/memo_lines.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/analyses/steering/steering_fixture.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace steering_testing;
using namespace testing_support;
using platform::Answer;

namespace {

// Types the text after what the edit holds, one character at a time, as keys do.
void TypeKeys(TNumberEdit& edit, const QString& text) {
  // Each character is its own change of the edit, so a handler on change runs once per key;
  // inserting "10" in one go would count as one change. `end(false)` puts the cursor last and
  // drops any selection, so the key is appended and replaces nothing.
  for (const QChar c : text) {
    edit.end(false);
    edit.insert(QString(c));
  }
}

// Shows the form on a copy of the car and runs the script while it is shown.
void ShowOn(TSteerAxisForm& form, const TSuspensionGeometryRecord& record, const std::function<void()>& script) {
  // The record goes in before the form is shown. ShowModal returns after the dialog closes, so the
  // script has to be set up first and run from inside it. A failed ASSERT in a script returns from
  // that script alone; the close after it still ends the modal call.
  form.Record = record;
  ScopedFormScript driver([&](QDialog& dialog) {
    script();
    dialog.close();
  });
  platform::ShowModal(form);
}

// The car member is built before the constructor body runs, so a test starts from a car already
// solved at 0.0.
class SteerAxisForm : public ::testing::Test {
protected:
  SteerAxisForm() { SolveAt(car, 0.0); }
  tSolvedTestCar car;
};

}  // namespace

TEST_F(MainWindowTest, TheSteeringAxisItemsOpenTheForm) {
  InstallSteeringAnalysisForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  std::vector<std::string> firstLines;
  {
    ScopedFormScript driver([&](QDialog& dialog) {
      // A cast to a reference throws when another kind of dialog opens, so the script cannot carry
      // on with the wrong form.
      auto& form = dynamic_cast<TSteerAxisForm&>(dialog);
      firstLines.push_back(MemoLines(*form.Memo1).at(0));
      EXPECT_EQ(form.windowTitle().toStdString(), "Steering Axis Analysis of " + form.Record.Suspension_File_Name);
      EXPECT_THAT(form.MissingLayoutControls(), ::testing::IsEmpty());
      Click(dialog, "DoneButton");
    });
    for (const char* item : {"AnalysisSteeringAxis", "AnalysisTorvane"}) {
      ASSERT_TRUE(window->Command(item)->isEnabled()) << item;
      Run(*window, item);
    }
  }
  // Each also holds for an empty list; the count after it proves that the script ran for both
  // items.
  EXPECT_THAT(firstLines, ::testing::Each("Steering Axis Analysis of " + TestCar("double_aarm_front.gem")));
  EXPECT_EQ(firstLines.size(), 2u);
  EXPECT_THAT(messages->Messages(),
              ::testing::ElementsAre("Analysis: Torvane NYI\nAs an alternative, use VodUravaDaze as follows"));
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged) << "the form writes nothing back";
  RemoveSteeringAnalysisForms();
}

TEST_F(SteerAxisForm, TheSteerIsTakenAsTypedOrWhenLeftByTheSetting) {
  for (const bool onChange : {true, false}) {
    SCOPED_TRACE(onChange);
    // The setting is in place before the form is built. It decides when the text is solved: at a
    // change of it, or when the edit is left.
    MainWindowSettings.UpOnChange = onChange;
    TSteerAxisForm form;
    ShowOn(form, car.g(), [&] {
      form.SteerEdit->clear();
      TypeKeys(*form.SteerEdit, "10");
      // "1" and then "10" make two solves on change and none otherwise; the clear before them adds
      // none in either mode.
      EXPECT_EQ(form.Analysis.Solves(), onChange ? 2 : 0);
      emit form.SteerEdit->editingFinished();
      // Leaving the edit solves the waiting 10 once. On change that value has been solved already,
      // so the count stays at 2.
      EXPECT_EQ(form.Analysis.Solves(), onChange ? 2 : 1);
      EXPECT_NEAR(form.Analysis.Wheel().Toe, 10.0, 1e-6);
      EXPECT_EQ(form.ToesValueLabel->text().toStdString(), RealToText10(form.Analysis.Wheel().Toe));
      // The letter lands after what is there and gives "10x", which turns the edit red and leaves
      // the last solve standing.
      TypeKeys(*form.SteerEdit, "x");
      emit form.SteerEdit->editingFinished();
      EXPECT_EQ(form.SteerEdit->Background(), QColor(255, 0, 0));
      EXPECT_EQ(form.Analysis.Solves(), onChange ? 2 : 1) << "a letter solves nothing";
    });
  }
  // The refused steer says why once in each opening.
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre("\"10x\" is not a number.", "\"10x\" is not a number."));
}

TEST_F(SteerAxisForm, ARearAxleIsSaidOnceAndCannotBeSteered) {
  // The fixture's own car stays out of this test; the rear car carries its own script, and its
  // message is looked for there.
  tSolvedTestCar rear("four_link_panhard_rear.gem");
  SolveAt(rear, 0.0);
  TSteerAxisForm form;
  ShowOn(form, rear.g(), [&] {
    EXPECT_FALSE(form.SolveButton->isEnabled());
    EXPECT_FALSE(form.SteerEdit->isEnabled());
    EXPECT_FALSE(form.IterateButton->isEnabled());
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    // Neither ticking the picture nor painting it may repeat the message: the list below holds it
    // exactly once.
    Click(form, "GraphCheckBox");
    form.PaintBox1->PaintPicture();
  });
  EXPECT_THAT(rear.script->Messages(),
              ::testing::ElementsAre("Steering Axis Analysis does not apply to rearaxle suspensions."));
}

TEST_F(SteerAxisForm, TheSweepHandsTheDataAnalysisTheArrayItFilled) {
  // The raw pointers serve to compare identity. The form is declared outside the script, so it
  // still holds its array when they are compared.
  std::vector<const tZepRealDataArray*> handed;
  // The handler refers to locals of this test, so the former window is kept and put back at the
  // end; left installed, it would refer to variables that are gone.
  const tDataAnalysisWindow kept = InstallDataAnalysisWindow([&](const tResultsHandOver& h, int&) {
    for (const auto& array : h.Arrays) handed.push_back(array.get());
    EXPECT_TRUE(h.KeepStartMode);
  });
  // The answers are used in order, one per sweep: the first click is told No and hands nothing
  // over, the second is told Yes.
  car.script->answers = {Answer::No, Answer::Yes};
  TSteerAxisForm form;
  ShowOn(form, car.g(), [&] {
    Click(form, "GraphCheckBox");
    ASSERT_TRUE(form.PaintBox1->isVisible());
    Click(form, "IterateButton");
    EXPECT_TRUE(handed.empty()) << "answered No";
    Click(form, "IterateButton");
  });
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], form.SweepArray().get());
  // The number is the index of the last point: -10 to 10 by 0.5 makes 41 points, numbered 0 to 40.
  EXPECT_EQ(form.SweepArray()->GetNumberPoints(), 40);
  // Two sweeps of 41 steps make 82, so the sweep told No was solved in full too, and opening the
  // form or showing the picture solved nothing.
  EXPECT_EQ(form.Analysis.Solves(), 82);
  EXPECT_THAT(car.script->Questions(), ::testing::Each("Do you want Zep (Graphical Analysis program)?"));
  InstallDataAnalysisWindow(kept);
}

TEST_F(SteerAxisForm, ABadRangeIsSaidAtTheSweepAndKeepsTheLastArray) {
  TSteerAxisForm form;
  ShowOn(form, car.g(), [&] {
    // Selecting everything first makes the insert replace the old finish. -20 lies below the start
    // of the range, so there is no step to take.
    form.IterFinishEdit->selectAll();
    form.IterFinishEdit->insert("-20");
    emit form.IterFinishEdit->editingFinished();
    EXPECT_EQ(form.IterFinishEdit->Background(), QColor(255, 255, 255)) << "no check while typing";
    Click(form, "IterateButton");
  });
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre("VodUravaDaze  Invalid iteration inputs."));
  EXPECT_TRUE(car.script->Questions().empty());
  // As the number is the last index, -1 means no points: no sweep has filled this form's array
  // yet, and the refused one leaves it so.
  EXPECT_EQ(form.SweepArray()->GetNumberPoints(), -1);
}

TEST_F(SteerAxisForm, TheSteeredWheelIsDrawnOverThePictureUntilItIsDrawnAgain) {
  TSteerAxisForm form;
  ShowOn(form, car.g(), [&] {
    Click(form, "GraphCheckBox");
    // PaintPicture draws afresh and returns the image; Picture, used further down, gives the image
    // as it stands, with the steered wheel drawn over it.
    const QImage before = form.PaintBox1->PaintPicture();
    form.SteerEdit->ShowValue(0.0, "");
    TypeKeys(*form.SteerEdit, "8");
    emit form.SteerEdit->editingFinished();
    const QImage steered = form.PaintBox1->Picture();
    EXPECT_NE(steered, before);
    // The other side's picture has no steered wheel; nor has the picture cleared.
    form.SideRadioGroup->SetItemIndex(1);
    // Back on the first side and painted afresh, the picture must equal the first one pixel for
    // pixel, although a steer has been solved since.
    form.SideRadioGroup->SetItemIndex(0);
    form.PaintBox1->PaintPicture();
    EXPECT_EQ(form.PaintBox1->Picture(), before);
  });
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST_F(SteerAxisForm, AWheelThatCannotBeSteeredShowsTheMark) {
  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord g = UprightCorners();
  // Points 10 and 11 are the ends of the hub axis. Made equal, they leave an axis of no length,
  // with no direction to measure a toe from.
  g.Points[11] = g.Points[10];
  TSteerAxisForm form;
  ShowOn(form, g, [&] {
    // Two different steers both fail, so the single message expected below shows that the second
    // failure stays silent.
    for (const char* steer : {"1", "2"}) {
      form.SteerEdit->selectAll();
      form.SteerEdit->insert(steer);
      emit form.SteerEdit->editingFinished();
    }
    for (QLabel* label : {form.ToesValueLabel, form.HxValueLabel, form.KxValueLabel})
      EXPECT_EQ(label->text().toStdString(), RealToText10(-99.0));
  });
  EXPECT_EQ(messages->Messages().size(), 1u) << "the solver's words once per opening";
}

TEST_F(MainWindowTest, AnAcceptedTieRodGoesIntoTheFileWithTheBumpSteerQuestion) {
  InstallSteeringAnalysisForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ASSERT_TRUE(window->Command("AnalysisAckermann")->isEnabled());
  ASSERT_TRUE(window->Command("AnalysisTierodMenu")->isEnabled());
  const double before = MainWindowState.GeoFile(1).Geometry().Points[8].Z;
  double aligned = 0.0;
  {
    ScopedFormScript driver([&](QDialog& dialog) {
      // One driver serves both menu items. The pointer cast gives null for the Ackermann form,
      // which is then just closed with Done.
      if (auto* form = dynamic_cast<TTierodAnalysisForm*>(&dialog)) {
        form->AimRadioGroup->SetItemIndex(kAimAbsolute);
        Click(dialog, "AlignOuterButton");
        aligned = form->Analysis.P.S.Z;
        Click(dialog, "AcceptButton");
      } else {
        Click(dialog, "DoneButton");
      }
    });
    // The tie-rod form opens as the Ackermann form was left, below its own minimum: Yes
    // widens it; then No to the bump-steer graphs.
    messages->answers = {Answer::Yes, Answer::No};
    Run(*window, "AnalysisAckermann");
    Run(*window, "AnalysisTierodMenu");
  }
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  // Had the alignment moved nothing, the comparison below would pass without any write. Its
  // tolerance of 0.0005 is half a unit of the third decimal, the most that rounding can shift the
  // height.
  ASSERT_NE(aligned, before);
  // The accepted point is what the file holds: the aligned height to the file's three decimals.
  EXPECT_NEAR(g.Points[8].Z, aligned, 0.0005);
  // The twin of a point on the other side has its number plus 100, so 108 belongs to 8.
  EXPECT_EQ(g.Points[108].Z, g.Points[8].Z) << "a symmetric file keeps its twins";
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_NEAR(g.CurrentPoints[8].Z, g.Points[8].Z, 1e-6) << "computed again at the design position";
  EXPECT_THAT(messages->Questions(), ::testing::Contains("Do you want to View Bump Steer?"));
  RemoveSteeringAnalysisForms();
}

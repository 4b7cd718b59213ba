// The link-forces dialog as a user drives it offscreen: opened from its menu row on a
// solved car, the edits that keep a value or turn red, the buttons and the picture.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>

#include "analyses/forces/forms/force_components_form.h"
#include "analyses/forces/forms/forces_forms_install.h"
#include "analyses/forces/forms/link_forces_form.h"
#include "analyses/forces/forms/pitch_forces_form.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/compute/force_control.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "tests/analyses/forces/link_forces_fixtures.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// The colour sits in the label's palette, so this works without painting. The match is exact:
// another shade of red counts as not red.
bool IsRed(QObject& form, const char* label) {
  return Child<QLabel>(form, label).palette().color(QPalette::Window) == QColor(Qt::red);
}
std::string Text(QObject& form, const char* label) { return Child<QLabel>(form, label).text().toStdString(); }

class LinkForcesWindow : public ::testing::Test {
protected:
  LinkForcesWindow() { InstallForcesForms(); }
  ~LinkForcesWindow() override {
    // An empty opener takes the place of both dialogs, so the forms installed here do not stay
    // registered for later tests.
    for (const char* dialog : {"TGeoForceForm", "TGeoForcePitchForm"}) InstallAnalysisDialog(dialog, {});
  }
  // Opens the installed dialog on the record as the menu's row hands it over.
  void Open(const TSuspensionGeometryRecord& record, const std::function<void(TGeoForceForm&)>& drive) {
    tAnalysisRequest request;
    request.Record = record;
    // The script drives the dialog while ShowAnalysisDialog is running, and the click on Done at
    // the end lets that call return. An ASSERT inside a drive function leaves that function alone,
    // so Done is still clicked. The reference cast throws if another kind of dialog comes up.
    ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoForceForm&>(dialog);
      form.resize(1000, 700);
      drive(form);
      Click(form, "DoneButton");
    });
    ASSERT_TRUE(ShowAnalysisDialog("TGeoForceForm", request));
  }
};

}  // namespace

TEST_F(LinkForcesWindow, ASolvedCarOpensBalancedAndTheButtonsRecompute) {
  EXPECT_NE(FindAnalysisRow("AnalysisLinkForcesRoll", "TGeoForceForm"), nullptr);
  report_testing::tSolvedTestCar car;
  car.Compute(0, 0);
  // Kept to show at the end that the dialog worked on its own data and left the car's solved
  // points alone.
  const auto pointsBefore = car.g().CurrentPoints;
  Open(car.g(), [&](TGeoForceForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Suspension link forces for " + car.g().Suspension_File_Name);
    EXPECT_FALSE(IsRed(form, "RightVertLabel"));
    EXPECT_FALSE(IsRed(form, "LeftTorqueLabel"));
    EXPECT_FALSE(Child<QPlainTextEdit>(form, "Memo1").toPlainText().isEmpty());
    EXPECT_FALSE(form.AxleEdit->isEnabled());
    // A text that is no number turns red and keeps the value; nothing recomputes.
    const std::string jack = Text(form, "RightVertLabel");
    Type(form, "YforceEdit", "abc");
    EXPECT_EQ(form.YforceEdit->Background(), QColor(Qt::red));
    // The value is still the opening one, because the rejected text did not reach the inputs.
    EXPECT_EQ(form.Forces.Input.Y, 1000.0);
    Type(form, "YforceEdit", "-1000");
    // The new number is accepted but the label keeps the old result until Compute is clicked.
    EXPECT_EQ(Text(form, "RightVertLabel"), jack);
    Click(form, "ComputeButton");
    EXPECT_EQ(Text(form, "RightMoArmLabel"), "Not Avail");
    EXPECT_EQ(Text(form, "LeftMoArmLabel"), "Not avail");
    Type(form, "YforceEdit", "1000");
    Type(form, "RightSideForceEdit", "75");
    // Verify sums the side results, so the new 75 % share has to go through Compute first.
    Click(form, "ComputeButton");
    Click(form, "VerifyButton");
    EXPECT_FALSE(IsRed(form, "TotalVerticalLabel"));
    EXPECT_EQ(Child<QPlainTextEdit>(form, "Memo1").toPlainText().split('\n').size(), 6);
    Click(form, "ThreeDimButton");
    // A number follows the word, so the check covers the first seven letters.
    EXPECT_EQ(Text(form, "JackingForceLabel").substr(0, 7), "Jacking");
    Click(form, "VantelButton");
    const QImage& picture = form.PaintBox1->PaintPicture();
    EXPECT_FALSE(picture.isNull());
  });
  // The question at opening was asked once, and nothing else was said.
  EXPECT_EQ(car.script->Questions().size(), 1u);
  EXPECT_TRUE(car.script->Messages().empty());
  EXPECT_EQ(car.g().CurrentPoints, pointsBefore);
}

TEST_F(LinkForcesWindow, AnotherSuspensionIsToldOnceAndNothingIsDrawn) {
  TSuspensionGeometryRecord strut = link_force_testing::HandCar();
  strut.MacPherson_Type = true;
  // The hand-made car brings no message script of its own, unlike the solved test car, so one is
  // set up before the dialog opens.
  platform::ScopedScriptedMessages said;
  Open(strut, [&](TGeoForceForm& form) {
    EXPECT_EQ(said->Messages(), std::vector<std::string>{"Force computations only apply to Double A-arm suspensions."});
    Click(form, "ComputeButton");
    EXPECT_EQ(said->Messages().back(), "Force Calculations only work with Double A-arm suspensions.");
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    const QImage& picture = form.PaintBox1->PaintPicture();
    // Sampling each seventh pixel both ways against the corner is enough to find a drawing, and
    // the ASSERT stops at the first differing pixel instead of reporting hundreds.
    for (int x = 0; x < picture.width(); x += 7)
      for (int y = 0; y < picture.height(); y += 7) ASSERT_EQ(picture.pixelColor(x, y), picture.pixelColor(0, 0));
  });
  EXPECT_EQ(said->Messages().size(), 2u);
}

TEST_F(LinkForcesWindow, ThePitchDialogSolvesTheRightSideAtOpeningAndEachSideOnItsButton) {
  EXPECT_NE(FindAnalysisRow("AnalysisLinkForcesPitch", "TGeoForcePitchForm"), nullptr);
  report_testing::tSolvedTestCar car("SarovelFront2.GEM", report_testing::SampleFolder());
  car.Compute(0, 0);
  tAnalysisRequest request;
  request.Record = car.g();
  // The script is built here and not through Open, which casts to the roll dialog's form and would
  // throw on this one.
  ScopedFormScript script([&](QDialog& dialog) {
    dialog.resize(1000, 700);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Suspension link forces/pitch for " + car.g().Suspension_File_Name);
    EXPECT_FALSE(IsRed(dialog, "RightVertLabel"));
    // Opening solves the right side alone, so an empty left label shows that the left balance
    // waits for its button.
    EXPECT_EQ(Text(dialog, "LeftLowerLabel"), "") << "the left balance has not run";
    Click(dialog, "ComputeLeftButton");
    EXPECT_NE(Text(dialog, "LeftLowerLabel"), "");
    EXPECT_FALSE(IsRed(dialog, "LeftVertLabel"));
    Click(dialog, "ComputeRightButton");
    const QString listing = Child<QPlainTextEdit>(dialog, "Memo1").toPlainText();
    // A second click on the same side must give the same text: the memo is written anew, not added
    // to.
    Click(dialog, "ComputeRightButton");
    EXPECT_EQ(Child<QPlainTextEdit>(dialog, "Memo1").toPlainText(), listing);
    EXPECT_FALSE(dynamic_cast<TGeoForcePitchForm&>(dialog).PaintBox1->PaintPicture().isNull());
    Click(dialog, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoForcePitchForm", request));
  EXPECT_TRUE(car.script->Messages().empty());
  // Unlike the roll dialog, this one opens without asking about the joints.
  EXPECT_TRUE(car.script->Questions().empty());
}

// --- force components ---

namespace {

class ForceComponentsWindow : public ::testing::Test {
protected:
  ForceComponentsWindow() {
    InstallForcesForms();
    InstallSolvedVehicleDrawing();
    // The car is a member, so it is already loaded when this body runs. The options below are
    // program-wide and outlive a test, which is why they are set again for each one.
    car.Compute(0, 0);
    ProgramOptions.ShowForces_Sides = 3;
    DisplayOptions.ShowForces_Member.fill(true);
  }
  ~ForceComponentsWindow() override { InstallAnalysisDialog("TGeoForceCompForm", {}); }
  void Open(const std::function<void(TGeoForceCompForm&)>& drive) {
    tAnalysisRequest request;
    request.Record = car.g();
    request.WholeFile = true;
    // The dialog gets a pointer to the car's file besides the copied record, so it could reach the
    // file's own data.
    request.File = &car.unit;
    ScopedFormScript script([&](QDialog& dialog) {
      // A dialog of another type is passed over here, neither driven nor closed.
      if (auto* form = dynamic_cast<TGeoForceCompForm*>(&dialog)) {
        drive(*form);
        Click(dialog, "DoneButton");
      }
    });
    ASSERT_TRUE(ShowAnalysisDialog("TGeoForceCompForm", request));
  }
  report_testing::tSolvedTestCar car;
};

}  // namespace

TEST_F(ForceComponentsWindow, ComputeListsEachLineOnceAndTheFileKeepsItsList) {
  EXPECT_NE(FindAnalysisRow("AnalysisForceComputations", "TGeoForceCompForm"), nullptr);
  // A line that no computation would write, so any clearing or adding in the file's list shows
  // after closing.
  car.g().tListForcces = {"the file's own line"};
  Open([&](TGeoForceCompForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Force Computations of " + car.g().Suspension_File_Name);
    Click(form, "ComputeButton");
    const QString listing = form.Memo1->toPlainText();
    ASSERT_FALSE(listing.isEmpty());
    EXPECT_EQ(listing.split('\n').size(), static_cast<qsizetype>(form.ForceList.size()));
    // The second Compute has to empty the list before filling it, or the memo would show each line
    // twice.
    Click(form, "ComputeButton");
    EXPECT_EQ(form.Memo1->toPlainText(), listing);
    // A paint computes again into the dialog's list; the memo waits for Compute.
    const auto listed = form.ForceList.size();
    form.PaintBox1->PaintPicture();
    // Painting adds to the list without emptying it: 20 lines would become 40 while the memo still
    // shows 20.
    EXPECT_EQ(form.ForceList.size(), 2 * listed);
    EXPECT_EQ(form.Memo1->toPlainText(), listing);
    Click(form, "SwitchButton");
    EXPECT_EQ(form.PaintBox1->geometry().top(), 8);
  });
  EXPECT_EQ(car.g().tListForcces, std::vector<std::string>{"the file's own line"});
  EXPECT_TRUE(car.script->Messages().empty());
}

TEST_F(ForceComponentsWindow, WithoutASideComputeSaysSoAndListsNothing) {
  // Set after the fixture's constructor, which put 3 there, and before the dialog opens.
  ProgramOptions.ShowForces_Sides = 0;
  Open([&](TGeoForceCompForm& form) {
    const auto before = car.script->Messages().size();
    Click(form, "ComputeButton");
    const auto said = car.script->Messages();
    // Exactly one message more, and an ASSERT because the next line reads the last entry.
    ASSERT_EQ(said.size(), before + 1);
    EXPECT_NE(said.back().find("O_Geomty  ComputeForces  ShowForces_Sides=0"), std::string::npos);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
  });
}

TEST_F(ForceComponentsWindow, TypedInputsAreTheProgramsAtOnceAndShowWithoutDecimals) {
  Open([&](TGeoForceCompForm& form) {
    Type(form, "XforceEdit", "12.6");
    Type(form, "YforceEdit", "abc");
    EXPECT_EQ(form.InputEdits[1]->Background(), QColor(Qt::red));
    // The second button has index 1, which is the number the problem option must hold afterwards.
    form.ProblemRadioGroup->findChildren<QAbstractButton*>().at(1)->click();
  });
  EXPECT_EQ(DisplayOptions.ShowForces_Problem, 1);
  EXPECT_EQ(DisplayOptions.ShowForces_Input[0], 12.6);
  // The refused text left the second input at 0, though the first had already been taken over.
  EXPECT_EQ(DisplayOptions.ShowForces_Input[1], 0.0);
  EXPECT_EQ(ForceOptionsIn().Input[0], 12.6);  // what the force computation control shows
  // Opening again shows 12.6 rounded to 13 and padded with six spaces to a width of 8.
  Open([&](TGeoForceCompForm& form) { EXPECT_EQ(form.InputEdits[0]->text(), "      13"); });
}

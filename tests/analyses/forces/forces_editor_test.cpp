// The spring and force editor: the bar-rate calculator's numbers, the bar's own length
// and arm, what each edit stores and refuses, and the pages; then the window opened
// from the Edit menu: an accepted edit reaches the file and computes it again, a
// cancelled one changes nothing.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "analyses/forces/forces_editor.h"
#include "analyses/forces/forms/edit_forces_form.h"
#include "analyses/forces/forms/forces_forms_install.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

// Tests the spring and force editor in two layers. The plain tests work on a tForcesEditor alone:
// they fill its public record, with Place setting single points, call Store or the bar calculator
// and read the record again. The window tests start the main window, open a car, and trigger the
// Edit menu's command while a ScopedFormScript answers the dialog; the script has to exist before
// the command runs. What they check is the geometry held by MainWindowState, because the dialog's
// edit counts only once Accept has carried it there.
void Place(TSuspensionGeometryRecord& g, int n, double x, double y, double z) {
  g.Points[static_cast<std::size_t>(n)] = {x, y, z};
}

TEST(ForcesEditor, TheBarCalculatorGivesItsRateAndRefusesAShortBar) {
  tForcesEditor editor;
  // With no anti-roll bar in the record the calculator works from its own starting numbers, and
  // those give the rate below.
  editor.StartBarCalculator();
  // The result is text ten characters wide with three decimals: three blanks and the seven
  // characters of 268.424.
  EXPECT_EQ(editor.ComputeBarRate(), "   268.424");
  // Store accepts "0" because it is a number; the length is refused later, when the rate is
  // computed.
  ASSERT_TRUE(editor.Store(tForcesField::Length, tForcesSide::Left, "0"));
  EXPECT_EQ(editor.ComputeBarRate(), "Bad data");
  EXPECT_NEAR(editor.LastBarRate, 268.424, 5e-4);  // kept for Apply
}

// A prepared anti-roll bar gives the whole bar's length and its mean arm.
TEST(ForcesEditor, APreparedBarGivesItsLengthAndMeanArm) {
  tForcesEditor editor;
  TSuspensionGeometryRecord& g = editor.Record;
  g.Want_Swaybar = g.ModelPrepared = true;
  // The halves of the bar run from 33 to 34 and from 133 to 134, 12 each, so the length is 12 + 12
  // = 24. Point 35 lies 8 off the bar's line and point 135 lies 10 off it, so the mean arm is (8 +
  // 10) / 2 = 9.
  Place(g, 33, 0, 12, 0), Place(g, 34, 0, 0, 0), Place(g, 35, 8, 12, 0);
  Place(g, 133, 0, 12, 0), Place(g, 134, 0, 0, 0), Place(g, 135, 10, 12, 0);
  editor.StartBarCalculator();
  EXPECT_DOUBLE_EQ(editor.Length, 24.0);
  EXPECT_DOUBLE_EQ(editor.Arm, 9.0);
  g.Want_Tbar = true;
  EXPECT_EQ(editor.LengthCaption(), "Length x 2");
}

TEST(ForcesEditor, EachPageEditsItsElementsAndAnUnknownOneNone) {
  tForcesEditor editor;
  struct tCase {
    int option;
    const char* label;
    // Pointers to members let the table name an element without a record. The test then compares
    // addresses, so the editor has to hand out the element inside its own record and not a copy of
    // it.
    tSpringForces TSuspensionGeometryRecord::*left;
    tSpringForces TSuspensionGeometryRecord::*right;
  };
  const tCase cases[] = {
      {0, "Springs", &TSuspensionGeometryRecord::LeftSpring, &TSuspensionGeometryRecord::RightSpring},
      {1, "Shock or Damper", &TSuspensionGeometryRecord::LeftDamper, &TSuspensionGeometryRecord::RightDamper},
      {2, "Second Springs", &TSuspensionGeometryRecord::LeftSecond, &TSuspensionGeometryRecord::RightSecond},
      {3, "Third Spring", &TSuspensionGeometryRecord::ThirdSpring, &TSuspensionGeometryRecord::ThirdSpring}};
  for (const tCase& c : cases) {
    editor.ForceOption = c.option;
    EXPECT_EQ(editor.OptionLabel(), c.label);
    EXPECT_EQ(editor.Element(tForcesSide::Left), &(editor.Record.*c.left));
    EXPECT_EQ(editor.Element(tForcesSide::Right), &(editor.Record.*c.right));
  }
  // Pages run from 0 to 3, so 7 has no element on either side.
  editor.ForceOption = 7;
  EXPECT_EQ(editor.OptionLabel(), "unknown 7");
  EXPECT_EQ(editor.Element(tForcesSide::Left), nullptr);
  const TSuspensionGeometryRecord before = editor.Record;
  // The result of Store says whether the text was a number, not whether anything was written: here
  // it is true although the page has no element to take the rate.
  EXPECT_TRUE(editor.Store(tForcesField::SimpleRate, tForcesSide::Left, "55"));
  EXPECT_EQ(editor.Record.LeftSpring.SimpleRate, before.LeftSpring.SimpleRate);
  // The bar, third spring and tires still take their numbers.
  EXPECT_TRUE(editor.Store(tForcesField::BarRate, tForcesSide::Left, "150"));
  EXPECT_EQ(editor.Record.Swaybar_Rate, 150.0);
}

TEST(ForcesEditor, ATextThatIsNoNumberStoresNothingAndExtendedMakesCompound) {
  tForcesEditor editor;
  editor.Record.Swaybar_Rate = 80.0;
  EXPECT_FALSE(editor.Store(tForcesField::BarRate, tForcesSide::Left, "abc"));
  EXPECT_EQ(editor.Record.Swaybar_Rate, 80.0);
  // Extended data switches on the bump rubbers and the compound spring together, on the chosen
  // side.
  editor.SetExtended(tForcesSide::Right, true);
  EXPECT_TRUE(editor.Record.RightSpring.UseBumpRubbers);
  EXPECT_TRUE(editor.Record.RightSpring.UseCompound);
  // Box texts are eight characters wide with three decimals: 1000.000 fills the width exactly, and
  // 0.750 gets three blanks in front.
  EXPECT_EQ(BoxText(1000.0), "1000.000");
  EXPECT_EQ(BoxText(0.75), "   0.750");
}

class ForcesEditorWindowTest : public testing_support::MainWindowTest {
protected:
  ForcesEditorWindowTest() { InstallForcesForms(); }
  // The editor hook is program-wide, so it is emptied before other tests run.
  ~ForcesEditorWindowTest() override { InstallForcesEditor({}); }
};

TEST_F(ForcesEditorWindowTest, AnAcceptedEditReachesTheFileAndACancelledOneChangesNothing) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // A reference to the open file's own record, so the checks after each edit read what the window
  // left there.
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const double rate = g.RightSpring.SimpleRate;
  messages->log.clear();

  // Both rounds type the same things and differ only in the last button. Cancel goes first, while
  // the file still has its original rate to compare with.
  const auto edit = [&](const char* button) {
    ScopedFormScript script([&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle().toStdString(), "Spring and bar rates for " + g.Suspension_File_Name);
      EXPECT_EQ(Child<QLabel>(dialog, "OptionLabel").text().toStdString(), "Springs");
      EXPECT_EQ(Child<QLabel>(dialog, "RateLabel").text().toStdString(), "   268.424");
      Type(dialog, "RightForceEdit", "321.5");
      Type(dialog, "LeftTireEdit", "wet");  // not a number: refused
      Click(dialog, button);
    });
    Run(*window, "EditSpringForces");
    // The checks in the script run only if the dialog appears, so its showing is checked as well.
    EXPECT_EQ(script.Shown().size(), 1u);
  };
  const TSuspensionGeometryRecord before = g;
  edit("CancelButton");
  EXPECT_EQ(g.RightSpring.SimpleRate, rate);
  edit("AcceptButton");
  EXPECT_EQ(g.RightSpring.SimpleRate, 321.5);
  // The refused tire text does not hold up Accept: the spring rate goes in and the tire keeps its
  // old stiffness.
  EXPECT_EQ(g.Tire_Stiffness_Left, before.Tire_Stiffness_Left);
  EXPECT_FALSE(MainWindowState.FitFormsToMain);
}

// The tire stiffness stays in pounds per inch when the car becomes metric, and its caption
// says so beside the same figure.
TEST_F(ForcesEditorWindowTest, TheTireCaptionNamesTheUnitOfItsFigureInEitherUnitSystem) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  std::string inchFigure;
  // The inch round has to come first because it records the figure. Its own comparison is
  // trivially true; the metric round is the one that tests something.
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "inch");
    if (metric) MainWindowState.GeoFile(1).ConvertUnits(true);
    ScopedFormScript script([&](QDialog& dialog) {
      EXPECT_EQ(Child<QLabel>(dialog, "TireUnitsLabel").text().toStdString(), "pounds of load per inch of squish");
      const std::string figure = Child<QLineEdit>(dialog, "RightTireEdit").text().toStdString();
      if (!metric) inchFigure = figure;
      EXPECT_EQ(figure, inchFigure);
      Click(dialog, "CancelButton");
    });
    Run(*window, "EditSpringForces");
  }
}

// A rate typed with more decimals than the file keeps is settled as Accept takes it: the
// car is computed with the rate its saved file gives back when it is opened again.
TEST_F(ForcesEditorWindowTest, ARateTypedBeyondTheFilesDecimalsIsTheRateTheReopenedFileGives) {
  // The test saves over its file, so it works on a copy in its own folder and leaves the shared
  // test data alone.
  const std::string copy = folder.File("front.gem");
  testing_support::WriteWholeFile(copy, testing_support::ReadWholeFile(TestCar("double_aarm_front.gem")));
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", copy);
  ScopedFormScript script([](QDialog& dialog) {
    Type(dialog, "RightForceEdit", "321.1234567");
    Click(dialog, "AcceptButton");
  });
  Run(*window, "EditSpringForces");
  ASSERT_EQ(script.Shown().size(), 1u);
  const double computedWith = MainWindowState.GeoFile(1).Geometry().RightSpring.SimpleRate;
  // The comparison is exact: 321.1234567 must already be cut to three decimals at Accept, not
  // first when the file is written.
  EXPECT_EQ(computedWith, 321.123);
  EXPECT_TRUE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);
  messages->answers = {platform::Answer::Yes};  // overwrite the copy
  Run(*window, "FilesSaveMenu");
  RunWithFile(*window, "FilesOpenMenu", copy);
  // Opening the same path again adds a second file beside the first; without it there would be no
  // file 2 to read.
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  EXPECT_EQ(MainWindowState.GeoFile(2).Geometry().RightSpring.SimpleRate, computedWith);
}

TEST_F(ForcesEditorWindowTest, WithoutAFileTheEditorSaysSoOnce) {
  auto window = StartWindow();
  messages->log.clear();
  // Open files count from 1, so 0 stands for no file.
  DoEditForces(0, *window);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "RazOvuva  You must open a file before editing Spring and Bar rates");
}

}  // namespace

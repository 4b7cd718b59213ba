// The Utility menu driven from the window as a user drives it: the units with the
// keyboard and 3-D panels following, the option items' check marks and captions, the
// form sizes and the doubled paint box, the fonts, and the calculators' items.

#include <gmock/gmock.h>
#include <QAction>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "analyses/setup/forms/ball_joint_form.h"
#include "analyses/setup/forms/box_ratio_form.h"
#include "analyses/setup/forms/calculator_forms_install.h"
#include "analyses/setup/forms/toe_span_form.h"
#include "core/forms/paint_box.h"
#include "core/program_options.h"
#include "mainwindow/controls/drawing_font_question.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/utility/form_sizes.h"
#include "mainwindow/utility/option_commands.h"
#include "mainwindow/utility/unit_commands.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

// Starts a real main window for each test and runs menu items by name, then reads the widgets,
// menu actions and shared settings they should have changed. Startup messages are dropped in the
// constructor, so a test sees just what its own commands say. Questions are answered from a
// scripted list and dialogs by a ScopedFormScript, which must be in place before the item that
// opens them is run. Where a test changes a setting or the window size itself, it calls
// PrepareMenus() to bring the check marks up to date, as no command has done it.
class UtilityWindow : public MainWindowTest {
protected:
  UtilityWindow() {
    // Makes the calculator forms available, so that their menu items open dialogs the form script
    // can recognise by type.
    InstallCalculatorForms();
    window = StartWindow();
    messages->log.clear();
  }
  // The command is used without a null test, so the name has to be one the window knows.
  bool Checked(const char* item) { return window->Command(item)->isChecked(); }
  // Fit for line edits alone: for another kind of control the cast gives null, which is then
  // dereferenced.
  std::string Text(const char* edit) {
    return qobject_cast<QLineEdit*>(window->ControlWidget(edit))->text().toStdString();
  }
  QSize PaintBoxSize() { return window->ControlWidget("PaintBox1")->size(); }

  std::unique_ptr<TMainForm> window;
};

}  // namespace

TEST_F(UtilityWindow, EveryUtilityItemBuiltHereHasItsCommand) {
  std::vector<std::string> items{"UtilityUnitsStandardMenu",
                                 "UtilityUnitsMetricMenu",
                                 "UtilityUnitsScaleMenu",
                                 "UtilityUnitsUpDownEighthMenu",
                                 "UtilityToeMeasureExampleMenu",
                                 "UtilityBoxRatioSteering",
                                 "UtilityBoxRatioTravel",
                                 "UtilityBoxRatioExample",
                                 "UtilityNewTwist",
                                 "UtilityNewSteer",
                                 "UtilityColorBoldBlack",
                                 "UtilityColorBoldWhite",
                                 "UtilityColorBoldColor",
                                 "UtilityColorBackgroundWhite",
                                 "UtilityColorBackgroundBlack",
                                 "UtilityColorBackgroundColor",
                                 "UtilityFontMenu",
                                 "UtilityPaintBoxFontMenu",
                                 "UtilitySpecialFontMenu",
                                 "UtilityListBoxFontMenu",
                                 "UtilityNotesMemoFontMenu",
                                 "UtilityTableFontMenu",
                                 "UtilityFormSizeDouble",
                                 "UtilityFormSizeNormal",
                                 "UtilityFormSizeMaximize",
                                 "UtilityFormSizeShowSize",
                                 "UtilityResize",
                                 "UtilityBallJoint",
                                 "UtilityEditWithoutSave"};
  // Names from the three tables are added from the tables themselves, so a new row there is
  // checked without a change here.
  for (const tOptionItem& item : OptionItems()) items.emplace_back(item.Item);
  for (const tNumericDisplayItem& item : NumericDisplayItems()) items.emplace_back(item.Item);
  for (const tFixedFormSize& size : FixedFormSizes()) items.emplace_back(size.Item);
  // A failed expectation does not stop the loop, so one run names all the missing commands.
  for (const std::string& item : items) EXPECT_TRUE(window->HasCommand(item)) << item;
  EXPECT_THAT(window->UnknownNames(), IsEmpty());
}

TEST_F(UtilityWindow, MetricConvertsTheOpenFileAndTheKeyboardAndViewEditsFollow) {
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  auto& st = MainWindowState;
  // Written to the state, not typed into the boxes, so the texts checked below can come just from
  // the command's own update of the panels.
  st.Compute.Ride = 1.0;
  st.View.ViewScale = 10.0;
  // Drops what opening the file reported, so that the final check speaks for the conversion alone.
  messages->log.clear();
  Run(*window, "UtilityUnitsMetricMenu");
  EXPECT_TRUE(Checked("UtilityUnitsMetricMenu"));
  EXPECT_FALSE(Checked("UtilityUnitsStandardMenu"));
  // The text keeps its leading blanks, as numbers are shown in a fixed width of eight: 1 inch
  // reads as two blanks and 25.400.
  EXPECT_EQ(Text("RideEdit"), "  25.400");
  EXPECT_EQ(Text("ScaleEdit"), "   0.394");
  EXPECT_DOUBLE_EQ(st.Compute.Ride, 25.4000508);
  EXPECT_TRUE(st.GeoFile(1).Geometry().Metric_Units);
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(UtilityWindow, CheckMarksAndCaptionsFollowTheOptionItems) {
  Run(*window, "UtilityShock2Shock2");
  EXPECT_TRUE(Checked("UtilityShock2Shock2"));
  // The caption of an item in another menu names the chosen second device, so it has to change
  // along with the check mark.
  EXPECT_EQ(window->Command("EditAuxiliary")->text().toStdString(), "Auxiliary or Spring, Shock and 2nd Shock");
  Run(*window, "UtilityShock2DataPoten");
  EXPECT_FALSE(Checked("UtilityShock2Shock2"));
  EXPECT_TRUE(Checked("UtilityShock2DataPoten"));
  EXPECT_EQ(window->Command("EditAuxiliary")->text().toStdString(), "Auxiliary or Spring, Shock and Data Pot");

  // A level the menu hides checks nothing that shows.
  ProgramOptions.ErrorWarn = 5;
  // Needed because the level was assigned directly; a run of a menu item would have updated the
  // marks.
  window->PrepareMenus();
  for (const char* shown :
       {"UtilityErrorWarningAllMenu", "UtilityErrorWarningParallelMenu", "UtilityErrorWarningNoneMenu"})
    EXPECT_FALSE(Checked(shown)) << shown;
  // The item that matches level 5 exists but is hidden, which is why no visible item carries a
  // mark.
  EXPECT_FALSE(window->Command("UtilityErrorWarningLevel5menu")->isVisible());

  Run(*window, "UtilitySetMaxIter200");
  EXPECT_EQ(ProgramOptions.MaxIterations, 200);
  EXPECT_TRUE(Checked("UtilitySetMaxIter200"));
  EXPECT_FALSE(Checked("UtilitySetMaxIter50"));
  EXPECT_THAT(messages->Texts(), IsEmpty());
}

TEST_F(UtilityWindow, AFixedSizeSetsTheWindowAndChecksItsItemWithinItsBounds) {
  Run(*window, "UtilityFormSize640");
  // The frame's corner at the screen's, the window's own area of the size.
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(window->size(), QSize(640, 480));
  EXPECT_TRUE(Checked("UtilityFormSize640"));
  EXPECT_FALSE(Checked("UtilityFormSize800"));
  // Ten pixels short in both directions still counts as 640 by 480.
  window->resize(630, 470);
  window->PrepareMenus();
  EXPECT_TRUE(Checked("UtilityFormSize640"));
  // The height matches exactly, but 40 pixels missing in the width are too many, so both
  // directions have to be near.
  window->resize(600, 480);
  window->PrepareMenus();
  for (const tFixedFormSize& size : FixedFormSizes()) EXPECT_FALSE(Checked(size.Item)) << size.Item;
  Run(*window, "UtilityFormSizeShowSize");
  // The picture's size depends on the layout, so it is read from the widget and not written as a
  // number.
  const QSize box = PaintBoxSize();
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva form size 600 by 480\nPaintBox1 size is  " +
                                                std::to_string(box.width()) + " by " + std::to_string(box.height())));
  messages->log.clear();
  Run(*window, "UtilityResize");
  ASSERT_EQ(messages->Messages().size(), 1u);
  // Just the start is compared, because the positions that follow depend on the layout.
  EXPECT_THAT(messages->Messages()[0], StartsWith("RazOvuva form layout with CurrentForm=" +
                                                  std::to_string(MainWindowState.CurrentForm) + "\nPaintBox1 is at "));
}

TEST_F(UtilityWindow, DoubleMaximumEnlargesThePaintBoxBeyondTheWindowsLayout) {
  // The width grows by 19/10 and the height by 2: 800 gives 1520 and 600 gives 1200.
  EXPECT_EQ(DoubledPaintBox({800, 600}).Width, 1520);
  EXPECT_EQ(DoubledPaintBox({800, 600}).Height, 1200);
  const QSize before = PaintBoxSize();
  Run(*window, "UtilityFormSizeDouble");
  const QSize after = PaintBoxSize();
  // The multiplication comes first, since 19 / 10 in integers would be 1. The division drops a
  // remainder, so a width of 501 would give 951.
  EXPECT_EQ(after, QSize(before.width() * 19 / 10, before.height() * 2));
  EXPECT_FALSE(window->ControlWidget("View3dPanel")->isVisible());
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], StartsWith("Utility: Form size: Double Maximum\n"));
  // A later resize leaves the enlarged paint box alone; a fixed size lays out again.
  window->resize(1000, 800);
  EXPECT_EQ(PaintBoxSize(), after);
  Run(*window, "UtilityFormSize800");
  // Less than the 800 of the window, so the picture is back inside the layout.
  EXPECT_LT(PaintBoxSize().width(), 800);
}

TEST_F(UtilityWindow, FontsAskTheTerminalQuestionForDrawingsAndACancelChangesNothing) {
  auto* box = static_cast<TPaintBox*>(window->PaintBox1);
  const QFont original = box->font();
  // Used up in order: the first drawing-font choice is declined, the second accepted. The later
  // items ask no question and so need no answers.
  messages->answers = {platform::Answer::No, platform::Answer::Yes};
  int size = 0;
  ScopedFormScript script([&](QDialog& dialog) {
    // A cast to a reference throws when the dialog is of another type, so an unexpected dialog
    // cannot pass unnoticed.
    auto& chooser = dynamic_cast<QFontDialog&>(dialog);
    QFont font = chooser.currentFont();
    // Picks 15, or 17 if the font already has 15, so that accepting the dialog is a real change.
    // The checks after each run use the size chosen last.
    size = font.pointSize() == 15 ? 17 : 15;
    font.setPointSize(size);
    chooser.setCurrentFont(font);
    dialog.accept();
  });
  Run(*window, "UtilityPaintBoxFontMenu");  // declined at the question
  // The dialog itself was accepted, so it is the No to the question that keeps the old font and
  // the stored size of 0.
  EXPECT_EQ(box->font(), original);
  EXPECT_EQ(MainWindowSettings.FontSize, 0);
  Run(*window, "UtilityPaintBoxFontMenu");
  EXPECT_EQ(box->font().pointSize(), size);
  // The font lives in several places: the widget, the canvas it draws with, the second paint box
  // and the saved setting. All have to agree, or drawings would differ in text size.
  EXPECT_EQ(box->CanvasFont.size, size);
  EXPECT_EQ(window->ControlWidget("DampPaintBox")->font().pointSize(), size);
  EXPECT_EQ(MainWindowSettings.FontSize, size);
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_THAT(messages->Questions()[0], ::testing::HasSubstr("\" is not \"Terminal\".\n"));
  EXPECT_THAT(messages->Messages()[0], StartsWith("Current primary PaintBox font is "));

  messages->log.clear();
  Run(*window, "UtilityTableFontMenu");
  // Fonts for tables are taken without the question that drawings ask.
  EXPECT_THAT(messages->Texts(), IsEmpty());
  EXPECT_EQ(window->ControlWidget("TableStringGrid")->font().pointSize(), size);
  Run(*window, "UtilityFontMenu");
  EXPECT_EQ(window->MasterFont.pointSize(), size);
  EXPECT_EQ(window->ControlWidget("DescripEdit")->font().pointSize(), size);
  // Two runs for the paint box, one for the table and one for the main font. The declined run
  // counts too, because its question comes after the dialog.
  EXPECT_EQ(script.Shown().size(), 4u);
  // The Terminal font itself is taken without a question.
  messages->log.clear();
  EXPECT_TRUE(AcceptDrawingFont("Terminal"));
  EXPECT_TRUE(messages->Questions().empty());
}

TEST_F(UtilityWindow, ACancelledFontDialogChangesNothing) {
  // Copies taken before the dialogs, to compare with afterwards.
  const QFont master = window->MasterFont, list = window->ControlWidget("ListBox1")->font();
  ScopedFormScript script([](QDialog& dialog) { dialog.reject(); });
  for (const char* item : {"UtilityFontMenu", "UtilityListBoxFontMenu", "UtilityNotesMemoFontMenu"}) Run(*window, item);
  EXPECT_EQ(window->MasterFont, master);
  EXPECT_EQ(window->ControlWidget("ListBox1")->font(), list);
  // A cancelled dialog ends the command before a question could be asked.
  EXPECT_TRUE(messages->Questions().empty());
}

TEST_F(UtilityWindow, TheCalculatorsOpenOnTheExampleValuesWithNoFileOpen) {
  std::vector<std::string> seen;
  ScopedFormScript script([&](QDialog& dialog) {
    // The form is told by its type: the cast gives null for another dialog, and the next branch is
    // tried. The steering-box form falls through to the last branch and is known by its title.
    if (auto* toe = dynamic_cast<TToeSpanForm*>(&dialog)) {
      seen.push_back(toe->LeftTireLabel->text().toStdString());
      seen.push_back(toe->LeftInitialToeLabel->text().toStdString());
      seen.push_back(toe->LeftToeEdit->text().toStdString());
      seen.push_back(toe->ToeSpanEdit->text().toStdString());
      seen.push_back(toe->LeftMeasureLabel->text().toStdString());
    } else if (auto* joint = dynamic_cast<TBallJointForm*>(&dialog)) {
      seen.push_back(joint->ZLabel->text().toStdString());
    } else {
      seen.push_back(dialog.windowTitle().toStdString());
    }
    // Closes the dialog, so that the menu command that opened it can return and the next one can
    // run.
    dialog.accept();
  });
  Run(*window, "UtilityToeMeasureExampleMenu");
  Run(*window, "UtilityBallJoint");
  Run(*window, "UtilityBoxRatioExample");
  // The list follows the order of the three runs: five texts from the toe form, one from the
  // ball-joint form, one title. Texts are compared with their padding, so a changed number width
  // fails as well.
  EXPECT_THAT(seen, ElementsAre("Tire size     24.000 x     10.000", "   -1.000", "  -2.000", "  28.000",
                                "Toe Measure   -0.978", "Z =   -1.157", "Steering Box Ratio"));
}

// The sizes the Form size menu names are the window's and the picture's as they stand when
// the menu opens, after a resize that ran no command, in a user's words.
TEST_F(UtilityWindow, FormSizeNamesThePicturesSizeAsTheMenuOpens) {
  window->resize(1000, 700);
  // The second size differs from the first, so captions left from an earlier state would not
  // match.
  window->resize(1180, 760);
  // The menus are opened as a user would open them, without running an item, because it is the
  // opening that has to refresh the captions.
  window->menuBar()->setActiveAction(window->Command("UtilitySubMenu"));
  window->Menu("UtilitySubMenu")->setActiveAction(window->Command("UtilityFormSize"));
  const QSize box = PaintBoxSize();
  const std::string by = std::to_string(box.width()) + " by " + std::to_string(box.height());
  EXPECT_EQ(window->Command("UtilityFormSizePaintBox1")->text().toStdString(), "Picture " + by + " pixels");
  EXPECT_EQ(window->Command("UtilityFormSizeShowSize")->text().toStdString(),
            "&Show size " + std::to_string(window->width()) + " by " + std::to_string(window->height()));
  // The inner menu is closed before the outer one, and the menu bar then lets go of its active
  // item, so no popup stays open when the window is destroyed.
  window->Menu("UtilityFormSize")->hide();
  window->Menu("UtilitySubMenu")->hide();
  window->menuBar()->setActiveAction(nullptr);
}

// The Edit menu and the edit panel's jig files in the window, driven as a user drives
// them: every edit item chooses its edit number, the items whose dialog is not built yet
// are disabled and say what they wait for, the fractions and the numeric display show
// their texts, and an A-arm jig file saved from the panel opens again as the same jig,
// while a damaged one is refused whole.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <filesystem>
#include <gmock/gmock.h>

#include <cstring>

#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/shell/forms/help_screen_form.h"
#include "mainwindow/shell/help_file.h"
#include "mainwindow/shell/numeric_display.h"
#include "mainwindow/state/main_window_state.h"
#include "suspension/report_hooks.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"

using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::WriteWholeFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The name must belong to a QPlainTextEdit: for another kind of widget qobject_cast gives null,
// which is dereferenced here.
std::string MemoText(TMainForm& window, const char* name) {
  return qobject_cast<QPlainTextEdit*>(window.ControlWidget(name))->toPlainText().toStdString();
}

// Returns a reference into the program state, so a test can change the open car through it. A car
// has to be open.
TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

// Compares the stored bytes of the coordinates instead of using ==, so 0.0 and -0.0 count as
// different and a NaN equals an identical NaN. Other members of the point are not compared.
bool SameBits(const tGeoPoint& a, const tGeoPoint& b) {
  return std::memcmp(&a.X, &b.X, sizeof(double)) == 0 && std::memcmp(&a.Y, &b.Y, sizeof(double)) == 0 &&
         std::memcmp(&a.Z, &b.Z, sizeof(double)) == 0;
}

}  // namespace

TEST_F(MainWindowTest, EveryEditItemChoosesTheEditNumberAndPanelItsPartNames) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  struct tCase {
    const char* item;
    int editNumber;
    const char* panel;
  };
  // The panel name does not identify the edit: EditSteering and EditPitSteer both show "Steering"
  // and differ only in their numbers, 2 and 25.
  const tCase cases[] = {{"EditSuspension", 1, "Suspension"},
                         {"EditMounts", 23, "Suspension Mounts"},
                         {"EditSteering", 2, "Steering"},
                         {"EditPitSteer", 25, "Steering"},
                         {"EditAuxiliary", 3, "Auxiliary"},
                         {"EditSwaybar", 4, "Swaybar"},
                         {"EditThirdSpring", 10, "Third-Spring"},
                         {"EditPivot", 5, "Pivot"},
                         {"EditHalfshaft", 6, "Halfshaft"},
                         {"EditClearance", 8, "Clearance"},
                         {"EditSketch", 7, "Sketch"},
                         {"EditOrigin", 9, "Origin"},
                         {"EditRotation", 18, "Rotation Point"},
                         {"EditNotes", 40, "Notes"},
                         {"EditMonoshock", 19, "Monoshock"}};
  for (const tCase& c : cases) {
    // Pitman-arm steering and the monoshock serve only cars that have them.
    if (c.editNumber == 25 || c.editNumber == 19) {
      (c.editNumber == 25 ? Current().PitmanArm_Type : Current().Want_Monoshock) = true;
      // The flag alone does not change an item that is already shown; the menus are prepared again
      // so that the item is enabled before it is looked up and triggered.
      window->PrepareMenus();
    }
    QAction* action = window->Command(c.item);
    ASSERT_NE(action, nullptr) << c.item;
    // Has to hold before the trigger, because Qt ignores trigger() on a disabled action and the
    // checks below would then see the values of the previous item.
    ASSERT_TRUE(action->isEnabled()) << c.item;
    action->trigger();
    EXPECT_EQ(MainWindowState.EditNumber, c.editNumber) << c.item;
    EXPECT_EQ(EditPanelState.EditPartName, c.panel) << c.item;
    EXPECT_EQ(MainWindowState.CurrentForm, 7) << c.item;
  }
  // The text after << is evaluated only when the check fails, that is when the list has an entry,
  // so front() is not called on an empty list.
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
  EXPECT_TRUE(window->UnknownNames().empty()) << *window->UnknownNames().begin();
}

TEST_F(MainWindowTest, TheCalculatorsAndForceEditorsWaitDisabledAndSaySo) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  for (const char* item : {"EditCoords", "EditLimits", "EditHubCenter", "EditAxisCalculator", "EditCGcalculate",
                           "EditSpringForces", "EditShockForces", "EditPotenForces", "EditThirdForce"}) {
    QAction* action = window->Command(item);
    ASSERT_NE(action, nullptr) << item;
    EXPECT_FALSE(action->isEnabled()) << item;
    EXPECT_THAT(action->toolTip().toStdString(), HasSubstr("not built yet.")) << item;
  }
  // These items need only exist under their names; whether they are enabled is not asked, and they
  // are not run here.
  for (const char* item : {"EditTrackCalculator", "EditWheelCalculatorBoth", "EditWheelCalculatorRight",
                           "EditWheelCalculatorLeft", "EditReasonableness", "EditDudiPoint", "EditFractions",
                           "EditAccuracy", "EditStrut", "EditShowType", "EditCoordinate", "EditMeasureSpindle",
                           "ComputeResetMenu"})
    EXPECT_TRUE(window->HasCommand(item)) << item;
}

TEST_F(MainWindowTest, TheReasonablenessCheckOfTheOpenCarIsListed) {
  // Installed before the window starts, so that the report hooks are in place when the command
  // runs.
  InstallSuspensionReportHooks();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "EditReasonableness");
  EXPECT_EQ(MainWindowState.CurrentForm, 5);
  auto* list = qobject_cast<QListWidget*>(window->ControlWidget("ListBox1"));
  // The first entry is the heading with the file's name, so more than one entry means that the
  // check listed something below it.
  ASSERT_GT(list->count(), 1);
  EXPECT_EQ(list->item(0)->text().toStdString(), "Reasonableness check for " + Current().Suspension_File_Name);
}

TEST_F(MainWindowTest, TheFractionsAndTheNumericDisplayShowTheirTexts) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "EditFractions");
  EXPECT_EQ(MainWindowState.CurrentForm, 6);
  // An entry such as " 1/32= 0.03125" has 14 characters. Four of them and three gaps of 3 make a
  // line of 65, and the 2 stands for the line end and the blank line before the second row.
  EXPECT_EQ(MemoText(*window, "PackageMemo").substr(0, 65 + 2 + 65),
            " 1/32= 0.03125    1/16= 0.06250    3/32= 0.09375    1/ 8= 0.12500\n\n"
            " 5/32= 0.15625    3/16= 0.18750    7/32= 0.21875    1/ 4= 0.25000");

  // Each choice of the combo, and 1.5 and 1.53 inches as that choice writes them.
  auto* combo = window->findChild<QComboBox*>("NumericComboBox");
  ASSERT_NE(combo, nullptr);
  struct tCase {
    const char* item;
    int code;
    const char* oneAndAHalf;
    const char* oneFiftyThree;
  };
  // 1.53 shows the rounding. In 16ths it is 24.48, so 24/16 = 1 1/2 with +0.030 left over. In
  // 32nds it is 48.96, so 49/32 = 1 17/32 = 1.53125, which is 0.001 too much. In 64ths it is
  // 97.92, so 98/64, which reduces to the same 1 17/32. In millimeters it is 1.53 * 25.4 = 38.862.
  const tCase cases[] = {
      {"Decimal XX.XXX", 0, "     1.500", "     1.530"},
      {"Decimal XX.XXXXX ", 1, "       1.500000", "       1.530000"},
      {"16 Fraction XX X/16", 10, "        1  1/ 2", "        1  1/ 2"},
      {"16 Fraction XX X/16 +Error", 11, "        1  1/ 2", "        1  1/ 2 +0.030"},
      {"32 Fraction XX X/32", 20, "        1  1/ 2", "        1 17/32"},
      {"32 Fraction XX X/32 +Error", 21, "        1  1/ 2", "        1 17/32 -0.001"},
      {"64 Fraction XX X/64", 30, "        1  1/ 2", "        1 17/32"},
      {"64 Fraction XX X/64 +Error", 31, "        1  1/ 2", "        1 17/32 -0.001"},
      {"Millimeters", 90, "    38.100", "    38.862"}};
  // Must stop the test on a mismatch: the loop runs to the combo's count and uses the same index
  // for the nine cases.
  ASSERT_EQ(combo->count(), 9);
  for (int k = 0; k < combo->count(); ++k) {
    const tCase& c = cases[k];
    ASSERT_EQ(combo->itemText(k).toStdString(), c.item);
    messages->log.clear();
    combo->setCurrentIndex(k);
    // Setting the index from code does not send activated, which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit combo->activated(k);
    EXPECT_EQ(ProgramOptions.SystemFraction, c.code) << c.item;
    EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva  Numeric Display code " + std::to_string(c.code)));
    // LengthText is given only the length, so its result shows that the choice just made is the
    // format now in force.
    EXPECT_EQ(LengthText(1.5), c.oneAndAHalf) << c.item;
    EXPECT_EQ(LengthText(1.53), c.oneFiftyThree) << c.item;
  }
}

namespace {

// A window on the double A-arm car with a right lower A-arm on its jig, edited on the
// jig's edit number.
class JigFileWindowTest : public MainWindowTest {
protected:
  void StartOnLowerArm() {
    window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    TSuspensionGeometryRecord& g = Current();
    const auto p = [&g](int n) { return t3Dpoint{g.Points[n].X, g.Points[n].Y, g.Points[n].Z, n}; };
    Init(g.RightLowerJig, "Right lower A-arm", false, false);
    {
      // Takes up whatever is said while the points are set, in a scope of its own, so that it does
      // not land in the log of the test.
      platform::ScopedScriptedMessages quiet;
      ASSERT_TRUE(SetAarmPoints(g.RightLowerJig, {p(1), p(2), p(3)}, {1, 2}, 2, tInitial::Set));
    }
    g.RightLowerJig.Notes = {"Measured on the bench"};
    g.Have_RightLower = true;
    Run(*window, "EditSuspension");
    // The panel is opened by its menu item first, as edit 1, and only then moved to the jig's
    // number 201. The side is set next, and PrepareEditPanel comes last so that the panel is built
    // from both.
    SetEditNumber(201, *window);
    MainWindowState.Display.EditSides = 1;
    window->PrepareEditPanel();
    messages->log.clear();
  }
  // Presses a panel button and answers the file dialog it opens with the given path. The dialog
  // runs inside click(), so the script has to be installed before it, and titles is filled when
  // click() returns. A dialog that is not a QFileDialog makes the cast throw.
  void Press(const char* button, const std::string& path) {
    auto* control = qobject_cast<QPushButton*>(window->EditPanelControl(button));
    ASSERT_NE(control, nullptr) << button;
    ASSERT_TRUE(control->isVisible()) << button;
    std::vector<std::string> titles;
    ScopedFormScript script([&](QDialog& dialog) {
      auto& files = dynamic_cast<QFileDialog&>(dialog);
      titles.push_back(files.windowTitle().toStdString());
      files.selectFile(QString::fromStdString(path));
      dialog.accept();
    });
    control->click();
    // Exactly one dialog must have appeared. This also catches a button that opened none, for
    // which front() below would have nothing to return.
    ASSERT_EQ(titles.size(), 1u) << button;
    lastTitle = titles.front();
  }
  // As a member of the derived class the window is destroyed before the members of the base
  // fixture, such as the folder and the messages.
  std::unique_ptr<TMainForm> window;
  std::string lastTitle;
};

}  // namespace

TEST_F(JigFileWindowTest, AnArmSavedFromThePanelOpensAgainAsTheSameJig) {
  StartOnLowerArm();
  auto* name = qobject_cast<QLineEdit*>(window->EditPanelControl("VarNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText("Lower arm, bench 3");
  // Typed only into the controls; the jig still holds "Measured on the bench" until the save
  // carries the panel's texts over, one note for each line.
  qobject_cast<QPlainTextEdit*>(window->ControlWidget("AssembleNotesMemo"))->setPlainText("first\nsecond");
  const std::string path = folder.File("lower.ARM");
  Press("VarNameSaveButton", path);
  EXPECT_EQ(lastTitle, "Save a Right Lower A-arm file");
  // A reference to the jig in the open car, so the checks further down see what each later save
  // and open does to it.
  tJigAarmData& jig = Current().RightLowerJig;
  EXPECT_EQ(jig.AarmDescrip, "Lower arm, bench 3");
  EXPECT_EQ(jig.Notes, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(MainWindowState.EditJigMode, 1);  // saving leaves the jig mode
  const std::string bytes = ReadWholeFile(path);

  // Opened, the jig holds what the file holds: its points as written (three decimals),
  // and the jig boxes are drawn again; so they are on "Draw body".
  const int drawn = JigEditModeState.JigPanelsDrawn;
  Press("VarNameOpenButton", path);
  EXPECT_EQ(lastTitle, "Open a Right Lower A-arm file");
  EXPECT_EQ(MainWindowState.EditJigMode, 2);
  EXPECT_GT(JigEditModeState.JigPanelsDrawn, drawn);
  const int drawnAfterOpen = JigEditModeState.JigPanelsDrawn;
  qobject_cast<QAbstractButton*>(window->EditPanelControl("JigDrawCheckBox"))->click();
  EXPECT_EQ(JigEditModeState.JigPanelsDrawn, drawnAfterOpen + 1);
  EXPECT_EQ(name->text().toStdString(), "Lower arm, bench 3");
  // A copy this time: jig is changed on purpose below and then compared with this state.
  const tJigAarmData opened = jig;
  EXPECT_EQ(opened.Notes, (std::vector<std::string>{"first", "second"}));

  // Saved again from the panel, it writes the same bytes; changed and opened once more,
  // the jig is the one the panel saved.
  messages->log.clear();
  Press("VarNameSaveButton", folder.File("again.ARM"));
  EXPECT_EQ(ReadWholeFile(folder.File("again.ARM")), bytes);
  // These changes are made in memory and the name is cleared in the panel, while again.ARM stays
  // as saved. Opening it has to bring back the point, the notes and the description.
  jig.JigA.X += 2.0;
  jig.Notes = {"changed"};
  name->setText("");
  Press("VarNameOpenButton", folder.File("again.ARM"));
  // Walks through the jig's points by pointers to members and compares them bit by bit, so that
  // even a difference in the last digit between the two files would be found.
  for (const auto member : {&tJigAarmData::JigA, &tJigAarmData::JigB, &tJigAarmData::JigC, &tJigAarmData::JigP,
                            &tJigAarmData::Jig1, &tJigAarmData::BodyA, &tJigAarmData::BodyB, &tJigAarmData::BodyC})
    EXPECT_TRUE(SameBits(jig.*member, opened.*member));
  EXPECT_EQ(jig.AarmDescrip, opened.AarmDescrip);
  EXPECT_EQ(jig.Notes, opened.Notes);
  // opened came from lower.ARM and jig now from again.ARM. The name is made equal so that the
  // comparison of the whole jig is about its other members.
  jig.FileName = opened.FileName;  // the jig remembers the file it came from
  EXPECT_TRUE(jig == opened);
}

TEST_F(JigFileWindowTest, ADamagedJigFileIsRefusedWholeAndThePanelStaysAsItWas) {
  StartOnLowerArm();
  const std::string good = folder.File("good.ARM");
  Press("VarNameSaveButton", good);
  std::string bytes = ReadWholeFile(good);
  // The jig point of B no longer reads as a number.
  const std::size_t second = bytes.find('\n', bytes.find('\n', bytes.find('\n') + 1) + 1);
  bytes.replace(second + 1, 12, "   12.x45   ");
  const std::string damaged = folder.File("damaged.ARM");
  WriteWholeFile(damaged, bytes);

  messages->log.clear();
  // Taken after the save, since saving itself writes the panel's name and notes into the jig. The
  // rows are copied as well, to compare the panel with its state before the attempt.
  const tJigAarmData before = Current().RightLowerJig;
  const std::vector<int> rows(EditPanelState.RowVariable.begin(), EditPanelState.RowVariable.end());
  Press("VarNameOpenButton", damaged);
  EXPECT_EQ(Current().RightLowerJig, before);
  EXPECT_EQ(MainWindowState.EditJigMode, 1);
  EXPECT_EQ(std::vector<int>(EditPanelState.RowVariable.begin(), EditPanelState.RowVariable.end()), rows);
  // The refusal is reported once, not once for each value that follows the bad one.
  EXPECT_EQ(messages->Messages().size(), 1u) << testing::PrintToString(messages->Messages());
}

TEST_F(MainWindowTest, TheEditMenusHelpItemsShowTheirTopicsAndStatusTexts) {
  // Done before the window starts, so that the help file already lies in the test's folder under
  // the name the program uses.
  std::filesystem::copy_file(ZARIRIZ_HELP_FILE, folder.File(kHelpFileName));
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  std::vector<std::string> topics;
  // Stays installed to the end of the test, so it also answers the dialog of the panel's Help
  // button. It notes the topic and closes the dialog; otherwise the command that opened it would
  // not return.
  ScopedFormScript script([&](QDialog& dialog) {
    topics.push_back(dynamic_cast<TLstHelp&>(dialog).Topic);
    dialog.reject();
  });
  // An empty status means that the status bar is not checked for that item, as with
  // EditCoordinate.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"EditCoordinate", "", "665"},
      {"EditMeasureGeneral", "Help: Measure: General", "670"},
      {"EditMeasureOrigin", "Help: Measure: Origin", "671"},
      {"EditMeasureTrack", "Help: Measure: Track", "672"},
      {"EditMeasureToesteer", "Help: Measure: Toesteer", "673"},
      {"HelpMeasureAxisPoints", "Help: Measure: Axis points", "674"},
      {"EditMeasureBallJoints", "Help: Measure: Ball Joints", "675"},
      {"EditMeasureSpindle", "Help: Measure: Spindle", "676"},
      {"EditAccuracy", "Help: Accuracy", "662"}};
  for (const auto& [item, status, topic] : cases) {
    topics.clear();
    Run(*window, item);
    EXPECT_EQ(topics, std::vector<std::string>{topic}) << item;
    if (*status) {
      EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), status) << item;
    }
  }
  // The panel's Help button opens the topic of the edit.
  Run(*window, "EditSteering");
  // The last case left its topic in the list; without this the comparison below would find two
  // entries.
  topics.clear();
  qobject_cast<QPushButton*>(window->ControlWidget("EditHelpButton"))->click();
  EXPECT_EQ(topics, std::vector<std::string>{"603"});
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}
